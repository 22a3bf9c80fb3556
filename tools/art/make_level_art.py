#!/usr/bin/env python3
"""Draws the pictures of the level interface (assets/Image/Level/*.png): the button icons, the hint
button's four faces (paid by video or by coins, normal and bright), the star marks of the ink bar,
the ink drop and the pointing hand of the hint guide.

Shapes are signed distances in picture units (0..1 across, y down): negative inside. A shape is
filled where the distance is below 0 and outlined where it is below the rim width, sampled 4x4 per
pixel for soft edges.

Usage: make_level_art.py [--assets DIR]
"""
import argparse
import math
from pathlib import Path

from pngfile import png

INK = (0x2B, 0x2B, 0x2B)
PAPER = (0xFB, 0xF7, 0xEE)
WHITE = (0xFF, 0xFF, 0xFF)
AMBER, AMBER_LIGHT, AMBER_DARK = (0xFF, 0xB3, 0x00), (0xFF, 0xD2, 0x4D), (0xE0, 0x8E, 0x00)
RED = (0xE5, 0x39, 0x35)
BLUE = (0x1E, 0x88, 0xE5)
GREY = (0xA8, 0xA2, 0x96)
STAR_EMPTY = (0xDD, 0xD5, 0xC6)
SAMPLES = 4


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        vx, vy, wx, wy = bx - ax, by - ay, x - ax, y - ay
        t = max(0.0, min(1.0, (wx * vx + wy * vy) / (vx * vx + vy * vy)))
        return math.hypot(wx - t * vx, wy - t * vy) - r
    return d


def box(x0, y0, x1, y1, r=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return d


def polygon(points):
    def d(x, y):
        best, inside = 1e9, False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            best = min(best, capsule(xi, yi, xj, yj, 0.0)(x, y))
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return -best if inside else best
    return d


def arc(cx, cy, radius, width, start, end):
    """A band along a circle from angle `start` to `end` (degrees, counter-clockwise, y up)."""
    def d(x, y):
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        if (a - start) % 360 <= (end - start) % 360:
            return abs(math.hypot(x - cx, y - cy) - radius) - width
        ends = [(cx + radius * math.cos(math.radians(t)), cy - radius * math.sin(math.radians(t))) for t in (start, end)]
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def minus(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(a), cy - rad * math.sin(a)))
    return pts


