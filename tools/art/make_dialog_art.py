#!/usr/bin/env python3
"""Draws the pictures the dialogs use (the settings switch's two backgrounds, the star of the
unlock tip, the coin, and the video and lucky-box marks of the result page) as PNG files.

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


def supersampled(size, inside):
    # Coverage of a shape given as inside(px, py) -> colour or None, sampled 3x3 per pixel.
    def pixel(x, y):
        hits = [inside(x + (sx + 0.5) / 3, y + (sy + 0.5) / 3) for sx in range(3) for sy in range(3)]
        hits = [h for h in hits if h]
        if not hits:
            return (0, 0, 0, 0)
        r, g, b = (sum(h[i] for h in hits) // len(hits) for i in range(3))
        return (r, g, b, int(255 * len(hits) / 9))

    return size, size, pixel


def coin(size=128):
    # A gold coin: a darker rim, a lighter face and a raised inner ring with a shine.
    c = size / 2

    def inside(px, py):
        d = math.hypot(px - c, py - c)
        if d > size * 0.48:
            return None
        if d > size * 0.40:
            return (0xE0, 0x8E, 0x00)
        if size * 0.30 < d < size * 0.34:
            return (0xF5, 0xA6, 0x00)
        if math.hypot(px - c * 0.72, py - c * 0.72) < size * 0.09:
            return (0xFF, 0xF1, 0xB0)
        return (0xFF, 0xC4, 0x1F)

    return supersampled(size, inside)


def video(size=128):
    # A white play mark in a rounded screen, for the watch buttons.
    def inside(px, py):
        x, y = px / size, py / size
        in_screen = 0.08 < x < 0.92 and 0.18 < y < 0.82
        corner = min(abs(x - 0.08), abs(x - 0.92)) < 0.1 and min(abs(y - 0.18), abs(y - 0.82)) < 0.1
        if corner:
            cx = 0.18 if x < 0.5 else 0.82
            cy = 0.28 if y < 0.5 else 0.72
            in_screen = math.hypot(x - cx, y - cy) < 0.1
        if not in_screen:
            return None
        in_play = 0.40 < x < 0.66 and abs(y - 0.5) < (0.66 - x) * 0.75
        return (0x6A, 0x73, 0xBD) if in_play else (0xFF, 0xFF, 0xFF)

    return supersampled(size, inside)


def gift(size=128):
    # A red gift box with a gold ribbon and bow.
    def inside(px, py):
        x, y = px / size, py / size
        if abs(x - 0.5) < 0.07 and 0.2 < y < 0.92:
            return (0xFF, 0xC4, 0x1F)
        if 0.12 < x < 0.88 and 0.32 < y < 0.46:
            return (0xD3, 0x2F, 0x2F) if abs(y - 0.39) > 0.03 else (0xFF, 0xC4, 0x1F)
        if 0.18 < x < 0.82 and 0.46 <= y < 0.92:
            return (0xE5, 0x39, 0x35)
        for bx in (0.36, 0.64):
            if math.hypot((x - bx) * 1.3, y - 0.24) < 0.1:
                return (0xFF, 0xB3, 0x00)
        return None

    return supersampled(size, inside)


def main():
    out = Path("assets/Image/Dialogs")
    out.mkdir(parents=True, exist_ok=True)
    for name, (w, h, pixel) in {
        "switch_on.png": pill((0x43, 0xA0, 0x47)),
        "switch_off.png": pill((0xBD, 0xBD, 0xBD)),
        "star.png": star(),
        "coin.png": coin(),
        "video.png": video(),
        "gift.png": gift(),
    }.items():
        (out / name).write_bytes(png(w, h, pixel))


if __name__ == "__main__":
    main()
