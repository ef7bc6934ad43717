#!/usr/bin/env bash
# Talking to the print spooler leaves the program as small as it was: the spooler library
# (and the thirty libraries it pulls in) is loaded only by a short-lived helper process.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$1

e2e_prepare
# Any bytes make a game record to choose; only the list and the page read it.
head -c 256 /dev/zero >"$E2E_DATA/CARD_LAN.DAT"
e2e_start 80 25 env CUPS_SERVER="$E2E_ROOT/no-spooler.sock" CARDLAN_LPT1=office "$cardlan"
e2e_wait_for "Cardlan v6.1"
program=$(e2e_program_pid) || e2e_fail "no program under the pane"
peak() { awk '/^VmHWM/ {print $2}' "/proc/$program/status"; }
before=$(peak)

e2e_print_game 1 1
e2e_wait_for "PRINTER NOT RESPONDING ON LPT1"
e2e_capture | grep -qF "Tried: print queue office" || e2e_fail "the box does not name the queue tried"
e2e_capture | grep -qF "Set by CARDLAN_LPT1" || e2e_fail "the box does not name the setting"

if grep -qE 'libcups|libgnutls|libp11-kit' "/proc/$program/maps"; then
  e2e_fail "the program mapped the spooler library itself: $(grep -oE '[^/]*(cups|gnutls|p11-kit)[^ ]*' "/proc/$program/maps" | sort -u | tr '\n' ' ')"
fi
echo "peak memory at the menu ${before} kB, after asking the spooler $(peak) kB"
e2e_keys Space
e2e_wait_for "Using Printer Port"
e2e_answer 0
e2e_wait_for "Cardlan v6.1"
e2e_quit
echo "print memory journey passed"
