#!/usr/bin/env bash
# One program at a time on a data folder: while cardlan runs, a second cardlan or a
# hoplet on the same folder (or naming a game file in it, or started in a folder whose
# game file is a link to one in it) ends with status 1 and a
# message naming the folder and the program holding it, and changes nothing; once the
# first has quit, the folder is free again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_require_tmux
cardlan=$(realpath "$1")
hoplet=$(realpath "$2")

e2e_start 80 25 "$cardlan"
e2e_wait_for "Cardlan v6.1"
folder=$(cd "$E2E_DATA" && pwd -P)
first=$(e2e_program_pid)
other="$E2E_ROOT/other"
mkdir "$other"

# second DIR PROGRAM ARGS...: runs PROGRAM in DIR in a second window of the terminal;
# sets $second_status and $second_message (its standard error).
second() {
  local dir=$1 command i
  shift
  command=$(e2e_quote "$@")
  rm -f "$E2E_ROOT/second.status"
  _e2e_tmux new-window -d -t e2e -c "$dir" \
    "env LANG=C.UTF-8 $command 2>'$E2E_ROOT/second.err'; echo \$? >'$E2E_ROOT/second.status'"
  for ((i = 0; i < 100; i++)); do
    if [ -s "$E2E_ROOT/second.status" ]; then break; fi
    sleep 0.1
  done
  [ -s "$E2E_ROOT/second.status" ] || e2e_fail "the second program did not end within 10s"
  second_status=$(cat "$E2E_ROOT/second.status")
  second_message=$(cat "$E2E_ROOT/second.err")
}

# The game file kept in the first one's folder, linked into another data folder: a
# deletion there would replace the file in the first one's folder.
linked="$E2E_ROOT/linked"
mkdir "$linked"
ln -s "$folder/CARD_LAN.DAT" "$linked/CARD_LAN.DAT"
listing() { (cd "$E2E_DATA" && ls -A && sha256sum -- *) ; ls -A "$other" "$linked"; }
before=$(listing)
expected="$folder is in use by cardlan (process $first): only one cardlan or hoplet at a time can work in a data folder"
for run in "$E2E_DATA|$cardlan" "$E2E_DATA|$cardlan|games.dat" "$E2E_DATA|$hoplet" "$other|$cardlan|$E2E_DATA/season.dat" \
  "$linked|$cardlan" "$linked|$hoplet"; do
  IFS='|' read -r -a words <<<"$run"
  second "${words[@]}"
  [ "$second_status" = 1 ] || e2e_fail "${words[*]:1}: exit status $second_status while the folder is in use"
  case "$second_message" in
    *"$expected"*) ;;
    *) e2e_fail "${words[*]:1}: the message is \"$second_message\", not \"$expected\"" ;;
  esac
done
[ "$(listing)" = "$before" ] || e2e_fail "a refused start changed the files"
e2e_expect_text 4 35 "Cardlan v6.1"

e2e_quit "the first cardlan"
e2e_close
e2e_start 80 25 "$cardlan"
e2e_wait_for "Cardlan v6.1"
e2e_quit "the folder stayed locked after the first cardlan quit"
e2e_close

# hoplet holds the folder too, here while its box waits for a key (no game file named
# so exists).
e2e_start 80 25 "$hoplet" missing.dat
e2e_wait_for "not found"
converter=$(e2e_program_pid)
second "$E2E_DATA" "$cardlan"
[ "$second_status" = 1 ] || e2e_fail "cardlan beside a running hoplet: exit status $second_status"
case "$second_message" in
  *"$folder is in use by hoplet (process $converter)"*) ;;
  *) e2e_fail "cardlan beside a running hoplet: \"$second_message\"" ;;
esac
e2e_keys Enter
[ "$(e2e_wait_exit 5)" = 1 ] || e2e_fail "hoplet did not end after its box"
echo "folder lock journey passed"
