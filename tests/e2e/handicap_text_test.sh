#!/usr/bin/env bash
# `cardlan --handicap` in an 80-column terminal: every line of the table of a season over
# two game files stands on its own row of the pane, none wrapped or cut.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cardlan=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
e2e_require_tmux

e2e_prepare
python3 - "$E2E_DATA" "$here/../handicap" <<'PY'
import pathlib, sys
sys.path.insert(0, sys.argv[2])
import whs_reference
whs_reference.write_files(pathlib.Path(sys.argv[1]), whs_reference.season())
PY
expected=$(cd "$E2E_DATA" && "$cardlan" --handicap SPRING.DAT AUTUMN.DAT)
lines=$(wc -l <<<"$expected")
e2e_start 80 $((lines + 2)) "$cardlan" --handicap SPRING.DAT AUTUMN.DAT
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "--handicap did not end with status 0"
shown=$(e2e_capture | head -n "$lines")
[ "$shown" = "$expected" ] || e2e_fail "the pane differs from the output: $(diff <(echo "$expected") <(echo "$shown"))"
grep -q "no stroke index" <<<"$shown" || e2e_fail "the table does not say where the extra strokes go"
echo "PASS: --handicap fits 80 columns"
