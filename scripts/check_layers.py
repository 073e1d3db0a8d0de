#!/usr/bin/env python3
"""Refuses an #include that runs against the layer order.

The layer order is ZOR_LAYERS in the root CMakeLists.txt, lowest first; each entry is a folder
under src/ and its own library target. A file belongs to the layer whose folder holds it (the
longest match); a quoted include names a header by its path under src/ ("engine/render/Mesh.h").
A file may include headers of its own layer and of the layers before it, never of a later one.
Includes that name no layer (system headers, files of the same folder, generated headers) are
not checked.

    scripts/check_layers.py [--root DIR]     exit 0 when every include runs one way, 1 otherwise
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)
SOURCES = ('.h', '.hpp', '.cpp', '.cc', '.in')


def layer_order(root):
    with open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8') as f:
        text = f.read()
    m = re.search(r'set\(ZOR_LAYERS\s+([^)]*)\)', text)
    if not m:
        raise SystemExit('check_layers: no set(ZOR_LAYERS ...) in the root CMakeLists.txt')
    return m.group(1).split()


def owner(path, layers):
    """The index of the layer whose folder holds `path` (relative to src/), or None."""
    best = None
    for i, layer in enumerate(layers):
        if path == layer or path.startswith(layer + '/'):
            if best is None or len(layer) > len(layers[best]):
                best = i
    return best


def violations(root):
    layers = layer_order(root)
    src = os.path.join(root, 'src')
    found = []
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, src).replace(os.sep, '/')
            mine = owner(rel, layers)
            if mine is None:
                continue
            with open(full, encoding='utf-8', errors='replace') as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                theirs = owner(m.group(1), layers)
                if theirs is not None and theirs > mine:
                    line = text.count('\n', 0, m.start()) + 1
                    found.append(f'src/{rel}:{line}: includes "{m.group(1)}" of layer {layers[theirs]}, '
                                 f'above its own layer {layers[mine]}')
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    args = parser.parse_args()
    found = violations(os.path.abspath(args.root))
    for v in found:
        print(v)
    if found:
        print(f'check_layers: {len(found)} include(s) against the layer order (root CMakeLists.txt, ZOR_LAYERS)')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
