#!/usr/bin/env python3
"""Writes the guide line's texture: white chevrons pointing along the line on a clear ground,
one chevron per tile, so the scrolling texture reads as a flow towards the line's target.

    python3 tools/tutorial/make_guide_line.py      # from the repository root

Output: content/sprites/guide_line.png (64x32, RGBA; the same every run).
"""

import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 64, 32


def pixel(x, y):
    # A chevron "<" along u: the line runs from its target (u = 0) to the character, so the tip
    # points the way to go; its two arms meet at the tile's middle row.
    dy = abs(y + 0.5 - H / 2)
    tip = 24 + dy * 1.2
    inside = tip <= x + 0.5 <= tip + 14 and dy < H / 2 - 2
    return (255, 255, 255, 230) if inside else (255, 255, 255, 0)


def png(width, height):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    with open(os.path.join(ROOT, "content", "sprites", "guide_line.png"), "wb") as f:
        f.write(png(W, H))
