#!/usr/bin/env bash
# Old data brought forward: a version 5 player file and game file (three games and ten
# stray bytes, the bytes the old layout leaves unused filled with a marker) built byte by
# byte, converted by hoplet in the terminal, then opened in cardlan: the menu counts the
# converted games, the course file is untouched, and the reviews, record view and summary
# show the converted values.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")
hoplet=$(realpath "$2")

e2e_prepare
model="$E2E_ROOT/convert.py"
cat >"$model" <<'PY'
import struct, sys

def i16(*vs):
    return b"".join(struct.pack("<h", v) for v in vs)

def r32(v):
    return struct.pack("<f", v)

def text(s, n):
    return s.encode("cp437").ljust(n, b" ")[:n]

INDEX = 9.7
UNUSED = 0xEE  # fills every byte the old layout does not define
GAMES = [
    dict(date="06/04/95", course="PINE HOLLOW", city="Lake City", state="MN", partner="Chris Partner",
         green=25.5, cart=12.25, nines="B@@09", holes=9.0, total=45.0, classes=[0, 0, 0, 1, 4, 3, 1, 0, 0],
         per_hole=5.0, ratings=[3, 4, 4, 3, 4], pars=[0] * 9 + [4, 4, 3, 5, 4, 4, 3, 5, 4],
         strokes=[0] * 9 + [5, 5, 4, 6, 5, 5, 4, 6, 5], front_par=35, front=0, back_par=36, back=45,
         par_played=36, status=1, net=41.0, net_per_hole=41.0 / 9, handicap=8),
    dict(date="06/11/95", course="OAK RIDGE", city="Springfield", state="IL", partner="None Listed",
         green=30.0, cart=0.0, nines="FB@18", holes=18.0, total=90.0, classes=[0, 0, 0, 2, 8, 6, 2, 0, 0],
         per_hole=5.0, ratings=[10, 9, 8, 7, 7], pars=[4, 4, 3, 5, 4, 4, 3, 5, 4] * 2,
         strokes=[5, 5, 3, 6, 4, 5, 4, 6, 5, 4, 5, 4, 5, 6, 4, 3, 6, 10], front_par=36, front=43,
         back_par=36, back=47, par_played=72, status=1, net=77.0, net_per_hole=77.0 / 18, handicap=13),
    dict(date="06/18/95", course="OAK RIDGE", city="Springfield", state="IL", partner="Bob Smith",
         green=30.0, cart=15.0, nines="FB@18", holes=18.0, total=84.0, classes=[0, 0, 1, 3, 9, 4, 1, 0, 0],
         per_hole=84.0 / 18, ratings=[2, 2, 2, 3, 3], pars=[4, 4, 3, 5, 4, 4, 3, 5, 4] * 2,
         strokes=[4, 5, 3, 5, 4, 5, 3, 6, 4, 4, 5, 3, 3, 5, 4, 4, 7, 6], front_par=36, front=39,
         back_par=36, back=45, par_played=72, status=1, net=71.0, net_per_hole=71.0 / 18, handicap=13),
]

def v5_record(g):
    r = bytearray([UNUSED]) * 256
    def put(offset, b):
        r[offset:offset + len(b)] = b
    put(4, text(g["date"], 10)); put(14, text(g["course"], 18)); put(32, text(g["city"], 18))
    put(50, text(g["state"], 2)); put(52, text(g["partner"], 30)); put(82, r32(g["green"]))
    put(86, r32(g["cart"])); put(90, text(g["nines"], 5)); put(95, r32(g["holes"]))
    put(99, r32(g["total"])); put(103, i16(*g["classes"])); put(121, r32(g["per_hole"]))
    put(125, i16(*g["ratings"]))
    put(137, b"".join(i16(p, s) for p, s in zip(g["pars"], g["strokes"])))
    put(209, i16(g["front_par"], g["front"], g["back_par"], g["back"], g["par_played"], g["status"]))
    put(242, r32(g["net"])); put(246, r32(g["net_per_hole"])); put(254, i16(g["handicap"]))
    return bytes(r)

def v6_record(g):
    stats = (5, 20, 2, 7, 3) if g["holes"] == 9 else (10, 40, 4, 14, 7)
    r = (r32(INDEX) + i16(*stats, 0) + text(g["date"], 10) + text(g["course"], 18) + text(g["city"], 18)
         + text(g["state"], 2) + text(g["partner"], 30) + r32(g["green"]) + r32(g["cart"]) + text(g["nines"], 5)
         + r32(g["holes"]) + r32(g["total"]) + i16(*g["classes"]) + r32(g["per_hole"]) + i16(*g["ratings"])
         + i16(int(round(sum(g["ratings"]) / 5)))
         + b"".join(i16(p, s) for p, s in zip(g["pars"], g["strokes"]))
         + i16(g["front_par"], g["front"], g["back_par"], g["back"], g["par_played"])
         + r32(g["net"]) + r32(g["net_per_hole"]) + i16(g["handicap"]) + b"Cardlan 6.0_C" + i16(g["status"]))
    assert len(r) == 256
    return r

COURSE = (text("OAK RIDGE", 18) + text("Springfield", 18) + text("IL", 2) + i16(72) + r32(71.5) + r32(125.0)
          + i16(36, 36) + i16(*[4, 4, 3, 5, 4, 4, 3, 5, 4] * 2) + text("Cardlan v6.1 course record", 38) + i16(1))

