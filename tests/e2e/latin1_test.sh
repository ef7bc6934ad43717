#!/usr/bin/env bash
# An ISO-8859-1 locale: the screen in ISO-8859-1 with line-drawing boxes, typed é and Enter read.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_python_or_skip
exec python3 "$(dirname "$0")/terminal_bytes.py" latin1 "$1"
