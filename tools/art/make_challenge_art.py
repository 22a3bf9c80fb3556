#!/usr/bin/env python3
"""Draws the pictures of challenge mode as PNG files (assets/Image/Challenge/): the continue
offer's countdown ring, the flaring light and the ball of the challenge pages, and the mark of
unlimited ink and the back arrow of the round's bar.

Usage: make_challenge_art.py [--assets DIR]
"""
import argparse
import math
from pathlib import Path

from make_dialog_art import supersampled
from pngfile import png


def ring(size=256):
    # A thick amber ring with a darker rim on both edges; filled radially by the game.
    c = size / 2

    def inside(px, py):
        d = math.hypot(px - c, py - c)
        if not size * 0.38 < d < size * 0.48:
            return None
        edge = d < size * 0.395 or d > size * 0.465
        return (0xE0, 0x8E, 0x00) if edge else (0xFF, 0xB3, 0x00)

    return supersampled(size, inside)


def light(size=256):
    # Twelve soft rays round a glowing middle, pale gold; alpha falls off toward the ends.
    c = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - c, y + 0.5 - c
        d = math.hypot(dx, dy) / c
        if d >= 1.0:
            return (0, 0, 0, 0)
        angle = math.atan2(dy, dx)
        ray = max(0.0, math.cos(angle * 6)) ** 6
        glow = max(0.0, 1.0 - d / 0.45)
        alpha = min(1.0, ray * (1.0 - d) * 1.3 + glow * 0.9)
        return (0xFF, 0xE0, 0x82, int(255 * alpha))

    return size, size, pixel


def ball(size=256):
    # The challenge ball: red with an ink rim, a white star and a shine.
    c = size / 2
    star = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = size * (0.2 if i % 2 == 0 else 0.085)
        star.append((c + r * math.cos(a), c - r * math.sin(a)))

    def in_star(px, py):
        hit = False
        j = len(star) - 1
        for i, (xi, yi) in enumerate(star):
            xj, yj = star[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    def inside(px, py):
        d = math.hypot(px - c, py - c)
        if d > size * 0.48:
            return None
        if d > size * 0.44:
            return (0x2B, 0x2B, 0x2B)
        if in_star(px, py):
            return (0xFF, 0xFF, 0xFF)
        if math.hypot(px - c * 0.68, py - c * 0.62) < size * 0.07:
            return (0xFF, 0xB4, 0xAE)
        return (0xE5, 0x39, 0x35)

    return supersampled(size, inside)


def infinity(size=128, thickness=0.075):
    # An ink figure of eight lying down (a lemniscate): the ink that never runs out. Each pixel's
    # cover comes from its distance to the curve, so the stroke has soft edges.
    a = size * 0.44
    curve = []
    for i in range(240):
        t = 2 * math.pi * i / 240
        k = 1 + math.sin(t) ** 2
        curve.append((size / 2 + a * math.cos(t) / k, size / 2 + a * math.sin(t) * math.cos(t) / k))
    half = size * thickness

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = min(math.hypot(px - cx, py - cy) for cx, cy in curve)
        cover = max(0.0, min(1.0, half - d + 0.5))
        return (0x2B, 0x2B, 0x2B, int(255 * cover)) if cover else (0, 0, 0, 0)

    return size, size, pixel


def back(size=128, thickness=0.09):
    # An ink chevron pointing left, with round ends, for the round's back button.
    a, b, c = (0.62 * size, 0.2 * size), (0.34 * size, 0.5 * size), (0.62 * size, 0.8 * size)
    half = size * thickness

    def distance(px, py, p, q):
        (x1, y1), (x2, y2) = p, q
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - x1 - t * dx, py - y1 - t * dy)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = min(distance(px, py, a, b), distance(px, py, b, c))
        cover = max(0.0, min(1.0, half - d + 0.5))
        return (0x2B, 0x2B, 0x2B, int(255 * cover)) if cover else (0, 0, 0, 0)

    return size, size, pixel


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    out = Path(args.assets) / "Image" / "Challenge"
    out.mkdir(parents=True, exist_ok=True)
    for name, (w, h, pixel) in {
        "ring.png": ring(),
        "light.png": light(),
        "ball.png": ball(),
        "infinity.png": infinity(),
        "back.png": back(),
    }.items():
        (out / name).write_bytes(png(w, h, pixel))


if __name__ == "__main__":
    main()
