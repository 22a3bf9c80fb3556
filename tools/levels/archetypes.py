"""Level archetypes: each a function of a seeded random source that lays out one level's objects.

Every generator draws its parameters (heights, gaps, angles, sizes) from `rng` only, so a seed
gives the same level everywhere. Positions are world units inside the play area (x -5.2 to 5.2,
y -6.2 to 5.6); the ball starts on a sloping ledge at the left unless the archetype says otherwise.
"""
import math


def r2(value):
    return round(value, 2)


def wall(at, size, angle=0):
    w = {"at": [r2(at[0]), r2(at[1])], "size": [r2(size[0]), r2(size[1])]}
    if angle:
        w["angle"] = r2(angle)
    return {"prefab": "Pieces/Wall", "with": w}


def danger(at, size, angle=0):
    d = {"at": [r2(at[0]), r2(at[1])], "size": [r2(size[0]), r2(size[1])]}
    if angle:
        d["angle"] = r2(angle)
    return {"prefab": "Pieces/Danger", "with": d}


def piece(name, ident=None, **params):
    obj = {"prefab": "Pieces/" + name, "with": {k: ([r2(v) for v in p] if isinstance(p, (list, tuple)) and all(isinstance(v, float) for v in p)
                                                   else r2(p) if isinstance(p, float) else p) for k, p in params.items()}}
    if ident:
        obj = {"id": ident, **obj}
    return obj


def ball(at):
    return piece("Ball", at=[r2(at[0]), r2(at[1])])


def goal(at):
    return piece("Goal", at=[r2(at[0]), r2(at[1])])


def start_ledge(rng, y):
    """The sloping ledge at the top left and the ball resting on its high end."""
    return [wall((-4.2, y), (2.2, 0.3), -rng.uniform(15, 22)), ball((-4.85, y + 0.6))]


def floor_danger(width=10.4, y=-4.6):
    return danger((0, y), (width, 0.5))


def ledge_roll(rng):
    """The ball must roll off its ledge and down to a lower shelf: a ramp between them."""
    y = rng.uniform(1.0, 3.0)
    drop = rng.uniform(1.0, 2.2)
    gx = rng.uniform(0.8, 2.6)
    return [*start_ledge(rng, y), wall((-3.6, y - 1.4), (1.0, 0.3)), wall((gx, y - 1.4 - drop), (2.4, 0.3)),
            goal((gx + 0.3, y - 1.4 - drop + 0.55)), floor_danger()], {}


def bridge(rng):
    """Two pillars with a pit between: a bridge across."""
    gap = rng.uniform(2.4, 4.2)
    top = rng.uniform(-0.5, 1.0)
    left = -gap / 2
    lw, rw = 5.2 + left, 5.2 + left
    return [wall((-3.7, top + 1.7), (3.0, 0.3), -12), ball((-4.7, top + 2.35)),
            wall((left - lw / 2, (top - 5.2) / 2), (lw, top + 5.2)), wall((-left + rw / 2, (top - 5.2) / 2), (rw, top + 5.2)),
            danger((0, -4.6), (gap, 0.6)), goal((4.3, top + 0.4))], {}


def wall_against_fall(rng):
    """The ball flies off a steep chute towards danger: a wall stops it and it drops to the goal.

    The floor ends well short of the red block, where the ball still runs fast: a dot or a flick
    dropped at the floor's end cannot stop it there. The wall leans from the floor's end up onto
    the block."""
    y = rng.uniform(2.5, 4.0)
    floor = rng.uniform(-3.0, -2.0)
    dx = rng.uniform(4.2, 4.7)
    chute = wall((-3.3, y - 1.0), (4.0, 0.3), -rng.uniform(22, 28))
    tilt = math.radians(rng.uniform(4, 7))
    left, right = -5.27, dx - 2.6
    middle = (left + right) / 2
    return [chute, ball((-4.75, y + 0.05)),
            wall((middle, floor + middle * math.tan(tilt)), ((right - left) / math.cos(tilt), 0.4), math.degrees(tilt)),
            danger((dx, floor + 2.2), (1.2, 3.6)), goal((-4.4, floor)), danger((dx - 0.9, floor - 2.8), (3.2, 0.4))], {}


