"""The reference solution of every shipped level: the stars it must earn, how many frames to play
and its strokes, each a start frame and the waypoints the finger passes through (world units)."""

SOLUTIONS = {
    # A bridge over the pit, resting on both walls.
    1: {"stars": 3, "frames": 480, "strokes": [(20, [(-1.8, 0.32), (1.8, 0.32)])]},
    # A ramp from the high pillar down to the low one.
    2: {"stars": 3, "frames": 480, "strokes": [(20, [(-3.0, 0.6), (2.9, -1.45)])]},
    # A wall leaning on the red block stops the flying ball, which rolls back down to the goal.
    3: {"stars": 3, "frames": 600, "strokes": [(20, [(3.4, -1.8), (3.9, 1.2)])]},
}
