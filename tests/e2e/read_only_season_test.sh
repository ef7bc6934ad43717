#!/usr/bin/env bash
# A season kept read-only can be looked at: on a file system mounted read-only, and in a
# folder of another user (the program run unprivileged). The start says so once; the
# reviews, the summary, printing and the export work; adding and deleting are refused at
# the menu, and the handicap screen refuses at its save question. No byte changes, and
# the run ends normally.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_prepare
data=$E2E_DATA
make_season() {
  python3 - "$1" <<'PY'
import struct, sys, pathlib
folder = pathlib.Path(sys.argv[1])
def text(s, n): return s.ljust(n)[:n].encode()
games = b""
for n in range(6):
    g = bytearray(256)
    g[16:26] = text("06/%02d/95" % (n + 1), 10)
    g[26:44] = text("OAK RIDGE", 18)
    g[107:115] = struct.pack("<ff", 18.0, 85.0 + n)
    g[254:256] = struct.pack("<h", 1)
    games += bytes(g)
(folder / "CARD_LAN.DAT").write_bytes(games)
course = (text("OAK RIDGE", 18) + text("Springfield", 18) + text("IL", 2) + struct.pack("<h", 72)
          + struct.pack("<ff", 71.5, 125.0) + struct.pack("<hh", 36, 36) + struct.pack("<h", 4) * 18
          + text("", 38) + struct.pack("<h", 1))
(folder / "COURSE.DAT").write_bytes(course)
(folder / "PLAYER.DAT").write_bytes(struct.pack("<f", 13.6) + text("Old Golfer", 122) + struct.pack("<h", 1))
PY
}
snapshot() { (cd "$data" && ls -lA --time-style=+%s.%N | sed 1d && sha256sum ./*.DAT); }

refused_at_menu() {  # KEY
  e2e_keys "$1"
  e2e_wait_for "The data files are read-only: nothing can be saved"
  e2e_keys x
  e2e_wait_for "[1] Add Game Record"
  sleep 0.2
  if e2e_capture | grep -qF "nothing can be saved"; then e2e_fail "the refusal of $1 stayed"; fi
}

# browse WHO PRINTED-PAGE COMMAND...: the whole journey over the read-only season.
browse() {
  local who=$1 page=$2 status
  shift 2
  before=$(snapshot)
  e2e_start 80 25 env CARDLAN_LPT1="$page" "$@"
  e2e_wait_for "The data files are read-only: nothing can be saved"
  e2e_capture | grep -qF "This cannot be written:" || e2e_fail "$who: the notice does not say what"
  e2e_keys x
  e2e_wait_for "Game Records: 6 "
  e2e_expect_text 8 4 "Course Records: 1 "
  for key in 1 2 6 7; do refused_at_menu "$key"; done

  e2e_keys 3
  e2e_wait_for "Select a Game Number [1 - 6]"
  e2e_answer 2
  e2e_wait_for "[ Hit any Key for Score Card ]"
  e2e_keys Space
  e2e_wait_for "[ Hit any Key for Menu ]"
  e2e_keys Space
  e2e_wait_for "Game Records: 6 "
  e2e_keys 5
  e2e_wait_for "* * * 6 Game Summary as of "
  e2e_keys Space
  e2e_wait_for "Game Records: 6 "

  e2e_print_game 4 1
  e2e_wait_for "Game Records: 6 "
  grep -q "Game Record # 4" "$page" || e2e_fail "$who: the page was not printed"

  e2e_keys h
  e2e_wait_for "1st Score:"
  e2e_answer 90 95 88 85 100
  e2e_wait_for "Are these correct"
  e2e_type y
  e2e_wait_for "Name of Course to be used:"
  e2e_answer "oak ridge"
  e2e_wait_for "<== This is your new Handicap Index"
  e2e_keys Space
  e2e_wait_for "The data files are read-only: nothing can be saved"
  e2e_keys x
  sleep 0.2
  e2e_expect_text 23 16 " Press <SpaceBar> to save or <Esc> to Quit/NoSave"
  e2e_keys Escape
  e2e_wait_for "Game Records: 6 "
  e2e_quit "$who"
  e2e_close
  [ "$(snapshot)" = "$before" ] || e2e_fail "$who: the data folder changed"
  status=0
  (cd "$data" && "$cardlan" --export games >"$E2E_ROOT/games.csv") || status=$?
  [ "$status" = 0 ] && [ "$(wc -l <"$E2E_ROOT/games.csv")" = 7 ] || e2e_fail "$who: the export failed"
}

# --- a file system mounted read-only ----------------------------------------------------
if mount -t tmpfs -o size=1m tmpfs "$data" 2>/dev/null; then
  unmount() {
    e2e_close
    for _ in 1 2 3 4 5 6 7 8 9 10; do umount "$data" 2>/dev/null && break; sleep 0.2; done
    e2e_stop
  }
  trap unmount EXIT
  make_season "$data"
  mount -o remount,ro "$data"
  browse "read-only mount" "$E2E_ROOT/page.prn" "$cardlan"
  e2e_close
  for _ in 1 2 3 4 5 6 7 8 9 10; do umount "$data" 2>/dev/null && break; sleep 0.2; done
  trap e2e_stop EXIT
else
  echo "cannot mount a file system here: the read-only mount is skipped"
fi

# --- another user's folder, the program run unprivileged -------------------------------------
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null 2>&1; then
  make_season "$data"
  chmod 755 "$E2E_ROOT" "$data"
  chmod 644 "$data"/*.DAT
  mkdir -m 777 "$E2E_ROOT/out"
  browse "another user" "$E2E_ROOT/out/page.prn" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$cardlan"
else
  echo "not root, or no setpriv: the other user's folder is skipped"
fi
echo "read-only season journey passed"
