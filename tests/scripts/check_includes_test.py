#!/usr/bin/env python3
"""The include check on small trees: what it lets through and the one line it prints for each fault."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-includes.py"

# low <- mid <- top; the engine-like layer "base" holds two folders in one library.
LAYERS = (
    "base\tbase/a,base/b\tbase/a,base/b\n"
    "low\tlow\tlow,base/a,base/b\n"
    "mid\tmid\tmid,low,base/a,base/b\n"
    "top\ttop\ttop,mid,low,base/a,base/b\n"
    "top_sub\ttop/sub\ttop/sub,top,mid,low,base/a,base/b\n"
)


class CheckIncludes(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = Path(self.dir.name)
        (self.root / "layers.txt").write_text(LAYERS)
        self.pending = self.root / "pending"
        self.pending.write_text("# nothing waits\n")
        self.files = {
            "base/a/A.hpp": "",
            "base/b/B.hpp": '#include "base/a/A.hpp"\n',
            "low/Low.hpp": '#include "base/b/B.hpp"\n',
            "low/Low.cpp": '#include "low/Low.hpp"\n#include <vector>\n',
            "mid/Mid.cpp": '#include "low/Low.hpp"\n#include "Mid.hpp"\n',
            "mid/Mid.hpp": "",
            "top/Top.cpp": '#include "mid/Mid.hpp"\n',
            "top/sub/Sub.cpp": '#include "top/Top.hpp"\n',
            "top/Top.hpp": "",
        }

    def tearDown(self):
        self.dir.cleanup()

    def run_check(self):
        for path, text in self.files.items():
            file = self.root / "src" / path
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
        done = subprocess.run(
            [sys.executable, SCRIPT, self.root / "layers.txt", "--src", self.root / "src", "--pending", self.pending],
            capture_output=True,
            text=True,
        )
        return done.returncode, done.stdout.splitlines()

    def test_a_tree_that_keeps_the_arrows_passes(self):
        self.assertEqual(self.run_check(), (0, []))

    def test_an_include_up_the_arrows_is_named_with_its_line(self):
        self.files["low/Low.cpp"] += '#include "mid/Mid.hpp"\n'
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("src/low/Low.cpp:3: includes mid/Mid.hpp, but low does not link mid (mid)", lines)
        self.assertIn("folder cycle: low -> mid -> low (at src/low/Low.cpp:3, src/mid/Mid.cpp:1)", lines)

    def test_a_subfolder_layer_is_its_own_and_may_not_be_included_from_its_parent(self):
        self.files["top/sub/Sub.hpp"] = ""
        self.files["top/Top.cpp"] += '#include "top/sub/Sub.hpp"\n'
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn("src/top/Top.cpp:2: includes top/sub/Sub.hpp, but top does not link top_sub (top/sub)", lines)

    def test_a_cycle_between_the_folders_of_one_library_fails(self):
        self.files["base/a/A.hpp"] = '#include "base/b/B.hpp"\n'
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["folder cycle: base/a -> base/b -> base/a (at src/base/a/A.hpp:1, src/base/b/B.hpp:1)"])

    def test_a_pending_include_passes_until_it_is_gone(self):
        self.files["low/Low.cpp"] += '#include "mid/Mid.hpp"\n'
        self.pending.write_text("# waits for another branch\nlow/Low.cpp -> mid/Mid.hpp\n")
        self.assertEqual(self.run_check(), (0, []))
        self.files["low/Low.cpp"] = '#include "low/Low.hpp"\n'
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(lines, [f"{self.pending}: src/low/Low.cpp no longer includes mid/Mid.hpp; drop the line"])

    def test_a_file_outside_every_layer_is_named(self):
        self.files["stray/Stray.cpp"] = '#include "low/Low.hpp"\n'
        code, lines = self.run_check()
        self.assertEqual((code, lines), (1, ["src/stray/Stray.cpp: in no layer's folder"]))


if __name__ == "__main__":
    unittest.main()