def push_resting_body(rng):
    """A wheel rests above the ball's shelf, a lip holds the ball: a line for the wheel to roll over knocks it off."""
    shelf = rng.uniform(1.0, 1.8)
    gx = rng.uniform(3.8, 4.4)
    gap = rng.uniform(2.2, 2.8)
    sx = -1.23 + gap + 1.0
    return [piece("Circle", "wheel", at=[-4.5, r2(shelf + 2.0)], size=1.0, mass=2),
            wall((-3.3, shelf + 0.35), (4.4, 0.3), -12), wall((sx, shelf), (2.0, 0.3)), wall((sx + 0.95, shelf + 0.25), (0.1, 0.25)), ball((sx + 0.55, shelf + 0.45)),
            wall((gx, -2.2), (2.0, 0.4)), wall((gx + 0.8, -1.2), (0.4, 2.4)), goal((gx, -1.6)),
            danger((-1.0, -4.6), (8.4, 0.5))], {"rigid2Wakeup": [{"ref": "wheel"}]}


def catch_and_redirect(rng):
    """The ball drops from high up into a pit: a slope across the pit rolls it to the goal."""
    y = rng.uniform(2.0, 3.5)
    floor = rng.uniform(-1.2, -0.4)
    return [wall((3.3, y), (3.0, 0.3), 15), ball((4.6, y + 0.7)), wall((-3.9, floor - 2.0), (2.6, 4.0)),
            goal((-4.3, floor + 0.45)), danger((0.5, -4.6), (7.0, 0.5))], {}


def cup(rng):
    """The ball sits over a long red slope: a cup under it carries it down to the goal."""
    bx = rng.uniform(-3.6, -2.8)
    angle = -rng.uniform(30, 38)
    return [ball((bx, 4.0)), danger((-1.8, -0.45), (8.0, 0.4), angle), wall((3.3, -3.0), (3.8, 0.5)),
            wall((5.0, -1.9), (0.4, 1.8)), goal((3.2, -2.35))], {}


def cover_the_danger(rng):
    """The ball rolls down into a red trough on its way to the goal: a lid over the trough."""
    width = rng.uniform(1.6, 2.6)
    y = rng.uniform(-1.5, 0.0)
    cx = rng.uniform(-0.5, 0.5)
    left, right = cx - width / 2, cx + width / 2
    return [*start_ledge(rng, y + 2.6), wall(((left - 5.2) / 2, y - 2), (left + 5.2, 4.0), 0),
            wall(((right + 5.2) / 2, y - 2), (5.2 - right, 4.0)), danger((cx, y - 0.6), (width, 0.4)),
            goal((4.3, y + 0.4))], {}


def portal_chain(rng):
    """A bridge to a portal whose exit sits high over the goal's shelf."""
    gap = rng.uniform(2.6, 3.6)
    ex, ey = rng.uniform(2.8, 3.6), rng.uniform(3.5, 4.3)
    return [wall((-4.2, 0.7), (2.2, 0.3), -20), ball((-4.85, 1.3)), wall((-3.6, -2.6), (3.2, 4.6)),
            wall((-2.0 + gap + 0.5, -2.6), (1.0, 4.6)), danger((-2.0 + gap / 2, -4.6), (gap, 0.6)),
            piece("PortalPair", at=[r2(-2.0 + gap - 0.3), 0.15], exit=[r2(ex), r2(ey)]),
            wall((ex + 0.9, ey - 1.4), (2.0, 0.3)), wall((5.05, ey - 0.6), (0.3, 1.9)), goal((ex + 1.1, ey - 0.85))], {}


def gravity_flip(rng):
    """A ramp into a zone of upside-down gravity; the ball falls up into the goal's cup."""
    zx = rng.uniform(1.6, 2.6)
    return [wall((-4.2, 1.5), (2.2, 0.3), -20), ball((-4.85, 2.1)), wall((-3.9, -0.8), (0.8, 0.3)),
            wall((2.8, -3.9), (4.6, 0.3)), wall((5.05, -1.3), (0.3, 5.5)),
            piece("GravityZone", at=[r2(zx), -2.9], size=[2.6, 1.6], gravityScale=-1),
            wall((3.2, 4.0), (4.0, 0.3)), wall((1.35, 3.2), (0.3, 1.6)), wall((5.05, 3.2), (0.3, 1.6)),
            goal((3.6, 3.4)), danger((-1.9, 5.2), (6.6, 0.4)), danger((-1.6, -5.2), (7.2, 0.5))], {}


