#!/usr/bin/env bash
# A window smaller than 80x24: the front end says what size it needs, what it has and how
# to leave; keys other than Ctrl+C do nothing there, and Ctrl+C ends the program. The
# moment the window is resized the menu appears and answers the arrow keys. A window
# shrunk in the middle of the course form shows the notice again, and growing it brings
# the form back with what was typed, so the course is saved whole.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$(realpath "$1")

resize() { _e2e_tmux resize-window -t e2e -x "$1" -y "$2"; }

e2e_start 80 23 "$cardlan"
e2e_wait_for "Please enlarge the window to 80x24"
e2e_wait_for "(it is 80x23 now)"
e2e_wait_for "or press Ctrl+C to quit"
e2e_keys q
sleep 0.3
[ ! -s "$E2E_ROOT/status" ] || e2e_fail "q ended the program at the notice"
e2e_keys C-c
[ "$(e2e_wait_exit 5)" = 130 ] || e2e_fail "Ctrl+C at the notice: exit status $(cat "$E2E_ROOT/status")"
e2e_close

e2e_start 14 3 "$cardlan"
e2e_wait_for "Needs 80x24"
e2e_wait_for "Ctrl+C quits"
e2e_close

e2e_start 80 23 "$cardlan"
e2e_wait_for "Please enlarge the window to 80x24"
if e2e_capture | grep -qF "Cardlan v6.1"; then e2e_fail "the menu is drawn in a window that is too small"; fi

resize 80 24
e2e_wait_for "Cardlan v6.1"
e2e_expect_text 4 35 "Cardlan v6.1"
e2e_expect_text 7 4 "Game Records: 0 "
e2e_expect_text 18 28 " [Q] Quit Cardlan v6.1    "
if e2e_capture | grep -qF "Please enlarge"; then e2e_fail "the notice stayed after the resize"; fi

# Down once and Enter: the second item, the course form.
e2e_keys Down Enter
e2e_wait_for "Course Name:"
e2e_answer "oak ridge" "springfield" "il" 36 36 4 4 3 5 4 4 3 5 4
e2e_wait_for "Hole #10 - Par:"

resize 70 24
e2e_wait_for "(it is 70x24 now)"
resize 80 24
e2e_wait_for "Hole #10 - Par:"
e2e_expect_text 5 5 "Course Name: oak ridge"
e2e_expect_text 12 56 "Hole #9 - Par: 4"

e2e_answer 4 4 3 5 4 4 3 5 4 125 71.5
e2e_wait_for "Press <SpaceBar> to Save"
e2e_keys Space
e2e_wait_for "Course Records: 1 "
[ "$(head -c 18 "$E2E_DATA/COURSE.DAT")" = "OAK RIDGE         " ] || e2e_fail "the course was not saved"
[ "$(stat -c %s "$E2E_DATA/COURSE.DAT")" = 128 ] || e2e_fail "COURSE.DAT is not one record"

e2e_quit
echo "small window journey passed"
