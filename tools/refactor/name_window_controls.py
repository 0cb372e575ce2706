#!/usr/bin/env python3
"""Replace the raw names of the controls of the level-up, generator, settings, sheet and shell
windows by their named constants, and rename those windows' handler functions.

The mapping is read from the control structs of the window modules' headers (HEADERS below):

    struct MainWindowControls {
        std::string_view stepOneButton = "PushButton18";
    };
    inline constexpr MainWindowControls mainWindowControls{};

Every string literal in src/, tests/unit and tests/qt whose text is exactly such a raw name
becomes `mainWindowControls.stepOneButton` (the header is included where it is missing).
Left alone: the structs themselves, the registration order of src/shell/catalogue.cpp (the
registration names stay those of the window model) and the scenario scripts.

Handler functions are renamed by HANDLER_RENAMES, outside string literals only, so that
registration names such as "PushButton18_onClick" keep their text.

Run from the repository's root, as often as wanted: a second run changes nothing.
    python3 tools/refactor/name_window_controls.py [--dry-run]
It prints every file it changed and every literal that holds one of the raw names without
being exactly one (a name built from pieces, a registration name): those need a look by hand.
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

# The headers that declare the control structs, relative to src/.
HEADERS = [
    "shell/main_window.h",
    "shell/help_window.h",
    "shell/about_window.h",
    "settings/password_change.h",
    "settings/password_entry.h",
    "settings/dm_preferences.h",
    "sheet/preview_window.h",
    "sheet/preview_page2.h",
    "random/generator_window.h",
    "levelup/levelup.h",
    "levelup/worksheet_controls.h",
]

# Where the raw names are replaced.
SEARCH_DIRS = ["src", "tests/unit", "tests/qt"]
SOURCE_SUFFIXES = {".cpp", ".h"}
# The registration order keeps the window model's raw names.
SKIPPED_FILES = {"src/shell/catalogue.cpp"}
# The layers of src/, from the bottom (as tools/check_layers.sh has them): a name is replaced
# only where its header may be included, never from a layer below the header's.
LAYER_RANK = {"toolkit": 0, "rules": 1, "character": 2, "app": 3, "settings": 4, "steps": 4, "sheet": 4,
              "random": 4, "levelup": 4, "shell": 5, "qt": 6}

# Old handler function name -> what it does.
HANDLER_RENAMES = {
    # main window
    "MenuItem_102_onClick": "startNewCharacter",
    "MenuItem_106_onClick": "confirmExitFromMenu",
    "Level2MenuItem_118_onClick": "askPasswordForPreferences",
    "DMMenuItem_117_onClick": "openPasswordChange",
    "MenuItem_114_onClick": "openHelp",
    "MenuItem_115_onClick": "openAbout",
    "PushButton18_onClick": "beginStepOne",
    "PushButton18_onKeyPress": "stepOneKeyPressed",
    "PushButton27_onClick": "beginStepTwo",
    "PushButton24_onClick": "beginStepThree",
    "PushButton26_onClick": "beginStepFour",
    "PushButton38_onClick": "beginStepFive",
    "PushButton28_onClick": "openRandomGenerator",
    "PushButton25_onClick": "confirmExitFromButton",
    "PushButton25_onKeyPress": "exitButtonKeyPressed",
    # Help and About
    "List512_onChange": "showHelpTopic",
    "PushButton76_onClick": "closeHelp",
    "PushButton1034_onClick": "closeAbout",
    # DM password windows and DM Preferences
    "EditText381_onChange": "oldPasswordTyped",
    "PushButton384_onClick": "validateOldPassword",
    "EditText380_onChange": "newPasswordTyped",
    "PushButton385_onClick": "keepNewPassword",
    "EditText394_onChange": "passwordTyped",
    "PushButton395_onClick": "checkPasswordAndOpenPreferences",
    "PushButton396_onClick": "cancelPasswordEntry",
    "EditText923_onChange": "storeExtraGold",
    "List921_onClick": "storeAbilityMethods",
    "EditText932_onChange": "storeRerolls",
    "EditText945_onChange": "storeRanksPerSkill",
    "EditText929_onClick": "storeOptionalRaceModifier",
    "EditText942_onClick": "storePointPool",
    "EditText958_onClick": "storeMaxAbilityScore",
    "PushButton925_onClick": "savePreferences",
    "PushButton926_onClick": "closePreferences",
    # Character Preview and its page 2
    "MenuItem_1713_onClick": "levelUpItemDoesNothing",
    "MenuItem_1705_onClick": "formatCharacterSheet",
    "MenuItem_1706_onClick": "printCharacterSheet",
    "MenuItem_1715_onClick": "printCharacterWithFonts",
    "MenuItem_1704_onClick": "closePreview",
    "EditText1211_onChange": "renameCharacter",
    "PushButton1212_onClick": "openPageTwo",
    "EditText1242_onChange": "recordHeight",
    "EditText1243_onChange": "recordWeight",
    "EditText1244_onChange": "recordHairColour",
    "EditText1245_onChange": "recordEyeColour",
    "Radio1248_onClick": "chooseMale",
    "Radio1249_onClick": "chooseFemale",
    "PushButton1266_onClick": "generateRandomCharacteristic",
    "MleText1254_onChange": "recordUnusualCharacteristic",
    "MleText1260_onChange": "recordDescription",
    "PushButton1255_onClick": "closePageTwo",
    # Random Character Generator
    "List889_onChange": "chooseGeneratorLogic",
    "List891_onChange": "chooseGeneratorClass",
    "PushButton887_onClick": "generateCharacter",
    "List1022_onChange": "chooseGeneratorPause",
    "PushButton888_onClick": "previewGeneratedCharacter",
    "PushButton886_onClick": "closeGenerator",
    # Level Up, Ability Increase and the kickers
    "PushButton1087_onClick": "startLevelUp",
    "PushButton1081_onClick": "cancelLevelUp",
    "PushButton1181_onClick": "increaseChosenAbility",
    "List1089_onChange": "chooseClassToAdd",
    "List1093_onChange": "chooseClassToAdvance",
    "PushButton1090_onClick": "addChosenClass",
    "PushButton1094_onClick": "advanceChosenClass",
    # Advancement Worksheet
    "TabItem1098_onClick": "showBasicsTab",
    "TabItem1099_onClick": "showSkillsTab",
    "TabItem1100_onClick": "showFeatsTab",
    "TabItem1101_onClick": "showSpellsTab",
    "List1467_onChange": "chooseWorksheetFeat",
    "List1486_onClick": "chooseFeatWeapon",
    "List1487_onClick": "chooseFeatSkill",
    "PushButton1479_onClick": "takeChosenFeat",
    "List1520_onChange": "showSpellLevel",
    "List1521_onChange": "chooseWorksheetSpell",
    "List1524_onClick": "chooseKnownSpell",
    "PushButton1112_onClick": "rollHitPoints",
    "PushButton1286_onClick": "finishLevelingUp",
    "PushButton1383_onClick": "openLanguageSelector",
}

STRUCT_RE = re.compile(r"struct\s+(\w+Controls)\s*\{(.*?)\n\};", re.S)
MEMBER_RE = re.compile(r"std::string_view\s+(\w+)\s*=\s*\"([^\"]+)\"\s*;")
INSTANCE_RE = re.compile(r"inline\s+constexpr\s+(\w+Controls)\s+(\w+)\s*\{\s*\}\s*;")

# A C++ token that may hold quotes: comments, string and character literals (with an
# optional literal suffix); anything else passes through untouched.
TOKEN_RE = re.compile(
    r"""(?P<comment>//[^\n]*|/\*.*?\*/)"""
    r"""|(?P<raw>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")"""
    r"""|(?P<string>"(?:[^"\\\n]|\\.)*")(?P<suffix>sv|s)?(?![\w])"""
    r"""|(?P<char>'(?:[^'\\\n]|\\.)*')""",
    re.S,
)
IDENT_RE = re.compile(r"\b[A-Za-z_]\w*\b")
INCLUDE_RE = re.compile(r'^#include "([^"]+)"[^\n]*$', re.M)


