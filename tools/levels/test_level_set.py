"""The shipped level set: no two levels alike, the catalogue as the level files and their solver
figures say, every mechanism family in each range of levels, every generated level the one its
plan writes, a difficulty curve with no level much harder than the five after it, and no
archetype more than twice a chapter."""
import json
import sys
from collections import Counter
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
from make_level_set import ASSETS, PLAN, RANGES, SAME_KIND, STEP_DOWN, chapter_ids, geometry_hash, numbered_order, planned_entries  # noqa: E402
from look_alike import looks_alike  # noqa: E402
from make_challenges import turned  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "catalogue"))
from make_catalogue import AUTHORED_STAR_SCALES  # noqa: E402


# The mechanism families, by the pieces that bring them in.
MECHANISMS = {"portal": {"PortalPair"}, "gravity": {"GravityZone"}, "laser": {"Laser", "LaserSwitch"},
              "vanishing": {"VanishingPlatform"}, "mover": {"HorizontalMover", "VerticalMover", "PathMover"},
              "net": {"Net"}, "rope": {"Rope"}, "loose body": {"Circle", "Crate"}}


def level_files():
    found = {}
    for path in (ASSETS / "Levels").glob("Level*.json"):
        suffix = path.stem[len("Level"):]
        if suffix.isdigit():
            found[int(suffix)] = json.loads(path.read_text(encoding="utf-8"))
    return dict(sorted(found.items()))


class LevelSet(unittest.TestCase):
    def setUp(self):
        self.levels = level_files()
        self.catalogue = json.loads((ASSETS / "Config" / "all_levels.json").read_text(encoding="utf-8"))

    def test_no_two_levels_share_a_geometry_hash(self):
        seen = {}
        for level_id, content in self.levels.items():
            digest = geometry_hash(content)
            self.assertNotIn(digest, seen, f"level {level_id} looks like level {seen.get(digest)}")
            seen[digest] = level_id

    def test_no_two_levels_look_alike(self):
        ids = sorted(self.levels)
        alike = [(a, b) for n, a in enumerate(ids) for b in ids[n + 1:] if looks_alike(self.levels[a], self.levels[b])]
        self.assertEqual(alike, [])

    def test_the_hash_sees_a_moved_piece_but_not_a_hair(self):
        base = self.levels[21]
        moved = json.loads(json.dumps(base))
        moved["objects"][-1]["with"]["at"][0] += 1.0
        nudged = json.loads(json.dumps(base))
        nudged["objects"][-1]["with"]["at"][0] += 0.01
        self.assertNotEqual(geometry_hash(base), geometry_hash(moved))
        self.assertEqual(geometry_hash(base), geometry_hash({"objects": list(reversed(nudged["objects"]))}))

    def test_the_catalogue_lists_every_level_file_in_order_with_its_thresholds(self):
        orders = [level_id for chapter in self.catalogue["chapters"] for level_id in chapter["levels"]]
        self.assertEqual(orders[:len(self.levels)], list(self.levels), "the level files are the first orders, in order")
        scales = {lv["id"]: lv["star_config"] for lv in self.catalogue["levels"]}
        for level_id, content in self.levels.items():
            with self.subTest(level=level_id):
                self.assertEqual(content["id"], level_id)
                stats_path = ASSETS / "LevelStats" / f"Level{level_id}.json"
                if level_id in AUTHORED_STAR_SCALES:
                    expected = AUTHORED_STAR_SCALES[level_id]
                else:
                    self.assertTrue(stats_path.exists(), "a generated level has its solver's figures")
                    stats = json.loads(stats_path.read_text(encoding="utf-8"))
                    self.assertEqual(stats["level"], level_id)
                    expected = stats["star_scales"]
                self.assertEqual(scales[level_id], expected)
                solution = json.loads((ASSETS / "Solutions" / f"Level{level_id}.json").read_text(encoding="utf-8"))
                self.assertEqual(solution["level"], level_id)

    def test_chapters_open_at_rising_thresholds_from_zero(self):
        thresholds = [c["unlock_next_condition"] for c in self.catalogue["chapters"]]
        self.assertEqual(thresholds[0], 0)
        self.assertTrue(all(a < b for a, b in zip(thresholds, thresholds[1:])), thresholds)

    def test_every_mechanism_family_appears_in_every_range_made(self):
        for first, last, name, _ in RANGES:
            ids = range(first, last + 1)
            if not all(i in self.levels for i in ids):
                continue
            pieces = {o.get("prefab", "").removeprefix("Pieces/") for i in ids for o in self.levels[i]["objects"]}
            with self.subTest(range=name):
                self.assertEqual([family for family, kinds in MECHANISMS.items() if not kinds & pieces], [])

    def test_every_generated_level_is_the_one_its_plan_writes(self):
        entries = planned_entries()
        for chapter in PLAN:
            for level_id in chapter_ids(chapter):
                if level_id in self.levels:
                    self.assertIn(level_id, entries, f"level {level_id} is not what any entry of chapter {chapter} writes")

    def test_no_chapter_has_an_archetype_more_than_twice_or_twice_running(self):
        entries = planned_entries()
        for chapter in PLAN:
            kinds = [entries[i][0] for i in chapter_ids(chapter) if i in entries]
            with self.subTest(chapter=chapter):
                self.assertLessEqual(max(Counter(kinds).values()), SAME_KIND, kinds)
                self.assertEqual([a for a, b in zip(kinds, kinds[1:]) if a == b], [])

    def test_no_level_is_much_harder_than_the_five_after_it(self):
        # STEP_DOWN is one point: about a fivefold drop in the share of random lines that win, less
        # than a second stroke adds (1.5) and twice the usual spread between seeds of one
        # archetype, so a step down of a point is a rest; the walls it keeps out, chapter ends
        # before easy openers, stood 1.1 to 2.9 above the five after them.
        scores = {}
        for level_id in self.levels:
            stats_path = ASSETS / "LevelStats" / f"Level{level_id}.json"
            scores[level_id] = json.loads(stats_path.read_text(encoding="utf-8"))["difficulty"]["score"]
        orders = sorted(scores)
        walls = [(level_id, scores[level_id]) for n, level_id in enumerate(orders[:-1])
                 if round(scores[level_id] - max(scores[i] for i in orders[n + 1:n + 6]), 1) > STEP_DOWN]
        self.assertEqual(walls, [])


