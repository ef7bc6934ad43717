#!/usr/bin/env bash
# A printer that stops taking data (a pseudo-terminal whose output is held, as XOFF holds
# a serial line) keeps "Compiling Data" up, but a quit signal or Ctrl+C still ends the
# program at once, with the terminal given back.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$1

# A held pseudo-terminal, kept open until the journey ends; its name goes to a file.
hold_printer() {
  python3 - "$1" <<'PY' &
import os, sys, termios, time
master, slave = os.openpty()
termios.tcflow(slave, termios.TCOOFF)
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
time.sleep(600)
PY
  printer_pid=$!
  for _ in $(seq 50); do [ -s "$1" ] && return; sleep 0.1; done
  e2e_fail "the held pseudo-terminal did not come up"
}

# One game record: date and course name, saved.
one_game() {
  python3 - "$1" <<'PY'
import sys
record = bytearray(256)
record[16:26] = b"06/05/95  "
record[26:44] = b"OAK HILL          "
record[254:256] = (1).to_bytes(2, "little")
open(sys.argv[1], "wb").write(record)
PY
}

printer_pid=""
trap 'e2e_stop; [ -z "$printer_pid" ] || kill "$printer_pid" 2>/dev/null || true' EXIT

# quit_during_stall HOW EXPECTED-STATUSES: HOW is a signal name or "ctrl-c".
quit_during_stall() {
  local how=$1 expected=$2
  e2e_prepare
  trap 'e2e_stop; [ -z "$printer_pid" ] || kill "$printer_pid" 2>/dev/null || true' EXIT
  one_game "$E2E_DATA/CARD_LAN.DAT"
  hold_printer "$E2E_ROOT/printer"
  e2e_start 80 25 env CARDLAN_LPT1="$(cat "$E2E_ROOT/printer")" "$cardlan"
  e2e_wait_for "Cardlan v6.1"
  e2e_print_game 1 1
  e2e_wait_for "Compiling Data"
  sleep 1
  [ ! -s "$E2E_ROOT/status" ] || e2e_fail "the program ended before the quit ($how)"
  e2e_capture | grep -qF "Compiling Data" || e2e_fail "the stalled page is no longer waiting ($how)"

  local program start status elapsed
  program=$(e2e_program_pid) || e2e_fail "no program under the pane"
  start=$(date +%s%N)
  if [ "$how" = ctrl-c ]; then e2e_keys C-c; else kill -s "$how" "$program"; fi
  status=$(e2e_wait_exit 5) || e2e_fail "$how: the program did not end within 5 s of the quit"
  elapsed=$((($(date +%s%N) - start) / 1000000))
  [[ " $expected " == *" $status "* ]] || e2e_fail "$how: exit status $status, not one of $expected"
  [ "$elapsed" -lt 1500 ] || e2e_fail "$how: the program took ${elapsed} ms to end"
  if e2e_capture | grep -qF "Compiling Data"; then e2e_fail "$how: the box is still on the terminal"; fi
  echo "$how ended the stalled print in ${elapsed} ms with status $status"
  kill "$printer_pid" 2>/dev/null || true
  wait "$printer_pid" 2>/dev/null || true
  printer_pid=""
  e2e_stop
}

quit_during_stall TERM "130 143"
quit_during_stall HUP "130 129"
quit_during_stall INT "130"
quit_during_stall ctrl-c "130"
echo "print stall journey passed"
