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
# Width of bare pillar top on either side of a standing net: room for a bridge's end, drawn by hand.
NET_MARGIN = 0.4


def netted_pits(rng, pits):
    """Pits side by side, a net standing on every pillar between them: no line crosses a net, so
    each pit needs a bridge of its own, and the ball, woken by the first, is already rolling while
    the others are drawn. Three pits have nets up to the top; two have a gate, a net under a wall
    hanging from the top, so that no long line falls across both pits through the net. Each net
    leaves NET_MARGIN of its pillar bare on either side for a bridge to rest on, and each pillar
    stands a step lower than the last, so that the ball comes fast enough to roll up onto the
    next bridge."""
    top = rng.uniform(-1.0, 0.2)
    narrow = pits > 2
    edge = rng.uniform(-3.0, -2.6) if narrow else rng.uniform(-2.4, -1.8)
    pieces = [wall((-4.6, top + 1.6), (1.4, 0.3), -12), ball((-4.95, top + 2.1)),
              wall(((edge - 5.2) / 2, (top - 5.2) / 2), (edge + 5.2, top + 5.2))]
    for n in range(pits):
        gap = rng.uniform(1.3, 1.5) if narrow else rng.uniform(1.9, 2.3)
        pieces.append(danger((edge + gap / 2, -4.6), (gap, 0.6)))
        edge += gap
        drop = rng.uniform(0.25, 0.4)
        top -= drop
        if n == pits - 1:
            break
        width = rng.uniform(1.2, 1.4) if narrow else rng.uniform(1.3, 1.6)
        middle = edge + width / 2
        pieces.append(wall((middle, (top - 5.2) / 2), (width, top + 5.2)))
        if narrow:
            pieces.append(piece("Net", at=[r2(middle), r2((top + 5.6) / 2)], size=[r2(width - 2 * NET_MARGIN), r2(5.6 - top)]))
        else:
            gate = top + GATE_OPENING
            pieces += [piece("Net", at=[r2(middle), r2((top + gate) / 2)], size=[r2(width - 2 * NET_MARGIN), GATE_OPENING]),
                       wall((middle, (gate + 5.6) / 2), (width - 2 * NET_MARGIN, 5.6 - gate))]
        edge += width
    pieces += [wall(((edge + 5.2) / 2, (top - 5.2) / 2), (5.2 - edge, top + 5.2)), goal((min(edge + 0.9, 4.6), top + 0.4))]
    return pieces, {}


def netted_two_pits(rng):
    """Two pits with a netted gate between them: two bridges, the second drawn while the ball rolls."""
    return netted_pits(rng, 2)


def netted_three_pits(rng):
    """Three pits split by two standing nets: three bridges, drawn in time as the ball rolls."""
    return netted_pits(rng, 3)


def pillar(left, right, top, bottom=-6.2):
    """A solid block from `left` to `right` whose top is at `top`."""
    return wall(((left + right) / 2, (top + bottom) / 2), (right - left, top - bottom))


def ledge_with_ball(rng, right_end, y, length=None, slope=None):
    """A sloping ledge ending at `right_end` (its low end at height `y`) and the ball near its high end."""
    length = min(length or rng.uniform(2.2, 3.0), right_end + 5.1)
    angle = slope if slope is not None else rng.uniform(12, 22)
    a = math.radians(angle)
    cx, cy = right_end - length / 2 * math.cos(a), y + length / 2 * math.sin(a)
    bx = right_end - (length - 0.45) * math.cos(a)
    by = y + (length - 0.45) * math.sin(a) + 0.15 / math.cos(a) + 0.32
    return [wall((cx, cy), (length, 0.3), -angle), ball((bx, by))]


def cover_two_troughs(rng):
    """Two red troughs on the ball's way along the floor: one long lid over both, or one each."""
    y = rng.uniform(-2.2, 0.4)
    x1 = rng.uniform(-3.4, -2.6)
    w1, w2 = rng.uniform(1.7, 2.3), rng.uniform(1.7, 2.3)
    land = rng.uniform(0.8, 1.3)
    x2 = x1 + w1 + land
    step = rng.uniform(0.3, 0.9) if rng.random() < 0.5 else 0.0
    right = x2 + w2
    gx = rng.uniform(max(right + 0.8, 3.2), 4.5)
    return [*ledge_with_ball(rng, x1 - rng.uniform(0.3, 0.8), y + rng.uniform(1.3, 2.2)),
            pillar(-5.2, x1, y, y - 4), pillar(x1 + w1, x2, y, y - 4), pillar(right, 5.2, y - step, y - 4),
            danger((x1 + w1 / 2, y - 0.6), (w1, 0.4)), danger((x2 + w2 / 2, y - 0.6 - step / 2), (w2, 0.4)),
            goal((gx, y - step + 0.4))], {}


def cover_over_post(rng):
    """A wide red trough with a post standing up in its middle: the lid has to ride over the post."""
    y = rng.uniform(-2.0, 0.6)
    width = rng.uniform(2.6, 3.8)
    left = rng.uniform(-2.4, 0.4 - width / 2)
    right = left + width
    px = left + width * rng.uniform(0.35, 0.65)
    rise = rng.uniform(0.35, 0.8)
    drop = rng.uniform(0.0, 0.7)
    gx = rng.uniform(max(right + 0.8, 3.0), 4.5)
    return [*ledge_with_ball(rng, left - rng.uniform(0.9, 1.8), y + rng.uniform(1.2, 2.0)),
            pillar(-5.2, left, y, y - 4), pillar(right, 5.2, y - drop, y - 4), pillar(px - 0.15, px + 0.15, y + rise, y - 4),
            danger(((left + px - 0.15) / 2, y - 0.6), (px - 0.15 - left, 0.4)), danger(((px + 0.15 + right) / 2, y - 0.6), (right - px - 0.15, 0.4)),
            goal((gx, y - drop + 0.4))], {}


def bridge_climb(rng):
    """The far pillar stands higher than the near one: the bridge climbs, and only the ball's run down its
    ledge carries it up. The ledge stands high and steep enough for a hand-drawn bridge, a little bent
    and resting on both pillars, to be climbed."""
    gap = rng.uniform(2.0, 3.4)
    top = rng.uniform(-2.4, -0.6)
    rise = rng.uniform(0.2, 0.6)
    cx = rng.uniform(-0.6, 0.8)
    left, right = cx - gap / 2, cx + gap / 2
    return [*ledge_with_ball(rng, left - rng.uniform(0.6, 1.4), top + rng.uniform(2.4, 3.2), slope=rng.uniform(22, 28)),
            pillar(-5.2, left, top), pillar(right, 5.2, top + rise), danger((cx, -5.6), (gap, 0.6)),
            goal((rng.uniform(right + 0.8, 4.5), top + rise + 0.4))], {}


def switchback(rng):
    """The ball rolls right off a high shelf; the goal waits on a shelf below, back at the left: a ramp turns it round."""
    hy = rng.uniform(0.8, 2.8)
    end = rng.uniform(0.2, 2.0)
    low = hy - rng.uniform(2.3, 3.2)
    lend = end - rng.uniform(0.2, 1.2)
    tilt = rng.uniform(3, 7)
    post = end + rng.uniform(1.3, 2.2)
    post_top = low + rng.uniform(1.0, 2.0)
    a = math.radians(tilt)
    lw = lend + 5.2
    return [wall(((end - 5.2) / 2, hy), (end + 5.2, 0.3), -4), ball((-4.7, hy + 0.47)),
            wall(((lend - 5.2) / 2, low + lw / 2 * math.tan(a)), (lw / math.cos(a), 0.3), tilt),
            pillar(post - 0.2, post + 0.2, post_top), goal((-4.4, low + 0.55)), floor_danger(y=-5.6)], {}


