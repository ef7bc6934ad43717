#!/bin/sh
# The whole test run as a newcomer would make it: a user who is not root and whose login
# shell is a plain sh, on a fresh clone of this checkout's HEAD. Run as root (it makes the
# user when missing): sh tests/plain_user_run.sh [USER]. It passes when make test passes
# for that user, the clone is as clean afterwards as before (nothing left beside the
# tests, __pycache__ included), and a missing package is met with the apt-get line to
# run as root.
set -eu
user=${1:-cardlan-newcomer}
checkout=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }

[ "$(id -u)" = 0 ] || fail "run it as root: it makes the user and runs the tests as that user"
id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$user"
[ "$(getent passwd "$user" | cut -d: -f7)" = /bin/sh ] || fail "$user's login shell is not /bin/sh"
home=$(getent passwd "$user" | cut -d: -f6)
clone=$home/cardlan-clone
rm -rf "$clone"
git clone --quiet "$checkout" "$clone"
chown -R "$user:" "$clone"
as_user() { runuser --login "$user" --command "cd '$clone' && $1"; }

as_user 'echo "login shell: $SHELL"; make test' || fail "make test failed for $user"
left=$(as_user 'git status --porcelain --ignored=matching | grep -v "^!! build-test/$" || true')
[ -z "$left" ] || fail "the tests left this in the checkout: $left"

message=$(as_user 'make deps-test TEST_PACKAGES=cardlan-no-such-package 2>&1' || true)
echo "$message" | grep -q "as root" || fail "the missing-package message does not say to run it as root: $message"
echo "$message" | grep -q "^  apt-get install cardlan-no-such-package$" || fail "no apt-get line: $message"
if echo "$message" | grep -q "sudo apt-get"; then fail "the message asks for sudo: $message"; fi
echo "plain user run passed: make test as $user (login shell /bin/sh), checkout left clean"
