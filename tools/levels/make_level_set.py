#!/usr/bin/env python3
"""Makes the generated levels from the plan below: writes each chapter's level files from their
archetypes and seeds, solves every one with tamblin-solve, numbers each range of levels by the
difficulty the solver measured (`numbered_order`), then writes the catalogue and docs/levels.md.
The same plan and build write the same files, so the whole set can be made again from here.

Usage: make_level_set.py [--chapters N ...] [--jobs N] [--docs-only] [--build DIR] [--assets DIR] [--known DIR ...]
  --chapters   only these chapters (3 and up; 1 and 2 are the hand-made levels)
  --jobs       plays at once for each solve (default 2)
  --docs-only  write docs/levels.md and the catalogue from the files already there
  --assets     make the levels in another assets folder (default: the shipped one)
  --known      assets folders where levels were tried and solved: a planned level found there
               keeps that solution instead of being solved again
Then: tamblin-verify, scripts/update-golden, tools/art/make_thumbnails.py and the contact sheets
(make_level_set.py --sheets).
"""
import argparse
import hashlib
import json
import re
import subprocess
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files beside the scripts in the source tree
from archetypes import TAP_ARCHETYPES  # noqa: E402
from look_alike import looks_alike  # noqa: E402
from make_level import level, render  # noqa: E402
from make_challenges import turned  # noqa: E402
from level_plan import PLAN  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
CHAPTER_SIZE = 10
# How hard the solver looks for each level: random candidates for each number of strokes, and
# changed candidates near the wins.
SOLVE_OPTIONS = ["--explore", "1200", "--refine", "300"]
# Archetypes whose wins random lines seldom find get a longer search; so do those of two or three
# lines, whose two-line wins a short search misses for three lines, one of them idle.
LONG_SEARCH = ["--explore", "3000", "--refine", "300"]
SOLVE_OPTIONS_OF = {name: LONG_SEARCH for name in ("laser-switch", "netted-pits", "three-netted-pits", "portal-bridges",
                                                   "gated-troughs", "catch-net-shelf", "wall-bridge-net", "laser-pillar",
                                                   "laser-pillar-bridge", "portal-bridge-catch", "netted-steps", "netted-steps-three",
                                                   "netted-steps-leaning")}
# A level its solver wins with less ink than this is won by a tap, unless a tap at the right
# time is its idea (the archetypes of TAP_ARCHETYPES).
MIN_REFERENCE_INK = 12
# What the solver says when a single tap wins the level it solved.
TAP_WARNING = "warning: a tap wins it"
# A plan entry with no fair win is tried again with its seed plus 1000, then plus 2000.
ALTERNATES = 2
# Frames a solution whose first stroke comes too early for the game is made to wait.
LATE_START = 30
HAND_MADE = {1: "the hand-made first chapter: drawing", 2: "the hand-made second chapter: one mechanism after another"}
# The three ranges of the set, by level order, and what each asks of the player.
RANGES = [(1, 50, "easy", "teaches: one idea a level, one or two lines"),
          (51, 110, "normal", "combines: ideas and mechanisms together"),
          (111, 170, "hard", "asks for two or three lines, and timing")]

# A level may be this much harder than the hardest of the five after it, and no more. A point is
# about a fivefold drop in the share of random lines that win (a tenfold one is 1.5, as is a second
# stroke) and twice the usual spread between seeds of one archetype: a step down of that size is
# a rest after a hard level, a larger one makes the hard level a wall before easier ones.
STEP_DOWN = 1.0

def level_content(archetype, seed, mirror, lift, level_id):
    """The level of a plan entry: the archetype's level for the seed, turned left to right when
    mirrored and moved `lift` units up."""
    content = level(archetype, level_id, seed)
    content["objects"] = [turned(o, mirror, (0, lift)) for o in content["objects"]]
    return content


def chapter_ids(chapter):
    start = (chapter - 1) * CHAPTER_SIZE + 1
    return list(range(start, start + CHAPTER_SIZE))


def paths(level_id):
    name = f"Level{level_id}.json"
    return ASSETS / "Levels" / name, ASSETS / "Solutions" / name, ASSETS / "LevelStats" / name


def stats_of(level_id):
    path = paths(level_id)[2]
    return json.loads(path.read_text(encoding="utf-8")) if path.exists() else None


