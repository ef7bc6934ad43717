#!/usr/bin/env bash
# The command line of both programs: --help and --version (-h, -V) answer, in lines of 79
# columns at most, and a failure to write the answer ends with status 1; an unknown option or
# a second argument is refused with the usage lines and status 2, creating nothing; "--"
# ends the options, so a game file whose name starts with "-" can be named; a name that
# cannot be a game file is refused with status 1 before anything is touched.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cardlan=$(realpath "$1")
hoplet=$(realpath "$2")

fail() { echo "FAIL: $1"; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# expect STATUS TEXT PROGRAM ARGS...: run without a terminal in the empty folder.
expect() {
  local want=$1 text=$2 status=0 output
  shift 2
  output=$(cd "$folder" && "$@" </dev/null 2>&1) || status=$?
  [ "$status" = "$want" ] || fail "$*: exit status $status, not $want ($output)"
  grep -qF -- "$text" <<<"$output" || fail "$*: \"$text\" missing from \"$output\""
  [ -z "$(ls -A "$folder")" ] || fail "$*: created $(ls -A "$folder")"
}
for program in "$cardlan" "$hoplet"; do
  name=$(basename "$program")
  expect 2 "$name: unknown option \"-x\"" "$program" -x
  expect 2 "$name: unknown option \"-hV\"" "$program" -hV
  expect 2 "$name: --help takes no value" "$program" --help=yes
  expect 2 "Usage: $name [--] [GAME-FILE]" "$program" --bogus
  expect 2 "Usage: $name [--] [GAME-FILE]" "$program" -
  expect 2 "one game file at most can be named, not 3" "$program" CARD_LAN.DAT COURSE.DAT PLAYER.DAT
  expect 2 "one game file at most can be named, not 2" "$program" -- a.dat -b.dat
  expect 0 "Usage: $name [--] [GAME-FILE]" "$program" --help
  expect 0 "-- ends the" "$program" --help
  expect 0 "$name " "$program" --version
  for short in -h -V; do
    long=$([ "$short" = -h ] && echo --help || echo --version)
    [ "$("$program" "$short")" = "$("$program" "$long")" ] || fail "$name $short differs from $long"
    status=0
    message=$("$program" "$short" 2>&1 >/dev/full) || status=$?
    [ "$status" = 1 ] || fail "$name $short >/dev/full: exit status $status"
    [ "$message" = "$name: standard output: No space left on device" ] || fail "$name $short >/dev/full: $message"
  done
  wide=$(cd "$folder" && "$program" --help | awk 'length > 79' | head -1)
  [ -z "$wide" ] || fail "$name --help has a line wider than 79 columns: $wide"
done
expect 2 "cardlan: --format goes only with --export" "$cardlan" --format json
expect 2 "cardlan: --export and --report cannot be given together" "$cardlan" --export games --report x.html

e2e_require_tmux
e2e_start 80 25 "$cardlan" -- -season.dat
e2e_wait_for "Start a new game file? [y/N]"
e2e_keys y
e2e_wait_for "Cardlan v6.1"
e2e_quit "cardlan -- -season.dat"
[ -f "$E2E_DATA/-SEASON.DAT" ] || e2e_fail "the game file -SEASON.DAT was not created: $(ls -A "$E2E_DATA")"
e2e_stop

e2e_start 80 25 bash --norc --noprofile -c "$(printf '%q' "$cardlan") course.dat 2>err; echo \$? >status"
for _ in $(seq 50); do [ -s "$E2E_DATA/status" ] && break; sleep 0.1; done
[ "$(cat "$E2E_DATA/status")" = 1 ] || e2e_fail "cardlan course.dat: exit status $(cat "$E2E_DATA/status")"
grep -qF "cardlan: $E2E_DATA/course.dat cannot be a game file" "$E2E_DATA/err" || e2e_fail "cardlan course.dat: $(cat "$E2E_DATA/err")"
[ "$(ls -A "$E2E_DATA" | sort | tr '\n' ' ')" = "err status " ] || e2e_fail "cardlan course.dat created $(ls -A "$E2E_DATA")"
echo "command line journey passed"