def read_mapping():
    """raw name -> (instance, member, header) from the headers' structs."""
    mapping = {}
    struct_spans = {}
    for header in HEADERS:
        path = ROOT / "src" / header
        text = path.read_text()
        instances = {struct: name for struct, name in INSTANCE_RE.findall(text)}
        spans = []
        for m in STRUCT_RE.finditer(text):
            struct = m.group(1)
            if struct not in instances:
                sys.exit(f"{header}: struct {struct} has no inline constexpr instance")
            spans.append((m.start(), m.end()))
            for member, raw in MEMBER_RE.findall(m.group(2)):
                if raw in mapping:
                    sys.exit(f"{header}: {raw} is named twice ({mapping[raw][0]}.{mapping[raw][1]}, "
                             f"{instances[struct]}.{member})")
                mapping[raw] = (instances[struct], member, header)
        struct_spans[f"src/{header}"] = spans
    return mapping, struct_spans


def in_namespace_qelm(text):
    return re.search(r"\bnamespace\s+qelm\b", text) is not None or "using namespace qelm" in text


def skipped_spans(rel, text, struct_spans):
    spans = list(struct_spans.get(rel, []))
    if rel in SKIPPED_FILES:
        spans.append((0, len(text)))
    return spans


def may_include(rel, header):
    """Whether the file may include the header without reaching into a layer above its own."""
    parts = rel.split("/")
    if parts[0] != "src" or len(parts) < 3:
        return True
    return LAYER_RANK.get(header.split("/")[0], 0) <= LAYER_RANK.get(parts[1], 99)


