#!/usr/bin/env bash
# The season report's page against the kernel: a page name that leads to a data file (by
# a link, by a hard link, in another case) is refused with the data file unchanged, as is
# standard output added to one; a link is followed only to another page; on a full disk
# the older page stays whole.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_python_or_skip
cardlan=$(realpath "$1")

e2e_prepare
data=$E2E_DATA
files=$(realpath "$(dirname "$0")")/data_files.py
python3 "$files" games "$data/CARD_LAN.DAT" 3
python3 "$files" games "$data/1995.DAT" 2 90
printf 'kept notes\n' >"$data/notes.txt"
cd "$data"
snapshot() { sha256sum CARD_LAN.DAT 1995.DAT notes.txt; }
before=$(snapshot)

# refused NAME WORDS: --report NAME exits with status 2 and a message holding WORDS, and
# no data file or other file changed.
refused() {
  local status=0 err
  err=$("$cardlan" --report "$1" 2>&1 >/dev/null) || status=$?
  [ "$status" = 2 ] || e2e_fail "--report $1: status $status, not 2 ($err)"
  case "$err" in *"$2"*) ;; *) e2e_fail "--report $1: \"$err\" does not say \"$2\"" ;; esac
  [ "$(snapshot)" = "$before" ] || e2e_fail "--report $1 changed a file"
}

ln -s 1995.DAT season.html
refused season.html "season.html would be written over the data file 1995.DAT"
rm season.html
ln 1995.DAT hard.html
refused hard.html "hard.html would be written over the data file 1995.DAT"
rm hard.html
ln -s card_lan.dat lower.html  # a name the program would find CARD_LAN.DAT under
refused lower.html "the data file CARD_LAN.DAT"
rm lower.html
ln -s notes.txt notes.html
refused notes.html "notes.html is a link to notes.txt, which is not a page (.html or .htm)"
rm notes.html

# Standard output added to a data file by the shell: nothing is written to it.
for command in "--export games" "--export courses" "--report -"; do
  status=0
  err=$($cardlan $command 2>&1 >>1995.DAT) || status=$?
  [ "$status" = 2 ] || e2e_fail "$command >>1995.DAT: status $status, not 2 ($err)"
  case "$err" in *"standard output is the data file 1995.DAT"*) ;; *) e2e_fail "$command said \"$err\"" ;; esac
  [ "$(snapshot)" = "$before" ] || e2e_fail "$command >>1995.DAT changed a file"
done
"$cardlan" --export games >games.csv || e2e_fail "an export to a new file failed"

# A link to a page is followed: the page it leads to is replaced, and the link stays.
mkdir pages
printf 'old page\n' >pages/real.html
ln -s pages/real.html linked.html
"$cardlan" --report linked.html || e2e_fail "--report through a link to a page failed"
[ -L linked.html ] || e2e_fail "the link to the page was replaced"
grep -q '</html>' pages/real.html || e2e_fail "the page the link leads to was not written"
[ "$(snapshot)" = "$before" ] || e2e_fail "writing a page changed a data file"

# A full disk: the older page stays as it was, and no working file is left.
full=$E2E_ROOT/full
mkdir "$full"
if ! e2e_mount_tmpfs "$full" 128k; then
  echo "cannot mount a small file system here: the full-disk case is skipped"
  exit 0
fi
printf '<html>older page</html>\n' >"$full/season.html"
head -c 200000 /dev/zero >"$full/filler" 2>/dev/null || true
status=0
err=$("$cardlan" --report "$full/season.html" 2>&1) || status=$?
[ "$status" = 1 ] || e2e_fail "--report on a full disk: status $status, not 1 ($err)"
case "$err" in *"No space left on device"*) ;; *) e2e_fail "--report on a full disk said \"$err\"" ;; esac
[ "$(cat "$full/season.html")" = "<html>older page</html>" ] || e2e_fail "the older page was not kept whole"
[ "$(ls "$full")" = "$(printf 'filler\nseason.html')" ] || e2e_fail "left behind: $(ls "$full")"
rm "$full/filler"
"$cardlan" --report "$full/season.html" || e2e_fail "--report after space was freed failed"
grep -q '</html>' "$full/season.html" || e2e_fail "the new page is not whole"
echo "report page journey passed"