def laser_and_switch(rng):
    """A laser bars the way to the goal; a long ramp takes the ball to the switch first."""
    tilt = rng.uniform(6, 10)
    sy = rng.uniform(-0.8, -0.4)
    return [wall((-4.2, 3.0), (2.2, 0.3), -20), ball((-4.85, 3.6)), wall((-3.7, 1.0), (1.0, 0.3)),
            wall((3.3, sy), (0.8, 0.3)), wall((5.05, sy), (0.3, 4.4)), wall((-5.05, -2.9), (0.3, 1.6)),
            piece("LaserSwitch", "switch", at=[4.69, r2(sy + 0.5)], angle=90, lasers=[{"ref": "gate"}]),
            wall((0, -3.0), (10.4, 0.3), tilt), piece("Laser", "gate", at=[-3.0, -2.55], length=1.6, angle=90),
            goal((-4.4, -3.05))], {}


def vanishing_path(rng):
    """A vanishing lid over the goal's well: a line dropped on it makes it go before the ball comes."""
    lid = rng.uniform(1.8, 2.4)
    return [wall((-3.0, 2.6), (5.0, 0.3), -25), ball((-4.8, 3.85)), wall((-0.35, 1.2), (1.3, 0.3)),
            piece("VanishingPlatform", at=[1.3, 1.2], size=[r2(lid), 0.3]), wall((0.15, -0.6), (0.3, 3.3)),
            wall((2.45, -0.6), (0.3, 3.9)), wall((1.3, -2.4), (2.6, 0.3)), goal((1.3, -1.85)),
            danger((3.9, -4.6), (2.6, 0.5))], {}


def mover_timing(rng):
    """A ferry shuttles under the ball's ledge: release the ball as it comes, it rides to the goal."""
    speed = rng.uniform(1.2, 1.8)
    ledge = rng.uniform(1.4, 2.0)
    gx = rng.uniform(0.8, 1.8)
    return [wall((-4.1, ledge), (2.4, 0.3), -15), ball((-4.8, ledge + 0.5)),
            piece("HorizontalMover", at=[-1.6, -0.65], min=-2.3, max=r2(gx + 1.2), size=[2.2, 0.3], speed=r2(speed)),
            wall((gx, 1.6), (0.2, 1.6)), wall((gx, 0.85), (1.2, 0.2)), goal((gx, 0.35)), floor_danger()], {}


def net(rng):
    """A net hangs over the pit: no line crosses it, so the bridge dips under it."""
    gap = rng.uniform(3.0, 3.6)
    return [wall((-3.7, 2.1), (3.0, 0.3), -15), ball((-4.7, 2.85)),
            wall((-gap / 2 - 1.8, -2.2), (3.6, 4.8)), wall((gap / 2 + 1.8, -2.5), (3.6, 4.2)),
            piece("Net", at=[0, 1.0], size=[r2(gap - 0.6), 1.8]), danger((0, -4.3), (gap, 0.6)), goal((4.3, 0.0))], {}


def rope(rng):
    """A weight on a rope swings down and knocks the ball off its perch: a ramp to the goal."""
    ax = rng.uniform(-2.2, -1.8)
    return [piece("Circle", "weight", at=[r2(ax - 1.54), 2.16], size=0.9, mass=1.5),
            piece("Rope", at=[r2(ax), 4.0], body={"ref": "weight"}), wall((-1.4, 0.9), (1.0, 0.3)), ball((-1.4, 1.35)),
            wall((-0.6, 0.25), (0.6, 0.2)), wall((3.9, -2.3), (2.6, 4.0)), wall((5.05, 0.2), (0.3, 1.0)), goal((4.3, 0.1)),
            danger((-1.3, -4.6), (7.8, 0.5))], {"rigid2Wakeup": [{"ref": "weight"}]}


