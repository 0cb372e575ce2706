#!/usr/bin/env python3
"""Checks that every source builds both file by file and in any batch of its target.

The layers, the test programs and the tools compile in batches of sources (the unity build);
-DQELM_UNITY=OFF, clang-tidy's tree and the fuzz build compile them one by one. Two faults pass
one of the two ways and break the other, and whether they show depends on where a source falls
among today's batches:

- a source that uses what it does not include compiles only after a batch-mate that includes
  it: each source that shares its target with others is parsed alone here (a target of one
  source is compiled alone by every build; clang-tidy too checks the sources of src/ in
  batches, tools/tidy.sh);
- two sources of one target that define the same private name (in their anonymous
  namespaces, or `static`) compile only apart: every target of several sources is parsed as
  one file that includes all its sources, so any two that would clash in some batch clash here,
  and a new source added at any place in any target cannot break a batch.

Both are parses with clang (-fsyntax-only), with each source's own flags from the
compile_commands.json of build-tidy, the tree tools/tidy.sh configures (no unity build, no
precompiled headers, nothing built). Prints each fault, naming the sources, and exits 1 when
there is one.

    tools/check_batches.py [-p BUILD] [-j JOBS]

-p BUILD reads the compile_commands.json in BUILD as it stands instead of configuring
build-tidy (the check's own test points it at a fixture that way).
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
COMPILER = "clang++-14"
# The folders whose sources are parsed alone here.
ALONE_FOLDERS = ("src", "tests", "tools")


def configure():
    subprocess.run(["cmake", "-S", ROOT, "-B", os.path.join(ROOT, "build-tidy"), "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON",
                    "-DQELM_UNITY=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
                   check=True, stdout=subprocess.DEVNULL)
    return os.path.join(ROOT, "build-tidy")


class Source:
    """One entry of the database: the file, its target and its flags for a parse."""

    def __init__(self, entry):
        self.file = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        self.directory = entry["directory"]
        words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        self.compiler = words[0]
        flags, output, skip = [], "", False
        for index, word in enumerate(words[1:], start=1):
            if skip:
                skip = False
            elif word == "-o":
                output, skip = words[index + 1], True
            elif word == "-c" or os.path.realpath(os.path.join(self.directory, word)) == self.file:
                pass
            else:
                flags.append(word)
        self.flags = flags
        # An object's path names its target: [FOLDER/]CMakeFiles/TARGET.dir/...
        target = re.match(r"(.*CMakeFiles/[^/]+)\.dir/", output)
        self.target = os.path.join(self.directory, target.group(1)) if target else self.file

    def shown(self):
        return os.path.relpath(self.file, ROOT)


def target_name(target):
    return os.path.basename(target)


# malloc is asked to back the parses' memory with transparent huge pages, where the system gives
# them on request (Debian's default). A parse of a source that includes Qt's widgets takes hundreds
# of megabytes afresh, a page fault each 4 KiB otherwise, and on a virtual machine those faults,
# many cores at once, cost about a quarter of the parses' processor time (this check on 8 cores:
# 650-720 s of it without, 500 s with). tools/tidy.sh asks the same for clang-tidy.
PARSE_ENVIRONMENT = {**os.environ, "GLIBC_TUNABLES": ":".join(
    filter(None, [os.environ.get("GLIBC_TUNABLES"), "glibc.malloc.hugetlb=1"]))}


def parse(flags, file, directory):
    """Parses FILE; returns clang's diagnostics when it fails, None when it passes."""
    result = subprocess.run([COMPILER, *flags, "-fsyntax-only", "-fno-color-diagnostics",
                             "-ferror-limit=0", file], cwd=directory, capture_output=True, text=True,
                            env=PARSE_ENVIRONMENT)
    return result.stderr if result.returncode != 0 else None


def diagnostics(text):
    """The errors and their notes, with the paths from the clone's folder."""
    lines = [line.replace(ROOT + "/", "") for line in text.splitlines()
             if re.search(r": (error|note): ", line)]
    return "\n".join("    " + line for line in lines)


def alone(source):
    failure = parse(source.flags, source.file, source.directory)
    if failure is None:
        return None
    return (f"{source.shown()}: does not compile alone (it uses what a batch-mate includes):\n"
            + diagnostics(failure))


def batch_flags(sources):
    """The flags of sources compiled as one file: those of the first, and the definitions of
    all (a definition set on one source only joins the others)."""
    flags = list(sources[0].flags)
    for source in sources[1:]:
        flags += [flag for flag in source.flags if flag.startswith("-D") and flag not in flags]
    return flags


def batch(target, sources, folder):
    """All of a target's sources as one file, with their batch_flags."""
    flags = batch_flags(sources)
    file = os.path.join(folder, target_name(target) + ".cpp")
    with open(file, "w", encoding="utf-8") as out:
        for source in sources:
            out.write(f'#include "{source.file}"\n')
    failure = parse(flags, file, sources[0].directory)
    if failure is None:
        return None
    return (f"{target_name(target)}: its sources clash when batched together "
            f"({len(sources)} sources as one file):\n"
            + diagnostics(failure))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-p", dest="build", help="the tree whose compile_commands.json is read")
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()
    if shutil.which(COMPILER) is None:
        print(f"check_batches: {COMPILER} is needed (Debian: clang)", file=sys.stderr)
        return 2
    build = arguments.build or configure()
    start = time.monotonic()
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        sources = [Source(entry) for entry in json.load(database)]
    targets = {}
    for source in sources:
        targets.setdefault(source.target, []).append(source)
    batched = {target: members for target, members in targets.items() if len(members) > 1}
    by_itself = [source for members in batched.values() for source in members
                 if os.path.relpath(source.file, ROOT).split(os.sep)[0] in ALONE_FOLDERS]
    with tempfile.TemporaryDirectory() as folder, \
            concurrent.futures.ThreadPoolExecutor(max(1, arguments.jobs)) as pool:
        # The batches first: each is the longest parse of its target.
        work = [pool.submit(batch, target, members, folder) for target, members in batched.items()]
        work += [pool.submit(alone, source) for source in by_itself]
        faults = [fault for fault in (job.result() for job in work) if fault is not None]
    for fault in faults:
        print(fault)
    print(f"check_batches: {len(faults)} fault{'' if len(faults) == 1 else 's'} in {len(by_itself)} sources parsed alone and "
          f"{len(batched)} targets parsed as one batch ({round(time.monotonic() - start)} s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
