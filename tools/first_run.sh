#!/usr/bin/env bash
# A newcomer's first run, as the README starts the program: `tools/run.sh` of CLONE (this clone
# unless given) builds it and starts it where it starts it, with the files that folder holds, on
# a virtual X display with a window manager (Xvfb and openbox). A player's keys (xdotool, through
# the X server) then make a character step by step, from Step One to a formatted sheet, and one
# more with "Create Random" and "Generate!". It fails when a step refuses (a message box the
# road does not meet with the built-in rules), a window does not come, or a sheet is not written
# in that folder. The sheet pages it wrote are removed at the end; nothing else is touched.
#
#   tools/first_run.sh [CLONE]
#
# It prints each step as it is taken and ends with "first run: ..." when both characters are
# made. The road is played by keys: each window opens with its keyboard focus on its first
# control, and Tab follows the window's reading order.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --on-display ]; then
  clone=$(cd "${1:-$here/..}" && pwd) || exit 2
  bash "$here/packages.sh" || exit 1
  # A display of its own, whatever display the caller has: nothing else gets the keys.
  unset DISPLAY WAYLAND_DISPLAY
  exec sh "$here/on_display.sh" bash "$0" --on-display "$clone"
fi
clone=$2
cd "$clone" || exit 2

work=$(mktemp -d)
runner=""
program=""
folder=""
# The sheet pages written since the road began, in the folder and its characters/.
pages_made() { find "$folder" "$folder/characters" -maxdepth 1 -name '*[0-9]page[0-9].txt' -newer "$work/start" 2>/dev/null; }
# The program stopped, and the pages the road made removed (a page that was there before stays).
stop() {
  # run.sh ends with the program, and removes what it made for it.
  if [ -n "$program" ]; then
    kill "$program" 2>/dev/null
  elif [ -n "$runner" ]; then
    kill "$runner" 2>/dev/null
  fi
  [ -z "$runner" ] || wait "$runner" 2>/dev/null
  if [ -n "$folder" ]; then
    pages_made | while IFS= read -r page; do
      grep -qxF "$page" "$work/before" || rm -f "$page"
    done
  fi
  rm -rf "$work"
}
trap stop EXIT

# The windows of the program, by their titles; any other window of it is a message box.
windows=("Vuvidired Ozuvuva" "Character Tapestry" "Help" "Ability Score Generator & Class Selection" "Skill Selection"
  "Feats" "Create/Change DM Password" "Enter Password" "Buy Weapons" "Roll Starting Money" "DM Preferences"
  "Purchase Menu" "Buy Armor" "Buy Equipment" "Choose Spells" "Choose Bonus Languages" "Character Preview"
  "Random Character Generator" "About QELM" "Level Up" "Multiclass Kicker" "Advance Class Kicker"
  "Advancement Worksheet" "Ability Increase" "Character Preview Page 2")
main="Vuvidired Ozuvuva"

fail() {
  echo "first run FAILED: $*"
  echo "--- what tools/run.sh printed:"
  tail -n 20 "$work/run.log"
  exit 1
}

# The titles of the program's windows shown now, one a line (one X client for them all: each
# costs its start and its connection).
shown() { xdotool search --all --onlyvisible --pid "$program" --name . getwindowname %@ 2>/dev/null; }
# Conditions on those titles ($titles): a window shown, or gone.
titles=""
polls=0
is_shown() { grep -qxF -- "$1" <<<"$titles"; }
gone() { ! is_shown "$1"; }
# For a step that opens or closes no window: a moment later, with still no message box.
settled() { [ "$polls" -ge 2 ]; }

# The title of a message box in $titles (a window of the program that is none of its windows).
message_box() {
  local title known w
  while IFS= read -r title; do
    [ -n "$title" ] || continue
    known=0
    for w in "${windows[@]}"; do [ "$title" = "$w" ] && known=1; done
    [ "$known" -eq 0 ] && { echo "$title"; return 0; }
  done <<<"$titles"
  return 1
}