def rewrite(rel, text, mapping, struct_spans, report):
    spans = skipped_spans(rel, text, struct_spans)
    qualify = "" if in_namespace_qelm(text) else "qelm::"
    raw_names = re.compile(r"(?<![A-Za-z0-9_])(" + "|".join(sorted(map(re.escape, mapping), key=len, reverse=True))
                           + r")(?!\d)(?!_on[A-Z])")
    handler_names = re.compile(r"\b(" + "|".join(map(re.escape, HANDLER_RENAMES)) + r")\b") if HANDLER_RENAMES else None
    used_headers = set()
    out = []
    pos = 0

    def plain(chunk):
        if handler_names is None:
            return chunk
        return handler_names.sub(lambda m: HANDLER_RENAMES[m.group(1)], chunk)

    for m in TOKEN_RE.finditer(text):
        out.append(plain(text[pos:m.start()]))
        pos = m.end()
        token = m.group(0)
        if m.group("comment") is not None:
            out.append(plain(token))
            continue
        if m.group("string") is None:
            out.append(token)
            continue
        body = m.group("string")[1:-1]
        skipped = any(a <= m.start() < b for a, b in spans)
        if body in mapping and not skipped and not may_include(rel, mapping[body][2]):
            line = text.count("\n", 0, m.start()) + 1
            report.append(f"{rel}:{line}: left as it is, {mapping[body][2]} is in a layer above: {m.group('string')}")
        elif body in mapping and not skipped:
            instance, member, header = mapping[body]
            expr = f"{qualify}{instance}.{member}"
            if m.group("suffix") == "s":
                expr = f"std::string({expr})"
            out.append(expr)
            if f"src/{header}" != rel:
                used_headers.add(header)
            continue
        if not skipped and raw_names.search(body) and body not in mapping:
            line = text.count("\n", 0, m.start()) + 1
            report.append(f"{rel}:{line}: left as it is: {m.group('string')}")
        out.append(token)
    out.append(plain(text[pos:]))
    new = "".join(out)
    for header in sorted(used_headers):
        new = add_include(new, header)
    return new


def add_include(text, header):
    """Adds #include "header" to the last block of quoted includes, in sorted place."""
    includes = list(INCLUDE_RE.finditer(text))
    if any(m.group(1) == header for m in includes):
        return text
    line = f'#include "{header}"\n'
    if not includes:
        first = re.search(r"^#include[^\n]*\n", text, re.M) or re.search(r"^#pragma once\n", text, re.M)
        at = first.end() if first else 0
        return text[:at] + line + text[at:]
    # The last run of quoted includes on consecutive lines.
    block = [includes[-1]]
    for m in reversed(includes[:-1]):
        if text[m.end():block[0].start()] == "\n":
            block.insert(0, m)
        else:
            break
    for m in block:
        if m.group(1) > header:
            return text[:m.start()] + line + text[m.start():]
    at = block[-1].end() + 1
    return text[:at] + line + text[at:]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dry-run", action="store_true", help="print what would change, write nothing")
    args = parser.parse_args()

    mapping, struct_spans = read_mapping()
    report = []
    changed = total_names = total_handlers = 0
    for folder in SEARCH_DIRS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            rel = path.relative_to(ROOT).as_posix()
            text = path.read_text()
            new = rewrite(rel, text, mapping, struct_spans, report)
            if new != text:
                changed += 1
                names = sum(text.count(f'"{raw}"') - new.count(f'"{raw}"') for raw in mapping)
                handlers = sum(len(re.findall(rf"\b{old}\b", text)) - len(re.findall(rf"\b{old}\b", new))
                               for old in HANDLER_RENAMES)
                print(f"{rel}: {names} names replaced, {handlers} handler names renamed")
                total_names += names
                total_handlers += handlers
                if not args.dry_run:
                    path.write_text(new)
    print(f"{len(mapping)} named controls; {changed} files changed: {total_names} names replaced, "
          f"{total_handlers} handler names renamed")
    for line in report:
        print(line)


if __name__ == "__main__":
    main()
