#!/usr/bin/env bash
# First start in an empty folder: the menu with its live clock, then quit, leaving three
# empty data files and the terminal as it was.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$1

e2e_start 80 25 "$cardlan"
e2e_wait_for "Cardlan v6.1"

[ "$(e2e_text 4 35 12)" = "Cardlan v6.1" ] || e2e_fail "title not at row 4, column 35"
for item in " [1] Add Game Record      " " [2] Add Course Record    " " [3] Review by Course     " \
  " [4] Review by Score      " " [5] Summary of All Games " " [6] Delete Game Record   " \
  " [7] Delete Course Record " " [P] Print a Record       " " [H] Handicap Index       " \
  " [Q] Quit Cardlan v6.1    "; do
  e2e_capture | grep -qF -- "$item" || e2e_fail "menu item \"$item\" missing"
done
[ "$(e2e_text 7 4 17)" = "Game Records: 0  " ] || e2e_fail "game count"
[ "$(e2e_text 8 4 19)" = "Course Records: 0  " ] || e2e_fail "course count"

clock=$(e2e_text 8 60 12)
[[ "$clock" =~ ^[0-9]{1,2}:[0-9]{2}:[0-9]{2}[ap]m ]] || e2e_fail "no time at row 8, column 60: \"$clock\""
changed=no
for _ in $(seq 30); do
  sleep 0.1
  if [ "$(e2e_text 8 60 12)" != "$clock" ]; then changed=yes; break; fi
done
[ "$changed" = yes ] || e2e_fail "the clock did not change within 3 s"

e2e_quit
if e2e_capture | grep -qF "Cardlan"; then e2e_fail "the menu is still on the terminal after quitting"; fi
for file in CARD_LAN.DAT COURSE.DAT PLAYER.DAT; do
  [ -f "$E2E_DATA/$file" ] || e2e_fail "$file was not created"
  [ ! -s "$E2E_DATA/$file" ] || e2e_fail "$file is not empty"
done
echo "startup journey passed"
