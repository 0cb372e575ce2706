#!/usr/bin/env python3
"""Rewrites accesses to the fields of the character state for its sub-records.

The character state keeps its fields in sub-records (`ch.identity.characterName`,
`ch.work.selectedRow`). This script reads which sub-record holds each field from
src/character/state.h itself (each sub-record's `fields()` table and the members of
`CharacterState`) and rewrites the C++ sources under src/, tests/ and tools/:

    ch.characterName            -> ch.identity.characterName   (also app.ch., run.ch., x->ch.,
                                   and any variable declared as a CharacterState in the file,
                                   or bound to one with `auto& v = app.ch;`)
    p->characterName            -> p->identity.characterName   (such a variable as a pointer)
    KEEP(characterName)         -> KEEP(identity.characterName)
    CharacterState{}.alignment  -> CharacterState{}.identity.alignment
    &CharacterState::initiative -> stateField<&CharacterState::combat, &CombatValues::initiative>
    int CharacterState::*total  -> StateField<int> total
    ch.*entry.total             -> ch->*entry.total            (`total` declared as a StateField or a
                                                                member pointer of the state)
    CharacterState::languagesKnown (as in decltype) -> LanguageRecord::languagesKnown

Running it again changes nothing: no field shares its name with a sub-record. It prints
every file it changed, and every line it could not handle with certainty, for a look by hand
(the compiler finds the rest: a field reached through an expression the script does not know
as the state fails to compile).

Usage: python3 tools/refactor/group_state_fields.py [--dry-run] [ROOT]
"""

import pathlib
import re
import sys

STATE_HEADER = "src/character/state.h"
SKIPPED = {STATE_HEADER, "src/rules/field_path.h", "tools/refactor/group_state_fields.py"}
SOURCE_DIRS = ("src", "tests", "tools")
SOURCE_SUFFIXES = {".cpp", ".h", ".hpp", ".cc"}


def struct_body(text, name):
    """The text between the braces of `struct name {...};`."""
    start = re.search(r"\bstruct\s+%s\s*(?::[^{]*)?\{" % re.escape(name), text)
    if not start:
        raise SystemExit("state header: no struct %s" % name)
    depth, i = 1, start.end()
    while depth:
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        i += 1
    return text[start.end():i - 1]


def read_layout(root):
    """field name -> (sub-record member, sub-record type), read from the state header."""
    text = (root / STATE_HEADER).read_text()
    root_body = struct_body(text, "CharacterState")
    records = re.findall(r"&CharacterState::(\w+)", root_body)
    types = dict((member, type_) for type_, member in re.findall(r"^\s*(\w+)\s+(\w+);", root_body, re.M))
    layout = {}
    for member in records:
        type_ = types[member]
        for name, field_type, field in re.findall(r'field\("(\w+)",\s*&(\w+)::(\w+)\)', struct_body(text, type_)):
            if field_type != type_:
                raise SystemExit("state header: %s lists a field of %s" % (type_, field_type))
            if field in layout:
                raise SystemExit("state header: field %s in %s and %s" % (field, layout[field][1], type_))
            layout[field] = (member, type_)
    if not layout:
        raise SystemExit("state header: no sub-records found")
    clash = set(layout) & (set(records) | {"ch"})
    if clash:
        raise SystemExit("state header: fields named like a sub-record: %s" % sorted(clash))
    return layout, set(records)


def state_names(text):
    """Variables of this file that hold (or point to) the character state."""
    names = set(re.findall(r"\bCharacterState\s*(?:const\s*)?[&*]?\s*(?:const\s*)?(\w+)\s*[;,)=({]", text))
    names |= set(re.findall(r"\bCharacterState\s*(?:const\s*)?[&*]\s*(?:const\s*)?(\w+)", text))
    # auto& v = app.ch;  const auto& v = ch;  auto* p = &app.ch;
    state_expr = r"(?:[\w\]\)]+(?:\.|->))*ch"
    names |= set(re.findall(r"\bauto\s*[&*]?\s*(\w+)\s*=\s*&?%s\s*;" % state_expr, text))
    changed = True
    while changed:  # aliases of aliases
        before = len(names)
        for name in list(names):
            names |= set(re.findall(r"\bauto\s*[&*]?\s*(\w+)\s*=\s*&?\b%s\s*;" % re.escape(name), text))
        changed = len(names) != before
    names.discard("ch")
    keywords = {"const", "operator", "return", "struct", "class", "auto", "CharacterState"}
    return {n for n in names if n not in keywords and not n[0].isupper()}


def state_accessors(texts):
    """Functions of any file that return the character state: `CharacterState& ch() {...}`."""
    found = set()
    for text in texts:
        found |= set(re.findall(r"\bCharacterState\s*&\s*(\w+)\s*\(\s*\)", text))
    return found


def state_field_names(texts):
    """Names declared (or to be declared) as a StateField in any file: `int CharacterState::*counter`."""
    found = set()
    for text in texts:
        found |= set(re.findall(r"\bStateField<[^;{}()]*?>\s+(\w+)", text))
        found |= set(re.findall(r"\bCharacterState::\*\s*(\w+)", text))
    return found


