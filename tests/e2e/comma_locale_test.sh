#!/usr/bin/env bash
# A golfer whose whole locale is German (LC_ALL=de_DE.UTF-8, a comma as decimal mark)
# types a course's slope and rating and a game's fees with points: the files hold the
# numbers as typed and the record view writes them with points. The locale is built with
# localedef when the machine has none; without localedef the journey is skipped.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_prepare
locales="$E2E_ROOT/locales"
if ! command -v localedef >/dev/null 2>&1; then
  echo "localedef is not installed: journey skipped"
  exit 77
fi
mkdir -p "$locales"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1 || true
if ! LOCPATH="$locales" LC_ALL=de_DE.UTF-8 locale decimal_point 2>/dev/null | grep -qx ","; then
  echo "no de_DE.UTF-8 locale could be built: journey skipped"
  exit 77
fi

e2e_start 80 25 env LOCPATH="$locales" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$cardlan"
e2e_wait_for "Game Records: 0"

# --- a course with a decimal slope and rating ------------------------------------------
e2e_keys 2
e2e_wait_for "Course Name:"
e2e_answer "oak ridge" "springfield" "il" 35.5 36 4 4 3 5 4 4 3 5 4 4 4 3 5 4 4 3 5 4 130.5 72.1
e2e_wait_for "Press <SpaceBar> to Save"
e2e_expect_text 6 63 "Course Par: 72 "
e2e_expect_text 21 16 "USGA Slope: 130.5"
e2e_expect_text 21 49 "USGA Rating: 72.1"
e2e_keys Space
e2e_wait_for "Course Records: 1"

# --- a front-nine game with fees in dollars and cents ----------------------------------
e2e_keys 1
e2e_wait_for "Select a Course Number"
e2e_answer 1 "06/05/95" "" 30.50 7.25 9
e2e_wait_for "Did you play the Front 9 or Back 9"
e2e_keys f
e2e_wait_for "Type your score"
e2e_answer 5 4 3 5 4 4 6 3 5 4.5 16 4 1
e2e_wait_for "Do you want to rate the Course"
e2e_keys n
e2e_wait_for "Press <SpaceBar> to Save"
e2e_keys Space
e2e_wait_for "Game Records: 1"

# --- the record view -------------------------------------------------------------------
e2e_keys 3
e2e_wait_for "Select a Game Number"
e2e_answer 1
e2e_wait_for "Game Record Number 1"
e2e_expect_text 7 4 "Green Fee ...... \$ 30.50"
e2e_expect_text 7 43 "Cart Fee .... \$ 7.25"
e2e_expect_text 11 4 "Score .......... 39 "
e2e_expect_text 15 4 "Hole Avg ....... 4.3"
e2e_expect_text 16 57 "Putting Avg .... 1.8"
e2e_keys Space
e2e_wait_for "ScoreCard for:"
e2e_keys Space
e2e_wait_for "Game Records: 1"
e2e_quit

# --- the files -------------------------------------------------------------------------
python3 - "$E2E_DATA" <<'PY' || e2e_fail "the files do not hold the numbers as typed"
import os, struct, sys

folder = sys.argv[1]
f32 = lambda data, at: struct.unpack_from("<f", data, at)[0]
single = lambda v: struct.unpack("<f", struct.pack("<f", v))[0]
course = open(os.path.join(folder, "COURSE.DAT"), "rb").read()
game = open(os.path.join(folder, "CARD_LAN.DAT"), "rb").read()
checks = [("rating", f32(course, 40), single(72.1)), ("slope", f32(course, 44), 130.5),
          ("front par", struct.unpack_from("<h", course, 48)[0], 36),
          ("green fee", f32(game, 94), 30.5), ("cart fee", f32(game, 98), 7.25)]
for name, got, want in checks:
    assert got == want, f"{name} is {got}, not {want}"
PY
echo "comma locale journey passed"