def picture(size, layers):
    """layers: (shape, colour, grow) bottom first; `grow` widens the shape (for rims). A colour may
    carry a fourth part, its opacity (0..1)."""
    def pixel(px, py):
        r = g = b = a = 0.0
        for shape, colour, grow in layers:
            hits = 0
            for sx in range(SAMPLES):
                for sy in range(SAMPLES):
                    if shape((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size) < grow:
                        hits += 1
            cover = hits / (SAMPLES * SAMPLES) * (colour[3] if len(colour) > 3 else 1.0)
            if cover == 0.0:
                continue
            out = cover + a * (1 - cover)
            r = (colour[0] * cover + r * a * (1 - cover)) / out
            g = (colour[1] * cover + g * a * (1 - cover)) / out
            b = (colour[2] * cover + b * a * (1 - cover)) / out
            a = out
        return (int(r + 0.5), int(g + 0.5), int(b + 0.5), int(255 * a + 0.5))
    return png(size, size, pixel)


def pause():
    bars = union(box(0.26, 0.2, 0.42, 0.8, 0.05), box(0.58, 0.2, 0.74, 0.8, 0.05))
    return picture(96, [(bars, INK, 0.0)])


def restart():
    # A ring turning counter-clockwise with its arrowhead at the open end, on the upper right.
    cx, cy, radius, end = 0.5, 0.54, 0.27, 70
    ring = arc(cx, cy, radius, 0.075, end + 55, end)
    ex, ey = cx + radius * math.cos(math.radians(end)), cy - radius * math.sin(math.radians(end))
    tx, ty = -math.sin(math.radians(end)), -math.cos(math.radians(end))  # direction of travel, y down
    nx, ny = -ty, tx
    head = polygon([(ex + tx * 0.17, ey + ty * 0.17), (ex + nx * 0.16, ey + ny * 0.16), (ex - nx * 0.16, ey - ny * 0.16)])
    return picture(96, [(union(ring, head), INK, 0.0)])


def camera(colour):
    return union(box(0.1, 0.28, 0.66, 0.72, 0.08), polygon([(0.62, 0.5), (0.9, 0.3), (0.9, 0.7)]))


def record_on():
    return picture(96, [(camera(INK), INK, 0.0), (circle(0.3, 0.5, 0.1), RED, 0.0)])


def record_off():
    slash = capsule(0.14, 0.14, 0.86, 0.86, 0.05)
    return picture(96, [(minus(camera(GREY), capsule(0.14, 0.14, 0.86, 0.86, 0.11)), GREY, 0.0), (slash, GREY, 0.0)])


def star(fill):
    shape = polygon(star_points(0.5, 0.53, 0.42, 0.19))
    return picture(96, [(shape, INK, 0.05), (shape, fill, 0.0)])


def ink_drop():
    drop = union(circle(0.5, 0.62, 0.28), polygon([(0.5, 0.06), (0.25, 0.5), (0.75, 0.5)]))
    shine = capsule(0.38, 0.58, 0.36, 0.7, 0.045)
    return picture(64, [(drop, INK, 0.0), (shine, WHITE, 0.0)])


def hand():
    # An index finger up (its tip at the top, a third from the left), the other fingers folded.
    finger = capsule(0.36, 0.12, 0.36, 0.56, 0.085)
    palm = box(0.27, 0.46, 0.76, 0.9, 0.13)
    folded = union(capsule(0.48, 0.5, 0.5, 0.52, 0.075), capsule(0.6, 0.52, 0.62, 0.54, 0.075),
                   capsule(0.71, 0.56, 0.72, 0.58, 0.065))
    thumb = capsule(0.3, 0.7, 0.14, 0.56, 0.075)
    whole = union(finger, palm, folded, thumb)
    cuff = box(0.34, 0.86, 0.74, 0.98, 0.04)
    return picture(150, [(whole, INK, 0.035), (whole, WHITE, 0.0), (cuff, INK, 0.0)])


def hint_face(by_ad, bright):
    face = circle(0.5, 0.5, 0.47)
    bulb = union(circle(0.48, 0.42, 0.2), box(0.38, 0.5, 0.58, 0.66, 0.03))
    base = union(box(0.4, 0.68, 0.56, 0.72, 0.02), box(0.42, 0.75, 0.54, 0.79, 0.02))
    layers = []
    if bright:
        layers.append((circle(0.5, 0.5, 0.5), WHITE, 0.0))
    layers += [(face, INK, 0.0), (circle(0.5, 0.5, 0.41), AMBER_LIGHT if bright else AMBER, 0.0),
               (bulb, WHITE, 0.0), (base, WHITE, 0.0)]
    badge = circle(0.76, 0.74, 0.17)
    layers.append((badge, INK, 0.0))
    if by_ad:
        layers += [(circle(0.76, 0.74, 0.13), BLUE, 0.0),
                   (polygon([(0.72, 0.67), (0.72, 0.81), (0.84, 0.74)]), WHITE, 0.0)]
    else:
        layers += [(circle(0.76, 0.74, 0.13), AMBER_LIGHT, 0.0), (circle(0.76, 0.74, 0.085), AMBER_DARK, 0.0),
                   (box(0.745, 0.68, 0.775, 0.8, 0.01), AMBER_LIGHT, 0.0)]
    return picture(160, layers)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    out = Path(args.assets) / "Image" / "Level"
    out.mkdir(parents=True, exist_ok=True)
    pictures = {
        "pause": pause, "restart": restart, "record_on": record_on, "record_off": record_off,
        "star_empty": lambda: star(STAR_EMPTY), "star_full": lambda: star(AMBER), "ink_drop": ink_drop, "hand": hand,
        "hint_ad": lambda: hint_face(True, False), "hint_ad_bright": lambda: hint_face(True, True),
        "hint_coin": lambda: hint_face(False, False), "hint_coin_bright": lambda: hint_face(False, True),
    }
    for name, draw in pictures.items():
        (out / (name + ".png")).write_bytes(draw())


if __name__ == "__main__":
    main()