def rewrite(text, layout, records, accessors=(), state_fields=()):
    fields = "|".join(sorted(layout, key=len, reverse=True))
    names = state_names(text)
    # `ch` anywhere (bare or as a member: app.ch, run.ch, f.app.ch, p->ch), a call of a function
    # that returns the state, and this file's own state variables when not themselves a member
    # of something else.
    local = "|".join(sorted(names, key=len, reverse=True))
    subject = r"(?:(?<![\w])ch"
    if accessors:
        subject += r"|(?<![\w])(?:%s)\(\)" % "|".join(sorted(accessors, key=len, reverse=True))
    if local:
        subject += r"|(?<![\w.>])(?:%s)" % local
    subject += ")"

    def sub_of(match_field):
        return layout[match_field][0]

    # &CharacterState::field -> stateField<&CharacterState::sub, &Type::field>
    text = re.sub(r"&\s*CharacterState::(%s)\b" % fields,
                  lambda m: "stateField<&CharacterState::%s, &%s::%s>" % (layout[m.group(1)][0], layout[m.group(1)][1],
                                                                           m.group(1)), text)
    # T CharacterState::*name -> StateField<T> name
    text = re.sub(r"(?<![\w:<>])((?:[\w:]+)(?:<[^;{}()]*?>)?)\s+CharacterState::\*\s*(\w+)",
                  lambda m: "StateField<%s> %s" % (m.group(1), m.group(2)), text)
    # CharacterState::field (a member named as in decltype) -> Type::field
    text = re.sub(r"(?<![&\w])CharacterState::(%s)\b" % fields, lambda m: "%s::%s" % (layout[m.group(1)][1],
                                                                                         m.group(1)), text)
    # CharacterState{}.field, CharacterState().field
    text = re.sub(r"\bCharacterState(\{\}|\(\))\.(%s)\b" % fields,
                  lambda m: "CharacterState%s.%s.%s" % (m.group(1), sub_of(m.group(2)), m.group(2)), text)
    # state.field, state->field
    text = re.sub(r"(%s)\s*(\.|->)\s*(%s)\b" % (subject, fields),
                  lambda m: "%s%s%s.%s" % (m.group(1), m.group(2), sub_of(m.group(3)), m.group(3)), text)
    # KEEP(field ...) in the New Character reset
    text = re.sub(r"\bKEEP\((%s)\b" % fields, lambda m: "KEEP(%s.%s" % (sub_of(m.group(1)), m.group(1)), text)
    # state.*entry.member -> state->*entry.member where the member is a StateField (a member
    # pointer of the state to a whole sub-record stays as it is)
    if state_fields:
        operand = r"(\s*\(?\s*(?:\w+\s*(?:\.|->)\s*)*)(%s)\b(?!\s*(?:\.|->|\[|\())" % "|".join(
            sorted(state_fields, key=len, reverse=True))
        text = re.sub(r"(%s)\.\*%s" % (subject, operand), r"\1->*\2\3", text)
    return text


def doubtful_lines(text, layout, records):
    """Lines the script leaves alone but may concern the state: a field read from the result
    of a call, a member pointer of the state left, a const StateField, `ch.*` left as it is."""
    fields = "|".join(sorted(layout, key=len, reverse=True))
    out = []
    for number, line in enumerate(text.splitlines(), 1):
        code = re.sub(r'"(?:[^"\\]|\\.)*"', '""', line.split("//")[0])
        if (re.search(r"\)\s*(?:\.|->)\s*(?:%s)\b(?!\s*\()" % fields, code)
                or re.search(r"CharacterState::\*|\bconst\s+StateField|\bCharacterState::(?:%s)\b" % fields, code)
                or re.search(r"(?<![\]\w])ch\s*\.\*", code)):
            out.append((number, line.strip()))
    return out


def main(argv):
    dry_run = "--dry-run" in argv
    args = [a for a in argv if not a.startswith("--")]
    root = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parents[2])
    layout, records = read_layout(root)
    sources = []
    for folder in SOURCE_DIRS:
        for path in sorted((root / folder).rglob("*")):
            rel = path.relative_to(root).as_posix()
            if path.suffix in SOURCE_SUFFIXES and rel not in SKIPPED and path.is_file():
                sources.append((rel, path, path.read_text()))
    accessors = state_accessors(text for _, _, text in sources)
    state_fields = state_field_names(text for _, _, text in sources)
    changed, doubts = [], []
    for rel, path, old in sources:
        new = rewrite(old, layout, records, accessors, state_fields)
        if new != old:
            changed.append(rel)
            if not dry_run:
                path.write_text(new)
        doubts += [(rel, n, line) for n, line in doubtful_lines(new, layout, records)]
    print("%d fields in %d sub-records; %s %d files" % (len(layout), len(records),
                                                        "would change" if dry_run else "changed", len(changed)))
    for rel in changed:
        print("  changed:", rel)
    if doubts:
        print("Left as they are, for a look by hand (a field after a call, a member pointer of the state):")
        for rel, n, line in doubts:
            print("  %s:%d: %s" % (rel, n, line))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