def ledge_roll_over_block(rng):
    """A red block sits on the shelf below the ledge: the ramp must carry the ball over it to the goal."""
    y = rng.uniform(1.4, 3.6)
    drop = rng.uniform(1.6, 3.0)
    sl = rng.uniform(-2.2, 0.0)
    sy = y - 1.4 - drop
    bx = sl + rng.uniform(0.4, 1.4)
    bw, bh = rng.uniform(0.8, 1.4), rng.uniform(0.5, 1.0)
    return [*start_ledge(rng, y), wall((-3.6, y - 1.4), (1.0, 0.3)), pillar(sl, 5.2, sy, sy - 0.6),
            danger((bx + bw / 2, sy + bh / 2), (bw, bh)), goal((rng.uniform(bx + bw + 1.0, 4.5), sy + 0.4)), floor_danger(y=-5.6)], {}


def ledge_roll_under_roof(rng):
    """The goal lies in a low tunnel under a roof: the ramp must bring the ball in flat, under the roof."""
    y = rng.uniform(1.6, 3.6)
    drop = rng.uniform(1.4, 2.6)
    sl = rng.uniform(-1.6, 0.6)
    sy = y - 1.4 - drop
    rx = rng.uniform(max(sl + 0.8, 1.0), 2.6)
    gap = rng.uniform(1.0, 1.4)
    return [*start_ledge(rng, y), wall((-3.6, y - 1.4), (1.0, 0.3)), pillar(sl, 5.2, sy, sy - 0.6),
            pillar(rx, 5.2, sy + gap + 1.0, sy + gap), goal((rng.uniform(max(rx + 0.6, 3.4), 4.5), sy + 0.4)),
            floor_danger(y=-5.6)], {}


def pits_red_post(rng):
    """A red post stands up between two red pits: the bridge must clear it, resting on the post or arching over."""
    top = rng.uniform(-1.8, 0.2)
    px = rng.uniform(-0.8, 0.8)
    pw = rng.uniform(0.4, 0.9)
    rise = rng.uniform(0.3, 1.1)
    gap_l, gap_r = rng.uniform(1.2, 2.2), rng.uniform(1.2, 2.2)
    l_edge, r_edge = px - pw / 2 - gap_l, px + pw / 2 + gap_r
    far = top - rng.uniform(-0.4, 0.8)
    return [*ledge_with_ball(rng, l_edge - rng.uniform(0.6, 1.2), top + rng.uniform(1.1, 1.8)),
            pillar(-5.2, l_edge, top), pillar(r_edge, 5.2, far), danger((px, (top + rise - 5.0) / 2), (pw, top + rise + 5.0)),
            danger(((l_edge + px - pw / 2) / 2, -5.6), (gap_l, 0.6)), danger(((px + pw / 2 + r_edge) / 2, -5.6), (gap_r, 0.6)),
            goal((rng.uniform(r_edge + 0.7, 4.5), far + 0.4))], {}


def three_steps(rng):
    """Four pillars stepping down with three red pits between: ramps down the steps, or one long one."""
    top = rng.uniform(0.6, 2.0)
    pieces = ledge_with_ball(rng, -3.7, top + rng.uniform(1.2, 1.8))
    edge = rng.uniform(-3.6, -3.2)
    pieces.append(pillar(-5.2, edge, top))
    for n in range(3):
        gap = rng.uniform(1.3, 1.7)
        pieces.append(danger((edge + gap / 2, -5.6), (gap, 0.6)))
        edge += gap
        top -= rng.uniform(0.5, 1.2)
        width = rng.uniform(0.6, 0.9) if n < 2 else 5.2 - edge
        pieces.append(pillar(edge, edge + width, top))
        edge += width
    pieces.append(goal((rng.uniform(edge - width + 0.5, 4.6), top + 0.4)))
    return pieces, {}


def gated_troughs(rng):
    """Two red troughs with a wall hanging low between them: a lid dropped from above cannot pass under it, so each trough needs its own."""
    y = rng.uniform(-2.2, 0.2)
    x1 = rng.uniform(-3.3, -2.6)
    w1, w2 = rng.uniform(1.6, 2.2), rng.uniform(1.6, 2.2)
    land = rng.uniform(1.2, 1.7)
    x2 = x1 + w1 + land
    hang = rng.uniform(0.5, min(0.9, land - 0.2))
    mid = x1 + w1 + land / 2 + rng.uniform(-0.15, 0.15)
    gate = y + rng.uniform(0.95, 1.1)
    step = rng.uniform(0.3, 0.8) if rng.random() < 0.5 else 0.0
    right = x2 + w2
    return [*ledge_with_ball(rng, x1 - rng.uniform(0.3, 0.8), y + rng.uniform(1.3, 2.0)),
            pillar(-5.2, x1, y, y - 4), pillar(x1 + w1, x2, y, y - 4), pillar(right, 5.2, y - step, y - 4),
            wall((mid, (gate + 5.6) / 2), (hang, 5.6 - gate)),
            danger((x1 + w1 / 2, y - 0.6), (w1, 0.4)), danger((x2 + w2 / 2, y - 0.6 - step / 2), (w2, 0.4)),
            goal((rng.uniform(max(right + 0.8, 3.4), 4.5), y - step + 0.4))], {}


def trough_then_pit(rng):
    """A red trough in the floor and, past it, a deep pit before the lower goal pillar: one line must lid the one and span the other."""
    y = rng.uniform(-1.2, 0.8)
    x1 = rng.uniform(-3.3, -2.5)
    w1 = rng.uniform(1.4, 2.0)
    land = rng.uniform(0.8, 1.5)
    edge = x1 + w1 + land
    gap = rng.uniform(1.6, 2.4)
    far = y - rng.uniform(0.3, 1.2)
    return [*ledge_with_ball(rng, x1 - rng.uniform(0.3, 0.8), y + rng.uniform(1.3, 2.0)),
            pillar(-5.2, x1, y, y - 4), pillar(x1 + w1, edge, y), pillar(edge + gap, 5.2, far),
            danger((x1 + w1 / 2, y - 0.6), (w1, 0.4)), danger((edge + gap / 2, -5.6), (gap, 0.6)),
            goal((rng.uniform(edge + gap + 0.7, 4.5), far + 0.4))], {}


# The timing family: a touch or a line finished at the right moment, against a lid that vanishes
# or a platform that moves.

def lid_well(at, width, depth, floor):
    """A well under a vanishing lid from at to at + width on a shelf of height `floor`: its two
    sides and its bottom."""
    bottom = floor - depth
    return [piece("VanishingPlatform", at=[r2(at + width / 2), r2(floor)], size=[r2(width), 0.3]),
            wall((at - 0.15, floor - depth / 2), (0.3, depth + 0.3)), wall((at + width + 0.15, floor - depth / 2), (0.3, depth + 0.3)),
            wall((at + width / 2, bottom), (width + 0.6, 0.3))]


