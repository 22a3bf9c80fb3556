#!/usr/bin/env python3
"""Draws the pictures the dialogs use (the settings switch's two backgrounds and the star of the
unlock tip) as PNG files.

Run from the repository root: tools/art/make_dialog_art.py
"""
import math
from pathlib import Path

from pngfile import png


def pill(colour, width=200, height=96):
    # A rounded track with a darker rim, on a transparent ground.
    r = height / 2

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        cx = min(max(px, r), width - r)
        d = math.hypot(px - cx, py - r)
        coverage = max(0.0, min(1.0, r - d + 0.5))
        if coverage == 0.0:
            return (0, 0, 0, 0)
        rim = d > r - 5
        shade = 0.78 if rim else 1.0
        return tuple(int(c * shade) for c in colour) + (int(255 * coverage),)

    return width, height, pixel


def star(size=128):
    # A five-pointed amber star with a soft edge.
    cx = cy = size / 2
    outer, inner = size * 0.48, size * 0.2
    points = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rad = outer if i % 2 == 0 else inner
        points.append((cx + rad * math.cos(a), cy - rad * math.sin(a)))

    def inside(px, py):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    def pixel(x, y):
        samples = sum(inside(x + (sx + 0.5) / 3, y + (sy + 0.5) / 3) for sx in range(3) for sy in range(3))
        if samples == 0:
            return (0, 0, 0, 0)
        return (0xFF, 0xB3, 0x00, int(255 * samples / 9))

    return size, size, pixel


def main():
    out = Path("assets/Image/Dialogs")
    out.mkdir(parents=True, exist_ok=True)
    for name, (w, h, pixel) in {
        "switch_on.png": pill((0x43, 0xA0, 0x47)),
        "switch_off.png": pill((0xBD, 0xBD, 0xBD)),
        "star.png": star(),
    }.items():
        (out / name).write_bytes(png(w, h, pixel))


if __name__ == "__main__":
    main()