def solve(level_id, archetype, solver, jobs):
    """Solves the level: "won", "tap" (won, but a single tap wins it too) or "lost"."""
    options = SOLVE_OPTIONS_OF.get(archetype, SOLVE_OPTIONS)
    result = subprocess.run([str(solver), str(paths(level_id)[0]), "--jobs", str(jobs), *options], capture_output=True, text=True)
    last = result.stdout.strip().splitlines()[-2:] if result.stdout.strip() else [result.stderr.strip()]
    print(f"  {level_id}: " + " | ".join(last), flush=True)
    if result.returncode != 0:
        return "lost"
    return "tap" if TAP_WARNING in result.stdout else "won"


def replay_wins(level_id, solver):
    """Whether the level's solution, and 8 of its 10 shaken replays, win as the game plays them."""
    result = subprocess.run([str(solver), str(paths(level_id)[0]), "--replay", str(paths(level_id)[1]), "--jobs", "2"],
                            capture_output=True, text=True)
    lines = result.stdout.splitlines()
    won = [line.split()[2] == "won" if line.startswith("shaken") else line.split()[1] == "won" for line in lines]
    return bool(won) and won[0] and sum(won[1:]) >= 8


def played_as_the_game_plays(level_id, solver):
    """The search plays a level from a fork of its first frame and may win it with a stroke drawn
    in the first frames, before the game, started afresh, takes input (it takes longer on some
    levels): such a solution waits half a second, if it then wins."""
    if replay_wins(level_id, solver):
        return True
    text = paths(level_id)[1].read_text(encoding="utf-8")
    early = [int(f) for f in re.findall(r'"frame": (\d+),', text)]
    if not early or min(early) >= LATE_START:
        return False
    paths(level_id)[1].write_text(re.sub(r'"frame": (\d+),', lambda m: f'"frame": {int(m.group(1)) + LATE_START},', text), encoding="utf-8")
    return replay_wins(level_id, solver)


def renumbered(text, key, new_id):
    return re.sub(r'"%s": \d+' % key, f'"{key}": {new_id}', text, count=1)


def much_harder(score, after):
    """Whether a level of this score is much harder than the hardest of the levels after it."""
    return bool(after) and round(score - max(after), 1) > STEP_DOWN


# A chapter holds no more than this many levels of one archetype, where the range allows it.
SAME_KIND = 2
# How many of the easiest levels not yet numbered a chapter deals its next level from.
DEAL_WINDOW = 6


def dealt_chapters(others, kinds, sizes):
    """The levels of `others` (easiest first) dealt into chapters of `sizes` levels: each next level
    is the easiest of the next DEAL_WINDOW whose archetype (`kinds`) the chapter has fewest of, so
    no archetype comes more than SAME_KIND times a chapter; where more of one archetype are left
    than the later chapters could take, the chapter takes its easiest ones late in the chapter."""
    left = list(others)
    chapters = []
    for n, (size, opener) in enumerate(sizes):
        later = len(sizes) - n - 1
        members = []
        count = Counter([kinds[opener]] if opener is not None else [])
        while len(members) < size:
            pool = Counter(kinds[i] for i in left)
            due = {kind: pool[kind] - SAME_KIND * later for kind in pool if pool[kind] > SAME_KIND * later}
            if sum(due.values()) >= size - len(members):
                pick = next(i for i in left if kinds[i] in due)
            else:
                window = left[:DEAL_WINDOW]
                pick = min(window, key=lambda i: (count[kinds[i]] >= SAME_KIND, count[kinds[i]], window.index(i)))
            left.remove(pick)
            members.append(pick)
            count[kinds[pick]] += 1
        chapters.append(members)
    return chapters


