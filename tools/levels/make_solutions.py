#!/usr/bin/env python3
"""Writes the levels' reference solutions (assets/Solutions/Level{id}.json) from a few waypoints.

Each stroke is a polyline through its waypoints, drawn at STEP world units a frame from its start
frame: the finger goes down on the first waypoint and lifts on the frame after the last.

Usage: make_solutions.py [--check] [--assets DIR]
       make_solutions.py try ID [--game PATH] [--window WxH] [--shift] [--frames N] [--screenshot PNG]
                              [--tap X Y]
  --check   exit 1 when a file on disk differs from what would be written
  try       plays level ID's solution in the game, headless, and prints the result line; with
            --shift also plays it moved by a tenth of a unit and a few frames each way; --frames
            stops early, --screenshot keeps the last frame; --tap plays one tap there instead, to
            see what the level does when the player draws nothing useful
"""
import argparse
import json
import math
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files beside the scripts in the source tree
from solutions import SOLUTIONS  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
STEP = 0.15  # world units the finger moves a frame; the painter drops moves under 0.1
# (dx, dy, frames) a solution is moved by to see that it does not win by a hair.
SHIFTS = [(0.1, 0, 0), (-0.1, 0, 0), (0, 0.1, 0), (0, -0.1, 0), (0, 0, 6), (0, 0, -6)]


def trace(waypoints, step=STEP):
    """The points of a stroke through `waypoints`, at most `step` apart, every waypoint kept."""
    points = [waypoints[0]]
    for (x0, y0), (x1, y1) in zip(waypoints, waypoints[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        count = max(1, math.ceil(length / step - 1e-9))
        for i in range(1, count + 1):
            t = i / count
            points.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
    return [[round(x, 3), round(y, 3)] for x, y in points]


def solution(level_id, shift=(0, 0, 0), tap=None):
    dx, dy, dt = shift
    entry = SOLUTIONS[level_id]
    strokes = []
    for frame, waypoints in [(20, [tap])] if tap else entry["strokes"]:
        moved = [(x + dx, y + dy) for x, y in waypoints]
        strokes.append({"frame": max(0, frame + dt), "points": trace(moved)})
    return {"level": level_id, "stars": entry["stars"], "frames": entry["frames"], "strokes": strokes}


def render(sol):
    # One stroke a line keeps the files readable and their diffs small.
    head = json.dumps({k: sol[k] for k in ("level", "stars", "frames")}, separators=(", ", ": "))[:-1]
    strokes = ",\n".join("  " + json.dumps(s, separators=(", ", ": ")) for s in sol["strokes"])
    return head + ',\n "strokes": [\n' + strokes + "]}\n"


def write_texts(texts, check, script):
    """Writes each path's text; with `check`, writes nothing and names each file that differs.
    The exit status: 1 when a file is out of date, 0 otherwise."""
    stale = []
    for path, text in texts.items():
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    for path in stale:
        print(f"{path} is out of date; run {script}", file=sys.stderr)
    return 1 if stale else 0


def write_all(assets, check):
    texts = {assets / "Solutions" / f"Level{level_id}.json": render(solution(level_id)) for level_id in sorted(SOLUTIONS)}
    return write_texts(texts, check, Path(__file__).name)


def play(game, level_id, shift, window, frames=None, screenshot=None, tap=None):
    with tempfile.TemporaryDirectory() as tmp:
        sol_path = Path(tmp) / "solution.json"
        sol_path.write_text(render(solution(level_id, shift, tap)), encoding="utf-8")
        args = [str(game), "--headless", "--solution", str(sol_path), "--window", window, "--data-dir", tmp]
        if frames:
            args += ["--frames", str(frames)]
        if screenshot:
            args += ["--screenshot", screenshot]
        run = subprocess.run(args, capture_output=True, text=True, check=False)
        lines = [line for line in run.stdout.splitlines() if line.strip()]
        try:
            result = json.loads(lines[-1])
        except (IndexError, json.JSONDecodeError):
            return {"error": run.stderr.strip().splitlines()[-1:] or ["no result"]}
        return result.get("level", result)


def boxes(level_id, assets):
    """The fixed boxes of a level (walls, dangers), each as (name, centre, half size, angle in radians)."""
    level = json.loads((assets / "Levels" / f"Level{level_id}.json").read_text(encoding="utf-8"))
    found = []
    for obj in level["objects"]:
        piece = obj.get("prefab", "")
        with_ = obj.get("with", {})
        if piece in ("Pieces/Wall", "Pieces/Danger") and "size" in with_:
            (x, y), (w, h) = with_["at"], with_["size"]
            found.append((piece.split("/")[1], (x, y), (w / 2, h / 2), math.radians(with_.get("angle", 0))))
    return found


def clearance(point, box):
    """How far `point` is from the box; negative inside."""
    _, (cx, cy), (hw, hh), angle = box
    dx, dy = point[0] - cx, point[1] - cy
    lx = dx * math.cos(angle) + dy * math.sin(angle)
    ly = -dx * math.sin(angle) + dy * math.cos(angle)
    ox, oy = abs(lx) - hw, abs(ly) - hh
    if ox < 0 and oy < 0:
        return max(ox, oy)
    return math.hypot(max(ox, 0), max(oy, 0))


def tight_spots(level_id, assets, margin=0.11):
    """Strokes that pass closer than `margin` to a wall or danger: shifted a little, they may be blocked."""
    spots = []
    walls = boxes(level_id, assets)
    for index, (_, waypoints) in enumerate(SOLUTIONS[level_id]["strokes"]):
        gap, point, box = min(((clearance(p, b), p, b) for p in trace(waypoints, 0.02) for b in walls),
                              default=(math.inf, None, None), key=lambda found: found[0])
        if gap < margin:
            spots.append(f"stroke {index + 1} passes {gap:.2f} from the {box[0]} at {box[1]} near {point}")
    return spots


def try_level(args):
    shifts = [(0, 0, 0)] + (SHIFTS if args.shift else [])
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(
            lambda s: play(args.game, args.id, s, args.window, args.frames, args.screenshot if s == (0, 0, 0) else None,
                           args.tap),
            shifts))
    drawn = sum(math.dist(a, b) for _, waypoints in SOLUTIONS[args.id]["strokes"] for a, b in zip(waypoints, waypoints[1:]))
    print(f"level {args.id}: the strokes are {drawn * 10:.1f} ink long; less charged means a blocked path")
    for spot in tight_spots(args.id, args.assets):
        print("  tight: " + spot)
    failed = 0
    for shift, result in zip(shifts, results):
        failed += result.get("outcome") != "win"
        print(f"shift {shift}: {json.dumps(result)}")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets")
    trial = sub.add_parser("try")
    trial.add_argument("id", type=int)
    trial.add_argument("--game", type=Path, default=ROOT / "build" / "release" / "tamblin")
    trial.add_argument("--window", default="540x960")
    trial.add_argument("--shift", action="store_true")
    trial.add_argument("--frames", type=int)
    trial.add_argument("--tap", type=float, nargs=2, metavar=("X", "Y"))
    trial.add_argument("--screenshot")
    args = parser.parse_args()
    if args.command == "try":
        return try_level(args)
    return write_all(args.assets, args.check)


if __name__ == "__main__":
    sys.exit(main())
