# Helpers for the end-to-end journeys: the real program in a detached tmux session of a
# given size, in a fresh data folder, driven by keys and read back from the pane.
# Each journey sources this file; every session has its own tmux server (socket), so
# journeys can run in parallel.

E2E_ROOT=""
E2E_DATA=""
E2E_SOCKET=""
E2E_MOUNTS=()

# Skips the journey (CTest's skip status) when tmux is missing.
e2e_require_tmux() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: journey skipped"
    exit 77
  fi
}

_e2e_tmux() { tmux -S "$E2E_SOCKET" "$@"; }

# e2e_quote WORD...: the words quoted for any POSIX shell (the pane runs the user's login
# shell, which may be a plain sh), each in single quotes with a blank before it.
e2e_quote() {
  local word
  for word in "$@"; do printf " '%s'" "${word//\'/\'\\\'\'}"; done
}

# The terminal type inside tmux: CARDLAN_E2E_TERM when set (a journey run under another
# terminal type), else tmux's own where the terminfo entry exists.
_e2e_terminal_type() {
  local t
  for t in ${CARDLAN_E2E_TERM:-} tmux-256color screen-256color screen; do
    if infocmp "$t" >/dev/null 2>&1; then echo "$t"; return; fi
  done
  echo screen
}

# e2e_term_has CAPABILITY: whether the terminal type the journey runs under has it in its
# terminfo entry (smcup: a screen of its own the program goes back from).
e2e_term_has() { infocmp -1 "$(_e2e_terminal_type)" 2>/dev/null | grep -qE "^[[:space:]]$1[=,#]"; }

# Whether the program gives the window a title there: a status line, or a terminal of the
# xterm family.
e2e_term_shows_title() {
  e2e_term_has hs && return 0
  case "$(_e2e_terminal_type)" in xterm* | tmux* | screen* | rxvt*) return 0 ;; *) return 1 ;; esac
}

# e2e_prepare: makes the empty data folder $E2E_DATA, for a journey that puts files in it
# before the start (e2e_start makes it when this was not called).
e2e_prepare() {
  E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/cardlan-e2e.XXXXXX")
  E2E_DATA="$E2E_ROOT/data"
  E2E_SOCKET="$E2E_ROOT/tmux.sock"
  mkdir -p "$E2E_DATA"
  trap e2e_stop EXIT
}

# e2e_start COLS ROWS PROGRAM [ARGS...]: starts PROGRAM in the data folder $E2E_DATA.
e2e_start() {
  local cols=$1 rows=$2
  shift 2
  if [ -z "$E2E_ROOT" ]; then e2e_prepare; fi
  cat >"$E2E_ROOT/tmux.conf" <<CONF
set -g default-terminal "$(_e2e_terminal_type)"
set -g status off
CONF
  local command
  command=$(e2e_quote "$@")
  # The exit status lands in a file, so a journey can tell how the program ended; the
  # pane then stays alive, so what the program left on the terminal can still be read.
  LANG=C.UTF-8 LC_ALL=C.UTF-8 _e2e_tmux -u -f "$E2E_ROOT/tmux.conf" new-session -d -s e2e \
    -x "$cols" -y "$rows" -c "$E2E_DATA" \
    "env -u NO_COLOR LANG=C.UTF-8 LC_ALL=C.UTF-8 CARDLAN_GOLFER='Test Golfer' $command; echo \$? >'$E2E_ROOT/status'; exec sleep 3600"
}

# e2e_mount_tmpfs FOLDER SIZE: a file system of SIZE (64k, 1m) on FOLDER, taken down when
# the journey ends; fails where mounting is not allowed.
e2e_mount_tmpfs() {
  mount -t tmpfs -o "size=$2" tmpfs "$1" 2>/dev/null || return 1
  E2E_MOUNTS+=("$1")
}

# e2e_unmount FOLDER: takes down a mount of e2e_mount_tmpfs (the pane's processes may hold
# the folder a moment after the session ends).
e2e_unmount() {
  local i
  for ((i = 0; i < 20; i++)); do umount "$1" 2>/dev/null && break; sleep 0.1; done
  local kept=() m
  for m in "${E2E_MOUNTS[@]}"; do [ "$m" = "$1" ] || kept+=("$m"); done
  E2E_MOUNTS=("${kept[@]}")
}

# Stops the session and removes the folder (run on exit).
e2e_stop() {
  if [ -n "$E2E_SOCKET" ]; then _e2e_tmux kill-server >/dev/null 2>&1 || true; fi
  local m
  for m in "${E2E_MOUNTS[@]}"; do e2e_unmount "$m"; done
  # The pane's shell may still be writing its status file as the server goes down.
  if [ -n "$E2E_ROOT" ]; then rm -rf "$E2E_ROOT" 2>/dev/null || { sleep 0.3; rm -rf "$E2E_ROOT" || true; }; fi
  E2E_SOCKET=""
  E2E_ROOT=""
}

# e2e_close: ends the tmux session but keeps the folder, so the next e2e_start runs a
# program over the files the last one left.
e2e_close() {
  if [ -n "$E2E_SOCKET" ]; then _e2e_tmux kill-server >/dev/null 2>&1 || true; fi
  rm -f "$E2E_ROOT/status"
}

# e2e_program_pid: the process id of the program the pane runs (the pane shell's child);
# nothing, and a failure status, while there is none.
e2e_program_pid() { pgrep -P "$(_e2e_tmux display -p -t e2e '#{pane_pid}')" | head -n 1; }

