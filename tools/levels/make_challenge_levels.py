#!/usr/bin/env python3
"""Makes the generated challenge levels (31 and up) from the plan below: writes each from its
archetype and seed, solves it with tamblin-solve (one or two strokes), and writes the challenge level
(assets/Levels/Challenge{id}.json) and its reference solution (assets/Solutions/Challenge{id}.json).
make_challenges.py takes the plan's ids into the challenge catalogue, after each chapter's first three.

The solver plays normal levels, so each level is solved as a level of a scratch assets tree (the
shipped assets, with its own Levels, Solutions and LevelStats folders) under an id no catalogue
lists; tamblin-verify then plays the written solution in the challenge scene, shaken replays
included.

Usage: make_challenge_levels.py [--only ID ...] [--jobs N] [--build DIR]
"""
import argparse
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files beside the scripts in the source tree
from archetypes import TAP_ARCHETYPES  # noqa: E402
from challenge_plan import PLAN  # noqa: E402
from make_challenges import turned  # noqa: E402
from make_level import level, render  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
# Quick rounds: at most two strokes, and a search sized for easy levels.
SOLVE_OPTIONS = ["--max-strokes", "2", "--explore", "1500", "--refine", "400"]
# The most ink a tap charges: a round a tap wins plays itself once woken, and is no puzzle, unless
# the tap is the idea (a release at the right moment, a touch on a vanishing lid).
TAP_INK = 2
# A scratch level's id: far above any the level catalogue lists, so it has no ink budget.
SCRATCH_ID = 9000


def challenge_content(challenge_id, archetype, seed, mirror, lift):
    """The challenge level of a plan entry: the archetype's level for the seed, moved `lift` units
    up, and turned left to right when mirrored."""
    content = level(archetype, challenge_id, seed)
    content["objects"] = [turned(o, mirror, (0, lift)) for o in content["objects"]]
    return content


def scratch_assets(folder):
    """An assets tree in `folder` that shares everything shipped but the per-level folders."""
    assets = folder / "assets"
    assets.mkdir()
    for entry in ASSETS.iterdir():
        if entry.name in ("Levels", "Solutions", "LevelStats"):
            (assets / entry.name).mkdir()
        else:
            (assets / entry.name).symlink_to(entry)
    return assets


def solve(challenge_id, archetype, content, assets, solver, jobs):
    """Solves the level in the scratch tree; the solution's text and the solver's figures, or None."""
    scratch = SCRATCH_ID + challenge_id
    level_file = assets / "Levels" / f"Level{scratch}.json"
    level_file.write_text(render(dict(content, id=scratch)), encoding="utf-8")
    solution_file = assets / "Solutions" / f"Level{scratch}.json"
    stats_file = assets / "LevelStats" / f"Level{scratch}.json"
    result = subprocess.run([str(solver), str(level_file), "--jobs", str(jobs), "--output", str(solution_file),
                             "--stats", str(stats_file), *SOLVE_OPTIONS], capture_output=True, text=True)
    lines = result.stdout.strip().splitlines() or [result.stderr.strip()]
    print(f"  challenge {challenge_id}: " + " | ".join(line.split(": ", 1)[-1] for line in lines[:2]), flush=True)
    if result.returncode != 0 or not solution_file.exists():
        return None
    head = re.compile(r'^\{"level": \d+, "stars": \d+, "frames": (\d+),')
    text = head.sub(lambda m: '{"challenge": %d, "frames": %s,' % (challenge_id, m.group(1)),
                    solution_file.read_text(encoding="utf-8"), count=1)
    stats = json.loads(stats_file.read_text(encoding="utf-8"))
    if stats["reference_ink"] <= TAP_INK and archetype not in TAP_ARCHETYPES:
        print(f"  challenge {challenge_id}: a tap wins it", flush=True)
        return None
    return text, stats


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", type=int, nargs="*", help="only these challenge level ids")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release")
    args = parser.parse_args()
    solver = args.build / "tools" / "levels" / "tamblin-solve"
    ids = sorted(args.only) if args.only else sorted(PLAN)
    failed = []
    with tempfile.TemporaryDirectory(prefix="tamblin-challenges-") as folder:
        assets = scratch_assets(Path(folder))
        for challenge_id in ids:
            chapter, *entry = PLAN[challenge_id]
            content = challenge_content(challenge_id, *entry)
            solved = solve(challenge_id, entry[0], content, assets, solver, args.jobs)
            if not solved:
                failed.append(challenge_id)
                continue
            text, stats = solved
            (ASSETS / "Levels" / f"Challenge{challenge_id}.json").write_text(render(content), encoding="utf-8")
            (ASSETS / "Solutions" / f"Challenge{challenge_id}.json").write_text(text, encoding="utf-8")
            figures = stats["difficulty"]
            print(f"challenge {challenge_id} (chapter {chapter}, {entry[0]} seed {entry[1]}): "
                  f"difficulty {figures['score']}, {figures['strokes']} stroke(s), ink {stats['reference_ink']}", flush=True)
    for challenge_id in failed:
        print(f"challenge {challenge_id} {PLAN[challenge_id]}: no robust win in two strokes, or a tap wins it; change its seed", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