def apart(members, kinds, scores, before, first_not=None):
    """A chapter's members easiest first; a level that would follow one of its own archetype
    gives its place to the next level of another, or, with none after it, goes back to the latest
    place between two others (`before`: the archetype just before the members). The first member
    is not of the archetype `first_not` (the one the chapter before opened with) while another
    can take its place."""
    order = sorted(members, key=lambda i: (scores[i], i))
    if first_not is not None:
        other = next((n for n, i in enumerate(order) if kinds[i] != first_not), 0)
        order.insert(0, order.pop(other))

    def kind_at(n):
        return kinds[order[n]] if n >= 0 else before

    for n in range(len(order)):
        if kinds[order[n]] != kind_at(n - 1):
            continue
        other = next((k for k in range(n + 1, len(order)) if kinds[order[k]] != kind_at(n - 1)), None)
        if other is not None:
            order.insert(n, order.pop(other))
            continue
        kind = kinds[order[n]]
        back = next((k for k in range(n - 1, 0, -1) if kind_at(k - 1) != kind and kind_at(k) != kind), None)
        if back is not None:
            order.insert(back, order.pop(n))
    return order


def numbered_order(ids, scores, rests, earlier, kinds=None):
    """The range's levels (`ids`, as now numbered) in the order they are to be numbered.

    The levels of `rests` (a well-timed tap wins them) open the range's chapters, easiest first,
    one each; the others are dealt into chapters by difficulty across the whole range, easiest
    first, spreading archetypes (`kinds`, level id: archetype; none given, each its own) over the
    chapters (`dealt_chapters`), so that each chapter starts about where the one before it ended
    and none asks the same puzzle again and again. Where a level would still stand much harder than
    the five after it (at a range's start, after the harder end of the range before: `earlier` are
    the scores of the levels just before this range), the easiest later level close enough to it
    comes forward to be the fifth after it."""
    kinds = kinds or {i: i for i in ids}
    chapters = len(ids) // CHAPTER_SIZE
    openers = apart(sorted((i for i in ids if i in rests), key=lambda i: (scores[i], i))[:chapters], kinds, scores, None)
    others = sorted((i for i in ids if i not in openers), key=lambda i: (scores[i], i))
    sizes = [(CHAPTER_SIZE - 1, openers[k]) if k < len(openers) else (CHAPTER_SIZE, None) for k in range(chapters)]
    opener_at = {k * CHAPTER_SIZE: level_id for k, level_id in enumerate(openers)}
    free = [n for n in range(len(ids)) if n not in opener_at]
    dealt, opened_with = [], None
    for (_, opener), members in zip(sizes, dealt_chapters(others, kinds, sizes)):
        if opener is None:
            dealt.append(apart(members, kinds, scores, None, opened_with))
            opened_with = kinds[dealt[-1][0]]
        else:
            dealt.append(apart(members, kinds, scores, kinds[opener]))
            opened_with = kinds[opener]
    others = [i for members in dealt for i in members]

    def order():
        placed = {**opener_at, **dict(zip(free, others))}
        return [placed[n] for n in range(len(ids))]

    for n in range(-len(earlier), len(ids)):
        played = earlier + [scores[i] for i in order()]
        score = played[n + len(earlier)]
        if not much_harder(score, played[n + len(earlier) + 1:n + len(earlier) + 6]):
            continue
        slots = [k for k, position in enumerate(free) if n < position <= n + 5]
        later = sorted((k for k in range(slots[-1] + 1, len(others)) if not much_harder(score, [scores[others[k]]])),
                       key=lambda k: (scores[others[k]], k)) if slots else []
        if not later:
            raise ValueError(f"no level of {ids[0]} to {ids[-1]} is hard enough to follow a level of difficulty {score}")
        others.insert(slots[-1], others.pop(later[0]))
    return order()


def number_range(first, last):
    """Gives the generated levels of the range their ids in the order of `numbered_order`."""
    ids = [i for chapter in PLAN for i in chapter_ids(chapter) if first <= i <= last]
    files = {i: [p.read_text(encoding="utf-8") for p in paths(i)] for i in ids}
    scores = {i: json.loads(files[i][2])["difficulty"]["score"] for i in ids}
    rests = {i for i in ids if json.loads(files[i][0]).get("tapWins")}
    earlier = [s["difficulty"]["score"] for i in range(max(1, ids[0] - 5), ids[0]) if (s := stats_of(i))]
    kinds = {i: PLAN[chapter][k][0] for chapter in PLAN for k, i in enumerate(chapter_ids(chapter)) if i in files}
    for new_id, old_id in zip(ids, numbered_order(ids, scores, rests, earlier, kinds)):
        level_text, solution_text, stats_text = files[old_id]
        for path, text in zip(paths(new_id), (renumbered(level_text, "id", new_id), renumbered(solution_text, "level", new_id),
                                              renumbered(stats_text, "level", new_id))):
            path.write_text(text, encoding="utf-8")


