#!/usr/bin/env python3
"""Writes the level catalogue assets/Config/all_levels.json.

Chapters of ten levels in play order; easy, normal and hard chapters cover level orders 1-50,
51-110 and 111-170. The first chapter opens at 0 stars and every later one needs STARS_PER_CHAPTER
more. Every level gets the same star scales until the authored levels bring their own.

Usage: make_catalogue.py [--check] [--output PATH]
  --check   exit 1 when the file on disk differs from what would be written
"""

import argparse
import json
import pathlib
import sys

LEVEL_COUNT = 170
CHAPTER_SIZE = 10
STARS_PER_CHAPTER = 20
DEFAULT_STAR_SCALES = [300, 400, 800]
# Last level order of each difficulty, in play order.
DIFFICULTY_ENDS = [(50, "easy"), (110, "normal"), (170, "hard")]

DEFAULT_OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Config" / "all_levels.json"


def difficulty_of(level_order):
    for last, name in DIFFICULTY_ENDS:
        if level_order <= last:
            return name
    return ""


def build():
    ids = list(range(1, LEVEL_COUNT + 1))
    levels = [{"id": level_id, "star_config": DEFAULT_STAR_SCALES} for level_id in ids]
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
    text = render(build())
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
