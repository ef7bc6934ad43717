#!/usr/bin/env bash
# A printer port set to a data file, by its name, in another case, through a link and
# through a hard link: the page is refused in the printer's failure box, which says which
# data file it is, and no file of the data folder changes.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_prepare
data=$E2E_DATA
files=$(realpath "$(dirname "$0")")/data_files.py
python3 "$files" games "$data/CARD_LAN.DAT" 3
python3 "$files" games "$data/1995.DAT" 2 90
python3 "$files" course "$data/COURSE.DAT"
python3 "$files" player "$data/PLAYER.DAT"
ln -s PLAYER.DAT "$data/player.lnk"
ln "$data/CARD_LAN.DAT" "$data/page.prn"
snapshot() { (cd "$data" && ls -l --time-style=+ | sed 1d && sha256sum CARD_LAN.DAT 1995.DAT COURSE.DAT PLAYER.DAT); }
before=$(snapshot)

# refused PORT-SETTING DATA-FILE: printing game 1 on LPT1 set so shows the failure box
# naming the data file; a key goes back to the menu, and the run ends normally.
refused() {
  e2e_start 80 25 env CARDLAN_LPT1="$1" "$cardlan"
  e2e_wait_for "Game Records: 3 "
  e2e_print_game 1 1
  e2e_wait_for "THE PAGE WAS NOT PRINTED ON LPT1"
  e2e_capture | grep -qF "It is a data file: $2" || e2e_fail "CARDLAN_LPT1=$1: the box does not name $2"
  e2e_capture | grep -qF "Set by CARDLAN_LPT1" || e2e_fail "CARDLAN_LPT1=$1: the box does not name the setting"
  e2e_keys x
  e2e_wait_for "Game Records: 3 "
  e2e_quit "CARDLAN_LPT1=$1"
  e2e_close
  [ "$(snapshot)" = "$before" ] || e2e_fail "CARDLAN_LPT1=$1 changed the data folder"
}

refused ./CARD_LAN.DAT CARD_LAN.DAT
refused "$data/course.dat" COURSE.DAT
refused ./player.lnk PLAYER.DAT
refused ./page.prn CARD_LAN.DAT
refused ./1995.dat 1995.DAT
refused ./NEW.DAT NEW.DAT
echo "print to data file journey passed"
