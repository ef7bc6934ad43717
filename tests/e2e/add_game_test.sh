#!/usr/bin/env bash
# Logging games as a new user would, in an 80x25 terminal: a course typed through the
# course form, then an 18-hole game and a back-nine game typed through every screen of
# the add-game choice, and a third game discarded with Esc. The game file then holds the
# two records byte for byte, and the menu's count follows every save.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_start 80 25 "$cardlan"
# Index 13.6: on a slope of 125 the course handicap is 15.
python3 -c 'import struct,sys; sys.stdout.buffer.write(struct.pack("<f", 13.6) + b" " * 122 + b"\x01\x00")' \
  >"$E2E_DATA/PLAYER.DAT"
e2e_wait_for "Game Records: 0"

# --- the course ----------------------------------------------------------------------
e2e_keys 2
e2e_wait_for "Course Name:"
e2e_answer "oak ridge" "springfield" "il" 36 36 4 4 3 5 4 4 3 5 4 4 4 3 5 4 4 3 5 4 125 71.5
e2e_wait_for "Press <SpaceBar> to Save"
e2e_keys Space
e2e_wait_for "Course Records: 1"

# --- an 18-hole game -----------------------------------------------------------------
e2e_keys 1
e2e_wait_for "Select a Course Number [1 - 1]"
e2e_expect_text 1 1 "  [1]  OAK RIDGE"
e2e_answer 1
e2e_wait_for "Game Date [MM/DD/YY]"
e2e_expect_text 2 2 "Course: OAK RIDGE"
e2e_answer "06/05/95" "jOHN o'brien-SMITH" 25 12.5 18
e2e_wait_for "Type your score"
e2e_expect_text 4 67 "Index: 13.6"
e2e_expect_text 5 60 "Course Index: 15"
e2e_answer 5 4 3 5 4 4 6 3 5 4 4 5 3 4 5 4 3 5
e2e_wait_for "Greens in Regulation:"
e2e_expect_text 12 73 "║ 39 ║"
e2e_expect_text 17 73 "║ 37 ║"
e2e_expect_text 12 11 "5 │---│4"
e2e_answer 10 32 9 2
e2e_wait_for "Do you want to rate the Course"
e2e_expect_text 22 2 "Total FairWays: 14"
e2e_keys n
e2e_wait_for "Press <SpaceBar> to Save"
e2e_expect_text 24 16 " Press <SpaceBar> to Save or <Esc> to Quit/NoSave"
e2e_keys Space
e2e_wait_for "Game Records: 1"

# --- a back-nine game, rated ---------------------------------------------------------
e2e_keys 1
e2e_wait_for "Select a Course Number"
e2e_answer 1 "06/12/95" "" "" "" 9
e2e_wait_for "Did you play the Front 9 or Back 9"
e2e_keys b
e2e_wait_for "Hole     10"
e2e_answer 4 4 5 3 4 5 4 3 5
e2e_wait_for "Greens in Regulation:"
e2e_expect_text 17 74 " 37 "
if e2e_row 12 | grep -qF "Scores"; then e2e_fail "a back-nine game shows the front grid"; fi
e2e_answer "" "" "" ""
e2e_wait_for "Do you want to rate the Course"
e2e_expect_text 21 58 "20"
e2e_keys y
e2e_wait_for "Enter a value from 1 to 10 for each item"
e2e_answer 8 7 9 6 10
e2e_wait_for "Overall Rating: 8"
e2e_expect_text 15 16 " Press <SpaceBar> to Save or <Esc> to Quit/NoSave"
e2e_keys Space
e2e_wait_for "Game Records: 2"

# --- a game discarded at the save question ---------------------------------------------
e2e_keys 1
e2e_wait_for "Select a Course Number"
e2e_answer 1 "06/19/95" "" "" "" 9
e2e_wait_for "Did you play the Front 9 or Back 9"
e2e_keys f
e2e_wait_for "Type your score"
e2e_answer 5 5 5 5 5 5 5 5 5 1 30 1 1
e2e_wait_for "Do you want to rate the Course"
e2e_keys Escape
e2e_wait_for "Press <SpaceBar> to Save"
e2e_keys Escape
e2e_wait_for "Game Records: 2"

e2e_quit

# --- the game file, byte for byte ------------------------------------------------------
python3 - "$E2E_DATA/CARD_LAN.DAT" <<'PY' || e2e_fail "the game file does not hold the two games"
import struct, sys

data = open(sys.argv[1], "rb").read()
assert len(data) == 512, f"game file is {len(data)} bytes"
f32 = lambda v: struct.pack("<f", v)
i16 = lambda *vs: b"".join(struct.pack("<h", v) for v in vs)
text = lambda s, n: s.encode("cp437").ljust(n, b" ")[:n]
pars = [4, 4, 3, 5, 4, 4, 3, 5, 4] * 2

def record(index, greens, putts, par3, fairway_holes, fairways, sand, date, partner, green, cart,
           nines, holes, total, classes, ratings, strokes, front, back, par_played, net, handicap):
    holes_bytes = b"".join(i16(p if s else 0, s) for p, s in zip(pars, strokes))
    r = (f32(index) + i16(greens, putts, par3, fairway_holes, fairways, sand)
         + text(date, 10) + text("OAK RIDGE", 18) + text("Springfield", 18) + text("IL", 2)
         + text(partner, 30) + f32(green) + f32(cart) + text(nines, 5) + f32(holes) + f32(total)
         + i16(*classes) + f32(struct.unpack("<f", f32(total))[0] / holes)
         + i16(*ratings) + holes_bytes + i16(36, front, 36, back, par_played)
         + f32(net) + f32(struct.unpack("<f", f32(net))[0] / holes) + i16(handicap)
         + b"@Cardlan v6.1" + i16(1))
    assert len(r) == 256
    return r

eighteen = record(13.6, 10, 32, 4, 14, 9, 2, "06/05/95", "John O'brien-Smith", 25, 12.5, "FB@18", 18, 76,
                  [0, 0, 3, 0, 8, 5, 1, 1, 0], [3] * 6,
                  [5, 4, 3, 5, 4, 4, 6, 3, 5, 4, 4, 5, 3, 4, 5, 4, 3, 5], 39, 37, 72, 61, 15)
back_nine = record(13.6, 0, 20, 2, 7, 0, 0, "06/12/95", "None Listed", 0, 0, "B@@09", 9, 37,
                   [0, 0, 2, 0, 3, 3, 1, 0, 0], [8, 7, 9, 6, 10, 8],
                   [0] * 9 + [4, 4, 5, 3, 4, 5, 4, 3, 5], 0, 37, 36, 30, 15)
for n, (want, got) in enumerate([(eighteen, data[:256]), (back_nine, data[256:])], 1):
    if want != got:
        diff = [i for i in range(256) if want[i] != got[i]]
        sys.exit(f"record {n} differs at bytes {diff[:12]}: want {want[diff[0]:diff[0]+8].hex()} "
                 f"got {got[diff[0]:diff[0]+8].hex()}")
PY
echo "add-game journey passed"