def two_lids(rng):
    """Two lids on the ball's shelf, one over the goal's well, one over a red well: touch the right one."""
    floor = rng.uniform(-1.4, 0.6)
    end = rng.uniform(3.4, 4.8)
    past = rng.uniform(0.5, 1.4)
    wide = [rng.uniform(1.2, 1.9), rng.uniform(1.2, 1.9)]
    land = rng.uniform(0.7, 1.8)
    depth = [rng.uniform(1.3, 2.4), rng.uniform(1.3, 2.4)]
    goal_first = rng.random() < 0.5
    second = end - past - wide[1]
    first = second - land - wide[0]
    start = first - rng.uniform(0.5, 1.3)
    tilt = rng.uniform(16, 26)
    rise = (start + 5.2) * math.tan(math.radians(tilt))
    slope = (start + 5.2) / math.cos(math.radians(tilt))
    pieces = [wall(((start - 5.2) / 2, floor + rise / 2), (slope, 0.3), -tilt), ball((-4.85, floor + rise + 0.45)),
              wall(((start + first) / 2, floor), (first - start, 0.3)), wall(((first + wide[0] + second) / 2, floor), (land, 0.3)),
              wall(((second + wide[1] + end) / 2, floor), (past, 0.3)), danger((0, -5.4), (10.4, 0.5))]
    for n, at in enumerate((first, second)):
        pieces += lid_well(at, wide[n], depth[n], floor)
        bottom = floor - depth[n]
        if (n == 0) == goal_first:
            pieces.append(goal((at + wide[n] / 2, bottom + 0.55)))
        else:
            pieces.append(danger((at + wide[n] / 2, bottom + 0.3), (wide[n] - 0.1, 0.3)))
    return pieces, {}


def lift_to_shelf(rng):
    """A lift in a shaft rises to the goal at the edge of a high shelf: release the ball to drop on
    the lift, not under it."""
    low = rng.uniform(-2.6, -0.8)
    high = low + rng.uniform(2.0, 3.6)
    width = rng.uniform(1.1, 1.6)
    left = rng.uniform(-1.6, 1.0)
    tilt = rng.uniform(4, 7)
    speed = rng.uniform(1.0, 1.8)
    drop = width / 2 * math.sin(math.radians(tilt))
    right = left + width + 0.1
    edge = left - 0.05
    slope = math.radians(rng.uniform(10, 16))
    run = edge + 5.2
    bottom = low - drop - rng.uniform(0.6, 1.4)
    return [wall(((edge - 5.2) / 2, low + run / 2 * math.tan(slope)), (run / math.cos(slope), 0.3), -math.degrees(slope)),
            ball((-4.85, low + run * math.tan(slope) + 0.4)),
            wall((edge - 0.15, (low - 5.2) / 2 - 0.1), (0.3, low + 5.0)), wall(((right + 5.2) / 2, (high - 5.2) / 2), (5.2 - right, high + 5.5)),
            piece("VerticalMover", at=[r2(left + width / 2), r2(bottom)], min=r2(bottom), max=r2(high + drop + 0.1),
                  size=[r2(width), 0.3], angle=r2(-tilt), speed=r2(speed), direction=1),
            danger((0, -5.4), (10.4, 0.5)), goal((right + 0.1, high + 0.55))], {}


def bridge_to_lid(rng):
    """A bridge over a red pit to a shelf whose goal lies under a vanishing lid: bridge the pit, and
    touch the lid before the ball rolls over it."""
    floor = rng.uniform(-1.6, 0.4)
    edge = rng.uniform(-2.6, -1.6)
    gap = rng.uniform(1.6, 2.6)
    land = rng.uniform(0.5, 1.3)
    wide = rng.uniform(1.3, 1.9)
    depth = rng.uniform(1.4, 2.2)
    at = edge + gap + land
    end = min(at + wide + rng.uniform(0.4, 1.2), 4.8)
    tilt = rng.uniform(10, 16)
    return [wall((-4.0, floor + 0.9), (2.4, 0.3), -tilt), ball((-4.9, floor + 1.5)),
            wall(((edge - 5.2) / 2, (floor - 5.2) / 2), (edge + 5.2, floor + 5.5)),
            wall(((edge + gap + at) / 2, floor), (land, 0.3)), *lid_well(at, wide, depth, floor),
            wall(((at + wide + end) / 2, floor), (end - at - wide, 0.3)), goal((at + wide / 2, floor - depth + 0.55)),
            danger((0, -5.4), (10.4, 0.5))], {}


def bridge_to_lift(rng):
    """A red pit before a lift in a shaft that rises to the goal: bridge the pit, finishing the line
    when the ball will find the lift below it."""
    low = rng.uniform(-2.2, -0.4)
    high = low + rng.uniform(2.0, 3.4)
    start = rng.uniform(-3.2, -2.4)
    gap = rng.uniform(1.4, 2.2)
    edge = start + gap + rng.uniform(0.7, 1.3)
    width = rng.uniform(1.1, 1.5)
    tilt = rng.uniform(4, 7)
    speed = rng.uniform(1.0, 1.6)
    drop = width / 2 * math.sin(math.radians(tilt))
    left = edge + 0.05
    right = left + width + 0.1
    landing = edge - start - gap
    near = low + landing * math.tan(math.radians(5))
    far = near + rng.uniform(0.0, 0.6)
    slope = math.radians(rng.uniform(12, 18))
    run = start + 5.2
    bottom = low - drop - rng.uniform(0.6, 1.2)
    return [wall(((start - 5.2) / 2, far + run / 2 * math.tan(slope)), (run / math.cos(slope), 0.3), -math.degrees(slope)),
            ball((-4.85, far + run * math.tan(slope) + 0.4)),
            wall(((start + gap + edge) / 2, (near + low) / 2), (landing, 0.3), -5), wall((edge + 0.15, (low - 5.2) / 2 - 0.1), (0.3, low + 5.0)),
            wall(((right + 5.2) / 2, (high - 5.2) / 2), (5.2 - right, high + 5.5)),
            piece("VerticalMover", at=[r2(left + width / 2), r2(bottom)], min=r2(bottom), max=r2(high + drop + 0.1),
                  size=[r2(width), 0.3], angle=r2(-tilt), speed=r2(speed), direction=1),
            danger((0, -5.4), (10.4, 0.5)), goal((right + 0.1, high + 0.55))], {}


def lid_onto_ferry(rng):
    """The ball rolls into a cup whose floor vanishes under it, over a ferry: release it so that it
    drops on the ferry, which carries it under the hanging goal."""
    cx = rng.uniform(-2.4, 0.0)
    cy = rng.uniform(0.6, 2.6)
    cup = rng.uniform(1.0, 1.4)
    ferry_y = cy - rng.uniform(2.0, 3.2)
    gx = rng.uniform(cx + 2.4, 4.2)
    width = rng.uniform(1.4, 2.0)
    tilt = rng.uniform(14, 22)
    left = cx - cup / 2
    run = left + 5.2
    rise = run * math.tan(math.radians(tilt))
    goal_y = ferry_y + 0.95
    return [wall(((left - 5.2) / 2, cy + 0.2 + rise / 2), (run / math.cos(math.radians(tilt)), 0.3), -tilt),
            ball((-4.85, cy + 0.2 + rise + 0.45)),
            piece("VanishingPlatform", at=[r2(cx), r2(cy)], size=[r2(cup), 0.3]), wall((cx + cup / 2 + 0.15, cy + 0.35), (0.3, 1.0)),
            piece("HorizontalMover", at=[r2(cx), r2(ferry_y)], min=r2(cx - rng.uniform(0.4, 1.4)), max=r2(gx + rng.uniform(0.3, 0.9)),
                  size=[r2(width), 0.3], speed=r2(rng.uniform(1.2, 2.0)), direction=1 if rng.random() < 0.5 else -1),
            wall((gx, (goal_y + 0.4 + 5.6) / 2), (0.2, 5.6 - goal_y - 0.4)), goal((gx, goal_y)), danger((0, -5.4), (10.4, 0.5))], {}


def hanging_goal_over_ferry(rng, x0, ferry_y):
    """A ferry shuttling right from under x0 to under a goal that hangs from the top on a post."""
    gx = rng.uniform(x0 + 2.4, 4.2)
    goal_y = ferry_y + 0.95
    return [piece("HorizontalMover", at=[r2(x0), r2(ferry_y)], min=r2(x0 - rng.uniform(0.4, 1.4)), max=r2(gx + rng.uniform(0.3, 0.9)),
                  size=[r2(rng.uniform(1.4, 2.0)), 0.3], speed=r2(rng.uniform(1.2, 2.0)), direction=1 if rng.random() < 0.5 else -1),
            wall((gx, (goal_y + 0.4 + 5.6) / 2), (0.2, 5.6 - goal_y - 0.4)), goal((gx, goal_y))]


