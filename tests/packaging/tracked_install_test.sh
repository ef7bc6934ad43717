#!/usr/bin/env bash
# make install puts the programs, manual pages and completion files in the standard places
# under the prefix; make uninstall takes them away with the folders the install created
# once they are empty, and leaves every folder that was there before (empty or not) and
# every file it did not install.
#
# Usage: tracked_install_test.sh SOURCE_DIR BUILD_DIR (a configured build of both programs)
set -euo pipefail
script=$(realpath "$1")/packaging/tracked_install.sh
build=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
install_into() { DESTDIR=$1 "$script" install "$build" /usr/local >/dev/null; }
uninstall() { "$script" uninstall "$build" >/dev/null; }

installed="bin/cardlan bin/hoplet share/man/man1/cardlan.1 share/man/man1/hoplet.1
  share/bash-completion/completions/cardlan share/bash-completion/completions/hoplet
  share/zsh/vendor-completions/_cardlan"

# Into a folder that is not there: everything in place, then nothing left at all.
fresh=$scratch/fresh
install_into "$fresh"
for file in $installed; do [ -f "$fresh/usr/local/$file" ] || fail "not installed: $file"; done
uninstall
[ ! -e "$fresh" ] || fail "left after uninstalling from a new folder: $(find "$fresh" | tr '\n' ' ')"

# Beside what was there before, and what someone adds in a created folder meanwhile.
kept=$scratch/kept
mkdir -p "$kept/usr/local/bin" "$kept/usr/local/share/man/man1"
touch "$kept/usr/local/share/man/man1/other.1"
install_into "$kept"
install_into "$kept"  # a second install: the folders the first created are still its own
touch "$kept/usr/local/share/zsh/vendor-completions/_other"
uninstall
for file in $installed; do [ ! -e "$kept/usr/local/$file" ] || fail "not uninstalled: $file"; done
[ -d "$kept/usr/local/bin" ] || fail "removed bin/, which was there before (empty)"
[ -f "$kept/usr/local/share/man/man1/other.1" ] || fail "removed a manual page it did not install"
[ -f "$kept/usr/local/share/zsh/vendor-completions/_other" ] || fail "removed a file added beside its own"
[ ! -e "$kept/usr/local/share/bash-completion" ] || fail "left the empty bash-completion folders it created"

# Nothing installed: nothing to do, and it says so.
message=$("$script" uninstall "$build")
[[ $message == "nothing to uninstall"* ]] || fail "uninstall without an install said: $message"

[ $failures -eq 0 ] && echo "install and uninstall: passed"
exit $((failures > 0))
