#!/usr/bin/env bash
# Job control and exit statuses from an interactive shell in tmux: Ctrl+Z stops the program
# with the shell's screen back and `fg` paints the menu again (a SIGTSTP from elsewhere as
# well); SIGHUP ends with 129, SIGINT and Ctrl+C with 130, SIGTERM with 143. A terminal
# that cannot place the cursor (TERM=dumb) is refused.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$(realpath "$1")

e2e_start 80 25 bash --norc --noprofile -i
e2e_type "PS1='$ '; clear"
e2e_keys Enter
sleep 0.3

cardlan_pid() { pgrep -n -x cardlan -t "$(_e2e_tmux display -p -t e2e '#{pane_tty}' | sed 's,^/dev/,,')"; }
shell_status() {  # the status the shell reports for the program just ended
  local i
  # Typed while the program still runs, the command would be read (and dropped) by it.
  for ((i = 0; i < 50; i++)); do
    if ! cardlan_pid >/dev/null; then break; fi
    sleep 0.1
  done
  e2e_type "echo status=\$?"
  e2e_keys Enter
  # The typed command shows "status=" at once; its answer has the digits.
  for ((i = 0; i < 50; i++)); do
    if e2e_capture | grep -qE 'status=[0-9]+'; then break; fi
    sleep 0.1
  done
  e2e_capture | grep -oE 'status=[0-9]+' | tail -1 | cut -d= -f2
}
run() {
  e2e_type "clear; $cardlan"
  e2e_keys Enter
  e2e_wait_for "Cardlan v6.1"
}

run
e2e_keys C-z
e2e_wait_for "Stopped" 5
if e2e_term_has smcup && e2e_capture | grep -qF "Cardlan v6.1"; then
  e2e_fail "the menu stayed on the terminal after Ctrl+Z"
fi
e2e_type "fg"
e2e_keys Enter
e2e_wait_for "Cardlan v6.1" 5
e2e_expect_text 4 35 "Cardlan v6.1"
e2e_expect_text 7 4 "Game Records: 0 "
# The keys act again.
e2e_keys h
e2e_wait_for "You must have at least 5 (18 hole) Game Records" 5
e2e_keys Enter

kill -TSTP "$(cardlan_pid)"
e2e_wait_for "Stopped" 5
e2e_type "clear; fg"
e2e_keys Enter
e2e_wait_for "Cardlan v6.1" 5
e2e_keys q
[ "$(shell_status)" = 0 ] || e2e_fail "quit after fg"

for case in "HUP 129" "INT 130" "TERM 143"; do
  set -- $case
  run
  kill -"$1" "$(cardlan_pid)"
  status=$(shell_status)
  [ "$status" = "$2" ] || e2e_fail "SIG$1 ended with $status, not $2"
done
run
e2e_keys C-c
[ "$(shell_status)" = 130 ] || e2e_fail "Ctrl+C"

e2e_type "clear; TERM=dumb $cardlan"
e2e_keys Enter
e2e_wait_for "cannot use the terminal type \"dumb\"" 5
[ "$(shell_status)" = 1 ] || e2e_fail "TERM=dumb was not refused with status 1"
echo "job control journey passed"
