#!/usr/bin/env bash
# tools/check_docs.sh on a scratch tree: a guide whose links all lead somewhere passes; a link
# to a missing file, a link to a heading its page lacks, a page the guide does not link and a
# guide longer than 250 lines each fail, named. Links inside code are no links.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/tools/tool" "$work/tree/docs"
cp "$source_dir/tools/check_docs.sh" "$work/tree/tools/"
cd "$work/tree"
fail() { echo "FAILED: $*"; exit 1; }

printf '# Project\n\n[guide](docs/DEVELOPING.md), [site](https://example.invalid/x)\n' >README.md
printf '# Guide\n\n## Adding a thing\n\n[topic](topic.md#a-heading-with-words), [tool](../tools/tool/README.md), [here](#adding-a-thing)\n\n    [in code](missing.md)\n\n`[span](missing.md)`\n' >docs/DEVELOPING.md
printf '# Topic\n\n## A heading, with words\n\n[back](DEVELOPING.md)\n' >docs/topic.md
printf '# Tool\n\n[guide](../../docs/DEVELOPING.md), [script](run.sh)\n' >tools/tool/README.md
touch tools/tool/run.sh
bash tools/check_docs.sh . >out.txt || fail "a sound tree was refused: $(cat out.txt)"

expect_refused() {  # MESSAGE: the check fails and prints MESSAGE
  if bash tools/check_docs.sh . >out.txt; then fail "passed, though it should print: $1"; fi
  grep -qF -- "$1" out.txt || fail "does not print '$1': $(cat out.txt)"
}
cp -r . ../sound
restore() { rm -rf ./*; cp -r ../sound/. .; }

sed -i 's|(run.sh)|(gone.sh)|' tools/tool/README.md
expect_refused "tools/tool/README.md:3: links to gone.sh, and tools/tool/gone.sh does not exist"
restore
sed -i 's|topic.md#a-heading-with-words|topic.md#a-heading|' docs/DEVELOPING.md
expect_refused "docs/DEVELOPING.md:5: links to topic.md#a-heading, and docs/topic.md has no heading #a-heading"
restore
printf '# Orphan\n' >docs/orphan.md
expect_refused "docs/orphan.md: not linked from docs/DEVELOPING.md"
restore
seq 250 >>docs/DEVELOPING.md
expect_refused "docs/DEVELOPING.md: 259 lines, more than 250"
echo "the guide's check passes a sound tree and refuses each fault"
