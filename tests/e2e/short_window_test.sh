#!/usr/bin/env bash
# A new user's first runs in the default window of most terminals, 80x24: a new game file
# named on the command line and started after the question, a course and a game typed in,
# a nine-hole game discarded, both reviews with the record view and the score card, the
# summary, a print to a file, the handicap screen and both deletions. At every prompt the
# terminal's cursor is checked: shown wherever an answer is typed or a one-key answer is
# asked, hidden where any key goes on (the steps' table says which). The window's title
# says which file is open, and the terminal's own title is back after the end.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$(realpath "$1")
hoplet=$(realpath "$2")

# The steps as "verb|argument" lines (e2e_drive's verbs).
drive() { sed 's/|/\t/' | e2e_drive; }

title() { _e2e_tmux display -p -t e2e '#{pane_title}'; }

# The window's title names the game file and its folder, the home folder as "~", and the
# title it had comes back at the end.
e2e_prepare
e2e_start 80 24 env HOME="$E2E_ROOT" CARDLAN_LPT1=./print.txt "$cardlan" season.dat
drive <<'STEPS'
wait|Start a new game file? [y/N]
cursor|shown
key|y
wait|Game Records: 0
cursor|hidden
key|3
wait|You have not created any records to review
cursor|hidden
key|x
wait|Course Records: 0
key|2
wait|Course Name:
cursor|shown
answer|oak ridge
wait|City:
cursor|shown
key|Escape
wait|Leave without saving? [y/N]
cursor|shown
key|n
answer|springfield
wait|State:
cursor|shown
answer|il
wait|Front 9 Par:
cursor|shown
answer|36
wait|Back 9 Par:
cursor|shown
answer|36
wait|Hole #1 - Par:
cursor|shown
answer|4
answer|4
answer|3
answer|5
answer|4
answer|4
answer|3
answer|5
answer|4
wait|Hole #10 - Par:
cursor|shown
answer|4
answer|4
answer|3
answer|5
answer|4
answer|4
answer|3
answer|5
wait|Hole #18 - Par:
cursor|shown
answer|4
wait|USGA Slope:
cursor|shown
answer|125
wait|USGA Rating:
cursor|shown
answer|71.5
wait|Press <SpaceBar> to Save
cursor|shown
key|Space
wait|Course Records: 1
key|1
wait|Select a Course Number [1 - 1]
cursor|shown
answer|1
wait|Game Date [MM/DD/YY]
cursor|shown
answer|06/05/95
wait|Partner:
cursor|shown
answer|ann
wait|GreenFee $
cursor|shown
answer|25
wait|CartFee $
cursor|shown
answer|12.5
wait|Holes Played [9/18]
cursor|shown
answer|18
wait|Type your score
cursor|shown
answer|5
answer|4
answer|3
answer|5
answer|4
answer|4
answer|6
answer|3
answer|5
wait|Hole     10
cursor|shown
answer|4
answer|4
answer|5
answer|3
answer|4
answer|5
answer|4
answer|3
answer|5
wait|Greens in Regulation:
cursor|shown
answer|10
wait|Total Putts:
cursor|shown
answer|32
wait|Fairways Hit:
cursor|shown
answer|9
wait|Sand Saves:
cursor|shown
answer|2
wait|Do you want to rate the Course
cursor|shown
key|y
wait|Greens:
cursor|shown
answer|8
wait|FairWays:
cursor|shown
answer|7
wait|Course Layout:
cursor|shown
answer|9
wait|Facilities:
cursor|shown
answer|6
wait|Personnel:
cursor|shown
answer|10
wait|Press <SpaceBar> to Save
cursor|shown
key|Space
wait|Game Records: 1
key|1
wait|Select a Course Number
answer|1
answer|06/12/95
answer|
answer|
answer|
wait|Holes Played [9/18]
answer|9
wait|Did you play the Front 9 or Back 9
cursor|shown
key|f
wait|Type your score
answer|5
answer|5
answer|5
answer|5
answer|5
answer|5
answer|5
answer|5
answer|5
wait|Greens in Regulation:
answer|1
answer|30
answer|1
answer|1
wait|Do you want to rate the Course
key|n
wait|Press <SpaceBar> to Save
cursor|shown
key|Escape
wait|Game Records: 1
cursor|hidden
key|3
wait|Select a Game Number [1 - 1]
cursor|shown
answer|1
wait|Hit any Key for Score Card
cursor|hidden
key|x
wait|Hit any Key for Menu
cursor|hidden
key|x
wait|Game Records: 1
key|4
wait|Select a Game Number [1 - 1]
cursor|shown
answer|q
wait|Game Records: 1
key|5
wait|Hit any Key
cursor|hidden
key|x
wait|Game Records: 1
key|p
wait|Select a Game Number [1 - 1]
cursor|shown
answer|1
wait|Using Printer Port
cursor|shown
answer|1
wait|[P] to Print
cursor|shown
key|p
wait|Game Records: 1
STEPS
[ -s "$E2E_DATA/print.txt" ] || e2e_fail "nothing was printed to print.txt"
grep -qa "OAK RIDGE" "$E2E_DATA/print.txt" || e2e_fail "the printed page does not name the course"
# Five copies of the game make the handicap screen possible in the next run.
for _ in 1 2 3 4 5; do cat "$E2E_DATA/SEASON.DAT"; done >"$E2E_ROOT/five-games"
drive <<'STEPS'
key|6
wait|to delete
cursor|shown
answer|1
wait|Delete this game? [y/N]
cursor|shown
key|y
wait|Game Records: 0
key|7
wait|to delete
cursor|shown
answer|q
wait|Course Records: 1
STEPS
[ "$(title)" = "cardlan - SEASON.DAT in ~/data" ] || e2e_fail "the window title is \"$(title)\""
e2e_quit "the first run"
[ "$(title)" = "$(hostname)" ] || e2e_fail "the window title after the end is \"$(title)\", not the one before"
[ ! -s "$E2E_DATA/SEASON.DAT" ] || e2e_fail "the game was not deleted"
e2e_close

mv "$E2E_ROOT/five-games" "$E2E_DATA/CARD_LAN.DAT"
e2e_start 80 24 "$cardlan"
drive <<'STEPS'
wait|Game Records: 5
key|h
wait|1st Score:
cursor|shown
answer|80
wait|2nd Score:
cursor|shown
answer|81
answer|82
answer|83
wait|5th Score:
cursor|shown
answer|84
wait|Are these correct  [Y/N/Quit]
cursor|shown
key|y
wait|Name of Course to be used:
cursor|shown
answer|oak ridge
wait|<Esc> to Quit/NoSave
cursor|shown
key|Escape
wait|Game Records: 5
cursor|hidden
STEPS
e2e_quit "the second run"
e2e_close

# The converter's any-key box.
rm -f "$E2E_DATA"/*
e2e_start 80 24 "$hoplet"
e2e_wait_for "not found"
e2e_cursor hidden "the converter's box"
e2e_keys x
e2e_wait_exit 5 >/dev/null
echo "short window journey passed"
