#!/usr/bin/env bash
# The cursor shape bytes: a block at the course name and an underline at the rating under
# xterm-256color, the terminal's own shape given back at the end; none under TERM=linux.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_python_or_skip
exec python3 "$(dirname "$0")/cursor_shape_bytes.py" "$1"
