"""The archetype generators: a seed writes the same level file every time, and another seed another;
the levels whose idea is a touch say a tap may win them."""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
from archetypes import ARCHETYPES, TAP_ARCHETYPES  # noqa: E402

SCRIPT = Path(__file__).resolve().parent / "make_level.py"


def write(archetype, seed, path):
    subprocess.run([sys.executable, str(SCRIPT), archetype, "--id", "42", "--seed", str(seed), "--output", str(path)],
                   check=True, capture_output=True)
    return path.read_text(encoding="utf-8")


class Generators(unittest.TestCase):
    def test_one_seed_writes_the_same_file_twice_and_another_seed_another(self):
        with tempfile.TemporaryDirectory() as tmp:
            for archetype in sorted(ARCHETYPES):
                with self.subTest(archetype):
                    first = write(archetype, 7, Path(tmp) / "a.json")
                    self.assertEqual(first, write(archetype, 7, Path(tmp) / "b.json"))
                    self.assertNotEqual(first, write(archetype, 8, Path(tmp) / "c.json"))
                    level = json.loads(first)
                    self.assertEqual(set(level) - {"controller", "tapWins"}, {"id", "objects"})
                    self.assertEqual(level.get("tapWins", False), archetype in TAP_ARCHETYPES, "only a touch's level says a tap may win it")
                    self.assertEqual(level["id"], 42)
                    prefabs = [o["prefab"] for o in level["objects"]]
                    self.assertEqual((prefabs.count("Pieces/Ball"), prefabs.count("Pieces/Goal")), (1, 1))


if __name__ == "__main__":
    unittest.main()
