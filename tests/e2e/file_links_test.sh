#!/usr/bin/env bash
# The programs' replaces against the kernel's links, modes and owners: links planted under
# the working names while the menu shows (to a file outside the folder, and dangling) are
# never written through; data files kept in another folder and linked in stay links; a
# private file stays private under any umask, and a golfer's file stays the golfer's
# when root runs the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")
hoplet=$(realpath "$2")

e2e_prepare
data=$E2E_DATA
outside=$E2E_ROOT/outside
kept=$E2E_ROOT/kept
mkdir -p "$outside" "$kept"

# --- files ----------------------------------------------------------------------------
# make_files FOLDER: six 18-hole games, the course OAK RIDGE, and a player record.
make_files() {
  python3 - "$1" <<'PY'
import struct, sys, pathlib
folder = pathlib.Path(sys.argv[1])
def text(s, n): return s.ljust(n)[:n].encode()
games = b""
for n in range(1, 7):
    # Bytes below 0x7F: no number in the record is a NaN or an infinity.
    g = bytearray((n * 37 + i * 11) % 127 for i in range(256))
    g[16:26] = text("06/0%d/95" % n, 10)
    g[26:44] = text("COURSE %d" % n, 18)
    g[107:115] = struct.pack("<ff", 18.0, 80.0 + n)
    g[254:256] = struct.pack("<h", 1)
    games += bytes(g)
(folder / "CARD_LAN.DAT").write_bytes(games)
course = (text("OAK RIDGE", 18) + text("Springfield", 18) + text("IL", 2) + struct.pack("<h", 72)
          + struct.pack("<ff", 71.5, 125.0) + struct.pack("<hh", 36, 36) + struct.pack("<h", 4) * 18
          + text("", 38) + struct.pack("<h", 1))
(folder / "COURSE.DAT").write_bytes(course)
(folder / "PLAYER.DAT").write_bytes(struct.pack("<f", 4.5) + text("Old Golfer", 122) + struct.pack("<h", 1))
PY
}
# records FILE N...: the given 256-byte records of FILE, in order.
records() {
  local file=$1 n
  shift
  for n in "$@"; do dd if="$file" bs=256 skip=$((n - 1)) count=1 status=none; done
}
same() { cmp -s "$1" "$2"; }
mode_of() { stat -c %a "$1"; }
owner_of() { stat -c %u "$1"; }
as_root() { [ "$(id -u)" = 0 ]; }

# start PROGRAM UMASK: the program run under the given umask, in the data folder.
start() { e2e_start 80 25 sh -c "umask $2; exec$(e2e_quote "$1")"; }
# delete_game N COUNT-AFTER: menu choice 6, game N, back at the menu.
delete_game() {
  e2e_keys 6
  e2e_wait_for "Select a Game Number"
  e2e_answer "$1"
  e2e_wait_for "Delete this game? [y/N]"
  e2e_type y
  e2e_wait_for "Game Records: $2 "
}
save_index() {
  e2e_handicap_result "oak ridge"
  e2e_keys Space
  e2e_wait_for "Course Records: 1"
}
quit() {
  e2e_quit
  e2e_close
}

printf 'precious outside file\n' >"$outside/victim"
cp "$outside/victim" "$E2E_ROOT/victim.before"

# --- links planted under the working names while the menu shows -----------------------
make_files "$data"
records "$data/CARD_LAN.DAT" 1 3 4 5 6 >"$E2E_ROOT/games.expected"
chmod 600 "$data/CARD_LAN.DAT"
chmod 664 "$data/PLAYER.DAT"
if as_root; then chown 65534:65534 "$data/CARD_LAN.DAT" "$data/PLAYER.DAT"; fi
start "$cardlan" 077
e2e_wait_for "Game Records: 6 "
ln -s "$outside/victim" "$data/RECORD.\$!\$"
ln -s "$outside/dangling" "$data/PLAYER.\$!\$"
delete_game 2 5
save_index
quit
same "$outside/victim" "$E2E_ROOT/victim.before" || e2e_fail "the deletion wrote the file outside the folder"
[ ! -e "$outside/dangling" ] || e2e_fail "the index save made a file outside the folder"
for file in CARD_LAN.DAT PLAYER.DAT; do
  [ -f "$data/$file" ] && [ ! -L "$data/$file" ] || e2e_fail "$file is not a regular file"
done
for work in 'RECORD.$!$' 'PLAYER.$!$'; do
  [ ! -e "$data/$work" ] && [ ! -L "$data/$work" ] || e2e_fail "$work is left in the folder"
done
same "$data/CARD_LAN.DAT" "$E2E_ROOT/games.expected" || e2e_fail "CARD_LAN.DAT does not hold the games but the second"
[ "$(mode_of "$data/CARD_LAN.DAT")" = 600 ] || e2e_fail "CARD_LAN.DAT has mode $(mode_of "$data/CARD_LAN.DAT")"
[ "$(mode_of "$data/PLAYER.DAT")" = 664 ] || e2e_fail "PLAYER.DAT has mode $(mode_of "$data/PLAYER.DAT")"
if as_root; then
  for file in CARD_LAN.DAT PLAYER.DAT; do
    [ "$(owner_of "$data/$file")" = 65534 ] || e2e_fail "$file is owned by $(owner_of "$data/$file")"
  done
