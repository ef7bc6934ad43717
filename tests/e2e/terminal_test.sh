#!/usr/bin/env bash
# The programs' frame on a real terminal: --help and --version, the refusal without a
# terminal, a file failure and an interrupt each ending with the terminal given back, the
# notice in a window that is too small, and the converter's last screen left readable.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cardlan=$1
hoplet=$2

fail() { echo "FAIL: $1"; exit 1; }

[ "$("$cardlan" --version)" = "cardlan 6.1" ] || fail "cardlan --version"
[ "$("$hoplet" --version)" = "hoplet 1.0" ] || fail "hoplet --version"
help=$("$cardlan" --help)
for word in "CARD_LAN.DAT" "CARDLAN_GOLFER" "CARDLAN_LPT1" "CARDLAN_LPT2" "/dev/lp1"; do
  grep -qF -- "$word" <<<"$help" || fail "--help does not mention $word"
done

# Without a terminal: a message on stderr, exit status 1, no file made.
empty=$(mktemp -d)
status=0
message=$(cd "$empty" && "$cardlan" </dev/null 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || fail "without a terminal the exit status is $status"
grep -qF "terminal" <<<"$message" || fail "without a terminal the message is \"$message\""
[ -z "$(ls -A "$empty")" ] || fail "files were made without a terminal"
rm -rf "$empty"

e2e_require_tmux

# A file that cannot be opened ends the run with its name and the system's reason.
e2e_prepare
mkdir "$E2E_DATA/PLAYER.DAT"
e2e_start 80 25 "$cardlan"
e2e_wait_for "cardlan: $E2E_DATA/PLAYER.DAT: Is a directory" 5
status=$(e2e_wait_exit 5)
[ "$status" = 1 ] || e2e_fail "file failure: exit status $status"
e2e_stop

# SIGTERM during the menu: the terminal is given back, exit status 143 (128 + 15).
e2e_start 80 25 "$cardlan"
e2e_wait_for "Cardlan v6.1"
pid=$(e2e_program_pid) || e2e_fail "no program under the pane"
kill -TERM "$pid"
status=$(e2e_wait_exit 5)
[ "$status" = 143 ] || e2e_fail "SIGTERM: exit status $status"
# (A terminal without a screen of its own keeps the last screen, as it should.)
if e2e_term_has smcup && e2e_capture | grep -qF "Cardlan"; then e2e_fail "the menu stayed on the terminal after SIGTERM"; fi
e2e_stop

# Too small a window: the notice, then the menu the moment the window is large enough.
e2e_start 79 24 "$cardlan"
e2e_wait_for "Please enlarge the window to 80x24"
tmux -S "$E2E_SOCKET" resize-window -t e2e -x 80 -y 24
e2e_wait_for "Cardlan v6.1"
[ "$(e2e_text 4 35 12)" = "Cardlan v6.1" ] || e2e_fail "title misplaced after the resize"
e2e_quit "quit after the resize"
e2e_stop

# The converter's error screen is still readable after it has ended.
e2e_start 80 25 "$hoplet"
e2e_wait_for "not found"
e2e_keys Enter
[ "$(e2e_wait_exit 5)" = 1 ] || e2e_fail "hoplet without a game file: exit status"
e2e_capture | grep -qF "CARD_LAN.DAT is not found" || e2e_fail "hoplet's last screen is gone"
echo "terminal journey passed"