def solved_files(elsewhere=()):
    """The levels already solved, by their pieces: their level, solution and stats texts. Those are
    the planned levels of the assets and every level of the `elsewhere` assets folders (tried out
    there before being planned)."""
    found = {}
    candidates = [paths(i) for chapter in PLAN for i in chapter_ids(chapter)]
    for folder in elsewhere:
        candidates += [tuple(folder / d / p.name for d in ("Levels", "Solutions", "LevelStats"))
                       for p in sorted((folder / "Levels").glob("Level*.json"))]
    for files in candidates:
        if all(p.exists() for p in files):
            texts = [p.read_text(encoding="utf-8") for p in files]
            found[json.dumps(json.loads(texts[0])["objects"])] = texts
    return found


def twin_of(content, level_id):
    """A level made before this one that `content` copies or looks like (`looks_alike`), if any:
    a level's id, or a challenge level's file name. The plan's levels from `level_id` on are still
    those of an earlier run, if any, and do not count; a challenge level counts only as a copy, a
    challenge round being a known idea in a new picture."""
    later = {i for chapter in PLAN for i in chapter_ids(chapter) if i >= level_id}
    digest = geometry_hash(content)
    for path in sorted((ASSETS / "Levels").glob("*.json")):
        suffix = path.stem[len("Level"):]
        numbered = path.stem.startswith("Level") and suffix.isdigit()
        if numbered and int(suffix) in later:
            continue
        other = json.loads(path.read_text(encoding="utf-8"))
        if geometry_hash(other) == digest or (numbered and looks_alike(content, other)):
            return int(suffix) if numbered else path.stem
    return None


def alternates(entry):
    """The entry, then the entries tried in its place when it has no fair win."""
    archetype, seed, mirror, lift = entry
    return [(archetype, seed + 1000 * k, mirror, lift) for k in range(ALTERNATES + 1)]


def make_level(level_id, entry, known, solver, jobs):
    """Writes the level of `entry` (or of an alternate) and its solution; the entry used, or None."""
    for tried in alternates(entry):
        content = level_content(*tried, level_id)
        for path in paths(level_id):
            path.unlink(missing_ok=True)
        twin = twin_of(content, level_id)
        if twin:
            print(f"  level {level_id} {tried}: looks like level {twin}", file=sys.stderr)
            continue
        cached = known.get(json.dumps(content["objects"]))
        if cached:
            for path, text, key in zip(paths(level_id), cached, ("id", "level", "level")):
                path.write_text(renumbered(text, key, level_id), encoding="utf-8")
        else:
            paths(level_id)[0].write_text(render(content), encoding="utf-8")
        outcome = "won" if cached else solve(level_id, tried[0], solver, jobs)
        if outcome == "lost":
            print(f"  level {level_id} {tried}: no robust win", file=sys.stderr)
        elif tried[0] not in TAP_ARCHETYPES and (outcome == "tap" or stats_of(level_id)["reference_ink"] < MIN_REFERENCE_INK):
            print(f"  level {level_id} {tried}: won by a tap", file=sys.stderr)
        else:
            return tried
    for path in paths(level_id):
        path.unlink(missing_ok=True)
    return None


def make_chapter(chapter, known, solver, jobs):
    """Writes and solves the chapter's levels (a level among `known`, solved before under any
    id, keeps its solution); false when one has no fair win."""
    print(f"chapter {chapter}", flush=True)
    for directory in ("Levels", "Solutions", "LevelStats"):
        (ASSETS / directory).mkdir(parents=True, exist_ok=True)
    failed = [level_id for level_id, entry in zip(chapter_ids(chapter), PLAN[chapter])
              if make_level(level_id, entry, known, solver, jobs) is None]
    if failed:
        print(f"  chapter {chapter}: levels {failed} have no fair win; change them in the plan", file=sys.stderr)
        return False
    return True


