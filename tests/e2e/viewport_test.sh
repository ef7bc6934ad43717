#!/usr/bin/env bash
# A 43-row list screen in a 25-row window: a marker right of the screen's 80 columns says
# that rows lie above or below and which key reaches them, and PgUp/PgDn move it; in a
# window of exactly 80 columns the window title says it instead. The screen's own cells
# stay as they are.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_prepare
python3 -c '
import sys
for n in range(1, 51):
    sys.stdout.buffer.write(("COURSE %d" % n).ljust(18).encode() + b" " * 108 + b"\x01\x00")
' >"$E2E_DATA/COURSE.DAT"

marker() { e2e_text "$1" 81 6; }
title() { _e2e_tmux display -p -t e2e '#{pane_title}'; }

e2e_start 90 25 "$cardlan"
e2e_wait_for "Course Records: 50"
e2e_keys 1
e2e_wait_for "Select a Course Number [1 - 50]"
sleep 0.3
# The window follows the prompt below the list, with the first rows above it.
[ "$(marker 1)" = "▲ PgUp" ] || e2e_fail "no marker for the rows above: \"$(marker 1)\""
e2e_keys PPage PPage
sleep 0.3
[ "$(marker 1)" = "" ] || e2e_fail "a marker above the first row: \"$(marker 1)\""
[ "$(marker 25)" = "▼ PgDn" ] || e2e_fail "no marker for the rows below: \"$(marker 25)\""
e2e_capture | grep -qF "[1]  COURSE 1" || e2e_fail "PgUp did not bring the first entry"
e2e_keys NPage NPage
sleep 0.3
[ "$(marker 1)" = "▲ PgUp" ] || e2e_fail "no marker for the rows above at the foot: \"$(marker 1)\""
[ "$(marker 25)" = "" ] || e2e_fail "a marker below the last row: \"$(marker 25)\""
e2e_expect_text 1 2 "[19]  COURSE 19"
e2e_close

e2e_start 80 25 "$cardlan"
e2e_wait_for "Course Records: 50"
e2e_keys 1
e2e_wait_for "Select a Course Number [1 - 50]"
e2e_keys PPage PPage
sleep 0.3
program="cardlan - CARD_LAN.DAT in $(cd "$E2E_DATA" && pwd -P)"
# (A terminal type without a window title has nowhere to say it.)
if e2e_term_shows_title; then
  [ "$(title)" = "$program - Rows 1-25 of 43, PgDn for more" ] || e2e_fail "the window title is \"$(title)\" at the top"
fi
e2e_keys NPage NPage
sleep 0.3
if e2e_term_shows_title; then
  [ "$(title)" = "$program - Rows 19-43 of 43, PgUp for more" ] || e2e_fail "the window title is \"$(title)\" at the foot"
fi
echo "viewport journey passed"
