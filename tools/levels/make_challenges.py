#!/usr/bin/env python3
"""Writes the challenge levels (assets/Levels/Challenge{id}.json), their reference solutions
(assets/Solutions/Challenge{id}.json) and the challenge catalogue (assets/Config/challenge_levels.json).

A challenge level is a quick one- or two-stroke puzzle made from a level's pieces turned round:
mirrored left to right, or moved, so that a round plays as a new picture of a known idea. Each is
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
from make_solutions import render, trace, write_texts  # noqa: E402
from solutions import SOLUTIONS  # noqa: E402
from challenge_plan import PLAN  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]

# Challenge level id: (base level id, mirrored, (dx, dy)). The chapters below list them.
MIRRORED = [1, 2, 4, 3, 7, 11, 12, 15, 9, 20,    # 1-10: the idea of each chapter, from the right
            5, 6, 8, 10, 13, 14, 16, 17, 18, 19]  # 11-20: a second one, from the right
MOVED = [4, 3, 1, 2, 9, 7, 11, 12, 15, 20]        # 21-30: a third, as it stands, lower down
CHALLENGES = {i + 1: (base, True, (0, 0)) for i, base in enumerate(MIRRORED)}
CHALLENGES.update({21 + i: (base, False, (0, -0.4)) for i, base in enumerate(MOVED)})
# Challenge chapter id: its challenge level ids, the three turned ones and then the generated ones of
# challenge_plan.py (make_challenge_levels.py writes those). Round r draws from chapter ((r - 1) mod 10) + 1.
CHAPTERS = {chapter: [chapter, 10 + chapter, 20 + chapter] + sorted(i for i, (c, *_) in PLAN.items() if c == chapter)
            for chapter in range(1, 11)}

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
    kind = piece.get("prefab", "")
    if kind == "Pieces/HorizontalMover":
        low, high = params["min"], params["max"]
        if mirrored:
            low, high = -high, -low
            params["direction"] = -params.get("direction", 1)
        params["min"], params["max"] = round(low + shift[0], 3), round(high + shift[0], 3)
    elif kind == "Pieces/VerticalMover":
        params["min"], params["max"] = round(params["min"] + shift[1], 3), round(params["max"] + shift[1], 3)
    elif kind == "Pieces/PathMover":
        params["start"], params["end"] = move(params["start"], mirrored, shift), move(params["end"], mirrored, shift)
    return piece


def challenge_level(challenge_id, assets):
    base, mirrored, shift = CHALLENGES[challenge_id]
    level = json.loads((assets / "Levels" / f"Level{base}.json").read_text(encoding="utf-8"))
    made = {"id": challenge_id,
            "objects": [turned(o, mirrored, shift) for o in level["objects"] if o.get("prefab") not in TUTORIAL]}
    if level.get("tapWins"):
        made["tapWins"] = True
    controller = {k: v for k, v in level.get("controller", {}).items() if k not in ("guideObject", "guideText")}
    if controller:
        made["controller"] = controller
    return made


def render_level(level):
    # One piece a line, as the hand-written level files are.
    objects = ",\n".join("  " + json.dumps(o, separators=(", ", ": ")) for o in level["objects"])
    text = '{"id": %d%s,\n "objects": [\n%s\n ]' % (level["id"], ', "tapWins": true' if level.get("tapWins") else "", objects)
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
    return write_texts(outputs(args.assets), args.check, Path(__file__).name)


if __name__ == "__main__":
    sys.exit(main())
