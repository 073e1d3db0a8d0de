#!/usr/bin/env python3
"""scripts/check_layers.py on small trees: a wrong include is refused with its place, right ones pass."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'check_layers.py')


def make_tree(root, files):
    with open(os.path.join(root, 'CMakeLists.txt'), 'w') as f:
        f.write('set(ZOR_LAYERS\n    engine/core engine/render\n    base core binder)\n')
    for path, text in files.items():
        full = os.path.join(root, 'src', path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)


def run(files):
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, files)
        p = subprocess.run([sys.executable, SCRIPT, '--root', root], capture_output=True, text=True)
        return p.returncode, p.stdout


class CheckLayersTest(unittest.TestCase):
    def test_includes_of_own_and_lower_layers_pass(self):
        code, out = run({
            'engine/render/Mesh.h': '#include "engine/core/Object.h"\n#include "engine/render/Shader.h"\n',
            'core/util/Utility.cpp': '#include "base/RingBuffer.h"\n#include <vector>\n#include "Local.h"\n',
            'binder/LuaBinder.cpp': '#include "core/util/Utility.h"\n#include "engine/render/Mesh.h"\n',
        })
        self.assertEqual(code, 0, out)

    def test_an_include_of_a_higher_layer_is_refused_with_its_place(self):
        code, out = run({
            'engine/core/Engine.cpp': '#include "engine/core/Engine.h"\n\n#include "engine/render/Camera.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn('src/engine/core/Engine.cpp:3: includes "engine/render/Camera.h" of layer engine/render, '
                      'above its own layer engine/core', out)

    def test_the_longest_folder_decides_the_layer(self):
        # engine/render is above engine/core even though both sit under engine/.
        code, out = run({'base/Ring.h': '#include "engine/render/Mesh.h"\n'})
        self.assertEqual(code, 0, out)
        code, out = run({'engine/render/Mesh.h': '#include "binder/Wraps.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn('of layer binder', out)


if __name__ == '__main__':
    unittest.main()
