#!/usr/bin/env python3
"""Replaces the raw control names of the Step windows by their named constants.

Each Step window module declares its controls once, in its header, as one aggregate of
std::string_view members with one inline constexpr instance:

    struct WeaponShopControls {
        std::string_view buyButton = "PushButton523";
        ...
    };
    inline constexpr WeaponShopControls weaponShopControls{};

This script reads those structs (the mapping raw name -> instance.member and its header) and, in
every C++ file under src/, tests/unit and tests/qt, replaces a string literal that is exactly a
raw name ("PushButton523") by the constant (weaponShopControls.buyButton; qelm:: in front outside
the program's namespace), adding the header's #include where the file lacks it. Comments, the structs themselves and character literals are
left alone. It is idempotent: a second run changes nothing.

Left alone, and listed at the end as not handled:
  - files of the layers below the window modules (src/toolkit, src/rules, src/character,
    src/app), which may not include a module header;
  - rules data files in src/steps that the class tabs' header itself includes (class_data.h);
  - src/shell/catalogue.cpp, whose registration order list keeps the raw names;
  - a literal glued to a neighbouring literal ("List" "554"), where a constant cannot stand.

Run from anywhere:  python3 tools/refactor/name_steps_controls.py [--dry-run]
"""

from __future__ import annotations

import argparse
import re
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# The headers of the Step window modules that declare controls (paths below src/).
HEADERS = [
    "steps/tapestry_window.h",
    "steps/ability_scores.h",
    "steps/class_handlers.h",
    "steps/skill_window.h",
    "steps/feat_window.h",
    "steps/weapon_shop.h",
    "steps/starting_money.h",
    "steps/purchase_menu.h",
    "steps/armor_shop.h",
    "steps/equipment_shop.h",
    "steps/spell_choice.h",
    "steps/bonus_language.h",
    "steps/skill_language.h",
]

SEARCHED = ["src", "tests/unit", "tests/qt"]

# Folders (below src/) of the layers under the window modules, which may not include a module header.
LOWER_LAYERS = ["toolkit", "rules", "character", "app"]
SKIPPED_FILES = {
    "shell/catalogue.cpp": "the registration order list keeps the raw names",
    "steps/class_data.h": "rules data included by the class tabs' header itself",
}

STRUCT_RE = re.compile(r"struct\s+(\w+Controls)\s*\{(.*?)\n\};", re.S)
MEMBER_RE = re.compile(r"std::string_view\s+(\w+)\s*=\s*\"([^\"]+)\"\s*;")


def read_mapping():
    """raw name -> (constant, header) and the struct bodies' spans per header."""
    mapping: dict[str, tuple[str, str]] = {}
    spans: dict[str, list[tuple[int, int]]] = {}
    for header in HEADERS:
        path = ROOT / "src" / header
        if not path.exists():
            sys.exit(f"missing header {header}")
        text = path.read_text()
        found = False
        for m in STRUCT_RE.finditer(text):
            struct = m.group(1)
            inst = re.search(rf"inline\s+constexpr\s+{struct}\s+(\w+)\s*\{{\s*\}}\s*;", text)
            if not inst:
                sys.exit(f"{header}: {struct} has no inline constexpr instance")
            spans.setdefault(header, []).append(m.span())
            for member, raw in MEMBER_RE.findall(m.group(2)):
                if raw in mapping:
                    sys.exit(f"{raw} is named twice: {mapping[raw][0]} and {inst.group(1)}.{member}")
                mapping[raw] = (f"{inst.group(1)}.{member}", header)
            found = True
        if not found:
            sys.exit(f"{header}: no controls struct")
    return mapping, spans


def literals(text: str):
    """Yields (start, end, body, glued) for every ordinary string literal outside comments;
    glued is true when another literal sits right before or after it."""
    i, n = 0, len(text)
    found = []
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            prefix = re.search(r"(\w*)$", text[max(0, i - 8):i]).group(1)
            if prefix.endswith("R"):  # raw string: R"delim( ... )delim"
                open_paren = text.find("(", i)
                delim = text[i + 1:open_paren]
                j = text.find(")" + delim + '"', open_paren)
                i = n if j < 0 else j + len(delim) + 2
                continue
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            if not prefix:
                found.append([i, j + 1, text[i + 1:j], False])
            i = j + 1
        else:
            i += 1
    for k, lit in enumerate(found):
        before = found[k - 1] if k > 0 else None
        after = found[k + 1] if k + 1 < len(found) else None
        if before and not text[before[1]:lit[0]].strip():
            lit[3] = True
        if after and not text[lit[1]:after[0]].strip():
            lit[3] = True
    return [tuple(lit) for lit in found]