def two_ramps(rng):
    """Three pillars, each lower than the last, with red pits between: a ramp down each step."""
    high = rng.uniform(1.6, 2.4)
    mid = high - rng.uniform(0.6, 1.0)
    low = mid - rng.uniform(0.6, 1.0)
    mx = rng.uniform(-0.5, 0.5)
    mw = rng.uniform(1.2, 1.6)
    left_edge, mid_left, mid_right, right_edge = -2.8, mx - mw / 2, mx + mw / 2, 3.0
    return [wall((-4.1, high + 2.0), (2.2, 0.3), -20), ball((-4.85, high + 2.65)),
            wall((-4.0, (high - 5.2) / 2 - 0.3), (2.4, high + 4.6)), wall((mx, (mid - 5.2) / 2 - 0.3), (mw, mid + 4.6)),
            wall((4.1, (low - 5.2) / 2 - 0.3), (2.2, low + 4.6)),
            danger(((left_edge + mid_left) / 2, -4.1), (mid_left - left_edge, 0.6)),
            danger(((mid_right + right_edge) / 2, -4.1), (right_edge - mid_right, 0.6)), goal((4.5, low - 0.2))], {}


def wall_then_bridge(rng):
    """The ball flies off a chute at a red block: a wall stops it, a bridge takes it back over a gap."""
    slope = math.tan(math.radians(rng.uniform(8, 12)))
    lift = rng.uniform(-0.3, 0.3)
    gap = rng.uniform(1.8, 2.6)
    length = 5.45 - gap / 2
    centre = gap / 2 + length / 2
    tilt = math.degrees(math.atan(slope))
    floor_at = lambda x: -2.6 + x * slope  # noqa: E731
    return [wall((-3.3, 3.0 + lift), (4.0, 0.3), -rng.uniform(23, 27)), ball((-4.75, 4.05 + lift)),
            wall((-centre, floor_at(-centre)), (length, 0.4), tilt), wall((centre, floor_at(centre)), (length, 0.4), tilt),
            danger((4.6, 0.1 + lift), (1.2, 3.6)), danger((0, -5.4), (10.4, 0.5)), goal((-4.5, floor_at(-4.5) + 0.5))], {}


def two_pits(rng):
    """A red-capped pillar between two red pits: one long bridge over all three."""
    top = rng.uniform(-1.0, 0.6)
    px = rng.uniform(-0.6, 0.6)
    gap_l = rng.uniform(1.6, 2.4)
    gap_r = rng.uniform(1.6, 2.4)
    pw = 0.8
    l_edge = px - pw / 2 - gap_l
    r_edge = px + pw / 2 + gap_r
    return [wall((-3.7, top + 1.7), (3.0, 0.3), -12), ball((-4.7, top + 2.35)),
            wall(((l_edge - 5.2) / 2, (top - 5.2) / 2), (l_edge + 5.2, top + 5.2)),
            wall((px, (top - 5.2) / 2 - 0.4), (pw, top + 4.4)), danger((px, top - 0.65), (pw, 0.3)),
            wall(((r_edge + 5.2) / 2, (top - 5.2) / 2), (5.2 - r_edge, top + 5.2)),
            danger(((l_edge + px - pw / 2) / 2, -4.6), (gap_l, 0.6)), danger(((px + pw / 2 + r_edge) / 2, -4.6), (gap_r, 0.6)),
            goal((4.4, top + 0.4))], {}


def portal_bridges(rng):
    """A bridge to a portal on a pillar; its exit drops the ball on a high shelf that ends at a
    gap before the goal's shelf: a second bridge, drawn while the ball is in the portal."""
    gap = rng.uniform(2.2, 3.0)
    px = -2.0 + gap + 0.5
    hy = rng.uniform(2.2, 2.8)
    shelf_end = rng.uniform(-1.0, -0.4)
    goal_edge = shelf_end + rng.uniform(2.0, 2.6)
    ex, ey = rng.uniform(-3.8, -3.0), hy + rng.uniform(1.0, 1.4)
    gy = hy - 0.5
    return [wall((-4.2, 0.7), (2.2, 0.3), -20), ball((-4.85, 1.3)), wall((-3.6, -2.6), (3.2, 4.6)),
            danger((-2.0 + gap / 2, -4.6), (gap, 0.6)), wall((px, -2.6), (1.0, 4.6)),
            danger(((px + 0.5 + 5.2) / 2, -4.6), (4.7 - px, 0.6)),
            piece("PortalPair", at=[r2(px), 0.15], exit=[r2(ex), r2(ey)]),
            wall(((shelf_end - 5.2) / 2, hy), (shelf_end + 5.2, 0.3), -4),
            wall(((goal_edge + 5.2) / 2, gy), (5.2 - goal_edge, 0.3)), wall((5.05, gy + 0.9), (0.3, 1.5)),
            goal((min(goal_edge + 1.2, 4.4), gy + 0.55))], {}


