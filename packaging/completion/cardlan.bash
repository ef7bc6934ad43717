# bash completion for cardlan and hoplet: their options, the values of --export and
# --format, report pages and game files. Installed once under each program's name, as
# bash-completion loads a command's completion from a file named after it.

# Game files end in .DAT in any case (files copied from a DOS disk are often in lower
# case). A name without a folder is taken from the data folder (CARDLAN_DIR when set, else
# the current folder), so its game files are offered from there, beside the current
# folder's sub-folders; a name with a folder is completed in that folder. The course and
# player files are no game files and are left out.
_cardlan_game_files() {
  local cur=$1 data=${CARDLAN_DIR:-.} path name
  local -a found=()
  if [[ $cur == */* ]]; then
    while IFS= read -r path; do
      [[ -d $path || ${path,,} == *.dat ]] && found+=("$path")
    done < <(compgen -f -- "$cur")
  else
    while IFS= read -r name; do
      [[ ${name,,} == *.dat && -f $data/$name ]] || continue
      [[ ${name,,} == course.dat || ${name,,} == player.dat ]] && continue
      found+=("$name")
    done < <(cd -- "$data" 2>/dev/null && compgen -f -- "$cur")
    while IFS= read -r name; do found+=("$name"); done < <(compgen -d -- "$cur")
  fi
  compopt -o filenames 2>/dev/null
  COMPREPLY+=("${found[@]}")
}

# Report pages: HTML files and folders to find them in; - is standard output.
_cardlan_pages() {
  local cur=$1 path
  while IFS= read -r path; do
    [[ -d $path || ${path,,} == *.html || ${path,,} == *.htm ]] && COMPREPLY+=("$path")
  done < <(compgen -f -- "$cur")
  compopt -o filenames 2>/dev/null
  [[ -z $cur || $cur == - ]] && COMPREPLY+=(-)
}

# Whether the word WORD is on the command line before the one being completed.
_cardlan_has_word() {
  local word=$1 i
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == "$word" ]] && return 0
  done
  return 1
}

_cardlan() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  local options="-h --help -V --version --"
  [[ $1 == cardlan || ${1##*/} == cardlan ]] &&
    options="$options --export --format --report --handicap --from --to --course"
  COMPREPLY=()
  if _cardlan_has_word --; then
    _cardlan_game_files "$cur"
    return 0
  fi
  case $prev in
    --export)
      mapfile -t COMPREPLY < <(compgen -W "games courses" -- "$cur")
      return 0 ;;
    --format)
      if _cardlan_has_word --handicap; then
        mapfile -t COMPREPLY < <(compgen -W "text json" -- "$cur")
      else
        mapfile -t COMPREPLY < <(compgen -W "csv json" -- "$cur")
      fi
      return 0 ;;
    --report)
      _cardlan_pages "$cur"
      return 0 ;;
    --from | --to | --course)
      return 0 ;;  # a date or a course name: nothing to offer
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
  else
    _cardlan_game_files "$cur"
  fi
  return 0
}

complete -F _cardlan cardlan hoplet