class LookAlike(unittest.TestCase):
    # A ledge with the ball, a pillar and the goal on it.
    LEVEL = {"objects": [{"prefab": "Pieces/Wall", "with": {"at": [-4.0, 2.0], "size": [2.2, 0.3], "angle": -15}},
                         {"prefab": "Pieces/Ball", "with": {"at": [-4.8, 2.6]}},
                         {"prefab": "Pieces/Wall", "with": {"at": [2.5, -2.0], "size": [1.6, 4.0]}},
                         {"prefab": "Pieces/Goal", "with": {"at": [2.5, 0.4]}}]}

    def changed(self, mirrored=False, lift=0.0, nudge=None, extra=None):
        objects = [turned(o, mirrored, (0, lift)) for o in self.LEVEL["objects"]]
        if nudge:
            index, key, axis, by = nudge
            params = objects[index]["with"]
            if axis is None:
                params[key] += by
            else:
                params[key][axis] += by
        return {"objects": list(reversed(objects + ([extra] if extra else [])))}

    def test_a_puzzle_told_again_looks_alike_and_another_does_not(self):
        red = {"prefab": "Pieces/Danger", "with": {"at": [0, -4.6], "size": [6.0, 0.5]}}
        cases = [("the same, listed the other way", {}, True),
                 ("mirrored", {"mirrored": True}, True),
                 ("lifted", {"lift": 1.5}, True),
                 ("mirrored, the pillar wider by a hair", {"mirrored": True, "nudge": (2, "size", 0, 0.4)}, True),
                 ("the pillar a unit wider", {"nudge": (2, "size", 0, 1.0)}, False),
                 ("the goal moved off the pillar", {"nudge": (3, "at", 0, 0.8)}, False),
                 ("the ledge steeper by a few degrees", {"nudge": (0, "angle", None, -5)}, True),
                 ("the ledge turned the other way", {"nudge": (0, "angle", None, 30)}, False),
                 ("a red floor added", {"extra": red}, False)]
        for name, change, alike in cases:
            with self.subTest(name):
                self.assertEqual(looks_alike(self.LEVEL, self.changed(**change)), alike)


class Numbering(unittest.TestCase):
    def test_tap_levels_of_one_archetype_do_not_open_chapters_one_after_another(self):
        # Three chapters; the three easiest tap levels are lids, lids and a ferry.
        scores = {i: round(2.0 + 0.1 * i, 1) for i in range(1, 31)}
        kinds = {**{i: f"k{i}" for i in range(1, 31)}, 1: "lids", 2: "lids", 3: "ferry"}
        order = numbered_order(list(range(1, 31)), scores, {1, 2, 3}, [], kinds)
        self.assertEqual([order[0], order[10], order[20]], [1, 3, 2])

    def test_tap_levels_open_chapters_the_rest_rise_and_a_close_level_comes_forward_after_a_hard_one(self):
        # Two chapters: levels 1 and 2 are won by a tap, 3 to 20 rise from 3.0 by a tenth; the
        # level before them scores 4.6, so one of the first five must score at least 3.6.
        scores = {1: 2.0, 2: 2.5, **{i: round(3.0 + 0.1 * (i - 3), 1) for i in range(3, 21)}}
        order = numbered_order(list(range(1, 21)), scores, {1, 2}, [4.6])
        self.assertEqual(order, [1, 3, 4, 5, 9, 6, 7, 8, 10, 11, 2, *range(12, 21)])
        with self.assertRaises(ValueError):
            numbered_order(list(range(1, 21)), scores, {1, 2}, [9.0])

    def test_archetypes_spread_over_chapters_and_a_crowded_one_starts_early(self):
        # Two chapters rising by a tenth: the four easiest are covers, the next four nets, and the
        # four hardest ropes, which the last chapter alone could not hold two of each. The first
        # chapter opens with a cover, so the second opens with a net.
        scores = {i: round(3.0 + 0.1 * i, 1) for i in range(1, 21)}
        kinds = {**{i: "cover" for i in range(1, 5)}, **{i: "net" for i in range(5, 9)},
                 **dict(zip(range(9, 17), "cdefghij")), **{i: "rope" for i in range(17, 21)}}
        order = numbered_order(list(range(1, 21)), scores, set(), [], kinds)
        self.assertEqual(order, [1, 5, 2, 6, 9, 10, 11, 18, 12, 17, 7, 3, 8, 4, 13, 14, 15, 20, 16, 19])
        self.assertNotEqual(kinds[order[0]], kinds[order[10]])
        for chapter in (order[:10], order[10:]):
            self.assertLessEqual(max(Counter(kinds[i] for i in chapter).values()), 2)
        self.assertEqual([a for a, b in zip(order, order[1:]) if kinds[a] == kinds[b]], [])


if __name__ == "__main__":
    unittest.main()