# await WHAT CONDITION...: waits until the condition holds; a message box on the way is a step
# refused, unless its title is $expected_box. A busy machine can keep a step waiting many
# seconds (a sheet is written only once the disk holds it, beside builds that fill the disk's
# queue): a step fails after a minute, and one that took longer than five seconds says so.
expected_box=""
await() {
  local what="$1" box start=$SECONDS
  shift
  polls=0
  while :; do
    polls=$((polls + 1))
    titles=$(shown)
    if box=$(message_box) && [ "$box" != "$expected_box" ]; then
      fail "$what: refused with a message box \"$box\""
    fi
    if "$@"; then
      [ $((SECONDS - start)) -le 5 ] || echo "  ($what took $((SECONDS - start)) s)"
      return 0
    fi
    kill -0 "$program" 2>/dev/null || fail "$what: the program ended"
    [ $((SECONDS - start)) -lt 60 ] || break
    sleep 0.25
  done
  fail "$what: still waiting after $((SECONDS - start)) s (windows shown: $(paste -sd '|' <<<"$titles"))"
}

# keys WINDOW KEY...: the window made active, as a click on its title would, and the keys
# pressed in it (through the X server's keyboard: xdotool sends keys to a window it names as
# events of its own, which are not a player's). typed WINDOW TEXT: the text typed into its
# control with the focus.
activate() {
  timeout 30 xdotool search --all --onlyvisible --pid "$program" --name "^$1\$" windowactivate --sync %1 sleep 0.1 \
    >/dev/null 2>&1 || fail "no window \"$1\" to act in"
}
keys() {
  activate "$1"
  shift
  [ $# -eq 0 ] || xdotool key --delay 40 "$@"
}
typed() {
  activate "$1"
  xdotool type --delay 40 "$2"
}
# step NAME WINDOW KEY... -- CONDITION...: the keys, then the condition awaited.
step() {
  local name="$1" window="$2" k=()
  shift 2
  while [ "$1" != -- ]; do k+=("$1"); shift; done
  shift
  echo "$name"
  keys "$window" "${k[@]}"
  await "$name" "$@"
}

# --- the program as tools/run.sh starts it -------------------------------------------------------
echo "starting: $clone/tools/run.sh"
bash tools/run.sh >"$work/run.log" 2>&1 &
runner=$!
# The program run.sh started (on this display, on_display.sh gives way to it): run.sh's child
# that runs build/qelm.
program_of() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    [ "$(basename "$(readlink "/proc/$child/exe")")" = qelm ] && echo "$child"
  done
}
# run.sh builds first, when the tree is not built yet.
for _ in $(seq 1 1200); do
  [ -n "$program" ] || program=$(program_of "$runner")
  [ -z "$program" ] || titles=$(shown)
  is_shown "$main" && break
  kill -0 "$runner" 2>/dev/null || fail "tools/run.sh ended before the main window showed"
  sleep 0.5
done
is_shown "$main" || fail "no main window after 10 minutes"
# The program's folder is the folder run.sh starts it in.
echo "the program runs in $(readlink "/proc/$program/cwd")"
for f in prefer.vgf pref.vgf; do
  [ -e "$(readlink "/proc/$program/cwd")/$f" ] &&
    echo "  $f there holds: $(paste -sd ' ' "$(readlink "/proc/$program/cwd")/$f" | cut -c1-80)"
done
find "$(readlink "/proc/$program/cwd")" "$(readlink "/proc/$program/cwd")/characters" -maxdepth 1 -name '*[0-9]page[0-9].txt' \
  >"$work/before" 2>/dev/null
touch "$work/start"
folder=$(readlink "/proc/$program/cwd")

