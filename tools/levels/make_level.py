#!/usr/bin/env python3
"""Writes a level file from an archetype and a seed; the same archetype and seed write the same file.

Usage: make_level.py ARCHETYPE --id ID --seed N [--assets DIR | --output FILE]
       make_level.py --list
  ARCHETYPE  one of --list (archetypes.py says what each lays out)
  --assets   the assets folder to write Levels/Level{ID}.json into (default: the shipped assets)
  --output   the file to write instead
Then `tamblin-solve assets/Levels/Level{ID}.json` finds and writes its solution and difficulty.
"""
import argparse
import json
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files beside the scripts in the source tree
from archetypes import ARCHETYPES, TAP_ARCHETYPES  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]


def level(archetype, level_id, seed):
    """The level file's content."""
    rng = random.Random(f"{archetype}:{seed}")
    objects, controller = ARCHETYPES[archetype](rng)
    out = {"id": level_id, "objects": objects}
    if archetype in TAP_ARCHETYPES:
        out["tapWins"] = True
    if controller:
        out["controller"] = controller
    return out


def render(content):
    # One object a line, as the hand-made levels are written.
    head = '{"id": ' + str(content["id"]) + (', "tapWins": true' if content.get("tapWins") else "") + ',\n "objects": [\n'
    body = ",\n".join("  " + json.dumps(o, separators=(", ", ": ")) for o in content["objects"])
    tail = "\n ]"
    if "controller" in content:
        tail += ',\n "controller": ' + json.dumps(content["controller"], separators=(", ", ": "))
    return head + body + tail + "}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("archetype", nargs="?", choices=sorted(ARCHETYPES))
    parser.add_argument("--id", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--assets", type=Path, default=ROOT / "assets")
    parser.add_argument("--output", type=Path)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    if args.list:
        for name, make in sorted(ARCHETYPES.items()):
            print(f"{name:15} {make.__doc__.strip().splitlines()[0]}")
        return 0
    if not args.archetype or args.id is None or args.id < 1:
        parser.error("an archetype and a level --id of at least 1 are needed")
    path = args.output or args.assets / "Levels" / f"Level{args.id}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(render(level(args.archetype, args.id, args.seed)), encoding="utf-8")
    print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