def compare(name, want, got):
    if want != got:
        diff = next(i for i in range(len(want) + 1) if i >= len(got) or i >= len(want) or want[i] != got[i])
        sys.exit(f"{name}: {len(got)} bytes, {len(want)} expected; first difference at byte {diff}: "
                 f"want {want[diff:diff + 12].hex()} got {got[diff:diff + 12].hex()}")

what, folder = sys.argv[1], sys.argv[2]
if what == "write":
    open(f"{folder}/CARD_LAN.DAT", "wb").write(b"".join(v5_record(g) for g in GAMES) + b"\x55" * 10)
    open(f"{folder}/PLAYER.DAT", "wb").write(r32(INDEX))
    open(f"{folder}/COURSE.DAT", "wb").write(COURSE)
elif what == "converted":
    compare("CARD_LAN.DAT", b"".join(v6_record(g) for g in GAMES), open(f"{folder}/CARD_LAN.DAT", "rb").read())
    original = b"".join(v5_record(g) for g in GAMES) + b"\x55" * 10
    compare("CARD_LAN.~!~", original, open(f"{folder}/CARD_LAN.~!~", "rb").read())
    compare("COURSE.DAT", COURSE, open(f"{folder}/COURSE.DAT", "rb").read())
    player = open(f"{folder}/PLAYER.DAT", "rb").read()
    compare("PLAYER.DAT index and saved word", r32(INDEX) + i16(1), player[:4] + player[126:])
    banner = player[4:126]
    if len(player) != 128 or not all(32 <= b < 127 for b in banner) or not banner.strip():
        sys.exit(f"PLAYER.DAT name field is not blank-padded text: {banner!r}")
else:
    sys.exit("unknown step " + what)
PY
python3 "$model" write "$E2E_DATA" || e2e_fail "the version 5 files could not be built"

# --- the conversion ----------------------------------------------------------------------
e2e_start 80 25 "$hoplet"
e2e_wait_for "Conversion is complete"
status=$(e2e_wait_exit 10)
[ "$status" = 0 ] || e2e_fail "conversion ended with status $status"
e2e_expect_text 4 29 "***** HOPLET v1.0 *****"
e2e_expect_text 9 30 "Conversion is complete"
e2e_expect_text 16 19 "Your old file has been saved as CARD_LAN.~!~"
python3 "$model" converted "$E2E_DATA" || e2e_fail "the converted files are not as expected"
[ "$(cd "$E2E_DATA" && ls | sort | tr '\n' ' ')" = "CARD_LAN.DAT CARD_LAN.~!~ COURSE.DAT PLAYER.DAT " ] ||
  e2e_fail "unexpected files after the conversion: $(ls "$E2E_DATA")"
e2e_close

# --- the golf log over the converted files -------------------------------------------------
e2e_start 80 25 "$cardlan"
e2e_wait_for "Game Records: 3 "
e2e_expect_text 7 4 "Game Records: 3 "
e2e_expect_text 8 4 "Course Records: 1 "

e2e_keys 3
e2e_wait_for "Select a Game Number [1 - 3] or <Q> then <Enter> to quit:"
e2e_expect_text 1 1 "  [2]  OAK RIDGE         on 06/11/95   ║  [1]  PINE HOLLOW       on 06/04/95"
e2e_expect_text 2 1 "  [3]  OAK RIDGE         on 06/18/95   ║"
e2e_answer 2
e2e_wait_for "Game Record Number 2"
e2e_expect_text 5 4 "Course/Club .... OAK RIDGE          "
e2e_expect_text 5 43 "City ........ Springfield, IL"
e2e_expect_text 6 43 "Handicap .... 13 "
e2e_expect_text 11 4 "Score .......... 90 "
e2e_expect_text 11 57 "NET Score ...... 77 "
e2e_expect_text 15 57 "Total Putts .... 40 "
e2e_expect_text 16 4 "% Greens In Reg. 56%"
e2e_expect_text 16 29 "# Greens in Reg .... 10 "
e2e_expect_text 16 57 "Putting Avg .... 2.2"
e2e_expect_text 17 4 "% FairWays Hit . 50%"
e2e_expect_text 17 57 "Sand Saves ..... 0 "
e2e_expect_text 21 57 "Club OverAll ... 8 "
e2e_keys Space
e2e_wait_for "[ Hit any Key for Menu ]"
e2e_expect_text 15 45 "#18     4      10 "
e2e_expect_text 17 6 " Front   36     43 "
e2e_keys Space
e2e_wait_for "Game Records: 3 "

# The summary counts the 18-hole games and shows the converted index.
e2e_keys 5
e2e_wait_for "[ Hit any Key ]"
e2e_expect_text 6 8 "Total Games Played .... 3 "
e2e_expect_text 6 43 "18 Hole Games ......... 2 "
e2e_expect_text 10 8 "Current Index .........  9.7"
e2e_expect_text 16 43 "Sand Saves ............ 0 "
e2e_expect_text 17 8 "Total Putts ........... 100 "
e2e_keys Space
e2e_wait_for "Game Records: 3 "
e2e_quit
python3 "$model" converted "$E2E_DATA" || e2e_fail "the golf log changed the converted files"
echo "convert journey passed"