def plan_as_numbered(first, last):
    """The plan of the range's chapters with each level's entry where the numbering put the level
    (the entry that wrote it: an alternate's seed when one stood in)."""
    chapters = [c for c in PLAN if first <= chapter_ids(c)[0] <= last]
    writes = {}
    for chapter in chapters:
        for entry in (tried for planned in PLAN[chapter] for tried in alternates(planned)):
            writes.setdefault(json.dumps(level_content(*entry, 0)["objects"]), entry)
    plan = {}
    for chapter in chapters:
        plan[chapter] = [writes[json.dumps(json.loads(paths(i)[0].read_text(encoding="utf-8"))["objects"])] for i in chapter_ids(chapter)]
    return plan


def write_plan(plan):
    """Writes level_plan.py with `plan` as its PLAN, its comment kept."""
    path = Path(__file__).resolve().parent / "level_plan.py"
    text = path.read_text(encoding="utf-8")
    head = text[:text.index("PLAN = {")]
    rows = [f"    {chapter}: [" + ", ".join(f'("{a}", {seed}, {mirror}, {lift})' for a, seed, mirror, lift in plan[chapter]) + "]," for chapter in sorted(plan)]
    path.write_text(head + "PLAN = {\n" + "\n".join(rows) + "\n}\n", encoding="utf-8")


def finish_range(first, last, solver):
    """Numbers the range's generated levels and checks their solutions win as the game plays them."""
    number_range(first, last)
    PLAN.update(plan_as_numbered(first, last))
    write_plan(PLAN)
    ids = [i for chapter in PLAN for i in chapter_ids(chapter) if first <= i <= last]
    unplayable = [level_id for level_id in ids if not played_as_the_game_plays(level_id, solver)]
    if unplayable:
        print(f"  levels {first} to {last}: the solutions of levels {unplayable} do not win as the game plays them", file=sys.stderr)
        return False
    return True


def geometry_hash(content):
    """A level's layout as a short hash: its pieces with every number rounded to a quarter unit
    (angles to five degrees), in any order. Two levels with one hash look the same to a player."""
    def rounded(value, key=""):
        if isinstance(value, bool) or value is None or isinstance(value, str):
            return value
        if isinstance(value, (int, float)):
            step = 5 if key == "angle" else 0.25
            return round(value / step) * step
        if isinstance(value, list):
            return [rounded(v, key) for v in value]
        return {k: rounded(v, k) for k, v in sorted(value.items())}
    pieces = sorted(json.dumps([o.get("prefab"), rounded(o.get("with", {}))]) for o in content["objects"])
    return hashlib.sha256("\n".join(pieces).encode()).hexdigest()[:16]


def planned_entries():
    """Level id: (archetype, seed, mirrored) for every planned level, as the files now number them.

    A level file keeps no note of its archetype, so the entry is found by writing each of the
    chapter's plan entries again and comparing the pieces."""
    entries = {}
    for chapter, plan in PLAN.items():
        for level_id in chapter_ids(chapter):
            path = paths(level_id)[0]
            if not path.exists():
                continue
            objects = json.loads(path.read_text(encoding="utf-8"))["objects"]
            for entry in (tried for planned in plan for tried in alternates(planned)):
                if level_content(*entry, level_id)["objects"] == objects:
                    entries[level_id] = entry
    return entries


def much_harder_levels(scores):
    """The levels much harder than the hardest of the five after them (`much_harder`)."""
    orders = sorted(scores)
    return [level_id for n, level_id in enumerate(orders) if much_harder(scores[level_id], [scores[i] for i in orders[n + 1:n + 6]])]


def describe(entry):
    archetype, seed, mirror, lift = entry
    return f"{archetype} (seed {seed}" + (", mirrored" if mirror else "") + (f", {lift:+} up" if lift else "") + ")"


