"""The generated challenge levels: challenge level id -> (chapter, archetype, seed, mirrored, lift).

Chapter c's generated levels are 30 + c, 40 + c, ... 70 + c, listed in the catalogue after the
chapter's three turned levels, easiest first; the early chapters draw the plain archetypes, the
later ones the mechanisms. A mirrored level is turned left to right; lift moves it up (down when
negative). make_challenge_levels.py writes and solves them; make_challenges.py lists them.
"""

PLAN = {
    # chapter 1: bridges, ramps and catches
    31: (1, "cover", 101, False, 0), 41: (1, "ledge-roll", 101, True, 0), 51: (1, "bridge", 101, False, 0),
    61: (1, "bridge", 102, True, -0.4), 71: (1, "catch", 101, False, 0),
    # chapter 2
    32: (2, "cover", 106, True, 0.3), 42: (2, "ledge-roll", 102, False, 0), 52: (2, "ledge-roll", 106, True, -0.3),
    62: (2, "bridge", 103, False, 0.3), 72: (2, "cup", 101, False, 0),
    # chapter 3
    33: (3, "portal-chain", 105, False, 0.3), 43: (3, "bridge", 106, True, 0.3), 53: (3, "ledge-roll", 103, True, -0.5),
    63: (3, "catch", 103, False, -0.3), 73: (3, "catch", 105, False, 0.3),
    # chapter 4
    34: (4, "ledge-roll", 105, True, 0.3), 44: (4, "bridge", 104, True, 0), 54: (4, "rope", 105, True, 0.4),
    64: (4, "catch", 106, False, -0.2), 74: (4, "cup", 102, True, 0),
    # chapter 5: the first mechanisms
    35: (5, "gravity-flip", 101, False, 0), 45: (5, "ledge-roll", 104, False, 0.5), 55: (5, "net", 101, False, 0),
    65: (5, "cup", 103, False, -0.3), 75: (5, "laser-switch", 106, False, -0.3),
    # chapter 6
    36: (6, "portal-chain", 101, False, 0), 46: (6, "portal-chain", 104, True, -0.3), 56: (6, "bridge", 105, False, -0.6),
    66: (6, "cup", 105, True, -0.3), 76: (6, "laser-switch", 101, False, 0),
    # chapter 7
    37: (7, "mover-timing", 101, False, 0), 47: (7, "cover", 104, True, -0.4), 57: (7, "gravity-flip", 103, True, 0.3),
    67: (7, "portal-chain", 102, True, 0), 77: (7, "net", 105, False, 0.3),
    # chapter 8
    38: (8, "mover-timing", 102, True, 0), 48: (8, "gravity-flip", 104, True, -0.4), 58: (8, "net", 102, True, 0),
    68: (8, "laser-switch", 105, True, -0.3), 78: (8, "laser-switch", 102, True, 0),
    # chapter 9
    39: (9, "vanishing-path", 102, True, 0), 49: (9, "portal-chain", 103, False, -0.4), 59: (9, "rope", 101, False, 0),
    69: (9, "net", 103, False, -0.5), 79: (9, "laser-switch", 103, False, 0.3),
    # chapter 10: ropes, nets and timing
    40: (10, "vanishing-path", 103, False, -0.5), 50: (10, "mover-timing", 103, False, -0.3), 60: (10, "rope", 103, False, -0.5),
    70: (10, "net", 104, True, -0.4), 80: (10, "rope", 102, True, 0),
}
