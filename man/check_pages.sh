#!/usr/bin/env sh
# Checks the manual pages: each formats without a single groff warning and has the
# sections a reader looks for. Exit 77 (skipped) where groff is missing.
set -u
command -v groff >/dev/null 2>&1 || { echo "groff not installed: skipped"; exit 77; }
folder=$(dirname "$0")
status=0
for page in "$folder"/*.1; do
  warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$page: $warnings"
    status=1
  fi
  sections='NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" "SEE ALSO"'
  # The golf log's page also shows its settings and how it is used day to day.
  case $page in */cardlan.1) sections="$sections ENVIRONMENT EXAMPLES" ;; esac
  eval "set -- $sections"
  for section in "$@"; do
    grep -q "^\.SH \"*$section\"*\$" "$page" || { echo "$page: no $section section"; status=1; }
  done
done
[ $status -eq 0 ] && echo "manual pages: passed"
exit $status
