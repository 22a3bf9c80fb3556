#!/usr/bin/env python3
"""Draws many levels side by side with their solutions drawn in (docs/levels.png for the shipped set).

Each level with a solution is played headless until its last stroke has been drawn, and that frame
(the lines just drawn, the ball on its way) is cut to the play area and set in a grid with the
level id above it, so a designer sees a whole set at a glance.

Usage: make_contact_sheet.py [--game BUILD/tamblin] [--assets DIR] [--output PNG] [--columns N] [--only ID ...]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files beside the scripts in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "art"))
from pngfile import png, read_png  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
WINDOW = (270, 480)
CROP_TOP, CROP_BOTTOM = 98, 402  # the play area of a 9:16 window, as the thumbnails cut it
LABEL = 22          # pixels above each picture for its id
GAP = 6
BACKGROUND = (38, 40, 46, 255)
INK = (236, 236, 236, 255)
# A 3x5 figure per digit, rows top first.
DIGITS = {"0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
          "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
          "8": "111101111101111", "9": "111101111001111"}


def shot(game, assets, level_id, solution, tmp):
    """The play area of the frame after the solution's last stroke lifts, as rows of pixels."""
    strokes = solution["strokes"]
    frame = (strokes[-1]["frame"] + len(strokes[-1]["points"]) + 2) if strokes else 30
    picture = Path(tmp) / f"{level_id}.png"
    env = dict(os.environ, TAMBLIN_ASSETS=str(assets))
    subprocess.run([str(game), "--headless", "--solution", str(assets / "Solutions" / f"Level{level_id}.json"),
                    "--window", f"{WINDOW[0]}x{WINDOW[1]}", "--frames", str(frame), "--screenshot", str(picture),
                    "--data-dir", str(Path(tmp) / f"data{level_id}")], env=env, capture_output=True, check=True)
    width, height, rows = read_png(picture.read_bytes())
    return rows[CROP_TOP:CROP_BOTTOM]


def label_pixels(text, scale=3):
    """The set of (x, y) pixels of `text` in the digit font."""
    lit = set()
    for i, ch in enumerate(text):
        figure = DIGITS.get(ch)
        if not figure:
            continue
        for bit, on in enumerate(figure):
            if on == "1":
                gx, gy = i * 4 + bit % 3, bit // 3
                lit.update((gx * scale + dx, gy * scale + dy) for dx in range(scale) for dy in range(scale))
    return lit


def sheet(pictures, columns):
    cell_w, cell_h = WINDOW[0], CROP_BOTTOM - CROP_TOP
    rows_n = (len(pictures) + columns - 1) // columns
    width = columns * (cell_w + GAP) + GAP
    height = rows_n * (cell_h + LABEL + GAP) + GAP
    canvas = [[BACKGROUND] * width for _ in range(height)]
    for index, (level_id, rows) in enumerate(pictures):
        left = GAP + (index % columns) * (cell_w + GAP)
        top = GAP + (index // columns) * (cell_h + LABEL + GAP)
        for x, y in label_pixels(str(level_id)):
            canvas[top + 3 + y][left + 2 + x] = INK
        for y, row in enumerate(rows):
            canvas[top + LABEL + y][left:left + cell_w] = row
    return width, height, canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", type=Path, default=ROOT / "build" / "release" / "tamblin")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets")
    parser.add_argument("--output", type=Path, default=ROOT / "docs" / "levels.png")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--only", type=int, nargs="*")
    args = parser.parse_args()
    assets = args.assets.resolve()
    ids = sorted(int(p.stem[len("Level"):]) for p in (assets / "Solutions").glob("Level*.json") if p.stem[len("Level"):].isdigit()
                 and (assets / "Levels" / p.name).exists())
    if args.only:
        ids = [i for i in ids if i in set(args.only)]
    if not ids:
        print("no levels with solutions", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as tmp, ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        solutions = {i: json.loads((assets / "Solutions" / f"Level{i}.json").read_text(encoding="utf-8")) for i in ids}
        pictures = list(zip(ids, pool.map(lambda i: shot(args.game, assets, i, solutions[i], tmp), ids)))
    width, height, canvas = sheet(pictures, max(1, min(args.columns, len(pictures))))
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_bytes(png(width, height, lambda x, y: canvas[y][x]))
    print(f"{args.output}: {len(pictures)} levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
