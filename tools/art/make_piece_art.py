#!/usr/bin/env python3
"""Draws the pictures of the mechanism pieces (assets/Image/Pieces/*.png): the portal ring, the
gravity zone's panel and arrow badge (idle and active), and the mesh of a net.

They are white and ink: a piece tints them with its own colour (white takes the tint, ink stays
ink), so one picture serves every colour of portal or zone. Shapes as in make_level_art.py.

Usage: make_piece_art.py [--check] [--assets DIR]
  --check   exit 1 when a picture on disk differs from what would be written
"""
import math
import sys

from make_level_art import arc, capsule, circle, picture, polygon, union
from pngfile import png, write_pictures

INK = (0x2B, 0x2B, 0x2B)
WHITE = (0xFF, 0xFF, 0xFF)


def faded(colour, opacity):
    return colour[:3] + (opacity,)


def portal_ring():
    # Three thick arcs round a faint disc, with a smaller pair of arcs inside: spun, it swirls.
    outer = union(*(arc(0.5, 0.5, 0.39, 0.055, a, a + 80) for a in (10, 130, 250)))
    inner = union(*(arc(0.5, 0.5, 0.22, 0.03, a, a + 110) for a in (70, 250)))
    return picture(128, [(circle(0.5, 0.5, 0.36), faded(WHITE, 0.25), 0.0), (outer, INK, 0.02), (outer, WHITE, 0.0),
                         (inner, faded(WHITE, 0.85), 0.0), (circle(0.5, 0.5, 0.06), WHITE, 0.0)])


def panel(opacity):
    # An even wash: it is stretched over the whole zone, so it carries no edge of its own.
    return png(16, 16, lambda x, y: (255, 255, 255, int(255 * opacity + 0.5)))


def arrow(up, active):
    shaft = capsule(0.5, 0.74, 0.5, 0.4, 0.065)
    head = polygon([(0.5, 0.17), (0.26, 0.45), (0.74, 0.45)])
    shape = union(shaft, head)
    flip = (lambda s: s) if up else (lambda s: lambda x, y: s(x, 1.0 - y))
    badge = circle(0.5, 0.5, 0.45)
    if active:
        layers = [(badge, INK, 0.03), (badge, WHITE, 0.0), (flip(shape), INK, 0.0)]
    else:
        layers = [(badge, faded(INK, 0.35), 0.03), (badge, faded(WHITE, 0.55), 0.0), (flip(shape), faded(INK, 0.45), 0.0)]
    return picture(128, layers)


def net():
    # A diamond mesh of eight cells across, its knots a little heavier.
    cells = 8

    def strands(x, y):
        u, v = (x + y) * cells / 2, (x - y) * cells / 2
        du, dv = abs(u - round(u)), abs(v - round(v))
        return min(du, dv) * 2 / cells * math.sqrt(0.5) - 0.012

    def knots(x, y):
        u, v = (x + y) * cells / 2, (x - y) * cells / 2
        return math.hypot(u - round(u), v - round(v)) * 2 / cells * math.sqrt(0.5) - 0.022

    return picture(128, [(strands, faded(INK, 0.6), 0.0), (knots, faded(INK, 0.75), 0.0)])


PICTURES = {
    "portal_ring": portal_ring,
    "gravity_panel_idle": lambda: panel(0.16),
    "gravity_panel_active": lambda: panel(0.36),
    "gravity_up_idle": lambda: arrow(True, False),
    "gravity_up_active": lambda: arrow(True, True),
    "gravity_down_idle": lambda: arrow(False, False),
    "gravity_down_active": lambda: arrow(False, True),
    "net": net,
}


if __name__ == "__main__":
    sys.exit(write_pictures("make_piece_art.py", "Image/Pieces", PICTURES))
