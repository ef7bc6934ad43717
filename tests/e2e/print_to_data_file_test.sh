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
python3 - "$data" <<'PY'
import struct, sys, pathlib
folder = pathlib.Path(sys.argv[1])
def text(s, n): return s.ljust(n)[:n].encode()
def games(count):
    out = b""
    for n in range(count):
        g = bytearray(256)
        g[16:26] = text("06/0%d/95" % (n + 1), 10)
        g[26:44] = text("COURSE %d" % (n + 1), 18)
        g[107:115] = struct.pack("<ff", 18.0, 80.0 + n)
        g[254:256] = struct.pack("<h", 1)
        out += bytes(g)
    return out
(folder / "CARD_LAN.DAT").write_bytes(games(3))
(folder / "1995.DAT").write_bytes(games(2))
course = (text("OAK RIDGE", 18) + text("Springfield", 18) + text("IL", 2) + struct.pack("<h", 72)
          + struct.pack("<ff", 71.5, 125.0) + struct.pack("<hh", 36, 36) + struct.pack("<h", 4) * 18
          + text("", 38) + struct.pack("<h", 1))
(folder / "COURSE.DAT").write_bytes(course)
(folder / "PLAYER.DAT").write_bytes(struct.pack("<f", 4.5) + text("Old Golfer", 122) + struct.pack("<h", 1))
PY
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
