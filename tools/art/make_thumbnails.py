#!/usr/bin/env python3
"""Renders the shipped thumbnail of every level (assets/Screenshots/{id}.png), the picture a level
list shows until the player has won the level and left a screenshot of their own. Each level is
started headless in a 9:16 window, its first frames drawn, and the play area cut out of the
screenshot (the interface bands above and below it left out). assets/Screenshots/index.json keeps
the SHA-256 of the level file each thumbnail was rendered from, so --check is quick and names the
levels whose thumbnail is out of date, missing or left over.

Usage: make_thumbnails.py --game BUILD/tamblin [--assets DIR] [--only ID ...]   regenerate
       make_thumbnails.py --check [--assets DIR]                              compare hashes only
Only the levels whose file changed are rendered again, unless --all is given.
"""
import argparse
import hashlib
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from pngfile import png, read_png

WINDOW = (360, 640)
# The play area, world x from -5.4 to 5.4 and y from -6.48 to 5.7, on a 9:16 window whose
# half-height is 9.6 units (the solution sheet draws strokes over the pictures with these bounds).
CROP_TOP, CROP_BOTTOM = 130, 536
FRAMES = 3


def level_files(assets):
    found = {}
    for path in (Path(assets) / "Levels").glob("Level*.json"):
        ident = path.stem[len("Level"):]
        if ident.isdigit():
            found[int(ident)] = path
    return dict(sorted(found.items()))


def digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def read_index(out):
    index = out / "index.json"
    return json.loads(index.read_text()) if index.exists() else {}


def stale_levels(assets):
    out = Path(assets) / "Screenshots"
    index = read_index(out)
    levels = level_files(assets)
    stale = [i for i, path in levels.items()
             if index.get(str(i)) != digest(path) or not (out / f"{i}.png").exists()]
    extra = sorted(int(k) for k in index if int(k) not in levels)
    return stale, extra


def render(game, level, workdir):
    shot = Path(workdir) / f"level{level}.png"
    data = Path(workdir) / f"data{level}"
    subprocess.run([game, "--headless", "--scene", f"Level{level}", "--frames", str(FRAMES),
                    "--window", f"{WINDOW[0]}x{WINDOW[1]}", "--data-dir", str(data), "--screenshot", str(shot)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    width, height, rows = read_png(shot.read_bytes())
    crop = rows[CROP_TOP:CROP_BOTTOM]
    return png(width, len(crop), lambda x, y: crop[y][x])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--game")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    out = Path(args.assets) / "Screenshots"
    stale, extra = stale_levels(args.assets)
    if args.check:
        if stale or extra:
            print("thumbnails out of step with assets/Levels (run tools/art/make_thumbnails.py --game build/release/tamblin):"
                  f" stale {stale}, left over {extra}")
            sys.exit(1)
        return
    if not args.game:
        parser.error("--game is needed to render")
    levels = level_files(args.assets)
    todo = list(levels) if args.all else stale
    out.mkdir(parents=True, exist_ok=True)
    index = read_index(out)
    with tempfile.TemporaryDirectory() as workdir, ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        pictures = dict(zip(todo, pool.map(lambda level: render(args.game, level, workdir), todo)))
    for level, picture in pictures.items():
        (out / f"{level}.png").write_bytes(picture)
        index[str(level)] = digest(levels[level])
    for level in extra:
        (out / f"{level}.png").unlink(missing_ok=True)
        index.pop(str(level), None)
    (out / "index.json").write_text(json.dumps(dict(sorted(index.items(), key=lambda kv: int(kv[0]))), indent=1) + "\n")
    print(f"rendered {len(todo)} thumbnail(s), removed {len(extra)}")


if __name__ == "__main__":
    main()
