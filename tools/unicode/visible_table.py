#!/usr/bin/env python3
"""Writes src/toolkit/visible_table.inc: the ranges of code points that are not visible
characters (not a letter, mark, number, punctuation or symbol, and not the plain space),
from the Unicode data of this Python, or the same table to OUT when given.
Usage: python3 tools/unicode/visible_table.py [OUT]"""
import pathlib
import sys
import unicodedata


def hidden(c):
    return c != 0x20 and unicodedata.category(chr(c))[0] in "CZ"


ranges, start = [], None
for c in range(0x110000):
    if hidden(c) and start is None:
        start = c
    elif not hidden(c) and start is not None:
        ranges.append((start, c - 1))
        start = None
if start is not None:
    ranges.append((start, 0x10FFFF))

out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
    pathlib.Path(__file__).resolve().parents[2] / "src/toolkit/visible_table.inc"
lines = [f"// Made by tools/unicode/visible_table.py from Unicode {unicodedata.unidata_version}: first and last code point",
         "// of each run that is no letter, mark, number, punctuation or symbol (the plain space apart)."]
row = []
for a, b in ranges:
    row.append(f"{{0x{a:X}, 0x{b:X}}},")
    if len(row) == 6:
        lines.append(" ".join(row))
        row = []
if row:
    lines.append(" ".join(row))
# Six ranges a line, as written here: the formatter leaves the table alone, to the file's end.
lines = ["// clang-format off"] + lines
out.write_text("\n".join(lines) + "\n")
print(f"{len(ranges)} ranges written to {out}")
