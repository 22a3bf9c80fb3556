#!/usr/bin/env python3
"""Draws the menu icons (assets/Image/Menu/*.png): white glyphs that sit on the coloured round and
pill buttons, the ink padlock of locked levels and chapters, and the paper-and-ink ball of the
title screen. Shapes are sampled 4x4 per pixel for soft edges.

Usage: make_menu_art.py [--assets DIR]
"""
import argparse
import math
from pathlib import Path

from pngfile import png

WHITE = (0xFF, 0xFF, 0xFF)
INK = (0x2B, 0x2B, 0x2B)


def polygon_inside(points):
    def inside(px, py):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def stroke_inside(points, width):
    """A polyline with round caps and joins, `width` thick."""
    def inside(px, py):
        return any(segment_distance(px, py, *points[i], *points[i + 1]) <= width / 2 for i in range(len(points) - 1))
    return inside


def picture(size, shapes):
    """shapes: (inside(px, py) in 0..1 units, colour) pairs; later ones paint over earlier ones."""
    def pixel(x, y):
        best = None
        cover = 0
        for sx in range(4):
            for sy in range(4):
                px, py = (x + (sx + 0.5) / 4) / size, (y + (sy + 0.5) / 4) / size
                hit = None
                for inside, colour in shapes:
                    if inside(px, py):
                        hit = colour
                if hit is not None:
                    cover += 1
                    best = hit
        if cover == 0:
            return (0, 0, 0, 0)
        return best + (int(255 * cover / 16),)
    return size, size, pixel


def play():
    return picture(96, [(polygon_inside([(0.3, 0.18), (0.3, 0.82), (0.84, 0.5)]), WHITE)])


def chevron(left):
    pts = [(0.62, 0.2), (0.36, 0.5), (0.62, 0.8)] if left else [(0.38, 0.2), (0.64, 0.5), (0.38, 0.8)]
    return picture(96, [(stroke_inside(pts, 0.16), WHITE)])


def check():
    return picture(96, [(stroke_inside([(0.22, 0.52), (0.42, 0.72), (0.8, 0.3)], 0.15), WHITE)])


def gear():
    def inside(px, py):
        dx, dy = px - 0.5, py - 0.5
        r = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        tooth = 0.42 if math.cos(8 * a) > 0.2 else 0.33
        return 0.14 < r < tooth
    return picture(96, [(inside, WHITE)])


def trophy():
    cup = lambda px, py: (0.22 <= px <= 0.78 and 0.16 <= py <= 0.36) or (math.hypot(px - 0.5, py - 0.36) <= 0.28 and py >= 0.36)
    handles = stroke_inside([(0.24, 0.26), (0.12, 0.3), (0.16, 0.44), (0.3, 0.5)], 0.07)
    handles_r = stroke_inside([(0.76, 0.26), (0.88, 0.3), (0.84, 0.44), (0.7, 0.5)], 0.07)
    stem = lambda px, py: 0.44 <= px <= 0.56 and 0.6 <= py <= 0.76
    base = lambda px, py: 0.3 <= px <= 0.7 and 0.76 <= py <= 0.86
    return picture(96, [(cup, WHITE), (handles, WHITE), (handles_r, WHITE), (stem, WHITE), (base, WHITE)])


def ball_icon():
    ring = lambda px, py: math.hypot(px - 0.5, py - 0.5) <= 0.36
    shine = lambda px, py: math.hypot(px - 0.4, py - 0.38) <= 0.08
    return picture(96, [(ring, WHITE), (shine, (0x8E, 0x24, 0xAA))])


def no_ads():
    # A screen with a slash through it.
    frame = lambda px, py: (0.14 <= px <= 0.86 and 0.24 <= py <= 0.76) and not (0.22 <= px <= 0.78 and 0.32 <= py <= 0.68)
    slash = stroke_inside([(0.16, 0.84), (0.84, 0.16)], 0.1)
    return picture(96, [(frame, WHITE), (slash, WHITE)])


def lock(colour=INK, keyhole=(0xFB, 0xF7, 0xEE)):
    shackle = lambda px, py: 0.09 <= math.hypot(px - 0.5, py - 0.4) - 0.12 <= 0.17 and py <= 0.44
    body = lambda px, py: 0.2 <= px <= 0.8 and 0.42 <= py <= 0.86
    hole = lambda px, py: math.hypot(px - 0.5, py - 0.6) <= 0.06 or (0.47 <= px <= 0.53 and 0.6 <= py <= 0.74)
    return picture(96, [(shackle, colour), (body, colour), (hole, keyhole)])


def title_ball():
    # The title screen's ball: a warm orange with an ink rim and a paper shine.
    body = lambda px, py: math.hypot(px - 0.5, py - 0.5) <= 0.47
    fill = lambda px, py: math.hypot(px - 0.5, py - 0.5) <= 0.41
    shine = lambda px, py: math.hypot(px - 0.37, py - 0.35) <= 0.1
    return picture(160, [(body, INK), (fill, (0xFF, 0x70, 0x43)), (shine, (0xFF, 0xE0, 0xB2))])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    out = Path(args.assets) / "Image" / "Menu"
    out.mkdir(parents=True, exist_ok=True)
    for name, (w, h, pixel) in {
        "play.png": play(), "arrow_left.png": chevron(True), "arrow_right.png": chevron(False),
        "check.png": check(), "gear.png": gear(), "trophy.png": trophy(), "skin.png": ball_icon(),
        "no_ads.png": no_ads(), "lock.png": lock(), "lock_white.png": lock(WHITE, (0x55, 0x55, 0x55)), "ball.png": title_ball(),
    }.items():
        (out / name).write_bytes(png(w, h, pixel))


if __name__ == "__main__":
    main()
