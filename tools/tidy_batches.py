#!/usr/bin/env python3
"""Writes the batches clang-tidy checks a folder's sources in, and their compile_commands.json.

A source checked alone makes clang-tidy read, and run every check over, all the headers it
includes (the standard library's most of all) again for each source: nine tenths of its time.
The sources of one target are checked a few at a time instead, each batch one file that
includes them (a "UnifiedSource" file: clang's analyzer then also follows the paths of the
sources it includes, as it does those of a source checked alone). The sources compile together
in any batch of their target (tools/check_batches.py), and what clang-tidy reports of a source
is the same whether it is checked alone or in a batch. A batch of one source is the source
itself.

    tools/tidy_batches.py -p BUILD -o FOLDER [-j JOBS] SOURCES_FOLDER

reads BUILD's compile_commands.json, takes the sources under SOURCES_FOLDER, and writes the
batches and their compile_commands.json into FOLDER: about two batches for each of JOBS.
"""
import argparse
import json
import math
import os
import shlex
import sys

# The clone stays as git gave it: no compiled copy of check_batches beside it.
sys.dont_write_bytecode = True
from check_batches import Source, batch_flags


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-p", dest="build", required=True)
    parser.add_argument("-o", dest="out", required=True)
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count())
    parser.add_argument("folder")
    arguments = parser.parse_args()
    folder = os.path.realpath(arguments.folder) + os.sep
    with open(os.path.join(arguments.build, "compile_commands.json"), encoding="utf-8") as database:
        entries = [(Source(entry), entry) for entry in json.load(database)]
    entries = [(source, entry) for source, entry in entries if source.file.startswith(folder)]
    targets = {}
    for source, entry in entries:
        targets.setdefault(source.target, []).append((source, entry))
    size = max(1, math.ceil(len(entries) / (2 * max(1, arguments.jobs))))
    batches = []
    for target, members in targets.items():
        for first in range(0, len(members), size):
            chunk = members[first:first + size]
            if len(chunk) == 1:
                batches.append(chunk[0][1])
                continue
            file = os.path.join(arguments.out, f"UnifiedSource-{os.path.basename(target)}-{first // size + 1}.cpp")
            with open(file, "w", encoding="utf-8") as out:
                for source, _ in chunk:
                    out.write(f'#include "{source.file}"  // NOLINT(bugprone-suspicious-include)\n')
            lead = chunk[0][0]
            flags = batch_flags([source for source, _ in chunk])
            batches.append({"directory": lead.directory, "file": file,
                            "command": shlex.join([lead.compiler, *flags, "-c", file])})
    with open(os.path.join(arguments.out, "compile_commands.json"), "w", encoding="utf-8") as database:
        json.dump(batches, database, indent=1)
    print(f"{len(entries)} sources in {len(batches)} batches")


if __name__ == "__main__":
    main()
