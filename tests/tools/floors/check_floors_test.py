#!/usr/bin/env python3
"""The include-order check on small planted trees: each case writes a tree and an order file, runs
the check and compares what it prints."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "floors", "check_floors.py")

ORDER = """engine
game/model
game/farm game/screens
app
"""

CLEAN = {
    "engine/core/Clock.h": "#pragma once\n",
    "game/model/UserModel.h": '#pragma once\n#include "engine/core/Clock.h"\n#include <vector>\n',
    "game/farm/BreedScene.cpp": '#include "model/UserModel.h"\n#include "BreedScene.h"\n',
    "game/farm/BreedScene.h": "#pragma once\n",
    "game/screens/Look.h": '#pragma once\n#include "farm/BreedScene.h"\n',
    "app/main.cpp": '#include "screens/Look.h"\n',
}

# name: (files added to the clean tree, lines the order file gains, faults printed)
CASES = {
    "a clean tree passes": ({}, "", []),
    "an upward include names the file and the line": (
        {"game/model/UserModel.cpp": '#include "model/UserModel.h"\n\n#include "farm/BreedScene.h"\n'},
        "",
        ["game/model/UserModel.cpp:3: game/model includes game/farm, a floor above it"],
    ),
    "a path from the root is read like one from game/": (
        {"engine/core/Clock.cpp": '#include "game/model/UserModel.h"\n'},
        "",
        ["engine/core/Clock.cpp:1: engine includes game/model, a floor above it"],
    ),
    "two rooms of one floor that include each other": (
        {"game/farm/Sell.cpp": '#include "screens/Look.h"\n'},
        "",
        ["game/farm/Sell.cpp:1: game/farm and game/screens include each other (and game/screens/Look.h:2)"],
    ),
    "an allowed include passes": (
        {"game/model/UserModel.cpp": '#include "farm/BreedScene.h"\n'},
        "allow game/model/UserModel.cpp farm/BreedScene.h\n",
        [],
    ),
    "an allowance that allows nothing is a fault": (
        {},
        "allow game/model/UserModel.cpp farm/BreedScene.h\n",
        ["floors.txt: 'allow game/model/UserModel.cpp farm/BreedScene.h' allows nothing any more; remove it"],
    ),
    "a file outside every room is a fault": (
        {"game/boot/Start.cpp": "\n"},
        "",
        ["game/boot/Start.cpp:1: lies in no room of floors.txt"],
    ),
}


def run_check(files, extra_order):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**CLEAN, **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        with open(os.path.join(root, "floors.txt"), "w", encoding="utf-8") as out:
            out.write(ORDER + extra_order)
        done = subprocess.run([sys.executable, CHECK, ".", "floors.txt"], cwd=root, capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


class CheckFloorsTest(unittest.TestCase):
    def test_cases(self):
        for name, (files, extra_order, faults) in CASES.items():
            with self.subTest(name):
                code, printed = run_check(files, extra_order)
                self.assertEqual(printed, faults)
                self.assertEqual(code, 1 if faults else 0)


if __name__ == "__main__":
    unittest.main()
