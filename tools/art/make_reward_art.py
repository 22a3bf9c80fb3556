#!/usr/bin/env python3
"""Draws the pictures of the reward dialogs (assets/Image/Reward/): the lucky spin's wheel, its
pointer and the burst of light behind a prize, and the ring of the more-solutions countdown.

The wheel has six sectors, one per spin result. Turned by a result's angle (counter-clockwise,
as the game turns it), the wheel puts that result's sector under the pointer at the top, so the
unturned wheel shows them clockwise from the top: x30, x5, x10, x20, x5, x10. The labels are
the dialog's own texts, laid out by make_shop_dialogs.py on the same angles.

Usage: make_reward_art.py [--check] [--assets DIR]
  --check   exit 1 when a picture on disk differs from what would be written
"""
import math
import sys

from pngfile import png, write_pictures

INK = (0x2B, 0x2B, 0x2B)
PAPER = (0xFB, 0xF7, 0xEE)
GOLD, GOLD_DARK = (0xFF, 0xC4, 0x1F), (0xE0, 0x8E, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)
RED, BLUE, GREEN, PURPLE = (0xE5, 0x39, 0x35), (0x1E, 0x88, 0xE5), (0x43, 0xA0, 0x47), (0x8E, 0x24, 0xAA)

# The results in their order and the wheel angle of each: 60 degrees apart from x30 at 0.
SECTOR_COLOURS = [RED, BLUE, GREEN, PURPLE, BLUE, GREEN]  # x30, x5, x10, x20, x5, x10
SAMPLES = 2


def sector_centre(i):
    """The direction (degrees, counter-clockwise from +x, y up) of result i's sector middle."""
    return 90.0 - 60.0 * i


def supersampled(size, colour_at):
    """A picture from colour_at(x, y) -> (r, g, b, a) or None, x and y in 0..1 (y down)."""
    def pixel(px, py):
        hits = []
        for sx in range(SAMPLES):
            for sy in range(SAMPLES):
                c = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                if c:
                    hits.append(c if len(c) == 4 else c + (255,))
        if not hits:
            return (0, 0, 0, 0)
        alpha = sum(h[3] for h in hits)
        rgb = tuple(int(sum(h[i] * h[3] for h in hits) / alpha + 0.5) for i in range(3))
        return rgb + (int(alpha / (SAMPLES * SAMPLES) + 0.5),)
    return png(size, size, pixel)


def shade(colour, k):
    return tuple(min(255, int(c * k)) for c in colour)


def wheel():
    def colour_at(x, y):
        dx, dy = x - 0.5, 0.5 - y
        d = math.hypot(dx, dy)
        if d > 0.5:
            return None
        if d > 0.455:
            # The rim with its lights between the sectors.
            a = math.degrees(math.atan2(dy, dx))
            for i in range(12):
                la = math.radians(90.0 - 30.0 * i)
                if math.hypot(dx - 0.478 * math.cos(la), dy - 0.478 * math.sin(la)) < 0.014:
                    return WHITE if i % 2 == 0 else GOLD
            return INK
        if d > 0.44:
            return GOLD_DARK
        if d < 0.08:
            return INK if d > 0.065 else GOLD
        a = math.degrees(math.atan2(dy, dx))
        # Which sector: the one whose middle is within 30 degrees, clockwise from the top.
        i = int(((90.0 - a + 30.0) % 360.0) // 60.0)
        off = ((90.0 - a + 30.0) % 360.0) - 60.0 * i
        if off < 0.6 or off > 59.4:
            return PAPER
        base = SECTOR_COLOURS[i]
        # Lighter towards the rim, so the sectors read as a turning wheel.
        return shade(base, 0.9 + 0.25 * d / 0.44)
    return supersampled(384, colour_at)


def pointer():
    # A gold drop pointing down, with an ink rim and a white stud.
    def inside(x, y, grow):
        if math.hypot(x - 0.5, y - 0.34) < 0.3 + grow:
            return True
        # The tip: a triangle down to (0.5, 0.96).
        if 0.3 < y < 0.96 + grow:
            half = (0.96 - y) / 0.62 * 0.3 + grow
            return abs(x - 0.5) < half
        return False

    def colour_at(x, y):
        if math.hypot(x - 0.5, y - 0.34) < 0.1:
            return WHITE
        if inside(x, y, -0.045):
            return GOLD
        if inside(x, y, 0.0):
            return INK
        return None
    return supersampled(128, colour_at)


def light():
    # Soft rays of light around a glow, for behind a prize.
    def colour_at(x, y):
        dx, dy = x - 0.5, y - 0.5
        d = math.hypot(dx, dy) * 2
        if d > 1.0:
            return None
        a = math.atan2(dy, dx)
        ray = 0.5 + 0.5 * math.cos(a * 12)
        glow = max(0.0, 1.0 - d) ** 1.5
        strength = min(1.0, glow * 1.2 + ray * (1.0 - d) * 0.8)
        if strength <= 0.01:
            return None
        return (0xFF, 0xF1, 0xB0, int(255 * strength))
    return supersampled(256, colour_at)


def ring():
    # The countdown's ring, white for the dialog to tint: it fills it radially over a pale track.
    def colour_at(x, y):
        d = math.hypot(x - 0.5, y - 0.5)
        return WHITE if 0.4 < d < 0.5 else None
    return supersampled(160, colour_at)


PICTURES = {"wheel": wheel, "pointer": pointer, "light": light, "ring": ring}


if __name__ == "__main__":
    sys.exit(write_pictures("make_reward_art.py", "Image/Reward", PICTURES))
