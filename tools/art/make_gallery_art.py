#!/usr/bin/env python3
"""Draws the pictures the Gallery scene shows (a ball skin with a soft edge) as PNG files.

Run from the repository root: tools/art/make_gallery_art.py
"""
import math
import struct
import zlib
from pathlib import Path


def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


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