# e2e_keys KEY...: tmux key names (Enter, Down, Escape, C-c) or plain characters.
e2e_keys() { _e2e_tmux send-keys -t e2e "$@"; }
# e2e_type TEXT: the text as typed, character by character.
e2e_type() { _e2e_tmux send-keys -t e2e -l "$1"; }

e2e_capture() { _e2e_tmux capture-pane -p -t e2e; }
# e2e_row ROW: the text of one pane row (counted from 1).
e2e_row() { e2e_capture | sed -n "${1}p"; }
# e2e_text ROW COL LEN: LEN characters of a row from column COL (both from 1).
e2e_text() {
  local line
  line=$(e2e_row "$1")
  LC_ALL=C.UTF-8 bash -c 'line=$1; printf "%s" "${line:$2:$3}"' _ "$line" "$(($2 - 1))" "$3"
}

# e2e_fail MESSAGE: reports the failure with the pane as it is, and ends the journey.
e2e_fail() {
  echo "FAIL: $1"
  echo "---- pane ----"
  e2e_capture 2>/dev/null || true
  echo "--------------"
  exit 1
}

# e2e_wait_for TEXT [SECONDS]: waits until TEXT appears on the pane.
e2e_wait_for() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    if e2e_capture | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "\"$text\" did not appear within ${limit}s"
}

# e2e_wait_exit [SECONDS]: waits until the program has ended and prints its exit status.
e2e_wait_exit() {
  local limit=${1:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    if [ -s "$E2E_ROOT/status" ]; then cat "$E2E_ROOT/status"; return 0; fi
    sleep 0.1
  done
  e2e_fail "the program did not end within ${limit}s"
}

# e2e_quit [WHAT]: q at the menu; the program must then end within 5 s with status 0
# (WHAT names the step in the failure).
e2e_quit() {
  local status
  e2e_keys q
  status=$(e2e_wait_exit 5) || e2e_fail "${1:+$1: }the program did not end within 5s"
  [ "$status" = 0 ] || e2e_fail "${1:+$1: }exit status $status"
}

# e2e_answer TEXT...: each text typed and ended with Enter.
e2e_answer() {
  local text
  for text in "$@"; do
    if [ -n "$text" ]; then e2e_type "$text"; fi
    e2e_keys Enter
  done
}

# e2e_expect_text ROW COL TEXT: the pane shows TEXT at ROW, COL (both from 1).
e2e_expect_text() {
  local got length
  # Counted in characters whatever the caller's locale (a plain login shell has POSIX).
  length=$(LC_ALL=C.UTF-8 bash -c 'printf "%s" "${#1}"' _ "$3")
  got=$(e2e_text "$1" "$2" "$length")
  [ "$got" = "$3" ] || e2e_fail "row $1, column $2 shows \"$got\", not \"$3\""
}

# e2e_print_game GAME PORT: from the menu, game GAME's page for printer port PORT, then
# [P] to send it.
e2e_print_game() {
  e2e_keys p
  e2e_wait_for "Select a Game Number"
  e2e_answer "$1"
  e2e_wait_for "Using Printer Port"
  e2e_answer "$2"
  e2e_wait_for "[P] to Print"
  e2e_keys p
}

# e2e_cursor shown|hidden [WHERE]: the terminal shows or hides its cursor (as tmux's
# cursor_flag says), within 2 s.
e2e_cursor() {
  local want=1 i
  [ "$1" = hidden ] && want=0
  for ((i = 0; i < 20; i++)); do
    if [ "$(_e2e_tmux display -p -t e2e '#{cursor_flag}')" = "$want" ]; then return 0; fi
    sleep 0.1
  done
  e2e_fail "the cursor is not $1${2:+ at \"$2\"}"
}

# e2e_handicap_result COURSE: from the menu, the handicap screen with the scores 90, 95,
# 88, 85 and 100 on COURSE, up to its result and save question.
e2e_handicap_result() {
  e2e_keys h
  e2e_wait_for "1st Score:"
  e2e_answer 90 95 88 85 100
  e2e_wait_for "Are these correct"
  e2e_type y
  e2e_wait_for "Name of Course to be used:"
  e2e_answer "$1"
  e2e_wait_for "<== This is your new Handicap Index"
}

# e2e_save_pane FILE: the pane's text, one line a row, into FILE.
e2e_save_pane() { e2e_capture >"$1"; }

# e2e_drive: runs the steps read from standard input, one a line, a tab after the verb:
#   answer TEXT   TEXT typed and ended with Enter
#   type TEXT     TEXT typed, nothing after it
#   key NAME      one tmux key (Enter, Escape, Space, Down...)
#   wait TEXT     waits until TEXT is on the pane
#   cursor STATE  the cursor is shown or hidden (e2e_cursor)
# Lets a journey generate its keys from the same table it checks the files against.
e2e_drive() {
  local verb arg waited=""
  while IFS=$'\t' read -r verb arg; do
    case "$verb" in
      answer) e2e_answer "$arg" ;;
      type) e2e_type "$arg" ;;
      key) e2e_keys "$arg" ;;
      wait) e2e_wait_for "$arg"; waited=$arg ;;
      cursor) e2e_cursor "$arg" "$waited" ;;
      "") ;;
      *) e2e_fail "unknown journey step \"$verb\"" ;;
    esac
  done
}

# e2e_python_or_skip: skips the journey when python3 is missing (the byte checks need it).
e2e_python_or_skip() {
  if ! command -v python3 >/dev/null 2>&1; then
    echo "python3 is not installed: journey skipped"
    exit 77
  fi
}
