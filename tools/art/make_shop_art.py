#!/usr/bin/env python3
"""Draws the pictures of the shop (assets/Image/Shop/): the ball skins ball_1.png .. ball_8.png,
which the level's ball and the shop's rows share, and the coin packs' icons coin_2, coin_5,
coin_10 and coin_20, a heap of coins that grows with the pack. Each is a bright disc with an ink rim and a pattern of
its own, told apart at a glance: plain amber (the free ball), a banded blue, a red with white
spots, a purple with a gold star, a basketball, a tennis ball, a three-colour beach ball and a
lime smiley. Shapes as in make_level_art.py.

Usage: make_shop_art.py [--check] [--assets DIR]
  --check   exit 1 when a picture on disk differs from what would be written
"""
import math
import sys

from make_level_art import AMBER, AMBER_DARK, AMBER_LIGHT, BLUE, INK, RED, WHITE, arc, box, capsule, circle, picture, polygon, star_points, union
from pngfile import write_pictures

SIZE = 128
RADIUS = 0.45
RIM = 0.04
ORANGE = (0xFB, 0x8C, 0x00)
PURPLE = (0x8E, 0x44, 0xAD)
GOLD = (0xFF, 0xD5, 0x4F)
TENNIS = (0xC6, 0xE0, 0x3A)
LIME = (0x7C, 0xD6, 0x4A)
TEAL = (0x26, 0xC6, 0xDA)
YELLOW = (0xFF, 0xD6, 0x00)

DISC = circle(0.5, 0.5, RADIUS)


def inside(shape):
    """The part of a shape that lies on the ball."""
    return lambda x, y: max(shape(x, y), DISC(x, y))


def ball(base, marks=()):
    # Rim, body, the marks (shape, colour), then a soft shine at the upper left.
    shine = inside(circle(0.36, 0.33, 0.09))
    layers = [(DISC, INK, RIM), (DISC, base, 0.0)]
    layers += [(inside(shape), colour, 0.0) for shape, colour in marks]
    layers.append((shine, WHITE + (0.45,), 0.0))
    return picture(SIZE, layers)


def wedge(start, end):
    """The ball's sector between two angles (degrees, counter-clockwise, y up)."""
    def d(x, y):
        a = math.degrees(math.atan2(0.5 - y, x - 0.5)) % 360
        return -1.0 if (a - start) % 360 <= (end - start) % 360 else 1.0
    return d


def amber():
    return ball(AMBER)


def banded():
    band = box(0.0, 0.42, 1.0, 0.58)
    return ball(BLUE, [(band, WHITE), (box(0.0, 0.405, 1.0, 0.42), INK), (box(0.0, 0.58, 1.0, 0.595), INK)])


def spotted():
    spots = union(*(circle(x, y, r) for x, y, r in
                    ((0.5, 0.5, 0.1), (0.28, 0.62, 0.07), (0.66, 0.28, 0.07), (0.72, 0.68, 0.08), (0.3, 0.3, 0.05))))
    return ball(RED, [(spots, WHITE)])


def starred():
    star = polygon(star_points(0.5, 0.52, 0.3, 0.13))
    return ball(PURPLE, [(star, GOLD)])


def basketball():
    seams = union(capsule(0.0, 0.5, 1.0, 0.5, 0.016), capsule(0.5, 0.0, 0.5, 1.0, 0.016),
                  arc(0.05, 0.5, 0.3, 0.016, 270, 90), arc(0.95, 0.5, 0.3, 0.016, 90, 270))
    return ball(ORANGE, [(seams, INK)])


def tennis():
    curves = union(arc(0.12, 0.5, 0.26, 0.03, 280, 80), arc(0.88, 0.5, 0.26, 0.03, 100, 260))
    return ball(TENNIS, [(curves, WHITE)])


def beach():
    hub = circle(0.5, 0.5, 0.07)
    return ball(WHITE, [(wedge(90, 150), RED), (wedge(210, 270), TEAL), (wedge(330, 30), YELLOW), (hub, WHITE)])


def smiley():
    eyes = union(circle(0.38, 0.4, 0.05), circle(0.62, 0.4, 0.05))
    mouth = arc(0.5, 0.5, 0.2, 0.028, 200, 340)
    return ball(LIME, [(eyes, INK), (mouth, INK)])


# Coin heaps: the coins' radius (smaller in bigger heaps, so every heap fills the picture) and
# their centres, bottom row first, drawn back to front.
HEAPS = {
    "coin_2": (0.3, [(0.5, 0.58)]),
    "coin_5": (0.17, [(0.36, 0.64), (0.64, 0.64), (0.5, 0.4)]),
    "coin_10": (0.135, [(0.24, 0.7), (0.5, 0.7), (0.76, 0.7), (0.37, 0.48), (0.63, 0.48), (0.5, 0.26)]),
    "coin_20": (0.11, [(0.17, 0.74), (0.39, 0.74), (0.61, 0.74), (0.83, 0.74), (0.28, 0.55), (0.5, 0.55), (0.72, 0.55),
                (0.39, 0.36), (0.61, 0.36), (0.5, 0.17)]),
}


def heap(r, centres):
    # Each coin: an ink rim, a gold face, a darker inner ring and a small shine.
    layers = []
    for cx, cy in centres:
        face = circle(cx, cy, r)
        layers += [(face, INK, r * 0.16), (face, AMBER, 0.0), (arc(cx, cy, r * 0.7, r * 0.07, 0, 360), AMBER_DARK, 0.0),
                   (circle(cx - r * 0.35, cy - r * 0.35, r * 0.18), AMBER_LIGHT, 0.0)]
    return picture(SIZE, layers)


PICTURES = {
    "ball_1": amber, "ball_2": banded, "ball_3": spotted, "ball_4": starred,
    "ball_5": basketball, "ball_6": tennis, "ball_7": beach, "ball_8": smiley,
    **{name: (lambda coins=coins: heap(*coins)) for name, coins in HEAPS.items()},
}


if __name__ == "__main__":
    sys.exit(write_pictures("make_shop_art.py", "Image/Shop", PICTURES))
