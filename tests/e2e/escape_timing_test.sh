#!/usr/bin/env bash
# A lone Esc acts once the escape delay is over, and not much later (the time is printed).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_python_or_skip
exec python3 "$(dirname "$0")/terminal_bytes.py" escape_timing "$1"