def cover_to_ferry(rng):
    """The ball's shelf has a red trough before its end, over a ferry to the hanging goal: cover the
    trough, finishing the line so that the ball drops on the ferry."""
    shelf = rng.uniform(0.0, 2.4)
    end = rng.uniform(-1.8, 0.2)
    wide = rng.uniform(1.2, 1.8)
    past = rng.uniform(0.6, 1.2)
    trough = end - past - wide
    tilt = rng.uniform(8, 14)
    run = trough + 5.2
    rise = run * math.tan(math.radians(tilt))
    ferry_y = shelf - rng.uniform(2.0, 3.2)
    return [wall(((trough - 5.2) / 2, shelf + rise / 2), (run / math.cos(math.radians(tilt)), 0.3), -tilt),
            ball((-4.85, shelf + rise + 0.45)),
            wall((trough + wide / 2, shelf - 0.75), (wide, 0.3)), danger((trough + wide / 2, shelf - 0.45), (wide, 0.3)),
            wall((trough - 0.15, shelf - 0.4), (0.3, 1.0)), wall((trough + wide + 0.15, shelf - 0.4), (0.3, 1.0)),
            wall((end - past / 2, shelf), (past, 0.3)), *hanging_goal_over_ferry(rng, end + 0.6, ferry_y),
            danger((0, -5.4), (10.4, 0.5))], {}


def bridge_lid_ferry(rng):
    """A red pit before a cup whose floor vanishes under the ball, over a ferry: bridge the pit, in
    time for the ball to drop on the ferry that carries it under the hanging goal."""
    cy = rng.uniform(0.4, 2.4)
    start = rng.uniform(-3.4, -2.6)
    gap = rng.uniform(1.9, 2.6)
    cup = rng.uniform(1.0, 1.4)
    cx = start + gap + cup / 2
    tilt = rng.uniform(14, 20)
    run = start + 5.2
    rise = run * math.tan(math.radians(tilt))
    top = cy + rng.uniform(0.0, 0.3)
    return [wall(((start - 5.2) / 2, top + rise / 2), (run / math.cos(math.radians(tilt)), 0.3), -tilt),
            ball((-4.85, top + rise + 0.45)),
            piece("VanishingPlatform", at=[r2(cx), r2(cy)], size=[r2(cup), 0.3]), wall((cx + cup / 2 + 0.15, cy + 0.35), (0.3, 1.0)),
            danger(((start + cx - cup / 2) / 2 - 0.1, cy - 1.0), (cx - cup / 2 - start + 0.2, 0.3)),
            *hanging_goal_over_ferry(rng, cx, cy - rng.uniform(2.0, 3.0)), danger((0, -5.4), (10.4, 0.5))], {}


def path_ferry(rng):
    """A platform runs on a slanting track from under the ball's ledge down over red to the goal's
    shelf: release the ball onto it as it comes, and it throws the ball onto the shelf at the end."""
    high = rng.uniform(1.6, 3.6)
    sx, sy = rng.uniform(-2.6, -1.8), high - rng.uniform(1.2, 1.8)
    ex, ey = rng.uniform(0.6, 2.2), sy - rng.uniform(0.8, 2.6)
    width = rng.uniform(1.3, 1.7)
    shelf = ex + width / 2 + 0.15
    return [*start_ledge(rng, high),
            piece("PathMover", start=[r2(sx), r2(sy)], end=[r2(ex), r2(ey)], size=[r2(width), 0.3], speed=r2(rng.uniform(1.2, 2.0))),
            wall(((shelf + 5.2) / 2, ey - 0.35), (5.2 - shelf, 0.3)), wall((5.05, ey + 0.5), (0.3, 1.4)),
            goal((min(shelf + 1.2, 4.4), ey + 0.2)), danger((0, -5.4), (10.4, 0.5))], {}


# The catch, cup and wall-bridge family: the ball falls or flies where no floor takes it, and a line
# catches it.


def catch_over_block(rng):
    """The ball drops into a pit where a red block stands: the slope to the goal's pillar must clear the block."""
    y = rng.uniform(1.6, 4.0)
    lx = rng.uniform(2.6, 3.8)
    tilt = rng.uniform(10, 20)
    floor = rng.uniform(-2.4, 0.0)
    pw = rng.uniform(1.0, 2.0)
    edge = -5.2 + pw
    bw = rng.uniform(0.5, 1.1)
    bx = rng.uniform(edge + 0.5 + bw / 2, edge + 2.4)
    top = floor + rng.uniform(0.3, 1.6)
    pieces = [wall((lx, y), (3.0, 0.3), tilt), ball((lx + 1.25, y + 0.35 + 1.25 * math.tan(math.radians(tilt)))),
              wall((edge - pw / 2, (floor - 5.2) / 2), (pw, floor + 5.2)), goal((-5.2 + pw / 2, floor + 0.45)),
              danger((bx, (top - 4.35) / 2), (bw, top + 4.35)), danger((0.5, -4.6), (9.4, 0.5))]
    if rng.random() < 0.5:
        pieces.append(danger((lx + rng.uniform(-1.2, 0.2), 5.4), (rng.uniform(1.4, 2.4), 0.3)))
    return pieces, {}


def catch_net_shelf(rng):
    """The ball drops beside a sloping shelf where a net stands, and past the net a red pit parts the shelf from the
    goal: a slope catches it onto the shelf, a bridge takes it on, drawn as it rolls."""
    shelf = rng.uniform(-2.0, 0.0)
    right = rng.uniform(-1.0, 0.8)
    left = right - rng.uniform(1.4, 2.2)
    tilt = rng.uniform(4, 8)
    drop = (right - left) * math.tan(math.radians(tilt))
    gap = rng.uniform(1.5, 2.2)
    gtop = shelf - drop / 2 - rng.uniform(0.2, 0.8)
    gedge = left - gap
    nx = left + rng.uniform(0.4, 0.6)
    bx = min(right + rng.uniform(0.9, 2.2), 4.6)
    pieces = [ball((bx, min(shelf + rng.uniform(2.6, 5.0), 5.0))),
              wall(((left + right) / 2, (shelf - 5.2) / 2), (right - left, shelf + 5.2)),
              wall(((left + right) / 2, shelf + 0.1), ((right - left) / math.cos(math.radians(tilt)), 0.3), tilt),
              piece("Net", at=[r2(nx), r2((shelf + 5.6) / 2)], size=[0.4, r2(5.6 - shelf)]),
              wall(((gedge - 5.2) / 2, (gtop - 5.2) / 2), (gedge + 5.2, gtop + 5.2)), goal(((gedge - 5.2) / 2, gtop + 0.45)),
              danger(((right + 5.2) / 2, -4.6), (5.2 - right, 0.5)), danger((left - gap / 2, -4.6), (gap, 0.5))]
    if rng.random() < 0.5:
        pieces.append(danger((min(bx + rng.uniform(0.6, 1.0), 4.9), rng.uniform(-1.0, 1.6)), (0.4, rng.uniform(1.6, 3.0))))
    return pieces, {}


