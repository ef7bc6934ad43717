#!/usr/bin/env bash
# Esc backs out of every list and form in an 80x24 window: at an empty answer a list goes
# back to the menu as Q does, a form with nothing typed leaves at once, and a form with
# answers asks "Leave without saving? [y/N]" first (N goes back to the answer). Nothing is
# written and no file is left behind.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_prepare
data_files="$(dirname "$0")/data_files.py"
python3 "$data_files" games "$E2E_DATA/CARD_LAN.DAT" 5
python3 "$data_files" course "$E2E_DATA/COURSE.DAT"
python3 "$data_files" player "$E2E_DATA/PLAYER.DAT"
folder_state() { (cd "$E2E_DATA" && ls -la --time-style=+ | awk '{print $1, $5, $7}' && md5sum ./*); }
before=$(folder_state)

e2e_start 80 24 env CARDLAN_LPT1=./print.txt "$cardlan"
sed 's/|/\t/' <<'STEPS' | e2e_drive
wait|Game Records: 5
key|1
wait|Select a Course Number
key|Escape
wait|Game Records: 5
key|1
wait|Select a Course Number
answer|1
wait|Game Date
key|Escape
wait|Game Records: 5
key|1
wait|Select a Course Number
answer|1
wait|Game Date
answer|06/05/95
answer|ann
answer|25
answer|10
answer|18
wait|Type your score
answer|4
key|Escape
wait|Leave without saving? [y/N]
cursor|shown
key|n
wait|Type your score
type|5
key|BSpace
key|Escape
wait|Leave without saving? [y/N]
key|y
wait|Game Records: 5
key|2
wait|Course Name:
key|Escape
wait|Course Records: 1
key|2
wait|Course Name:
answer|new course
answer|town
key|Escape
wait|Leave without saving? [y/N]
key|y
wait|Course Records: 1
key|3
wait|Select a Game Number
key|Escape
wait|Game Records: 5
key|4
wait|Select a Game Number
key|Escape
wait|Game Records: 5
key|6
wait|to delete
key|Escape
wait|Game Records: 5
key|7
wait|to delete
key|Escape
wait|Course Records: 1
key|p
wait|Select a Game Number
key|Escape
wait|Game Records: 5
key|p
wait|Select a Game Number
answer|1
wait|Using Printer Port
key|Escape
wait|Game Records: 5
key|h
wait|1st Score:
key|Escape
wait|Game Records: 5
key|h
wait|1st Score:
answer|90
key|Escape
wait|Leave without saving? [y/N]
key|y
wait|Game Records: 5
STEPS
e2e_quit "after backing out of every screen"
after=$(folder_state)
[ "$before" = "$after" ] || e2e_fail "the data folder changed:
$before
---
$after"
e2e_close
