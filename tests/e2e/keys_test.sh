#!/usr/bin/env bash
# Keys as a terminal sends them, through tmux: at the save question of a course and of a
# game (where Esc throws it away) Alt+S, Alt+Space, the Linux console's F5, a typed "←", a
# paste marker and mouse reports are not Esc; a lone Esc still is. Typed "◘" and "♪" are
# not Backspace and Enter, "€" is E. The extended keys beep at the menu and end a box
# that waits for any key.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$(realpath "$1")

e2e_start 80 25 "$cardlan"
e2e_wait_for "Course Records: 0"
_e2e_tmux pipe-pane -o -t e2e "cat >>'$E2E_ROOT/output'"
sleep 0.5  # the pipe's reader starts on its own time

bells() { tr -cd '\007' <"$E2E_ROOT/output" | wc -c; }
raw() { _e2e_tmux send-keys -t e2e -H "$@"; }  # bytes in hex
still_asking() {  # WHAT: the save question is still up after WHAT
  sleep 0.4
  e2e_capture | grep -qF "Press <SpaceBar> to Save" || e2e_fail "$1 ended the save question"
}

# The extended keys at the menu: each one beeps, none acts.
e2e_keys BTab C-Left C-Right C-Up C-Down F11 F12 S-Up
for _ in $(seq 20); do [ "$(bells)" -ge 7 ] && break; sleep 0.1; done
[ "$(bells)" -ge 7 ] || e2e_fail "the menu beeped $(bells) times for seven extended keys"
e2e_expect_text 7 4 "Game Records: 0 "

# A box that waits for any key ends on F12.
e2e_keys h
e2e_wait_for "You must have at least 5 (18 hole) Game Records"
e2e_keys F12
sleep 0.4
if e2e_capture | grep -qF "You must have at least 5"; then e2e_fail "F12 did not end the box"; fi

e2e_keys 2
e2e_wait_for "Course Name:"
e2e_type "oak ◘♪ridge €"
e2e_keys Enter
e2e_wait_for "City:"
e2e_answer "springfield" "il" 36 36 4 4 3 5 4 4 3 5 4 4 4 3 5 4 4 3 5 4 125 71.5
e2e_wait_for "Press <SpaceBar> to Save"

e2e_keys M-s; still_asking "Alt+S"
e2e_keys M-Space; still_asking "Alt+Space"
raw 1b 5b 5b 45; still_asking "F5 of the Linux console"
e2e_type "←"; still_asking "a typed ←"
raw 1b 5b 32 30 30 7e; still_asking "the start of a bracketed paste"
raw 1b 5b 3c 30 3b 31 30 3b 35 4d; still_asking "an SGR mouse report"
raw 1b 5b 4d 20 21 21; still_asking "an X10 mouse report"
raw 1b 5d 30 3b 78 07; still_asking "an OSC string"

e2e_keys Space
e2e_wait_for "Course Records: 1 "
[ "$(head -c 18 "$E2E_DATA/COURSE.DAT")" = "OAK RIDGE E       " ] ||
  e2e_fail "the course name is \"$(head -c 18 "$E2E_DATA/COURSE.DAT")\""

# At the save question of a new game Alt+S and Alt+Space keep the game; Space saves it.
e2e_keys 1
e2e_wait_for "Select a Course Number [1 - 1]"
e2e_answer 1 "06/05/95" "pat" 25 12.5 18
e2e_wait_for "Type your score"
e2e_answer 5 4 3 5 4 4 6 3 5 4 4 5 3 4 5 4 3 5
e2e_wait_for "Greens in Regulation:"
e2e_answer 10 32 9 2
e2e_wait_for "Do you want to rate the Course"
e2e_keys n
e2e_wait_for "Press <SpaceBar> to Save"
e2e_keys M-s; still_asking "Alt+S at the game's save question"
e2e_keys M-Space; still_asking "Alt+Space at the game's save question"
e2e_keys Space
e2e_wait_for "Game Records: 1 "

# A lone Esc at the save question throws the course away.
e2e_keys 2
e2e_wait_for "Course Name:"
e2e_answer "pine" "x" "y" 36 36 4 4 3 5 4 4 3 5 4 4 4 3 5 4 4 3 5 4 125 71.5
e2e_wait_for "Press <SpaceBar> to Save"
e2e_keys Escape
e2e_wait_for "Course Records: 1 "
[ "$(stat -c %s "$E2E_DATA/COURSE.DAT")" = 128 ] || e2e_fail "Esc saved the second course"

e2e_quit
echo "keys journey passed"