def cup_past_spikes(rng):
    """The ball falls through a narrow gap between red spikes to a long red slope: a cup drawn below the spikes carries it down."""
    gap = rng.uniform(1.1, 1.6)
    sy = rng.uniform(1.8, 3.0)
    angle = rng.uniform(24, 36)
    gy = rng.uniform(-3.6, -2.4)
    length = rng.uniform(6.0, 8.0)
    t = math.tan(math.radians(angle))
    sx = 1.8 - length * math.cos(math.radians(angle)) / 2
    bx = rng.uniform(max(sx - length * math.cos(math.radians(angle)) / 2 + 1.0, -3.6), -1.6)
    slope_y = gy + 0.6 + (1.8 - sx) * t
    pieces = [ball((bx, 4.3)), danger((bx - gap / 2 - 0.8, sy), (1.6, 0.3), -8), danger((bx + gap / 2 + 0.8, sy), (1.6, 0.3), 8),
              danger((sx, slope_y), (length, 0.4), -angle), wall((3.5, gy - 0.25), (3.4, 0.5)),
              wall((5.0, gy + 0.8), (0.4, 1.6)), goal((3.4, gy + 0.4))]
    if rng.random() < 0.5:
        pieces.append(danger((0, -5.4), (10.4, 0.4)))
    return pieces, {}


def cup_bent_slope(rng):
    """The ball hangs over a red slope that steepens and then runs out flatter to the goal: a cup rides the bend."""
    bx = rng.uniform(-4.0, -2.6)
    a1 = rng.uniform(34, 46)
    a2 = rng.uniform(10, 22)
    l1 = rng.uniform(3.0, 4.4)
    l2 = rng.uniform(3.0, 4.4)
    top = rng.uniform(1.0, 2.6)
    x0 = -5.0
    jx = x0 + l1 * math.cos(math.radians(a1))
    jy = top - l1 * math.sin(math.radians(a1))
    ex = jx + l2 * math.cos(math.radians(a2))
    ey = jy - l2 * math.sin(math.radians(a2))
    gw = rng.uniform(1.6, 2.4)
    pieces = [ball((bx, min(top + 2.8, 5.0))), danger(((x0 + jx) / 2, (top + jy) / 2), (l1 + 0.2, 0.4), -a1),
              danger(((jx + ex) / 2, (jy + ey) / 2), (l2, 0.4), -a2),
              wall((ex + gw / 2, ey - 0.3), (gw, 0.4)), wall((ex + gw + 0.15, ey + 0.3), (0.3, 1.6)), goal((ex + gw / 2, ey + 0.15))]
    if rng.random() < 0.5:
        pieces.append(danger((rng.uniform(0.0, 3.0), 5.4), (rng.uniform(1.4, 3.0), 0.3)))
    return pieces, {}


def wall_bridge_step(rng):
    """The ball flies off a chute at a red pillar standing on the floor: a wall in front of it, and a bridge back
    over a gap to the goal on a lower step."""
    lift = rng.uniform(-0.6, 0.8)
    chute = rng.uniform(20, 30)
    cut = rng.uniform(-1.6, 1.0)
    gap = rng.uniform(1.6, 3.2)
    hi = rng.uniform(-2.2, -1.0)
    lo = hi - rng.uniform(0.4, 1.4)
    slope = math.tan(math.radians(rng.uniform(4, 9)))
    left_end, right_start = cut - gap / 2, cut + gap / 2
    px = rng.uniform(max(right_start + 1.4, 2.6), 4.6)
    ph = rng.uniform(2.4, 4.4)
    tilt = math.degrees(math.atan(slope))
    low_at = lambda x: lo + (x - left_end) * slope  # noqa: E731
    high_at = lambda x: hi + (x - right_start) * slope  # noqa: E731
    lx, rx = (left_end - 5.25) / 2, (right_start + 5.25) / 2
    pieces = [wall((-3.3, 3.0 + lift), (4.0, 0.3), -chute), ball((-4.75, 4.05 + lift + (chute - 25) * 0.035)),
              wall((lx, low_at(lx)), (left_end + 5.25, 0.4), tilt), wall((rx, high_at(rx)), (5.25 - right_start, 0.4), tilt),
              danger((px, high_at(px) + 0.2 + ph / 2), (0.8, ph)), danger((0, -5.4), (10.4, 0.5)), goal((-4.5, low_at(-4.5) + 0.6))]
    if rng.random() < 0.5:
        sx = rng.uniform(-3.4, left_end - 0.6)
        pieces.append(danger((sx, low_at(sx) + 0.35), (0.6, 0.3), tilt))
    return pieces, {}


def wall_bridge_net(rng):
    """The ball flies off a chute at a red block and comes back over two gaps with a net standing between them:
    a wall and a bridge, then a second bridge past the net."""
    lift = rng.uniform(-0.4, 0.6)
    base = rng.uniform(-3.2, -2.0)
    slope = math.tan(math.radians(rng.uniform(4, 10)))
    g1 = rng.uniform(1.3, 2.6)
    g2 = rng.uniform(1.3, 2.4)
    mw = rng.uniform(1.2, 2.4)
    c1 = rng.uniform(0.6, 2.4)
    bx = rng.uniform(3.8, 4.7)
    bh = rng.uniform(2.8, 4.4)
    floor_at = lambda x: base + x * slope  # noqa: E731
    r_start = c1 + g1 / 2
    m_right = c1 - g1 / 2
    m_left = m_right - mw
    l_end = max(m_left - g2, -4.0)
    tilt = math.degrees(math.atan(slope))
    pieces = [wall((-3.3, 3.0 + lift), (4.0, 0.3), -rng.uniform(22, 28)), ball((-4.75, 4.05 + lift)),
              wall(((r_start + 5.25) / 2, floor_at((r_start + 5.25) / 2)), (5.25 - r_start, 0.4), tilt),
              wall(((m_left + m_right) / 2, floor_at((m_left + m_right) / 2)), (mw, 0.4), tilt),
              piece("Net", at=[r2((m_left + m_right) / 2), r2((floor_at(m_left) + 5.6) / 2)], size=[0.4, r2(5.6 - floor_at(m_left))]),
              wall(((l_end - 5.25) / 2, floor_at((l_end - 5.25) / 2)), (l_end + 5.25, 0.4), tilt),
              danger((bx, floor_at(bx) + 0.3 + bh / 2), (1.0, bh)), danger((0, -5.4), (10.4, 0.5)), goal((-4.6, floor_at(-4.6) + 0.5))]
    return pieces, {}


def swinging_weight(rng, px, py, length):
    """A weight held out to the left of its pin on a rope of `length`, and the ball on a perch at
    the foot of its swing, a little right of the pin: the pieces and the ball's place."""
    lean = math.radians(rng.uniform(35, 60))
    bx, by = px + 0.6, py - length - 0.25
    return [piece("Circle", "weight", at=[r2(px - length * math.sin(lean)), r2(py - length * math.cos(lean))], size=0.9, mass=1.5),
            piece("Rope", at=[r2(px), r2(py)], body={"ref": "weight"}), wall((bx, by - 0.45), (1.0, 0.3)), ball((bx, by))], (bx, by)


def rope_bridge(rng):
    """The swinging weight knocks the ball along a shelf that ends at a red pit: a bridge over it."""
    px, py = rng.uniform(-2.6, -1.6), rng.uniform(2.8, 4.6)
    pieces, (bx, by) = swinging_weight(rng, px, py, rng.uniform(1.8, 2.4))
    shelf = by - rng.uniform(0.9, 1.8)
    edge = bx + rng.uniform(1.2, 2.0)
    gap = rng.uniform(1.6, 2.4)
    far = edge + gap
    goal_y = shelf - rng.uniform(0.0, 1.2)
    pieces += [wall(((bx + 0.6 + edge) / 2, shelf), (edge - bx - 0.6, 0.3), -rng.uniform(2, 6)),
               wall(((far + 5.2) / 2, goal_y), (5.2 - far, 0.3)), wall((5.05, goal_y + 0.65), (0.3, 1.0)),
               goal((min(far + 0.8, 4.5), goal_y + 0.55)), danger((0, -4.6), (10.4, 0.5))]
    if rng.random() < 0.5:
        pieces.append(danger(((edge + far) / 2, goal_y - 1.6), (gap - 0.3, 0.4)))
    return pieces, {"rigid2Wakeup": [{"ref": "weight"}]}


