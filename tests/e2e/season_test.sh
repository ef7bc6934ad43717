#!/usr/bin/env bash
# A season of golf through the real terminal at 80x25, from an empty folder: two courses
# typed into the course form, five 18-hole games, the handicap index computed and saved,
# a back-nine game that carries the new index, both reviews with their record views and
# score cards, the summary, two games printed to a file, a game and a course deleted,
# quit. After every step the data files are compared byte for byte with records built
# here from the typed answers, and the screens at the rows they fill.
#
# The season's data, the keys that type it and the expected files and screens all come
# from the Python model in season_model.py, so what is typed and what is checked cannot
# drift apart.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_prepare
model="$(realpath "$(dirname "$0")")/season_model.py"

pane="$E2E_ROOT/pane.txt"
data="$E2E_DATA"
# E2E_KEEP=FOLDER keeps the data folder of a failed check for a look afterwards.
model() {
  python3 "$model" "$@" && return 0
  if [ -n "${E2E_KEEP:-}" ]; then cp -r "$E2E_DATA" "$E2E_KEEP"; fi
  e2e_fail "the check \"$*\" failed"
}
check_pane() { e2e_save_pane "$pane"; model "$@" "$pane"; }
menu_counts() {  # GAMES COURSES
  e2e_wait_for "Game Records: $1 "
  e2e_expect_text 7 4 "Game Records: $1 "
  e2e_expect_text 8 4 "Course Records: $2 "
}
check_files() {  # COURSE-KEYS GAME-NUMBERS
  model courses "$data/COURSE.DAT" $1
  model games "$data/CARD_LAN.DAT" $2
}

e2e_start 80 25 env CARDLAN_LPT1=./page.prn "$cardlan"
menu_counts 0 0

# --- two courses through the course form ---------------------------------------------------
python3 "$model" steps course oak | e2e_drive
menu_counts 0 1
check_files "oak" ""
python3 "$model" steps course pine | e2e_drive
menu_counts 0 2
check_files "oak pine" ""
[ ! -s "$data/PLAYER.DAT" ] || e2e_fail "PLAYER.DAT was written before any index was saved"

# --- five 18-hole games ---------------------------------------------------------------------
e2e_keys 1
e2e_wait_for "Select a Course Number [1 - 2] or <Q> then <Enter> to quit:"
e2e_save_pane "$pane"
e2e_expect_text 1 1 "  [1]  OAK RIDGE          "
e2e_expect_text 1 40 "║  [2]  PINE HOLLOW"
e2e_expect_text 2 1 "═══════════════════════════════════════╩════════════════════════════════════════"
e2e_answer q
menu_counts 0 2
games=""
for n in 1 2 3 4 5; do
  python3 "$model" steps game "$n" | e2e_drive
  games+=" $n"
  menu_counts "$n" 2
  check_files "oak pine" "$games"
done

# --- the handicap index from five scores, saved -----------------------------------------------
python3 "$model" steps handicap | e2e_drive
e2e_expect_text 15 5 "USGA Course Rating: 71.5 "
e2e_expect_text 15 40 "USGA Course Slope: 125 "
e2e_expect_text 17 5 "Your Handicap Index is: $(python3 "$model" index)"
e2e_keys Space
menu_counts 5 2
model player "$data/PLAYER.DAT"
check_files "oak pine" "$games"

# --- a back-nine game, stamped with the saved index ---------------------------------------------
python3 "$model" steps game 6 | e2e_drive
games+=" 6"
menu_counts 6 2
check_files "oak pine" "$games"

# --- review by course: the list, game 3's record view and score card ---------------------------
e2e_keys 3
e2e_wait_for "Select a Game Number [1 - 6] or <Q> then <Enter> to quit:"
check_pane review course
e2e_answer 3
e2e_wait_for "[ Hit any Key for Score Card ]"
check_pane view 3
e2e_keys Space
e2e_wait_for "[ Hit any Key for Menu ]"
check_pane card 3
e2e_keys Space
menu_counts 6 2

# --- review by score: the back-nine game -------------------------------------------------------
e2e_keys 4
e2e_wait_for "Select a Game Number [1 - 6] or <Q> then <Enter> to quit:"
check_pane review score
e2e_answer 6
e2e_wait_for "[ Hit any Key for Score Card ]"
check_pane view 6
e2e_keys Space
e2e_wait_for "[ Hit any Key for Menu ]"
check_pane card 6
e2e_keys Space
menu_counts 6 2
check_files "oak pine" "$games"
model player "$data/PLAYER.DAT"

# --- the summary ---------------------------------------------------------------------------------
e2e_keys 5
e2e_wait_for "[ Hit any Key ]"
e2e_wait_for "* * * 6 Game Summary as of "
e2e_expect_text 4 33 "For: Test Golfer"
check_pane summary
e2e_keys Space
menu_counts 6 2

# --- two games printed to a file ------------------------------------------------------------------
print_game() {
  e2e_keys p
  e2e_wait_for "Select a Game Number [1 - 6] or <Q> then <Enter> to quit:"
  e2e_answer "$1"
  e2e_wait_for "Using Printer Port [1 or 2]:"
  e2e_answer 1
  e2e_wait_for "(Using Port LPT1)"
  e2e_type p
  menu_counts 6 2
}
print_game 3
print_game 6
model pages "$data/page.prn" 3 6
check_files "oak pine" "$games"

# --- a game deleted, then a course, each after its question; a deletion declined first -----------
e2e_keys 6
e2e_wait_for "Select a Game Number [1 - 6] to delete or <Q> then <Enter> to quit:"
e2e_answer 2
e2e_wait_for "Delete this game? [y/N]"
e2e_keys n
menu_counts 6 2
check_files "oak pine" "$games"
e2e_keys 6
e2e_wait_for "Select a Game Number [1 - 6] to delete or <Q> then <Enter> to quit:"
e2e_answer 2
e2e_wait_for "Delete this game? [y/N]"
e2e_keys y
menu_counts 5 2
games=" 1 3 4 5 6"
check_files "oak pine" "$games"
e2e_keys 7
e2e_wait_for "Select a Course Number [1 - 2] to delete or <Q> then <Enter> to quit:"
e2e_answer 1
e2e_wait_for "Delete this course? [y/N]"
e2e_keys y
menu_counts 5 1
check_files "pine" "$games"
model player "$data/PLAYER.DAT"
leftovers=$(cd "$data" && ls | grep -v -x -e CARD_LAN.DAT -e COURSE.DAT -e PLAYER.DAT -e page.prn || true)
[ -z "$leftovers" ] || e2e_fail "files left behind: $leftovers"

# The games played on the deleted course keep its name; the games behind the deleted one
# moved down one number.
e2e_keys 3
e2e_wait_for "Select a Game Number [1 - 5]"
e2e_expect_text 1 1 "  [1]  OAK RIDGE         on 04/02/95"
e2e_expect_text 2 1 "  [2]  OAK RIDGE         on 04/16/95"
e2e_expect_text 2 40 "║  [5]  PINE HOLLOW       on 05/07/95"
e2e_answer q
menu_counts 5 1

# --- quit ---------------------------------------------------------------------------------------------
e2e_quit
check_files "pine" "$games"
model player "$data/PLAYER.DAT"
echo "season journey passed"