# Height of the net under a hanging wall that the ball rolls through.
GATE_OPENING = 1.0


def netted_pits(rng, pits):
    """Pits side by side, a net standing on every pillar between them: no line crosses a net, so
    each pit needs a bridge of its own, and the ball, woken by the first, is already rolling while
    the others are drawn. Three pits have nets up to the top; two have a gate, a net under a wall
    hanging from the top, so that no long line falls across both pits through the net."""
    top = rng.uniform(-1.0, 0.2)
    narrow = pits > 2
    edge = rng.uniform(-3.0, -2.6) if narrow else rng.uniform(-2.4, -1.8)
    pieces = [wall((-4.6, top + 1.6), (1.4, 0.3), -12), ball((-4.95, top + 2.1)),
              wall(((edge - 5.2) / 2, (top - 5.2) / 2), (edge + 5.2, top + 5.2))]
    for n in range(pits):
        gap = rng.uniform(1.3, 1.5) if narrow else rng.uniform(1.9, 2.3)
        pieces.append(danger((edge + gap / 2, -4.6), (gap, 0.6)))
        edge += gap
        drop = rng.uniform(0.1, 0.25)
        top -= drop
        if n == pits - 1:
            break
        width = rng.uniform(0.9, 1.1) if narrow else rng.uniform(1.0, 1.3)
        middle = edge + width / 2
        pieces.append(wall((middle, (top - 5.2) / 2), (width, top + 5.2)))
        if narrow:
            pieces.append(piece("Net", at=[r2(middle), r2((top + 5.6) / 2)], size=[r2(width - 0.4), r2(5.6 - top)]))
        else:
            gate = top + GATE_OPENING
            pieces += [piece("Net", at=[r2(middle), r2((top + gate) / 2)], size=[r2(width - 0.4), GATE_OPENING]),
                       wall((middle, (gate + 5.6) / 2), (width - 0.4, 5.6 - gate))]
        edge += width
    pieces += [wall(((edge + 5.2) / 2, (top - 5.2) / 2), (5.2 - edge, top + 5.2)), goal((min(edge + 0.9, 4.6), top + 0.4))]
    return pieces, {}


def netted_two_pits(rng):
    """Two pits with a netted gate between them: two bridges, the second drawn while the ball rolls."""
    return netted_pits(rng, 2)


def netted_three_pits(rng):
    """Three pits split by two standing nets: three bridges, drawn in time as the ball rolls."""
    return netted_pits(rng, 3)


# The net family's wider puzzles.

def net_over_goal(rng):
    """A net hangs over the goal's shelf, down to it: the ramp must end on the bare lip of the
    shelf, or on a post standing in the pit, short of the net."""
    y = rng.uniform(0.8, 3.4)
    shelf = y - rng.uniform(1.6, 3.8)
    edge = rng.uniform(-0.4, 2.0)
    pieces = [*start_ledge(rng, y), wall(((edge + 5.2) / 2, (shelf - 5.2) / 2), (5.2 - edge, shelf + 5.2)),
              danger(((edge - 5.2) / 2, -4.6), (edge + 5.2, 0.5))]
    if rng.random() < 0.5:
        net_left = edge + rng.uniform(0.4, 0.8)
    else:
        post = edge - rng.uniform(1.0, 1.8)
        post_top = shelf + rng.uniform(-0.2, 0.6)
        pieces.append(wall((post, (post_top - 4.3) / 2), (0.3, post_top + 4.3)))
        net_left = post + 0.4
    net_top = 5.6 if rng.random() < 0.5 else min(5.6, shelf + rng.uniform(3.6, 4.6))
    pieces += [piece("Net", at=[r2((net_left + 5.2) / 2), r2((shelf + net_top) / 2)], size=[r2(5.2 - net_left), r2(net_top - shelf)]),
               goal((rng.uniform(max(edge, net_left) + 0.6, 4.5), shelf + 0.4))]
    return pieces, {}


