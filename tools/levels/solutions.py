"""The reference solution of every shipped level: the stars it must earn, how many frames to play
and its strokes, each a start frame and the waypoints the finger passes through (world units)."""

SOLUTIONS = {
    # A bridge over the pit, resting on both walls.
    1: {"stars": 3, "frames": 480, "strokes": [(20, [(-1.8, 0.32), (1.8, 0.32)])]},
    # A ramp from the high pillar down to the low one.
    2: {"stars": 3, "frames": 480, "strokes": [(20, [(-3.0, 0.75), (2.9, -1.4)])]},
    # A wall leaning on the red block stops the flying ball, which rolls back down to the goal.
    3: {"stars": 3, "frames": 600, "strokes": [(20, [(3.4, -1.8), (3.9, 1.2)])]},
    # A slope across the pit catches the falling ball and rolls it to the goal.
    4: {"stars": 3, "frames": 600, "strokes": [(20, [(2.2, 0.35), (-2.3, -0.55)])]},
    # A cup under the ball rides down the red slope with the ball in it.
    # A bridge for the wheel, which rolls over it and knocks the ball off its shelf into the goal.
    5: {"stars": 3, "frames": 600, "strokes": [(20, [(-1.5, 2.2), (0.9, 1.75)])]},
    6: {"stars": 3, "frames": 600, "strokes": [(20, [(-4.0, 3.4), (-3.9, 2.5), (-2.5, 2.5), (-2.4, 3.4)])]},
    # Two strokes: a ramp down to the middle pillar, then another down to the goal's.
    7: {"stars": 3, "frames": 600, "strokes": [(20, [(-3.2, 2.35), (-0.45, 1.05)]), (60, [(0.4, 1.1), (3.4, -0.15)])]},
    # A wall on the red block stops the flying ball; a bridge takes it back over the gap to the goal.
    # A line across the chute's lips catches the crate before it drops into the ball's way.
    8: {"stars": 3, "frames": 600, "strokes": [(20, [(0.35, 1.05), (1.65, 1.05)])]},
    9: {"stars": 3, "frames": 600, "strokes": [(20, [(3.5, -1.4), (3.9, 1.8)]), (60, [(1.5, -1.95), (-1.5, -2.5)])]},
    # A ramp from the peg down to the goal, then, while the wheel rolls, a bridge for it; the wheel
    # knocks the ball off its shelf, down beside the wall onto the ramp.
    10: {"stars": 3, "frames": 600,
         "strokes": [(20, [(3.4, -1.0), (2.8, -1.05), (0.6, -2.9)]), (60, [(-1.5, 2.45), (1.2, 1.95)])]},
}
