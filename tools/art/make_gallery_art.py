#!/usr/bin/env python3
"""Draws the pictures the Gallery scene shows (a ball skin with a soft edge) as PNG files.

Run from the repository root: tools/art/make_gallery_art.py
"""
import math
from pathlib import Path

from pngfile import png


def ball(x, y, size=64):
    # A yellow ball with a blue band and a soft rim on a transparent ground.
    cx = cy = (size - 1) / 2
    r = size / 2 - 1
    d = math.hypot(x - cx, y - cy)
    coverage = max(0.0, min(1.0, r - d + 0.5))
    if coverage == 0.0:
        return (0, 0, 0, 0)
    band = abs((y - cy) + 0.35 * (x - cx)) < size * 0.12
    base = (0x1E, 0x88, 0xE5) if band else (0xFF, 0xC1, 0x07)
    shade = 1.0 - 0.35 * max(0.0, (d / r) - 0.6)
    return tuple(int(c * shade) for c in base) + (int(255 * coverage),)


def main():
    out = Path("assets/Image/Gallery")
    out.mkdir(parents=True, exist_ok=True)
    (out / "ball.png").write_bytes(png(64, 64, ball))


if __name__ == "__main__":
    main()