def add_includes(text: str, headers: set[str]) -> str:
    for header in sorted(headers):
        line = f'#include "{header}"\n'
        if line in text:
            continue
        quoted = list(re.finditer(r'^#include "[^"]+"\n', text, re.M))
        # The first line of a .cpp's own header stays first: sort among the rest.
        body = [m for m in quoted if m.start() != 0 and not _own_header(text, m)]
        if body:
            place = next((m.start() for m in body if m.group(0) > line), body[-1].end())
        else:
            angle = list(re.finditer(r"^#include <[^>]+>\n", text, re.M))
            anchor = angle[-1].end() if angle else (quoted[-1].end() if quoted else _after_pragma(text))
            text = text[:anchor] + "\n" + line + text[anchor:]
            continue
        text = text[:place] + line + text[place:]
    return text


def _own_header(text: str, m: re.Match) -> bool:
    # A .cpp's own header is the first include, followed by a blank line.
    first = re.search(r"^#include [\"<]", text, re.M)
    return first is not None and first.start() == m.start() and text[m.end():m.end() + 1] == "\n"


def _after_pragma(text: str) -> int:
    m = re.search(r"^#pragma once\n", text, re.M)
    return m.end() if m else 0


def included(text: str) -> set[str]:
    return set(re.findall(r'^#include "([^"]+)"', text, re.M))


def qelm_regions(text: str) -> list[tuple[int, int]]:
    """The spans of the file's `namespace qelm` blocks, each up to its closing comment."""
    regions = []
    for m in re.finditer(r"^namespace qelm(::\w+)*\s*\{", text, re.M):
        end = re.compile(r"^\}\s*// namespace qelm" + re.escape(m.group(1) or "") + r"\b", re.M).search(text, m.end())
        regions.append((m.start(), end.start() if end else len(text)))
    return regions


def skipped_reason(rel: str) -> str | None:
    if rel.startswith("src/"):
        inner = rel[len("src/"):]
        if inner.split("/")[0] in LOWER_LAYERS:
            return "a layer below the window modules"
        return SKIPPED_FILES.get(inner)
    return None


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dry-run", action="store_true", help="report, write nothing")
    args = parser.parse_args()

    mapping, spans = read_mapping()
    instances = {constant.split(".")[0]: header for constant, header in mapping.values()}
    replaced: Counter[str] = Counter()
    touched: set[str] = set()
    unhandled: list[str] = []
    for folder in SEARCHED:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            rel = path.relative_to(ROOT).as_posix()
            text = path.read_text()
            own = spans.get(rel[len("src/"):], []) if rel.startswith("src/") else []
            hits = [lit for lit in literals(text) if lit[2] in mapping
                    and not any(a <= lit[0] < b for a, b in own)]
            # A file that uses a constant already (after a merge took another side's #include
            # lines, say) gets its header too.
            used = {h for inst, h in instances.items() if rel != f"src/{h}" and re.search(rf"\b{inst}\.", text)}
            if not hits and not used - included(text):
                continue
            reason = skipped_reason(rel)
            if reason:
                for start, _, raw, _ in hits:
                    line = text.count("\n", 0, start) + 1
                    unhandled.append(f"{rel}:{line}: \"{raw}\" left raw ({reason})")
                continue
            needed: set[str] = set(used)
            regions = qelm_regions(text)
            for start, end, raw, glued in reversed(hits):
                if glued:
                    line = text.count("\n", 0, start) + 1
                    unhandled.append(f"{rel}:{line}: \"{raw}\" left raw (glued to another literal)")
                    continue
                constant, header = mapping[raw]
                if not any(a <= start < b for a, b in regions):
                    constant = "qelm::" + constant  # outside the program's namespace
                text = text[:start] + constant + text[end:]
                replaced[rel] += 1
                if rel != f"src/{header}":
                    needed.add(header)
            if needed - included(text):
                text = add_includes(text, needed)
                touched.add(rel)
            if not args.dry_run:
                path.write_text(text)

    for rel, count in sorted(replaced.items()):
        print(f"{count:5d}  {rel}")
    print(f"{sum(replaced.values())} literals replaced in {len(replaced)} files")
    for rel in sorted(touched - set(replaced)):
        print(f"#include added to {rel}")
    if unhandled:
        print(f"\nnot handled ({len(unhandled)}):")
        for line in unhandled:
            print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
