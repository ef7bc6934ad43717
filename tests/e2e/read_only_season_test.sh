#!/usr/bin/env bash
# A season kept read-only can be looked at: on a file system mounted read-only, and in a
# folder of another user (the program run unprivileged) or, not run as root, in a folder
# made read-only. The start says so once; the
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
  local files
  files=$(realpath "$(dirname "$0")")/data_files.py
  python3 "$files" games "$1/CARD_LAN.DAT" 6 85
  python3 "$files" course "$1/COURSE.DAT"
  python3 "$files" player "$1/PLAYER.DAT"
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

  e2e_handicap_result "oak ridge"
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
if e2e_mount_tmpfs "$data" 1m; then
  make_season "$data"
  mount -o remount,ro "$data"
  browse "read-only mount" "$E2E_ROOT/page.prn" "$cardlan"
  e2e_unmount "$data"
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
elif [ "$(id -u)" != 0 ]; then
  # Not root: the mode bits of the folder and the files are enough.
  make_season "$data"
  chmod 555 "$data"
  chmod 444 "$data"/*.DAT
  browse "a read-only folder" "$E2E_ROOT/page.prn" "$cardlan"
  chmod 755 "$data"
else
  echo "no setpriv: the other user's folder is skipped"
fi
echo "read-only season journey passed"
