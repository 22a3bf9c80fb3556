"""The shipped level set: no two levels alike, the catalogue as the level files and their solver
figures say, and every generated level the one its plan writes."""
import json
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
from make_level_set import ASSETS, PLAN, chapter_ids, geometry_hash, planned_entries  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "catalogue"))
from make_catalogue import AUTHORED_STAR_SCALES  # noqa: E402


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

    def test_every_generated_level_is_the_one_its_plan_writes(self):
        entries = planned_entries()
        for chapter in PLAN:
            for level_id in chapter_ids(chapter):
                if level_id in self.levels:
                    self.assertIn(level_id, entries, f"level {level_id} is not what any entry of chapter {chapter} writes")


if __name__ == "__main__":
    unittest.main()