def net_curtain_catch(rng):
    """A net curtain hangs from the top past the ball's ledge: the ball falls through it onto a
    stub low down, and the bridge from there to the goal can only start under the curtain."""
    y = rng.uniform(2.2, 4.0)
    width = rng.uniform(2.0, 3.4)
    bottom = rng.uniform(-1.4, 0.8)
    left = -3.3
    stub = bottom - rng.uniform(0.5, 1.2)
    stub_end = left + rng.uniform(0.6, width)
    shelf = stub + rng.uniform(-1.0, 0.4)
    edge = rng.uniform(max(stub_end + 1.8, left + width), min(stub_end + 4.0, 3.4))
    pieces = [*start_ledge(rng, y),
              piece("Net", at=[r2(left + width / 2), r2((bottom + 5.6) / 2)], size=[r2(width), r2(5.6 - bottom)]),
              wall(((stub_end - 5.2) / 2, stub - 0.15), (stub_end + 5.2, 0.3)),
              wall(((edge + 5.2) / 2, (shelf - 5.2) / 2), (5.2 - edge, shelf + 5.2)),
              goal((rng.uniform(edge + 0.5, min(edge + 1.4, 4.6)), shelf + 0.4)),
              danger(((edge - 5.2) / 2, -4.6), (edge + 5.2, 0.5))]
    if rng.random() < 0.5:
        pieces.append(danger(((stub_end + edge) / 2, min(stub + rng.uniform(1.6, 2.4), bottom - 0.2)), (rng.uniform(1.0, 1.8), 0.3)))
    return pieces, {}


def net_step_bridge(rng):
    """Pillars of different heights with one or two nets hanging into the pit between, below the
    pillars' tops: the bridge dips under each net, up or down a step."""
    top = rng.uniform(-1.2, 0.8)
    step = rng.uniform(-1.4, 0.5)
    left = rng.uniform(-2.6, -1.2)
    gap = rng.uniform(2.6, 4.2)
    right = left + gap
    far = top + step
    low = min(top, far)
    pieces = [wall((left - 1.6, top + 1.5), (2.6, 0.3), -rng.uniform(10, 16)), ball((left - 2.6, top + 2.1)),
              wall(((left - 5.2) / 2, (top - 5.2) / 2), (left + 5.2, top + 5.2)),
              wall(((right + 5.2) / 2, (far - 5.2) / 2), (5.2 - right, far + 5.2)),
              danger(((left + right) / 2, -4.6), (gap, 0.6)), goal((rng.uniform(right + 0.6, min(right + 2.0, 4.6)), far + 0.4))]
    nets = 2 if gap > 3.3 and rng.random() < 0.6 else 1
    span = (gap - 0.8) / nets
    for n in range(nets):
        nw = rng.uniform(0.6, min(1.4, span - 0.3))
        nx = left + 0.4 + span * n + rng.uniform(nw / 2, span - nw / 2)
        bottom = low - rng.uniform(0.2, 0.8)
        pieces.append(piece("Net", at=[r2(nx), r2((bottom + 5.6) / 2)], size=[r2(nw), r2(5.6 - bottom)]))
    return pieces, {}