else
  echo "not root: the owner check is skipped"
fi
cp "$data/PLAYER.DAT" "$E2E_ROOT/player.saved"
[ "$(stat -c %s "$E2E_ROOT/player.saved")" = 128 ] || e2e_fail "PLAYER.DAT is not one record"
! cmp -s -n 4 "$E2E_ROOT/player.saved" <(printf '\x00\x00\x90\x40') || e2e_fail "the index was not saved"

# --- data files kept in another folder and linked in -----------------------------------
rm -f "$data"/*
make_files "$data"
mv "$data/CARD_LAN.DAT" "$kept/games.dat"
mv "$data/PLAYER.DAT" "$kept/player.dat"
chmod 640 "$kept/games.dat"
ln -s "../kept/games.dat" "$data/CARD_LAN.DAT"
ln -s "$kept/player.dat" "$data/PLAYER.DAT"
records "$kept/games.dat" 1 3 4 5 6 >"$E2E_ROOT/games.expected"
start "$cardlan" 022
e2e_wait_for "Game Records: 6 "
delete_game 2 5
save_index
quit
[ "$(readlink "$data/CARD_LAN.DAT")" = "../kept/games.dat" ] || e2e_fail "CARD_LAN.DAT is no longer the link"
[ "$(readlink "$data/PLAYER.DAT")" = "$kept/player.dat" ] || e2e_fail "PLAYER.DAT is no longer the link"
same "$kept/games.dat" "$E2E_ROOT/games.expected" || e2e_fail "the linked game file does not hold the games but the second"
same "$kept/player.dat" "$E2E_ROOT/player.saved" || e2e_fail "the linked player file does not hold the saved index"
[ "$(mode_of "$kept/games.dat")" = 640 ] || e2e_fail "the linked game file has mode $(mode_of "$kept/games.dat")"
[ "$(ls -A "$kept" | tr '\n' ' ')" = "games.dat player.dat " ] || e2e_fail "left beside the targets: $(ls -A "$kept")"
[ "$(ls -A "$data" | sort | tr '\n' ' ')" = "CARD_LAN.DAT COURSE.DAT PLAYER.DAT " ] ||
  e2e_fail "left in the data folder: $(ls -A "$data")"

# --- the converter: a dangling PLAYER.NEW, a private player file -------------------------
rm -f "$data"/*
python3 -c 'import sys; sys.stdout.buffer.write(bytes((i * 7) % 251 for i in range(512)))' >"$data/CARD_LAN.DAT"
cp "$data/CARD_LAN.DAT" "$E2E_ROOT/v5.games"
printf '\x00\x00\x48\x41' >"$data/PLAYER.DAT"   # index 12.5
chmod 600 "$data/PLAYER.DAT"
ln -s "$outside/dangling" "$data/PLAYER.NEW"
ln -s "$outside/victim" "$data/CARD_LAN.\$~\$"
start "$hoplet" 022
e2e_wait_for "Conversion is complete"
e2e_keys Space
status=$(e2e_wait_exit 5)
[ "$status" = 0 ] || e2e_fail "the conversion ended with status $status"
e2e_close
[ ! -e "$outside/dangling" ] || e2e_fail "the conversion made a file outside the folder"
same "$outside/victim" "$E2E_ROOT/victim.before" || e2e_fail "the conversion wrote the file outside the folder"
[ "$(ls -A "$data" | sort | tr '\n' ' ')" = "CARD_LAN.DAT CARD_LAN.~!~ PLAYER.DAT " ] ||
  e2e_fail "unexpected files after the conversion: $(ls -A "$data")"
for file in CARD_LAN.DAT PLAYER.DAT; do
  [ -f "$data/$file" ] && [ ! -L "$data/$file" ] || e2e_fail "$file is not a regular file"
done
same "$data/CARD_LAN.~!~" "$E2E_ROOT/v5.games" || e2e_fail "the backup is not the original game file"
[ "$(stat -c %s "$data/PLAYER.DAT")" = 128 ] || e2e_fail "PLAYER.DAT is not converted"
cmp -s -n 4 "$data/PLAYER.DAT" <(printf '\x00\x00\x48\x41') || e2e_fail "the converted index is not 12.5"
[ "$(mode_of "$data/PLAYER.DAT")" = 600 ] || e2e_fail "PLAYER.DAT has mode $(mode_of "$data/PLAYER.DAT")"
[ "$(dd if="$data/CARD_LAN.DAT" bs=1 skip=241 count=11 status=none)" = "Cardlan 6.0" ] ||
  e2e_fail "the game file is not converted"
echo "file links journey passed"
