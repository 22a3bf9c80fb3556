"""Whether two levels look alike to a player: the same pieces, each where the other level has it
give or take half a unit, once both are centred; a level turned left to right looks like the one
it was turned from. The geometry hash tells exact copies apart; this tells a puzzle told again."""
import math

# How far a piece's position or size may be from its twin's for the two to look the same.
NEAR = 0.5
# Degrees a piece's angle may differ by.
NEAR_ANGLE = 10
# The parameters that are points in the world, and those that are extents.
POINTS = ("at", "exit", "start", "end")
EXTENTS = ("size", "length")


def pieces(content, mirrored):
    """The level's pieces as (prefab, points, extents, angle), turned left to right when mirrored,
    with every point measured from the middle of the pieces' positions."""
    found = []
    for o in content["objects"]:
        params = o.get("with", {})
        points = {k: [(-v[0] if mirrored else v[0]), v[1]] for k, v in params.items() if k in POINTS}
        extents = {k: v if isinstance(v, list) else [v] for k, v in params.items() if k in EXTENTS}
        if isinstance(params.get("size"), (int, float)):
            extents["size"] = [params["size"]] * 2
        angle = params.get("angle", 0)
        found.append((o.get("prefab", ""), points, extents, -angle if mirrored else angle))
    placed = [p[1]["at"] for p in found if "at" in p[1]]
    if placed:
        cx = sum(x for x, _ in placed) / len(placed)
        cy = sum(y for _, y in placed) / len(placed)
        for _, points, _, _ in found:
            for key, (x, y) in points.items():
                points[key] = [x - cx, y - cy]
    return found


def near(a, b):
    """How far apart two pieces of one prefab are, or infinity when farther than NEAR."""
    if a[0] != b[0] or a[1].keys() != b[1].keys() or a[2].keys() != b[2].keys():
        return math.inf
    gaps = [abs(u - v) for key in a[1] for u, v in zip(a[1][key], b[1][key])]
    gaps += [abs(u - v) for key in a[2] for u, v in zip(a[2][key], b[2][key])]
    if max(gaps, default=0) > NEAR or abs(a[3] - b[3]) > NEAR_ANGLE:
        return math.inf
    return sum(gaps)


def matched(ours, theirs):
    """Whether every piece of `ours` pairs with its own near piece of `theirs`, nearest pairs first."""
    if len(ours) != len(theirs) or sorted(p[0] for p in ours) != sorted(p[0] for p in theirs):
        return False
    pairs = sorted((near(a, b), i, j) for i, a in enumerate(ours) for j, b in enumerate(theirs))
    used_ours, used_theirs = set(), set()
    for gap, i, j in pairs:
        if gap == math.inf:
            break
        if i not in used_ours and j not in used_theirs:
            used_ours.add(i)
            used_theirs.add(j)
    return len(used_ours) == len(ours)


def looks_alike(a, b):
    """Whether levels `a` and `b` (level file contents) look the same, one maybe mirrored."""
    ours = pieces(a, False)
    return matched(ours, pieces(b, False)) or matched(ours, pieces(b, True))
