#!/usr/bin/env bash
# A game saved on a full disk: the box names the game file and the system's reason, a key
# brings the save question back with the game as typed, and once space is freed Space
# saves it. A deletion on the full disk says why and changes nothing. The program never
# ends on a failure, and the older games stay as they were.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_prepare
data=$E2E_DATA
if ! e2e_mount_tmpfs "$data" 64k; then
  echo "cannot mount a small file system here: journey skipped"
  exit 77
fi
# 16 games fill exactly one page of the file system, so the next one needs a new page.
files=$(realpath "$(dirname "$0")")/data_files.py
python3 "$files" games "$data/CARD_LAN.DAT" 16
python3 "$files" course "$data/COURSE.DAT"
python3 "$files" player "$data/PLAYER.DAT"
old_games=$(sha256sum <"$data/CARD_LAN.DAT")
head -c 1000000 /dev/zero >"$data/filler" 2>/dev/null || true

e2e_start 80 25 "$cardlan"
e2e_wait_for "Game Records: 16 "
e2e_keys 1
e2e_wait_for "Select a Course Number"
e2e_answer 1 "07/04/95" "pat" 25 12.5 18
e2e_wait_for "Type your score"
e2e_answer 5 4 3 5 4 4 6 3 5 4 4 5 3 4 5 4 3 5
e2e_wait_for "Greens in Regulation:"
e2e_answer 10 32 9 2
e2e_wait_for "Do you want to rate the Course"
e2e_keys n
e2e_wait_for "Press <SpaceBar> to Save"
e2e_keys Space
e2e_wait_for "Nothing was saved: this file could not be written"
e2e_capture | grep -qF "$data/CARD_LAN.DAT" || e2e_fail "the box does not name the game file"
e2e_capture | grep -qF "No space left on device" || e2e_fail "the box does not give the reason"
[ "$(sha256sum <"$data/CARD_LAN.DAT")" = "$old_games" ] || e2e_fail "the failed save changed the game file"

e2e_keys x
sleep 0.3
if e2e_capture | grep -qF "Nothing was saved"; then e2e_fail "the box stayed after a key"; fi
e2e_expect_text 24 16 " Press <SpaceBar> to Save or <Esc> to Quit/NoSave"
e2e_expect_text 22 2 "Total FairWays: 18"
e2e_expect_text 12 73 "║ 39 ║"

rm "$data/filler"
e2e_keys Space
e2e_wait_for "Game Records: 17 "
[ "$(head -c 4096 "$data/CARD_LAN.DAT" | sha256sum)" = "$old_games" ] || e2e_fail "the older games changed"
[ "$(stat -c %s "$data/CARD_LAN.DAT")" = $((17 * 256)) ] || e2e_fail "the game file is not 17 games long"
python3 - "$data/CARD_LAN.DAT" <<'PY' || e2e_fail "the saved game is not the game typed"
import struct, sys
g = open(sys.argv[1], "rb").read()[16 * 256:]
assert g[16:26] == b"07/04/95  ", g[16:26]
assert struct.unpack("<f", g[111:115])[0] == 76.0
assert struct.unpack("<h", g[254:256])[0] == 1
PY

# A deletion on the full disk again: it says why, changes nothing and leaves no working file.
saved_games=$(sha256sum <"$data/CARD_LAN.DAT")
head -c 1000000 /dev/zero >"$data/filler" 2>/dev/null || true
e2e_keys 6
e2e_wait_for "Select a Game Number"
e2e_answer 3
e2e_wait_for "Delete this game? [y/N]"
e2e_type y
e2e_wait_for "Nothing was deleted: this file could not be rewritten"
e2e_capture | grep -qF "No space left on device" || e2e_fail "the deletion's box does not give the reason"
e2e_keys x
e2e_wait_for "Game Records: 17 "
[ "$(sha256sum <"$data/CARD_LAN.DAT")" = "$saved_games" ] || e2e_fail "the failed deletion changed the game file"
[ "$(ls "$data")" = "$(printf 'CARD_LAN.DAT\nCOURSE.DAT\nPLAYER.DAT\nfiller')" ] || e2e_fail "left behind: $(ls "$data")"
e2e_quit "after the deletion"
echo "full disk save journey passed"
