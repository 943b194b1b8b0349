#!/usr/bin/env python3
"""The include checker on small trees: a sound tree passes, each broken rule is named."""
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../cmake"))
import include_layers  # noqa: E402

# A sound tree: a module on the skeleton over common/ and runtime/, a catalogue over common/.
SOUND = {
    "runtime/numbers.h": [],
    "platform/ui/controls.h": ["runtime/numbers.h"],
    "common/stato.h": [],
    "common/outlines/poligono.h": ["runtime/numbers.h"],
    "common/materials/materiali.h": ["common/stato.h"],
    "catalog/profili.h": ["common/outlines/poligono.h", "platform/ui/controls.h"],
    "modules/beam/analysis/dati.h": ["common/materials/materiali.h"],
    "modules/beam/analysis/analisi.cpp": ["modules/beam/analysis/dati.h", "runtime/numbers.h"],
    "modules/beam/reinforcement/ferri.h": ["modules/beam/analysis/dati.h"],
    "modules/beam/drawings/viste.h": ["modules/beam/reinforcement/ferri.h", "modules/beam/analysis/dati.h"],
    "modules/beam/report/relazione.h": ["modules/beam/analysis/dati.h"],
    "modules/beam/window/finestra.h": ["modules/beam/drawings/viste.h", "modules/beam/report/relazione.h",
                                       "catalog/profili.h", "platform/ui/controls.h"],
    "modules/slab/analysis/dati.h": ["common/outlines/poligono.h"],
    "app/registro.cpp": ["modules/beam/window/finestra.h", "modules/slab/analysis/dati.h"],
}


def faults_of(extra):
    tree = {k: list(v) for k, v in SOUND.items()}
    for path, targets in extra.items():
        tree.setdefault(path, []).extend(targets)
    with tempfile.TemporaryDirectory() as root:
        for path, targets in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write("#include <vector>\n#include \"dunor_version.h\"\n")
                f.writelines(f'#include "{t}"\n' for t in targets)
        return include_layers.faults(root)


class IncludeLayers(unittest.TestCase):
    def test_sound_tree_passes(self):
        self.assertEqual(faults_of({}), [])

    def test_each_broken_rule_is_named(self):
        cases = [
            ({"modules/slab/analysis/dati.h": ["modules/beam/analysis/dati.h"]}, "another module"),
            ({"catalog/profili.h": ["modules/beam/analysis/dati.h"]}, "catalog/ may not include modules/"),
            ({"common/materials/materiali.h": ["modules/beam/analysis/dati.h"]}, "common/ may not include modules/"),
            ({"common/stato.h": ["app/registro.cpp"]}, "common/ may not include app/"),
            ({"platform/ui/controls.h": ["common/stato.h"]}, "platform/ may not include common/"),
            ({"runtime/numbers.h": ["platform/ui/controls.h"]}, "runtime/ may not include platform/"),
            ({"modules/beam/analysis/analisi.cpp": ["modules/beam/reinforcement/ferri.h"]}, "nothing of its reinforcement/"),
            ({"modules/beam/report/relazione.h": ["modules/beam/window/finestra.h"]}, "includes its window/"),
        ]
        for extra, expected in cases:
            with self.subTest(expected=expected):
                found = faults_of(extra)
                self.assertTrue(any(expected in f for f in found), found)

    def test_cycle_between_folders_is_named_with_its_includes(self):
        found = faults_of({"modules/beam/reinforcement/ferri.h": ["modules/beam/drawings/viste.h"]})
        cycle = [f for f in found if f.startswith("folders include each other")]
        self.assertEqual(len(cycle), 1, found)
        self.assertIn("modules/beam/drawings → modules/beam/reinforcement → modules/beam/drawings", cycle[0])
        self.assertIn("modules/beam/reinforcement/ferri.h includes modules/beam/drawings/viste.h", cycle[0])


if __name__ == "__main__":
    unittest.main()
