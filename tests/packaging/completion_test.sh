#!/usr/bin/env bash
# The bash and zsh completions of cardlan and hoplet, in a folder of game files: what a
# Tab at the end of each command line offers. bash runs the completion function as
# bash-completion would; zsh is driven in a pseudo-terminal (skipped without zsh).
#
# Usage: completion_test.sh SOURCE_DIR CARDLAN HOPLET
set -euo pipefail
source_dir=$(realpath "$1")
cardlan=$(realpath "$2")
hoplet=$(realpath "$3")
completion=$source_dir/packaging/completion
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
cd "$scratch"
mkdir data sub
touch data/CARD_LAN.DAT data/1996.dat data/COURSE.DAT data/player.dat data/notes.txt \
  sub/x.DAT sub/y.txt page.html local.Dat readme.txt

# What bash offers for the words of a command line (the last one is being completed).
bash_offers() {
  bash -c 'source "$1/cardlan.bash"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
    _cardlan "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@" | { grep -v '^$' || true; } | sort | tr '\n' ' '
}
zsh_offers() {
  local line="$*"
  zsh -f "$here/zsh_offers.zsh" "$completion" "$line" | tr '\n' ' '
}

failures=0
# CARDLAN_DIR | the command line, completed at its end | bash offers | zsh offers (= same)
cases=(
  "|cardlan --ex|--export |="
  "|cardlan --|-- --course --export --format --from --handicap --help --report --to --version |--course --export --format --from --handicap --help --report --to --version "
  "|cardlan -|-- --course --export --format --from --handicap --help --report --to --version -V -h |--course --export --format --from --handicap --help --report --to --version -V -h "
  "|hoplet -|-- --help --version -V -h |--help --version -V -h "
  "|cardlan --export |courses games |="
  "|cardlan --export games --format |csv json |="
  "|cardlan --handicap --format |json text |="
  "|cardlan --handicap --format j|json |="
  "|cardlan |data local.Dat sub |="
  "data|cardlan |1996.dat CARD_LAN.DAT data sub |="
  "data|cardlan C|CARD_LAN.DAT |="
  "data|hoplet |1996.dat CARD_LAN.DAT data sub |="
  "|cardlan sub/|sub/x.DAT |x.DAT "
  "|cardlan --report |- data page.html sub |data page.html sub "
  "|cardlan --from ||="
  "data|cardlan -- |1996.dat CARD_LAN.DAT data sub |="
)
have_zsh=$(command -v zsh || true)
[ -n "$have_zsh" ] || echo "zsh not installed: its completion is not checked"
for case in "${cases[@]}"; do
  IFS='|' read -r dir line want_bash want_zsh <<<"$case"
  [ "$want_zsh" = "=" ] && want_zsh=$want_bash
  # The line's words, and an empty last word after a space.
  read -r -a words <<<"$line"
  [[ $line == *" " ]] && words+=("")
  got=$(CARDLAN_DIR=$dir bash_offers "${words[@]}")
  [ "$got" = "$want_bash" ] || { echo "FAIL bash [$dir] '$line': offers '$got', not '$want_bash'"; failures=$((failures + 1)); }
  if [ -n "$have_zsh" ]; then
    got=$(CARDLAN_DIR=$dir zsh_offers "$line")
    [ "$got" = "$want_zsh" ] || { echo "FAIL zsh [$dir] '$line': offers '$got', not '$want_zsh'"; failures=$((failures + 1)); }
  fi
done
# Every option a program's --help lists is offered.
for program in "$cardlan" "$hoplet"; do
  offered=" $(bash_offers "$(basename "$program")" -)"
  for option in $("$program" --help | sed -n 's/^ \{2,\}\(-[A-Za-z], \)\{0,1\}\(--[a-z-]*\).*/\1\2/p' | tr -d ','); do
    [[ $offered == *" $option "* ]] || { echo "FAIL: $(basename "$program") --help lists $option, the completion does not offer it"; failures=$((failures + 1)); }
  done
done

[ $failures -eq 0 ] && echo "completions: passed"
exit $((failures > 0))
