#!/usr/bin/env bash
# hoplet and the quit signals: SIGINT, SIGTERM and SIGHUP end it with the status the
# shell reports for the signal (130, 143, 129), never between the player file and the
# game file: the files are as they were or fully converted.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
hoplet=$(realpath "$2")

# While it waits on its error box (no game file), each signal ends it at once.
for case in INT:130 TERM:143 HUP:129; do
  signal=${case%:*} want=${case#*:}
  e2e_start 80 25 "$hoplet"
  e2e_wait_for "not found"
  kill "-$signal" "$(e2e_program_pid)"
  status=$(e2e_wait_exit 5)
  [ "$status" = "$want" ] || e2e_fail "SIG$signal at the error box: exit status $status, not $want"
  e2e_stop
done

# version 5 files: 20000 blank games (a few megabytes, so the conversion takes a while)
# and a player file with index 12.5.
lay_out() {
  rm -rf "${E2E_DATA:?}"/* "$E2E_DATA"/.[!.]* 2>/dev/null || true
  head -c $((256 * 20000)) /dev/zero >"$E2E_DATA/CARD_LAN.DAT"
  printf '\x00\x00\x48\x41' >"$E2E_DATA/PLAYER.DAT"
}
sums() { (cd "$E2E_DATA" && ls -A && sha256sum -- *); }

e2e_prepare
lay_out
original=$(sums)
e2e_start 80 25 "$hoplet"
[ "$(e2e_wait_exit 20)" = 0 ] || e2e_fail "the conversion failed"
converted=$(sums)
e2e_close

# A signal that is already waiting when hoplet starts ends it before the first change.
lay_out
e2e_start 80 25 python3 -c '
import os, signal, sys
signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM})
os.kill(os.getpid(), signal.SIGTERM)
os.execv(sys.argv[1], sys.argv[1:])' "$hoplet"
status=$(e2e_wait_exit 10)
[ "$status" = 143 ] || e2e_fail "a waiting SIGTERM: exit status $status, not 143"
[ "$(sums)" = "$original" ] || e2e_fail "a waiting SIGTERM changed the files"
e2e_close

# A signal at any moment of the conversion: as they were, or converted. The leak check a
# sanitizer build runs at the exit ends with status 1 when a signal interrupts it, so it
# is off here: a late signal meets that check, not hoplet.
for delay in 0.01 0.03 0.06 0.1 0.2; do
  lay_out
  e2e_start 80 25 env ASAN_OPTIONS=detect_leaks=0 "$hoplet"
  for _ in $(seq 100); do child=$(e2e_program_pid || true); [ -n "$child" ] && break; sleep 0.01; done
  sleep "$delay"
  kill -TERM "$child" 2>/dev/null || true
  status=$(e2e_wait_exit 20)
  now=$(sums)
  if [ "$now" = "$original" ]; then
    [ "$status" = 143 ] || e2e_fail "SIGTERM after ${delay}s left the files as they were with status $status"
  elif [ "$now" = "$converted" ]; then
    [ "$status" = 143 ] || [ "$status" = 0 ] || e2e_fail "SIGTERM after ${delay}s: status $status"
  else
    e2e_fail "SIGTERM after ${delay}s (status $status) left the files half converted: $now"
  fi
  echo "SIGTERM after ${delay}s: status $status, files $([ "$now" = "$original" ] && echo 'as they were' || echo converted)"
  e2e_close
done
echo "hoplet signal journey passed"
