#!/usr/bin/env bash
# Builds the Debian package with `make deb` (lintian included), installs it with apt into
# a fresh Debian 12 system (a debootstrap chroot, whose pristine copy is kept in WORK_DIR
# for the next run) or, where none can be made, on this machine; then runs the programs,
# finds the manual page, completes `cardlan --ex` through bash-completion, removes the
# package with apt and checks that none of its files is left.
#
# Usage: package_install_test.sh SOURCE_DIR WORK_DIR
# Needs root and dpkg (exit 77, skipped, otherwise); the chroot needs debootstrap and the
# machine's Debian mirror.
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mkdir -p "$2" && realpath "$2")

[ "$(id -u)" = 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
command -v dpkg >/dev/null && command -v apt-get >/dev/null || { echo "skipped: no dpkg/apt"; exit 77; }

fail() { echo "FAIL: $*"; exit 1; }

rm -f "$work"/cardlan_*.deb
make -C "$source_dir" --no-print-directory deb DEB_BUILD_DIR="$work/build" DEB_OUT_DIR="$work" ||
  fail "make deb"
deb=$(ls "$work"/cardlan_*.deb)

# What it holds and what it asks for: libcups only recommended, loaded by the spool helper
# as a page is printed.
contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/bin/cardlan ./usr/bin/hoplet ./usr/libexec/cardlan/cardlan-spool ./usr/share/man/man1/cardlan.1.gz ./usr/share/man/man1/hoplet.1.gz \
  ./usr/share/bash-completion/completions/cardlan ./usr/share/bash-completion/completions/hoplet \
  ./usr/share/zsh/vendor-completions/_cardlan ./usr/share/doc/cardlan/copyright; do
  grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libc6* && $depends != *cups* ]] || fail "Depends: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = libcups2 ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

# The mirror this machine's apt uses for bookworm itself.
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 2>/dev/null | awk '$2 == "bookworm" { print $1; exit }')
base=$work/debian12-base
if [ ! -x "$base/usr/bin/apt-get" ] && command -v debootstrap >/dev/null && [ -n "$mirror" ]; then
  rm -rf "$base.partial"
  # man-db and bash-completion to look the page and the completion up.
  if debootstrap --variant=minbase --include=man-db,bash-completion bookworm \
       "$base.partial" "$mirror" >"$work/debootstrap.log" 2>&1; then
    mv "$base.partial" "$base"
  else
    echo "no chroot (debootstrap failed, see $work/debootstrap.log): installing on this machine"
    rm -rf "$base.partial"
  fi
fi

root=""
run() { if [ -n "$root" ]; then chroot "$root" "$@"; else "$@"; fi; }
cleanup() {
  if [ -n "$root" ]; then
    umount "$root/proc" 2>/dev/null || true
    rm -rf --one-file-system -- "$root"
  elif dpkg-query -W -f='${Status}' cardlan 2>/dev/null | grep -q "ok installed"; then
    apt-get remove -y -q cardlan >/dev/null 2>&1 || dpkg --remove cardlan >/dev/null 2>&1 || true
  fi
}
if [ -x "$base/usr/bin/apt-get" ]; then
  root=$work/debian12
  rm -rf --one-file-system -- "$root"
  cp -a "$base" "$root"
  mount -t proc proc "$root/proc"
  trap cleanup EXIT
  cp "$deb" "$root/tmp/"
  package=/tmp/$(basename "$deb")
  echo "installing into a fresh Debian 12 chroot"
else
  # On this machine: never over a cardlan someone installed.
  if dpkg-query -W -f='${Status}' cardlan 2>/dev/null | grep -q "ok installed"; then
    echo "skipped: cardlan is installed on this machine and no chroot could be made"
    exit 77
  fi
  trap cleanup EXIT
  package=$deb
  echo "installing on this machine"
fi

# The recommended libcups is left out: in the chroot it would come from the network, and
# the programs run without it.
run env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o Dpkg::Use-Pty=0 --no-install-recommends "$package" ||
  fail "apt-get install $package"

version=$(run cardlan --version)
[ "$version" = "cardlan $(dpkg-deb -f "$deb" Version)" ] || fail "cardlan --version printed \"$version\""
run hoplet --version | grep -q '^hoplet ' || fail "hoplet --version"
page=$(run man -w cardlan) || fail "man -w cardlan"
[ "$page" = /usr/share/man/man1/cardlan.1.gz ] || fail "man -w cardlan: $page"

# bash-completion finds the file by the command's name, as on a Tab in an interactive shell.
completion=$(run bash -c '
  source /usr/share/bash-completion/bash_completion
  _completion_loader cardlan
  complete -p cardlan
  COMP_WORDS=(cardlan --ex); COMP_CWORD=1; COMP_LINE="cardlan --ex"; COMP_POINT=${#COMP_LINE}
  "$(complete -p cardlan | sed -n "s/.* -F \([^ ]*\) .*/\1/p")" cardlan --ex cardlan
  echo "words: ${COMPREPLY[*]}"')
echo "$completion"
grep -qx "complete -F _cardlan cardlan" <<<"$completion" || fail "complete -p cardlan"
grep -qx "words: --export" <<<"$completion" || fail "completing cardlan --ex"

files=$(run dpkg-query -L cardlan)
run env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o Dpkg::Use-Pty=0 cardlan >/dev/null || fail "apt-get remove cardlan"
status=$(run dpkg-query -W -f='${Status}' cardlan 2>/dev/null || true)
case $status in "" | *not-installed) ;; *) fail "after apt-get remove, cardlan is \"$status\"" ;; esac
left=""
while IFS= read -r path; do
  [ -n "$path" ] && [ "$path" != "/." ] || continue
  if [ -n "$root" ]; then full=$root$path; else full=$path; fi
  [ -e "$full" ] || [ -L "$full" ] || continue
  # A folder another package also owns stays, as it should.
  [ -d "$full" ] && run dpkg-query -S "$path" >/dev/null 2>&1 && continue
  left="$left $path"
done <<<"$files"
[ -z "$left" ] || fail "left after apt-get remove:$left"
echo "package installed, used and removed: passed"