# --- a character step by step ----------------------------------------------------------------------
# Step One: name, age, race (the first row beginning with H: Human), Finished.
step "Step One" "$main" Return -- is_shown "Character Tapestry"
typed "Character Tapestry" "Firstrun"
keys "Character Tapestry" Tab
typed "Character Tapestry" "25"
step "Finished Step One" "Character Tapestry" Tab h Tab Return -- gone "Character Tapestry"
# Step Two: the focus waits on Step Two. Seven Tabs from "Roll Ability Scores" (the six scores,
# then the methods) reach the 3d6 method, Space ticks it, as many back reach Roll; eight Tabs
# from Roll reach the class tabs, four to the right of the Barbarian's the Fighter's; then its
# first alignment, "Details" and "Finished Step 2".
two="Ability Score Generator & Class Selection"
step "Step Two" "$main" Return -- is_shown "$two"
tabs=(Tab Tab Tab Tab Tab Tab Tab)
backs=(shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab)
step "Roll Ability Scores" "$two" "${tabs[@]}" space "${backs[@]}" Return -- settled
step "Finished Step 2" "$two" "${tabs[@]}" Tab Right Right Right Right Tab Down Tab Tab Return -- gone "$two"
# Step Three: no skill ("Pick Feat(s)" is the last control, before the skill list); a human
# fighter's three free feats by their first letters (Alertness, Acrobatic, Great Fortitude),
# each taken; "Choose Languages"; the bonus languages' "Finished", before their list.
step "Step Three" "$main" Return -- is_shown "Skill Selection"
step "Pick Feat(s)" "Skill Selection" shift+Tab Return -- is_shown "Feats"
for feat in a a g; do
  step "Take Feat ($feat)" Feats "$feat" Tab Return shift+Tab -- settled
done
step "Choose Languages" Feats Tab Tab Return -- is_shown "Choose Bonus Languages"
step "Finished (languages)" "Choose Bonus Languages" shift+Tab Return -- gone "Choose Bonus Languages"
# Step Four: the starting money rolled, the Purchase Menu, its "Finished" (before its first button).
step "Step Four" "$main" Return -- is_shown "Roll Starting Money"
step "Roll Starting Money" "Roll Starting Money" Return Tab Return -- is_shown "Purchase Menu"
step "Finished (purchases)" "Purchase Menu" shift+Tab Return -- gone "Purchase Menu"
# Step Five: the Character Preview; its menu "Character" (Alt+C) opens on "Format Character
# Sheet", the first item that can be chosen.
format_sheet() {
  expected_box="Format Complete"
  step "Format Character Sheet ($1)" "Character Preview" alt+c Return -- is_shown "Format Complete"
  step "Format Complete: OK" "Format Complete" Return -- gone "Format Complete"
  expected_box=""
}
step "Step Five" "$main" Return -- is_shown "Character Preview"
format_sheet "the character of the steps"

# --- a character from Generate! ----------------------------------------------------------------------
# New Character (File, its first item) gives the focus back to Step One; "Create Random" is five
# Tabs on. In the generator: the first logic, then Generate! three Tabs on; "Character
# Preview" two Tabs after the check box the focus then moves to.
step "New Character" "$main" alt+f Return -- settled
step "Create Random" "$main" Tab Tab Tab Tab Tab Return -- is_shown "Random Character Generator"
step "Generate!" "Random Character Generator" Down Tab Tab Tab Return -- settled
step "Character Preview" "Random Character Generator" Tab Tab Return -- is_shown "Character Preview"
format_sheet "the character of Generate!"

# --- the sheets in the folder -------------------------------------------------------------------------
sheets=$(pages_made)
made=$(grep -c . <<<"$sheets")
first=$(grep '/Firstrun1page1\.txt$' <<<"$sheets")
if [ -z "$first" ] || ! grep -q "Firstrun" "$first"; then
  fail "no sheet of the character of the steps (Firstrun1page1.txt) in $folder"
fi
grep 'page1\.txt$' <<<"$sheets" | grep -vq '/Firstrun1page1\.txt$' || fail "no sheet of the character of Generate! in $folder"
echo "first run: a character made in five steps and one by Generate!, $made sheet pages formatted in $folder"
