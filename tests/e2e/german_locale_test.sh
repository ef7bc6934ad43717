#!/usr/bin/env bash
# A German locale, whose numbers have a decimal comma: a course rating typed as 71.5 is
# stored as 71.5 (only the character type follows the locale).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_python_or_skip
exec python3 "$(dirname "$0")/terminal_bytes.py" german "$1"
