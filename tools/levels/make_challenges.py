#!/usr/bin/env python3
"""Writes the challenge levels (assets/Levels/Challenge{id}.json), their reference solutions
(assets/Solutions/Challenge{id}.json) and the challenge catalogue (assets/Config/challenge_levels.json).

A challenge level is a quick one- or two-stroke puzzle made from a level's pieces turned round:
mirrored left to right and moved, so that a round plays as a new picture of a known idea. Each is
built from its base level's file and its strokes from the base's reference solution, transformed
the same way; tamblin-verify plays every one.

Usage: make_challenges.py [--check] [--assets DIR]
  --check   exit 1 when a file on disk differs from what would be written
"""
import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files beside the scripts in the source tree
from make_solutions import render, trace  # noqa: E402
from solutions import SOLUTIONS  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]

# Challenge level id: (base level id, mirrored, (dx, dy)). The chapters below list them.
CHALLENGES = {
    1: (1, True, (0, 0)),        # the bridge over the pit, from the right
    2: (2, True, (0, -0.4)),     # the ramp down from the high pillar, from the right
    3: (4, True, (0, 0)),        # the slope that catches the falling ball
    4: (3, True, (0, 0)),        # a wall against the red block
    5: (7, True, (0, 0)),        # two ramps, pillar to pillar
    6: (11, True, (0, 0)),       # a bridge to the portal
    7: (12, True, (0, 0)),       # a ramp into the gravity zone
    8: (15, True, (0, 0)),       # a line on the vanishing lid
    9: (9, True, (0, 0)),        # a wall, then a bridge back
    10: (20, True, (0, 0)),      # the weight on its rope knocks the ball onto a ramp
}
# Challenge chapter id: its challenge level ids. Round r draws from chapter ((r - 1) mod 10) + 1.
CHAPTERS = {chapter: [chapter] for chapter in range(1, 11)}

POINT_KEYS = ("at", "exit", "hand")  # world positions of a piece
TUTORIAL = ("Pieces/DrawGuide", "Pieces/GuideText")  # a round teaches nothing
LOCAL_KEYS = ("anchor",)             # offsets from a piece


def move(point, mirrored, shift):
    x, y = point
    return [round((-x if mirrored else x) + shift[0], 3), round(y + shift[1], 3)]


def turned(piece, mirrored, shift):
    piece = json.loads(json.dumps(piece))
    params = piece.get("with", {})
    for key in POINT_KEYS:
        if key in params:
            params[key] = move(params[key], mirrored, shift)
    for key in LOCAL_KEYS:
        if key in params and mirrored:
            params[key] = [-params[key][0], params[key][1]]
    if mirrored and "angle" in params:
        params["angle"] = -params["angle"]
    return piece


def challenge_level(challenge_id, assets):
    base, mirrored, shift = CHALLENGES[challenge_id]
    level = json.loads((assets / "Levels" / f"Level{base}.json").read_text(encoding="utf-8"))
    made = {"id": challenge_id,
            "objects": [turned(o, mirrored, shift) for o in level["objects"] if o.get("prefab") not in TUTORIAL]}
    controller = {k: v for k, v in level.get("controller", {}).items() if k not in ("guideObject", "guideText")}
    if controller:
        made["controller"] = controller
    return made


def render_level(level):
    # One piece a line, as the hand-written level files are.
    objects = ",\n".join("  " + json.dumps(o, separators=(", ", ": ")) for o in level["objects"])
    text = '{"id": %d,\n "objects": [\n%s\n ]' % (level["id"], objects)
    if "controller" in level:
        text += ',\n "controller": ' + json.dumps(level["controller"], separators=(", ", ": "))
    return text + "}\n"


def challenge_solution(challenge_id):
    base, mirrored, shift = CHALLENGES[challenge_id]
    entry = SOLUTIONS[base]
    strokes = [{"frame": frame, "points": trace([move(p, mirrored, shift) for p in waypoints])}
               for frame, waypoints in entry["strokes"]]
    return {"challenge": challenge_id, "frames": entry["frames"], "strokes": strokes}


def render_solution(sol):
    head = '{"challenge": %d, "frames": %d' % (sol["challenge"], sol["frames"])
    return render({"level": 0, "stars": 0, "frames": 0, "strokes": sol["strokes"]}).replace(
        '{"level": 0, "stars": 0, "frames": 0', head, 1)


def catalogue():
    chapters = ",\n".join('  {"id": %d, "levels": %s}' % (c, json.dumps(ids)) for c, ids in sorted(CHAPTERS.items()))
    return '{"challenge_levels": [\n' + chapters + "\n]}\n"


def outputs(assets):
    files = {assets / "Config" / "challenge_levels.json": catalogue()}
    for challenge_id in sorted(CHALLENGES):
        files[assets / "Levels" / f"Challenge{challenge_id}.json"] = render_level(challenge_level(challenge_id, assets))
        files[assets / "Solutions" / f"Challenge{challenge_id}.json"] = render_solution(challenge_solution(challenge_id))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets")
    args = parser.parse_args()
    stale = []
    for path, text in outputs(args.assets).items():
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    for path in stale:
        print(f"{path} is out of date; run {Path(__file__).name}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
