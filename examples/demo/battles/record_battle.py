#!/usr/bin/env python3
"""Writes a battle report from its description: each record is a big-endian 32-bit command, a
big-endian 32-bit length and the body, here the record's JSON body as compact UTF-8 text.

    record_battle.py <description.json> <out.rep>
"""
import json
import struct
import sys


def main(source, target):
    with open(source, encoding='utf-8') as f:
        records = json.load(f)['records']
    out = bytearray()
    for record in records:
        body = json.dumps(record['body'], separators=(',', ':'), ensure_ascii=False).encode('utf-8')
        out += struct.pack('>II', record['command'], len(body)) + body
    with open(target, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
