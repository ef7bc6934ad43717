#!/usr/bin/env bash
# CARDLAN_DIR on a real terminal: the data files go to that folder whatever folder the
# program starts in, a game file named without a folder too, the export reads them while
# the program runs, and a file failure names the folder with the file.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$1

e2e_prepare
golf="$E2E_ROOT/golf"
mkdir "$golf"
e2e_start 80 25 env CARDLAN_DIR="$golf" "$cardlan" 1996.dat
e2e_wait_for "Start a new game file? [y/N]"
e2e_keys y
e2e_wait_for "Cardlan v6.1"
# The export only reads, so it runs while the program has the folder open.
exported=$(CARDLAN_DIR="$golf" "$cardlan" --export games --format json 1996.DAT) || e2e_fail "export beside the open program failed"
[ -z "$exported" ] || e2e_fail "an empty game file exported as: $exported"
e2e_quit
for file in 1996.DAT COURSE.DAT PLAYER.DAT; do
  [ -f "$golf/$file" ] || e2e_fail "$file was not made in CARDLAN_DIR"
done
[ -z "$(ls -A "$E2E_DATA")" ] || e2e_fail "files were made in the current folder: $(ls -A "$E2E_DATA")"
e2e_close

rm -f "$golf/PLAYER.DAT"
mkdir "$golf/PLAYER.DAT"
e2e_start 80 25 env CARDLAN_DIR="$golf" "$cardlan"
e2e_wait_for "cardlan: $golf/PLAYER.DAT: Is a directory" 5
status=$(e2e_wait_exit 5)
[ "$status" = 1 ] || e2e_fail "file failure: exit status $status"
echo "data folder journey passed"
