#!/usr/bin/env bash
# Converting version 5 files from a shell: the completion screen stays on the terminal
# after the converter has ended, a second run is refused and changes nothing, and the
# golf log then counts and shows the converted games.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$(realpath "$1")
hoplet=$(realpath "$2")

# --- version 5 files, byte by byte -------------------------------------------------
le16() {
  local v=$((($1 + 65536) % 65536))
  printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $((v >> 8)))"
}
text() { printf "%-${2}.${2}s" "$1"; }
zeros() { head -c "$1" /dev/zero; }
# v5_game HOLES-AS-REAL STROKES-AS-REAL COURSE (reals as little-endian byte escapes)
v5_game() {
  zeros 4
  text 06/04/95 10; text "$3" 18; text Springfield 18; text IL 2; text "Chris Partner" 30
  printf '\x00\x00\xcc\x41\x00\x00\x44\x41'   # green fee 25.5, cart fee 12.25
  text F@@09 5; printf "$1"; printf "$2"
  for count in 0 0 0 1 4 3 1 0 0; do le16 "$count"; done
  printf '\x00\x00\xa0\x40'                   # strokes per hole 5.0
  for rating in 3 4 4 3 4; do le16 "$rating"; done
  zeros 2
  for _ in $(seq 18); do le16 4; le16 5; done
  le16 36; le16 45; le16 36; le16 0; le16 36
  le16 1                                      # status word
  zeros 21
  printf '\x00\x00\x1a\x42\x00\x00\x88\x40'   # NET 38.5, NET per hole 4.25
  zeros 4
  le16 7                                      # course handicap
}
nine='\x00\x00\x10\x41'; eighteen='\x00\x00\x90\x41'
forty_five='\x00\x00\x34\x42'; ninety='\x00\x00\xb4\x42'

# --- a shell in the terminal, in the data folder ------------------------------------
e2e_start 80 25 bash --norc --noprofile
{ v5_game "$nine" "$forty_five" "PINE HOLLOW"; v5_game "$eighteen" "$ninety" "OAK RIDGE"; } >"$E2E_DATA/CARD_LAN.DAT"
printf '\x00\x00\x48\x41' >"$E2E_DATA/PLAYER.DAT"   # index 12.5
cp "$E2E_DATA/CARD_LAN.DAT" "$E2E_ROOT/original"

# run PROGRAM: runs it from the shell; its exit status goes to $E2E_ROOT/run.status.
run() {
  rm -f "$E2E_ROOT/run.status"
  e2e_type "clear; $(printf '%q' "$1"); echo \$? >$(printf '%q' "$E2E_ROOT/run.status")"
  e2e_keys Enter
}
run_status() {
  local i
  for ((i = 0; i < 100; i++)); do
    if [ -s "$E2E_ROOT/run.status" ]; then cat "$E2E_ROOT/run.status"; return 0; fi
    sleep 0.1
  done
  e2e_fail "the program did not end within 10s"
}
bytes_at() { dd if="$1" bs=1 skip="$2" count="$3" status=none; }

# --- the conversion ------------------------------------------------------------------
run "$hoplet"
status=$(run_status)
[ "$status" = 0 ] || e2e_fail "conversion ended with status $status"
sleep 0.3
for line in "***** HOPLET v1.0 *****" "*** Cardlan v6.0 Conversion Utility ***" "Conversion is complete" \
  "You may now use your existing datafiles with Cardlan v6.0" \
  "Your old file has been saved as CARD_LAN.~!~"; do
  e2e_capture | grep -qF -- "$line" || e2e_fail "\"$line\" is not readable after the converter ended"
done

cmp -s "$E2E_ROOT/original" "$E2E_DATA/CARD_LAN.~!~" || e2e_fail "CARD_LAN.~!~ is not the original game file"
[ "$(stat -c %s "$E2E_DATA/CARD_LAN.DAT")" = 512 ] || e2e_fail "converted game file is not 2 records"
[ "$(stat -c %s "$E2E_DATA/PLAYER.DAT")" = 128 ] || e2e_fail "converted player file is not 128 bytes"
for record in 0 1; do
  tag=$(bytes_at "$E2E_DATA/CARD_LAN.DAT" $((256 * record + 241)) 13)
  [ "$tag" = "Cardlan 6.0_C" ] || e2e_fail "record $((record + 1)) carries \"$tag\""
done
[ "$(ls "$E2E_DATA" | sort | tr '\n' ' ')" = "CARD_LAN.DAT CARD_LAN.~!~ PLAYER.DAT " ] ||
  e2e_fail "unexpected files: $(ls "$E2E_DATA")"

# --- a second run is refused ---------------------------------------------------------
(cd "$E2E_DATA" && sha256sum CARD_LAN.DAT CARD_LAN.~!~ PLAYER.DAT) >"$E2E_ROOT/converted.sums"
run "$hoplet"
e2e_wait_for "CARD_LAN.DAT is already in the current layout"
e2e_keys Space
status=$(run_status)
[ "$status" = 1 ] || e2e_fail "the refused run ended with status $status"
(cd "$E2E_DATA" && sha256sum -c --quiet "$E2E_ROOT/converted.sums") || e2e_fail "the refused run changed a file"

# --- the golf log reads the converted games -------------------------------------------
run "$cardlan"
e2e_wait_for "Game Records: 2"
e2e_keys 3
e2e_wait_for "PINE HOLLOW"
e2e_type "1"
e2e_keys Enter
e2e_wait_for "Game Record Number 1"
for shown in "Total Putts .... 20" "# Greens in Reg .... 5" "Club OverAll ... 4" "Sand Saves ..... 0"; do
  e2e_capture | grep -qF -- "$shown" || e2e_fail "the converted game does not show \"$shown\""
done
echo "hoplet journey passed"
