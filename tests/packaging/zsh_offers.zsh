# Prints, one a line and sorted, what zsh's completion offers for a Tab at the end of a
# command line, with the completion files of FOLDER first in fpath: an interactive zsh in a
# pseudo-terminal is sent the line and a Tab, and every match a completion function adds
# is written down on its way (compadd -O hands them back instead of adding them).
#
# Usage: zsh -f zsh_offers.zsh FOLDER LINE
zmodload zsh/zpty
folder=$1 line=$2
offers=$(mktemp)
zpty z zsh -f -i
zpty -w z "fpath=(${(q)folder} \$fpath); autoload -U compinit; compinit -u -D; unsetopt BEEP"
zpty -w z 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a found; builtin compadd -O found "$@"; print -rl -- $found >> '${(q)offers}'
  builtin compadd "$@"
}'
# Each step waits for the shell to take the one before (typed-ahead keys may be dropped
# when a line editor starts).
zpty -w z "print READY''TO''TYPE"
zpty -r -m z seen '*READYTOTYPE*'
zpty -n -w z "$line"$'\t'
# Ctrl+U drops what the Tab left on the line; the quotes keep the command's echo from
# matching what it prints.
zpty -n -w z $'\C-u'"print OFFERS''DONE"$'\n'
zpty -r -m z seen '*OFFERSDONE*'
zpty -d z
{ grep -v "^$" "$offers" || true; } | sort -u
rm -f "$offers"
