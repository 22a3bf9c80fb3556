#!/usr/bin/env python3
"""Writes the level catalogue assets/Config/all_levels.json.

Chapters of ten levels in play order; easy, normal and hard chapters cover level orders 1-50,
51-110 and 111-170. The first chapter opens at 0 stars and every later one needs STARS_PER_CHAPTER
more: a little under two stars a level, so a player who earns about two stars a level finds the
next chapter open when they finish one, with a few stars to spare for a level they could not do
well. An authored level gets the star scales of AUTHORED_STAR_SCALES (its 3-, 2- and 1-star ink,
set from its reference solution: about 1.25, 1.6 and 3 times the ink that solution uses); every
level made with the level tools gets the scales its solver wrote (assets/LevelStats/Level{id}.json,
"star_scales", by the same ratios); every other level gets the default ones. Every level file
under assets/Levels must have authored or solved scales.

Usage: make_catalogue.py [--check] [--output PATH]
  --check   exit 1 when the file on disk differs from what would be written
"""

import argparse
import json
import pathlib
import sys

LEVEL_COUNT = 170
CHAPTER_SIZE = 10
STARS_PER_CHAPTER = 18
DEFAULT_STAR_SCALES = [300, 400, 800]
# Level id: the most ink that earns 3 stars, the most that earns 2, and the level's budget.
AUTHORED_STAR_SCALES = {
    1: [45, 60, 110],
    2: [80, 100, 190],
    3: [50, 65, 120],
    4: [60, 75, 140],
    5: [30, 40, 75],
    6: [40, 55, 100],
    7: [80, 100, 190],
    8: [18, 24, 45],
    9: [80, 100, 190],
    10: [80, 100, 190],
    11: [55, 70, 130],
    12: [75, 95, 180],
    13: [95, 120, 230],
    14: [95, 120, 230],
    15: [15, 20, 40],
    16: [10, 20, 40],
    17: [65, 80, 150],
    18: [55, 70, 130],
    19: [55, 70, 130],
    20: [50, 60, 115],
}
# Last level order of each difficulty, in play order.
DIFFICULTY_ENDS = [(50, "easy"), (110, "normal"), (170, "hard")]

DEFAULT_OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Config" / "all_levels.json"


def difficulty_of(level_order):
    for last, name in DIFFICULTY_ENDS:
        if level_order <= last:
            return name
    return ""


def solved_star_scales(stats_dir):
    """Level id: the star scales the solver wrote beside the level, for every level it solved."""
    found = {}
    for path in sorted(stats_dir.glob("Level*.json")):
        suffix = path.stem[len("Level"):]
        if suffix.isdigit():
            found[int(suffix)] = json.loads(path.read_text(encoding="utf-8"))["star_scales"]
    return found


def build(solved=None):
    ids = list(range(1, LEVEL_COUNT + 1))
    scales_of = {**(solved or {}), **AUTHORED_STAR_SCALES}
    for level_id, scales in scales_of.items():
        if len(scales) != 3 or not scales[0] < scales[1] < scales[2]:
            raise ValueError(f"level {level_id}: star scales {scales} are not three ascending ink values")
    levels = [{"id": level_id, "star_config": scales_of.get(level_id, DEFAULT_STAR_SCALES)} for level_id in ids]
    chapters = []
    for index, start in enumerate(range(0, LEVEL_COUNT, CHAPTER_SIZE)):
        chapter_ids = ids[start:start + CHAPTER_SIZE]
        chapters.append({
            "id": index + 1,
            "name": f"Chapter {index + 1}",
            "unlock_next_condition": index * STARS_PER_CHAPTER,
            "type": difficulty_of(start + 1),
            "levels": chapter_ids,
        })
    return {"levels": levels, "chapters": chapters}


def levels_without_scales(levels_dir, solved):
    """The ids of the level files under `levels_dir` that neither AUTHORED_STAR_SCALES nor the solver rates."""
    ids = []
    for path in sorted(levels_dir.glob("Level*.json")):
        suffix = path.stem[len("Level"):]
        if suffix.isdigit() and int(suffix) not in AUTHORED_STAR_SCALES and int(suffix) not in solved:
            ids.append(int(suffix))
    return sorted(ids)


def render(catalogue):
    # One level or chapter a line keeps diffs of the authored file readable.
    def line(item):
        return "    " + json.dumps(item, separators=(", ", ": "))

    parts = ["{", '  "levels": [']
    parts.append(",\n".join(line(level) for level in catalogue["levels"]))
    parts.append("  ],")
    parts.append('  "chapters": [')
    parts.append(",\n".join(line(chapter) for chapter in catalogue["chapters"]))
    parts.append("  ]")
    parts.append("}")
    return "\n".join(parts) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    args = parser.parse_args()
    assets = args.output.parent.parent
    solved = solved_star_scales(assets / "LevelStats")
    unrated = levels_without_scales(assets / "Levels", solved)
    if unrated:
        print(f"levels {unrated} have level files but neither AUTHORED_STAR_SCALES nor LevelStats", file=sys.stderr)
        return 1
    text = render(build(solved))
    if args.check:
        current = args.output.read_text(encoding="utf-8") if args.output.exists() else ""
        if current != text:
            print(f"{args.output} is out of date; run {pathlib.Path(__file__).name}", file=sys.stderr)
            return 1
        return 0
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
