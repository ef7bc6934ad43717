#!/usr/bin/env bash
# An ISO-8859-1 locale: the screen in ISO-8859-1 with line-drawing boxes, typed é and Enter read;
# the converter's last screen printed after the end in ISO-8859-1 as well, and a game file named
# in ISO-8859-1 on its command line shown as named.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_python_or_skip
exec python3 "$(dirname "$0")/terminal_bytes.py" latin1 "$1" "$2"
