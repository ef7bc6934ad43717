#!/usr/bin/env bash
# Asleep while idle: wake-ups over 5 s at the menu (the clock's tick) and in a form (none).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_python_or_skip
exec python3 "$(dirname "$0")/terminal_bytes.py" idle "$1"
