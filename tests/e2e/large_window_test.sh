#!/usr/bin/env bash
# A window larger than the screen, 100x40: the 80x25 screen sits at the top-left corner
# and every cell right of column 80 and below row 25 stays blank, on the menu and on the
# screens behind it; a course and a game can be added as in a window of the exact size.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

# outside_is_blank: nothing is drawn right of column 80 or below row 25.
outside_is_blank() {
  e2e_capture | python3 -c '
import sys
rows = sys.stdin.read().split("\n")
for n, row in enumerate(rows, 1):
    outside = row if n > 25 else row[80:]
    if outside.strip():
        sys.exit(f"row {n} holds text outside the screen: {outside.strip()!r}")
' || e2e_fail "$1: the screen does not sit alone at the top-left"
}

e2e_start 100 40 "$cardlan"
e2e_wait_for "Cardlan v6.1"
e2e_expect_text 4 35 "Cardlan v6.1"
e2e_expect_text 7 4 "Game Records: 0 "
e2e_expect_text 9 27 "║ [1] Add Game Record      ║"
e2e_expect_text 24 1 "▓▓▓▓▓▓▓▓▓▓"
e2e_expect_text 24 71 "▓▓▓▓▓▓▓▓▓▓"
outside_is_blank "menu"

e2e_keys 2
e2e_wait_for "Course Name:"
e2e_expect_text 5 5 "Course Name:"
outside_is_blank "course form"
e2e_answer "oak ridge" "springfield" "il" 36 36 4 4 3 5 4 4 3 5 4 4 4 3 5 4 4 3 5 4 125 71.5
e2e_wait_for "Press <SpaceBar> to Save"
e2e_expect_text 24 2 "╘"
e2e_expect_text 24 79 "╛"
e2e_keys Space
e2e_wait_for "Course Records: 1 "

e2e_keys 1
e2e_wait_for "Select a Course Number [1 - 1]"
e2e_answer 1 "06/05/95" "" 25 10 18
e2e_wait_for "Type your score"
e2e_expect_text 25 1 "╘"
e2e_expect_text 25 80 "╛"
outside_is_blank "game header"
e2e_answer 5 4 3 5 4 4 6 3 5 4 4 5 3 4 5 4 3 5
e2e_wait_for "Greens in Regulation:"
e2e_expect_text 12 73 "║ 39 ║"
e2e_expect_text 17 73 "║ 37 ║"
e2e_answer 10 32 9 2
e2e_wait_for "Do you want to rate the Course"
e2e_keys n
e2e_wait_for "Press <SpaceBar> to Save"
outside_is_blank "save question"
e2e_keys Space
e2e_wait_for "Game Records: 1 "
outside_is_blank "menu after the game"

[ "$(stat -c %s "$E2E_DATA/CARD_LAN.DAT")" = 256 ] || e2e_fail "the game file is not one record"
[ "$(dd if="$E2E_DATA/CARD_LAN.DAT" bs=1 skip=26 count=9 status=none)" = "OAK RIDGE" ] ||
  e2e_fail "the game does not carry its course"

e2e_quit
echo "large window journey passed"
