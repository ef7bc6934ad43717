#!/usr/bin/env bash
# NO_COLOR: not one colour code reaches the terminal; bold, reverse and blink only.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_python_or_skip
exec python3 "$(dirname "$0")/terminal_bytes.py" no_color "$1"