def rope_back_ramp(rng):
    """The swinging weight knocks the ball off its perch towards red: a ramp turns it back under the perch to the goal."""
    px, py = rng.uniform(-1.4, 0.2), rng.uniform(3.2, 4.8)
    pieces, (bx, by) = swinging_weight(rng, px, py, rng.uniform(1.8, 2.3))
    shelf = by - rng.uniform(2.6, 3.6)
    end = px - rng.uniform(0.6, 1.4)
    pieces += [wall(((end - 5.2) / 2, shelf), (end + 5.2, 0.3)), wall((-5.05, shelf + 0.6), (0.3, 0.9)),
               goal((max(end - rng.uniform(0.8, 1.8), -4.5), shelf + 0.55)), danger((0, -4.6), (10.4, 0.5))]
    if rng.random() < 0.5:
        pieces.append(danger((bx + rng.uniform(2.4, 3.2), shelf + 0.5), (0.6, rng.uniform(2.0, 3.0))))
    return pieces, {"rigid2Wakeup": [{"ref": "weight"}]}


def rope_into_zone(rng):
    """The swinging weight knocks the ball off its perch over red: a ramp sends it into an up zone that lifts it to the goal."""
    px, py = rng.uniform(-2.8, -1.6), rng.uniform(1.0, 3.0)
    pieces, (bx, by) = swinging_weight(rng, px, py, rng.uniform(1.8, 2.3))
    zx, zy = min(bx + rng.uniform(2.6, 3.4), 4.1), max(by - rng.uniform(3.0, 4.2), -3.4)
    cx = min(max(zx + rng.uniform(-1.0, 0.4), bx + 1.6), 3.8)
    pieces += [piece("GravityZone", at=[r2(zx), r2(zy)], size=[2.0, 1.6], gravityScale=-1),
               wall((cx, 5.0), (2.6, 0.3)), wall((cx - 1.15, 4.3), (0.3, 1.1)), wall((cx + 1.15, 4.3), (0.3, 1.1)),
               goal((cx, 4.4)), danger((0, -5.0), (10.4, 0.5))]
    left, right = cx - 1.3, cx + 1.3
    pieces.append(danger(((left - 5.2) / 2, 5.35), (left + 5.2, 0.3)))
    if right < 5.0:
        pieces.append(danger(((right + 5.2) / 2, 5.35), (5.2 - right, 0.3)))
    return pieces, {"rigid2Wakeup": [{"ref": "weight"}]}


def rope_lid(rng):
    """The swinging weight knocks the ball down a slope into a red trough before the goal: a lid over the trough."""
    px, py = rng.uniform(-2.8, -1.8), rng.uniform(3.4, 4.8)
    pieces, (bx, by) = swinging_weight(rng, px, py, rng.uniform(1.8, 2.3))
    y = by - rng.uniform(1.6, 2.6)
    width = rng.uniform(1.4, 2.2)
    left = rng.uniform(0.0, 1.6)
    right = left + width
    pieces += [wall(((bx + 0.4 + left) / 2, y + 0.5), (left - bx - 0.4, 0.3), -rng.uniform(10, 18)),
               wall(((left + right) / 2, y - 1.8), (width, 0.3)), danger(((left + right) / 2, y - 1.45), (width, 0.4)),
               wall((left - 0.15, y - 0.8), (0.3, 2.2)),
               wall(((right + 5.2) / 2, y - 0.8), (5.2 - right, 2.2)), goal((min(right + 1.3, 4.5), y + 0.7)),
               danger((0, -4.6), (10.4, 0.5))]
    if rng.random() < 0.5:
        pieces.append(wall((5.05, y + 0.85), (0.3, 1.1)))
    return pieces, {"rigid2Wakeup": [{"ref": "weight"}]}


def gravity_up_down(rng):
    """An up zone lifts the ball to a sloping ceiling that rolls it into a down zone over the goal: a ramp to the first zone."""
    ledge = rng.uniform(0.0, 1.4)
    floor = rng.uniform(-4.1, -3.3)
    x0 = rng.uniform(0.2, 1.4)
    zx = rng.uniform(x0 + 1.4, 3.8)
    tilt = rng.uniform(6, 12)
    top = rng.uniform(4.5, 4.9)
    dx = rng.uniform(-1.8, 0.2)
    gy = ledge + rng.uniform(0.4, 1.0)
    run = 5.2 - (dx - 0.9)
    mid = (dx - 0.9 + 5.2) / 2
    return [*start_ledge(rng, ledge), wall(((x0 + 5.2) / 2, floor), (5.2 - x0, 0.3)), wall((5.05, floor + 2.0), (0.3, 3.8)),
            piece("GravityZone", at=[r2(zx), r2(floor + 0.95)], size=[1.8, 1.6], gravityScale=-1),
            wall((mid, top - math.tan(math.radians(tilt)) * (mid - dx)), (run, 0.3), -tilt),
            piece("GravityZone", at=[r2(dx), r2(top - 0.8)], size=[1.4, 1.0], gravityScale=1, color="#26A69A"),
            wall((dx, gy), (1.6, 0.3)), wall((dx - 0.65, gy + 0.45), (0.3, 0.6)), wall((dx + 0.65, gy + 0.45), (0.3, 0.6)),
            goal((dx, gy + 0.5)), danger(((dx - 0.9 - 5.2) / 2, 5.3), (dx - 0.9 + 5.2, 0.4)),
            danger((0, -5.2), (10.4, 0.5))], {}


def gravity_ramp_up(rng):
    """The ball drops off its ledge past an up zone hung in the air: a ramp sends it into the zone, up to the goal's cup."""
    ledge = rng.uniform(2.0, 3.4)
    zx, zy = rng.uniform(0.6, 3.2), rng.uniform(-2.6, -0.6)
    cx = min(max(zx + rng.uniform(-0.8, 0.8), -0.2), 3.8)
    zw = rng.uniform(1.6, 2.4)
    pieces = [*start_ledge(rng, ledge), piece("GravityZone", at=[r2(zx), r2(zy)], size=[r2(zw), 1.4], gravityScale=-1),
              wall((cx, 5.0), (2.6, 0.3)), wall((cx - 1.15, 4.3), (0.3, 1.1)), wall((cx + 1.15, 4.3), (0.3, 1.1)),
              goal((cx, 4.4)), danger((0, -5.0), (10.4, 0.5))]
    left, right = cx - 1.3, cx + 1.3
    if left > -5.0:
        pieces.append(danger(((left - 5.2) / 2, 5.35), (left + 5.2, 0.3)))
    if right < 5.0:
        pieces.append(danger(((right + 5.2) / 2, 5.35), (5.2 - right, 0.3)))
    if rng.random() < 0.5:
        pieces.append(danger((zx - zw / 2 - rng.uniform(0.6, 1.2), zy - 0.2), (0.4, rng.uniform(1.6, 2.6))))
    return pieces, {}