def netted_steps(rng, pits, lean=False):
    """Pits of different widths side by side, each pillar between them a step up or down with a
    net on it up to the top or a netted gate: a bridge for each pit, the later ones drawn while the
    ball rolls; sometimes a red ceiling over one pit keeps its bridge low, or a wall already leans across one
    pit of three."""
    top = rng.uniform(-1.4, 0.8)
    edge = rng.uniform(-3.3, -2.4) if pits > 2 else rng.uniform(-3.0, -1.4)
    gaps = [rng.uniform(1.2, 2.0) if pits > 2 else rng.uniform(1.5, 2.8) for _ in range(pits)]
    widths = [rng.uniform(0.8, 1.4) for _ in range(pits - 1)]
    room = 3.9 - edge
    scale = min(1.0, room / (sum(gaps) + sum(widths)))
    gaps = [g * scale for g in gaps]
    widths = [w * scale for w in widths]
    leaning = rng.randrange(pits) if lean or (pits > 2 and rng.random() < 0.6) else None
    pieces = [wall((-4.6, top + 1.6), (1.4, 0.3), -12), ball((-4.95, top + 2.1)),
              wall(((edge - 5.2) / 2, (top - 5.2) / 2), (edge + 5.2, top + 5.2))]
    pits_at = []
    for n in range(pits):
        gap = gaps[n]
        before = top
        pieces.append(danger((edge + gap / 2, -4.6), (gap, 0.6)))
        pits_at.append((edge + gap / 2, gap))
        top = max(-2.6, min(1.4, top + rng.uniform(-0.9, 0.35)))
        if n == leaning:
            rise = top - before
            pieces.append(wall((edge + gap / 2, (before + top) / 2 + 0.15), (math.hypot(gap + 0.4, rise), 0.3),
                               math.degrees(math.atan2(rise, gap + 0.4))))
        edge += gap
        if n == pits - 1:
            break
        width = widths[n]
        middle = edge + width / 2
        pieces.append(wall((middle, (top - 5.2) / 2), (width, top + 5.2)))
        if rng.random() < 0.5:
            pieces.append(piece("Net", at=[r2(middle), r2((top + 5.6) / 2)], size=[r2(width - 0.3), r2(5.6 - top)]))
        else:
            gate = top + rng.uniform(0.9, 1.5)
            pieces += [piece("Net", at=[r2(middle), r2((top + gate) / 2)], size=[r2(width - 0.3), r2(gate - top)]),
                       wall((middle, (gate + 5.6) / 2), (width - 0.3, 5.6 - gate))]
        edge += width
    if rng.random() < 0.4:
        near, height, width = rng.uniform(-1.0, 1.0), rng.uniform(2.6, 3.6), rng.uniform(2.0, 3.6)
        over, gap = min(pits_at, key=lambda p: abs(p[0] - near))
        pieces.append(danger((over, height), (min(width, gap), 0.3)))
    pieces += [wall(((edge + 5.2) / 2, (top - 5.2) / 2), (5.2 - edge, top + 5.2)),
               goal((rng.uniform(edge + 0.5, min(edge + 1.3, 4.6)), top + 0.4))]
    return pieces, {}


def netted_steps_two(rng):
    """Two pits at different heights with a netted pillar between: two bridges, the second in time."""
    return netted_steps(rng, 2)


def netted_steps_three(rng):
    """Three pits of different heights split by netted pillars: three bridges, or two where a wall leans across one."""
    return netted_steps(rng, 3)


def netted_steps_leaning(rng):
    """Three pits of different heights split by netted pillars, a wall leaning across one: two bridges, in time."""
    return netted_steps(rng, 3, lean=True)


# Archetypes whose idea is a touch at the right time or place (a release, a lid to touch): a single
# tap may win them, and their level files say so ("tapWins").
TAP_ARCHETYPES = {"vanishing-path", "mover-timing"}


ARCHETYPES = {
    "ledge-roll": ledge_roll,
    "bridge": bridge,
    "wall": wall_against_fall,
    "push": push_resting_body,
    "catch": catch_and_redirect,
    "cup": cup,
    "cover": cover_the_danger,
    "portal-chain": portal_chain,
    "gravity-flip": gravity_flip,
    "laser-switch": laser_and_switch,
    "vanishing-path": vanishing_path,
    "mover-timing": mover_timing,
    "net": net,
    "rope": rope,
    "two-ramps": two_ramps,
    "wall-bridge": wall_then_bridge,
    "two-pits": two_pits,
    "portal-bridges": portal_bridges,
    "netted-pits": netted_two_pits,
    "three-netted-pits": netted_three_pits,
    # The net family's wider puzzles.
    "net-over-goal": net_over_goal,
    "net-curtain-catch": net_curtain_catch,
    "net-step-bridge": net_step_bridge,
    "netted-steps": netted_steps_two,
    "netted-steps-three": netted_steps_three,
    "netted-steps-leaning": netted_steps_leaning,
}
