"""The reference solution of every shipped level: the stars it must earn, how many frames to play
and its strokes, each a start frame and the waypoints the finger passes through (world units)."""

SOLUTIONS = {
    # A bridge over the pit, resting on both walls.
    1: {"stars": 3, "frames": 480, "strokes": [(20, [(-1.8, 0.32), (1.8, 0.32)])]},
    # A ramp from the high pillar down to the low one.
    2: {"stars": 3, "frames": 480, "strokes": [(20, [(-3.0, 0.75), (2.9, -1.4)])]},
    # A wall from the floor's end, leaning on the red block, stops the flying ball, which rolls back
    # down to the goal.
    3: {"stars": 3, "frames": 600, "strokes": [(20, [(1.9, -2.1), (3.9, 1.3)])]},
    # A slope across the pit catches the falling ball and rolls it to the goal.
    4: {"stars": 3, "frames": 600, "strokes": [(20, [(2.2, 0.35), (-2.3, -0.55)])]},
    # A bridge for the wheel, which rolls over it and knocks the ball off its shelf into the goal.
    5: {"stars": 3, "frames": 600, "strokes": [(20, [(-1.5, 2.25), (0.9, 2.0)])]},
    # A cup under the ball rides down the red slope with the ball in it.
    6: {"stars": 3, "frames": 600, "strokes": [(20, [(-4.0, 3.4), (-3.9, 2.5), (-2.5, 2.5), (-2.4, 3.4)])]},
    # Two strokes: a ramp down to the middle pillar, then another down to the goal's.
    7: {"stars": 3, "frames": 600, "strokes": [(20, [(-3.2, 2.35), (-0.45, 1.05)]), (60, [(0.4, 1.1), (3.4, -0.15)])]},
    # A line across the chute's lips catches the crate before it drops into the ball's way.
    8: {"stars": 3, "frames": 600, "strokes": [(20, [(0.35, 1.05), (1.65, 1.05)])]},
    # A wall on the red block stops the flying ball; a bridge takes it back over the gap to the goal.
    9: {"stars": 3, "frames": 600, "strokes": [(20, [(3.5, -1.4), (3.9, 1.8)]), (60, [(1.5, -1.95), (-1.5, -2.5)])]},
    # A ramp from the peg down to the goal, then, while the wheel rolls, a bridge for it; the wheel
    # knocks the ball off its shelf, down beside the wall onto the ramp.
    10: {"stars": 3, "frames": 600,
         "strokes": [(20, [(3.4, -1.0), (2.8, -1.05), (0.6, -2.9)]), (60, [(-1.5, 2.45), (1.5, 1.95)])]},
    # A bridge to the portal, which sends the ball up to the goal's shelf.
    11: {"stars": 3, "frames": 600, "strokes": [(20, [(-2.3, -0.05), (2.1, -0.05)])]},
    # A ramp into the gravity zone; the ball falls up into the goal's cup.
    12: {"stars": 3, "frames": 600, "strokes": [(20, [(-4.1, -0.45), (-3.35, -0.5), (1.2, -3.55)])]},
    # A ramp into the first zone; once the ball falls up, a bridge under the gap in the ceiling,
    # which falls up with it, takes it on to the second zone, and down to the goal.
    13: {"stars": 3, "frames": 720, "strokes": [(20, [(-4.7, -0.85), (-3.95, -0.9), (-0.6, -3.55)]),
                                                 (225, [(-1.4, 3.05), (1.2, 3.5)])]},
    # A long ramp takes the ball over to the switch, which turns the laser off; the ball rolls back
    # under the ramp to the goal.
    14: {"stars": 3, "frames": 720, "strokes": [(20, [(-3.9, 1.3), (-3.0, 1.3), (3.5, -0.3)])]},
    # A line dropped on the blue lid makes it vanish before the ball arrives, which then falls
    # through to the goal.
    15: {"stars": 3, "frames": 600, "strokes": [(20, [(0.8, 1.75), (1.8, 1.75)])]},
    # The ferry: release the ball (a short stroke out of the way) when the platform is coming back
    # under the ledge; it rides the ball to the hanging goal.
    16: {"stars": 3, "frames": 720, "strokes": [(200, [(4.2, 4.5), (4.7, 4.5)])]},
    # A ramp into the lift's shaft; the lift takes the ball down to the door to the goal.
    17: {"stars": 3, "frames": 900, "strokes": [(20, [(-4.6, 1.7), (-3.9, 1.65), (0.3, 0.7)])]},
    # A ramp to the slanting lift, which carries the ball up and out onto the goal's shelf.
    18: {"stars": 3, "frames": 900, "strokes": [(20, [(-4.6, 2.3), (-3.9, 2.25), (-0.4, 1.5)])]},
    # No line can cross the net, so the bridge dips under it; the ball runs through the net.
    19: {"stars": 3, "frames": 600, "strokes": [(20, [(-2.0, 0.35), (-1.5, 0.33), (-1.35, -0.05), (-0.8, -0.45),
                                                       (0.8, -0.5), (1.5, -0.3), (2.0, -0.25)])]},
    # The weight swings down on its rope and knocks the ball off its perch onto a ramp to the goal.
    20: {"stars": 3, "frames": 600, "strokes": [(20, [(-0.8, 0.55), (-0.2, 0.5), (2.9, -0.15)])]},
}