def gravity_bridge_up(rng):
    """The ball rolls down to a red pit with an up zone beyond it: a bridge over the pit, and the zone lifts it to the goal."""
    top = rng.uniform(-3.2, -1.4)
    edge = rng.uniform(-2.2, -0.6)
    gap = rng.uniform(1.6, 2.6)
    far = edge + gap
    zw = rng.uniform(1.4, 2.0)
    zx = min(far + zw / 2 + rng.uniform(0.2, 1.0), 5.1 - zw / 2)
    cx = min(max(zx + rng.uniform(-1.2, 1.2), -1.0), 3.8)
    ceiling = rng.uniform(4.6, 5.0)
    pieces = [wall((-3.7, top + 1.7), (3.0, 0.3), -rng.uniform(12, 20)), ball((-4.7, top + 2.35)),
              pillar(-5.2, edge, top, -5.2), pillar(far, 5.2, top, -5.2), danger((edge + gap / 2, -4.6), (gap, 0.6)),
              piece("GravityZone", at=[r2(zx), r2(top + 0.9)], size=[r2(zw), 1.4], gravityScale=-1),
              wall((cx, ceiling), (2.6, 0.3)), wall((cx - 1.15, ceiling - 0.7), (0.3, 1.1)), wall((cx + 1.15, ceiling - 0.7), (0.3, 1.1)),
              goal((cx, ceiling - 0.6))]
    left, right = cx - 1.3, cx + 1.3
    pieces.append(danger(((left - 5.2) / 2, 5.35), (left + 5.2, 0.3)))
    if right < 5.0:
        pieces.append(danger(((right + 5.2) / 2, 5.35), (5.2 - right, 0.3)))
    side = 1 if cx > zx else -1
    start, end = zx - side * 0.5, cx - side * 1.0
    if side * (end - start) > 0.8:
        run = abs(end - start)
        pieces.append(wall(((start + end) / 2, ceiling - 1.6 - run / 2 * math.tan(math.radians(12))), (run, 0.3), side * 12))
    return pieces, {}


# The portal family: more puzzles with portals and with lasers.

def segment(a, b, thick=0.3):
    """A wall from point `a` to point `b`."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    return wall(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), (math.hypot(dx, dy), thick), math.degrees(math.atan2(dy, dx)))


def portal_catch(rng):
    """The ball rolls fast into a portal and flies out of its exit sideways: a line catches it for the goal."""
    y = rng.uniform(3.2, 4.6)
    px = rng.uniform(-1.8, -0.4)
    drop = rng.uniform(2.4, 3.6)
    end = (px - 0.3, y - drop)
    pieces = [segment((-5.2, y), end), ball((-4.85, y + 0.45)), floor_danger()]
    ex, ey = rng.uniform(0.6, 1.8), rng.uniform(max(end[1] + 1.4, 1.2), 3.8)
    if rng.random() < 0.5:
        # The goal's cup is back under the flight: a slope catches the ball and rolls it there.
        gx, gy = ex - rng.uniform(1.0, 2.4), rng.uniform(-3.4, -2.0)
        pieces += [wall((gx, gy), (1.6, 0.3)), wall((gx - 0.8, gy + 0.6), (0.3, 1.2)), wall((gx + 0.8, gy + 0.45), (0.3, 0.9)),
                   goal((gx, gy + 0.55))]
        if rng.random() < 0.5:
            pieces.append(danger((r2(ex + rng.uniform(2.6, 3.6)), r2(ey - rng.uniform(0.0, 2.0))), (0.4, r2(rng.uniform(1.4, 2.6)))))
    else:
        # The goal's shelf is beyond the flight's reach: a bridge from under the exit.
        gx, gy = rng.uniform(4.0, 4.4), max(ey - rng.uniform(1.0, 2.4), -3.4)
        pieces += [wall(((gx - 0.5 + 5.2) / 2, gy), (5.7 - gx, 0.3)), wall((5.05, gy + 0.8), (0.3, 1.3)), goal((gx, gy + 0.55))]
    pieces.append(piece("PortalPair", at=[r2(px + 0.05), r2(end[1] + 0.35)], exit=[r2(ex), r2(ey)]))
    return pieces, {}


def portal_drop(rng):
    """The ball flies off a high ledge: a slope under it turns it back down into a portal low under
    the ledge, whose exit is inside the goal's closed room."""
    y = rng.uniform(2.8, 4.6)
    lx = rng.uniform(-2.8, -0.8)
    px, py = rng.uniform(-4.5, lx - 0.8), rng.uniform(-3.4, -1.0)
    cx, cy = rng.uniform(lx + 2.6, 4.2), rng.uniform(-3.6, -0.2)
    pieces = [segment((-5.2, y + 0.3), (lx, y - rng.uniform(0.2, 0.8))), ball((-4.85, y + 0.75)),
              wall((px, py - 0.5), (1.2, 0.3)), piece("PortalPair", at=[r2(px), r2(py)], exit=[r2(cx), r2(cy + 1.4)]),
              wall((cx, cy), (2.0, 0.3)), wall((cx - 0.85, cy + 1.0), (0.3, 1.8)), wall((cx + 0.85, cy + 1.0), (0.3, 1.8)),
              wall((cx, cy + 2.05), (2.0, 0.3)), goal((cx, cy + 0.55)), floor_danger()]
    if rng.random() < 0.5:
        # A red block in the way the ball would fall straight down.
        pieces.append(danger((lx + rng.uniform(0.4, 1.0), r2(py + rng.uniform(1.6, 2.6))), (r2(rng.uniform(0.8, 1.4)), 0.4)))
    return pieces, {}


def divider(nx):
    """A wall from the red floor to the top that splits the level in two: a line on each side."""
    return wall((nx, 0.62), (0.4, 9.96))


def flight_and_goal(rng, ex, ey, right):
    """What lies past a portal's exit that throws the ball to the right: red in its flight and the
    goal's cup before it, or the goal's shelf beyond its reach."""
    if rng.random() < 0.5:
        rx = min(ex + rng.uniform(1.4, 2.0), 4.7)
        sy = min(rng.uniform(-3.4, -2.4), ey - 2.2)
        return [danger((rx, (sy + 5.6) / 2), (0.6, 5.6 - sy)), wall((rx - 1.0, sy), (1.4, 0.3)), wall((rx - 1.55, sy + 0.4), (0.3, 1.1)),
                goal((rx - 0.9, sy + 0.55))]
    gx, gy = rng.uniform(4.0, 4.4), max(ey - rng.uniform(0.8, 2.0), -3.4)
    return [wall(((gx - 0.5 + 5.2) / 2, gy), (5.7 - gx, 0.3)), wall((5.05, gy + 0.8), (0.3, 1.3)), goal((gx, gy + 0.55))]


def portal_bridge_catch(rng):
    """A wall splits the level: a bridge over a pit takes the ball into a portal, and its exit on
    the other side throws the ball sideways: a second line stops it or carries it to the goal."""
    nx = rng.uniform(0.2, 1.0)
    y = rng.uniform(0.6, 2.6)
    top = y - rng.uniform(1.4, 2.0)
    edge = rng.uniform(-1.4, -0.8)
    ex, ey = rng.uniform(nx + 1.0, nx + 1.8), rng.uniform(-0.4, 2.6)
    slope = rng.uniform(12, 20)
    high = top + (nx - 0.2 - edge) * math.tan(math.radians(slope))
    pieces = [*start_ledge(rng, y), wall(((edge + nx - 0.2) / 2, (top - 4.35) / 2), (nx - 0.2 - edge, top + 4.35)),
              segment((edge, high), (nx - 0.2, top)), divider(nx),
              piece("PortalPair", at=[r2(nx - 0.6), r2(top + 0.5)], exit=[r2(ex), r2(ey)]), floor_danger()]
    return pieces + flight_and_goal(rng, ex, ey, nx + 0.2), {}