def docs(entries):
    lines = ["# The levels", "",
             "Seventeen chapters of ten. The first two are made by hand (README, Levels); the rest by",
             "`tools/levels/make_level_set.py` from its plan (`tools/levels/level_plan.py`): each level an archetype of",
             "`tools/levels/archetypes.py` and a seed (\"mirrored\": turned left to right), chosen so that no",
             "two levels look alike (the same pieces, each within half a unit, mirrored or not), solved by",
             "`tamblin-solve`, which writes the reference ink, the star thresholds (3 stars up to 1.25",
             "times the reference ink, 2 up to 1.6 times, the budget 3 times) and the difficulty (1 to 10,",
             "from the share of random lines that win and the strokes needed). The generated levels",
             "of each range are numbered by difficulty across the range: a level that a well-timed tap wins",
             "opens a chapter while such levels last, the others follow easiest first, dealt so that no chapter has one",
             "archetype more than twice or twice running or opens with the archetype the chapter before",
             "opened with, and where one would stand more than a",
             "point harder than the five after it, a later level close to it comes forward. Chapter n opens",
             "at the stars the catalogue gives it.", ""]
    catalogue = json.loads((ASSETS / "Config" / "all_levels.json").read_text(encoding="utf-8"))
    opening = {c["id"]: c["unlock_next_condition"] for c in catalogue["chapters"]}
    scales = {lv["id"]: lv["star_config"] for lv in catalogue["levels"]}
    for first, last, name, idea in RANGES:
        lines += [f"## {name.capitalize()}: levels {first} to {last}", "", f"This range {idea}.", "",
                  f"![The {name} levels with their solutions](levels-{name}.png)", ""]
        for chapter in range((first - 1) // CHAPTER_SIZE + 1, last // CHAPTER_SIZE + 1):
            lines += [f"### Chapter {chapter} (opens at {opening.get(chapter, 0)} stars)", ""]
            if chapter in HAND_MADE:
                lines += [f"Levels {chapter_ids(chapter)[0]} to {chapter_ids(chapter)[-1]}, {HAND_MADE[chapter]};"
                          " their ideas are in the README's level table.", ""]
            lines += ["| Id | Archetype | Strokes | Reference ink | Thresholds (3/2/1 stars) | Difficulty |",
                      "|---|---|---|---|---|---|"]
            for level_id in chapter_ids(chapter):
                stats = stats_of(level_id)
                entry = entries.get(level_id)
                kind = "hand-made" if entry is None else describe(entry)
                three, two, one = scales.get(level_id, ["", "", ""])
                if stats:
                    d = stats["difficulty"]
                    lines.append(f"| {level_id} | {kind} | {d['strokes']} | {stats['reference_ink']} | {three} / {two} / {one} | {d['score']} |")
                elif paths(level_id)[0].exists():
                    lines.append(f"| {level_id} | {kind} | | | {three} / {two} / {one} | |")
            lines.append("")
    (ROOT / "docs" / "levels.md").write_text("\n".join(lines), encoding="utf-8")


def sheets(build):
    for first, last, name, _ in RANGES:
        ids = [i for i in range(first, last + 1) if paths(i)[1].exists()]
        if ids:
            subprocess.run([sys.executable, str(ROOT / "tools" / "levels" / "make_contact_sheet.py"), "--game", str(build / "tamblin"),
                            "--output", str(ROOT / "docs" / f"levels-{name}.png"), "--columns", "10", "--only", *map(str, ids)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--chapters", type=int, nargs="*")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--docs-only", action="store_true")
    parser.add_argument("--sheets", action="store_true")
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release")
    parser.add_argument("--assets", type=Path, help="the assets folder to make the levels in")
    parser.add_argument("--known", type=Path, nargs="*", default=[], help="assets folders whose solved levels are taken as they are")
    args = parser.parse_args()
    global ASSETS
    ASSETS = (args.assets or ASSETS).resolve()
    if args.sheets:
        sheets(args.build)
        return 0
    ok = True
    if not args.docs_only:
        solver = args.build / "tools" / "levels" / "tamblin-solve"
        known = solved_files(args.known)
        chapters = args.chapters or sorted(PLAN)
        for first, last, _, _ in RANGES:
            made = [chapter for chapter in chapters if first <= chapter_ids(chapter)[0] <= last]
            solved = [make_chapter(chapter, known, solver, args.jobs) for chapter in made]
            if made and all(solved):
                ok = finish_range(first, last, solver) and ok
            elif made:
                ok = False
    subprocess.run([sys.executable, str(ROOT / "tools" / "catalogue" / "make_catalogue.py"), "--output", str(ASSETS / "Config" / "all_levels.json")],
                   check=True)
    entries = planned_entries()
    docs(entries)
    scores = {i: s["difficulty"]["score"] for i in range(1, 171) if (s := stats_of(i))}
    for level_id in much_harder_levels(scores):
        print(f"level {level_id} (difficulty {scores[level_id]}) is much harder than the five after it", file=sys.stderr)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
