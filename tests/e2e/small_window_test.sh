#!/usr/bin/env bash
# A window one row short of the 80x25 screen: the front end says what size it needs and
# what it has; the moment the window is resized the menu appears and answers the arrow
# keys. A window shrunk in the middle of the course form shows the notice again, and
# growing it brings the form back with what was typed, so the course is saved whole.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$(realpath "$1")

resize() { _e2e_tmux resize-window -t e2e -x "$1" -y "$2"; }

e2e_start 80 24 "$cardlan"
e2e_wait_for "Please enlarge the window to 80x25"
e2e_wait_for "(it is 80x24 now)"
if e2e_capture | grep -qF "Cardlan v6.1"; then e2e_fail "the menu is drawn in a window that is too small"; fi

resize 80 25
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

resize 70 25
e2e_wait_for "(it is 70x25 now)"
resize 80 25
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