def laser_on_pillar(rng, pit):
    """The ball falls short of a pillar with the switch on top, and a laser bars the floor beyond
    it or lies across the goal's cup; with `pit`, the floor past the pillar breaks over red before
    the goal's shelf."""
    y = rng.uniform(1.8, 3.4)
    px = rng.uniform(-0.2, 1.2) if not pit else rng.uniform(-1.2, -0.2)
    top = y - rng.uniform(2.0, 3.0)
    low = top - rng.uniform(0.4, 1.0)
    pieces = [*start_ledge(rng, y), wall((px, (top - 4.35) / 2), (1.2, top + 4.35)),
              piece("LaserSwitch", "switch", at=[r2(px), r2(top + 0.36)], lasers=[{"ref": "gate"}]), floor_danger()]
    gx = rng.uniform(3.8, 4.5)
    if pit:
        edge = px + 0.6 + rng.uniform(0.6, 1.2)
        far = edge + rng.uniform(1.6, 2.2)
        gy = low - rng.uniform(0.0, 0.6)
        pieces += [wall(((px + 0.6 + edge) / 2, low), (edge - px - 0.6, 0.3)), wall(((far + 5.2) / 2, gy), (5.2 - far, 0.3))]
        lx = rng.uniform(far + 0.4, gx - 0.8)
    else:
        gy = low
        lx = rng.uniform(px + 1.4, gx - 0.9)
        if rng.random() < 0.5:
            # The goal sits down in a cup at the floor's end under a laser lying across its mouth.
            cx = rng.uniform(max(lx, px + 1.8), 4.2)
            return pieces + [wall(((px + 0.6 + cx - 0.75) / 2, low), (cx - 0.75 - px - 0.6, 0.3)), wall((cx - 0.75, low - 0.75), (0.3, 1.2)),
                             wall((cx + 0.75, low - 0.45), (0.3, 1.8)), wall((cx, low - 1.2), (1.8, 0.3)), goal((cx, low - 0.65)),
                             piece("Laser", "gate", at=[r2(cx), r2(low)], length=1.2)], {}
        pieces.append(wall(((px + 0.6 + 5.2) / 2, low), (4.6 - px, 0.3)))
    pieces += [wall((5.05, gy + 0.8), (0.3, 1.3)), goal((gx, gy + 0.55)),
               piece("Laser", "gate", at=[r2(lx), r2(gy + 0.95)], length=1.6, angle=90)]
    return pieces, {}


def laser_pillar(rng):
    """The ball falls short of a pillar with the switch on top: a ramp onto it opens the laser on the floor beyond."""
    return laser_on_pillar(rng, False)


def laser_pillar_bridge(rng):
    """A ramp onto the switch's pillar opens the laser, and a bridge over the red pit beyond it, drawn as the ball rolls, reaches the goal."""
    return laser_on_pillar(rng, True)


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
              pillar(-5.2, left, top, -5.2), pillar(right, 5.2, far, -5.2),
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
    """Pits of different widths side by side, each pillar between them a step down with a net on it
    up to the top or a netted gate: a bridge for each pit, the later ones drawn while the ball rolls;
    sometimes a red ceiling over one pit keeps its bridge low, or a wall already leans across one pit
    of three. Every step is down and every net leaves NET_MARGIN of its pillar bare on either side,
    so that a hand-drawn bridge finds room to rest and the ball keeps the speed to roll onto it."""
    top = rng.uniform(-0.8, 1.4)
    edge = rng.uniform(-3.3, -2.4) if pits > 2 else rng.uniform(-3.0, -1.4)
    gaps = [rng.uniform(1.2, 2.0) if pits > 2 else rng.uniform(1.5, 2.8) for _ in range(pits)]
    widths = [rng.uniform(1.1, 1.5) for _ in range(pits - 1)]
    room = 3.9 - edge - sum(widths)
    gaps = [g * min(1.0, room / sum(gaps)) for g in gaps]
    leaning = rng.randrange(pits) if lean or (pits > 2 and rng.random() < 0.6) else None
    pieces = [wall((-4.6, top + 1.6), (1.4, 0.3), -12), ball((-4.95, top + 2.1)), pillar(-5.2, edge, top, -5.2)]
    pits_at = []
    for n in range(pits):
        gap = gaps[n]
        before = top
        pieces.append(danger((edge + gap / 2, -4.6), (gap, 0.6)))
        pits_at.append((edge + gap / 2, gap))
        top = max(-2.6, top - rng.uniform(0.25, 0.7))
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
            pieces.append(piece("Net", at=[r2(middle), r2((top + 5.6) / 2)], size=[r2(width - 2 * NET_MARGIN), r2(5.6 - top)]))
        else:
            gate = top + rng.uniform(0.9, 1.5)
            pieces += [piece("Net", at=[r2(middle), r2((top + gate) / 2)], size=[r2(width - 2 * NET_MARGIN), r2(gate - top)]),
                       wall((middle, (gate + 5.6) / 2), (width - 2 * NET_MARGIN, 5.6 - gate))]
        edge += width
    if rng.random() < 0.4:
        near, height, width = rng.uniform(-1.0, 1.0), rng.uniform(2.6, 3.6), rng.uniform(2.0, 3.6)
        over, gap = min(pits_at, key=lambda p: abs(p[0] - near))
        pieces.append(danger((over, height), (min(width, gap), 0.3)))
    pieces += [pillar(edge, 5.2, top, -5.2), goal((rng.uniform(edge + 0.5, min(edge + 1.3, 4.6)), top + 0.4))]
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
TAP_ARCHETYPES = {"vanishing-path", "mover-timing", "two-lids", "lift-to-shelf", "lid-onto-ferry", "path-ferry"}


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
    # Plain rolling: lids, bridges, ramps and steps
    "cover-two-troughs": cover_two_troughs,
    "cover-post": cover_over_post,
    "bridge-climb": bridge_climb,
    "switchback": switchback,
    "ledge-roll-block": ledge_roll_over_block,
    "ledge-roll-roof": ledge_roll_under_roof,
    "pits-red-post": pits_red_post,
    "three-steps": three_steps,
    "gated-troughs": gated_troughs,
    "trough-then-pit": trough_then_pit,
    # The timing family
    "two-lids": two_lids,
    "lift-to-shelf": lift_to_shelf,
    "bridge-to-lid": bridge_to_lid,
    "bridge-to-lift": bridge_to_lift,
    "lid-onto-ferry": lid_onto_ferry,
    "cover-to-ferry": cover_to_ferry,
    "bridge-lid-ferry": bridge_lid_ferry,
    "path-ferry": path_ferry,
    # catch, cup and wall-bridge
    "catch-over-block": catch_over_block,
    "catch-net-shelf": catch_net_shelf,
    "cup-past-spikes": cup_past_spikes,
    "cup-bent-slope": cup_bent_slope,
    "wall-bridge-step": wall_bridge_step,
    "wall-bridge-net": wall_bridge_net,
    # The swing family: weights on ropes and gravity zones.
    "rope-bridge": rope_bridge,
    "rope-back-ramp": rope_back_ramp,
    "rope-into-zone": rope_into_zone,
    "rope-lid": rope_lid,
    "gravity-up-down": gravity_up_down,
    "gravity-ramp-up": gravity_ramp_up,
    "gravity-bridge-up": gravity_bridge_up,
    # The portal family: more puzzles with portals and with lasers.
    "portal-catch": portal_catch,
    "portal-drop": portal_drop,
    "portal-bridge-catch": portal_bridge_catch,
    "laser-pillar": laser_pillar,
    "laser-pillar-bridge": laser_pillar_bridge,
    # The net family's wider puzzles.
    "net-over-goal": net_over_goal,
    "net-curtain-catch": net_curtain_catch,
    "net-step-bridge": net_step_bridge,
    "netted-steps": netted_steps_two,
    "netted-steps-three": netted_steps_three,
    "netted-steps-leaning": netted_steps_leaning,
}
