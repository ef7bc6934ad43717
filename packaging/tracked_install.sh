#!/usr/bin/env bash
# make install and make uninstall. The install notes what it put in place (CMake's
# install_manifest.txt, without the DESTDIR, and the DESTDIR beside it) and which folders
# it created, found by installing into an empty scratch folder first; the uninstall
# removes those files, then those folders that are left empty, deepest first, and never a
# folder the install did not create.
#
# Usage: tracked_install.sh install BUILD_DIR PREFIX   (DESTDIR from the environment)
#        tracked_install.sh uninstall BUILD_DIR
set -euo pipefail

action=$1
build=$2
manifest=$build/install_manifest.txt
destdir_note=$build/install_destdir
created_note=$build/install_created_folders

install_files() {
  local prefix=$1 destdir=${DESTDIR:-} scratch folder file
  [ -z "$destdir" ] || destdir=$(realpath -m -- "$destdir")
  scratch=$(mktemp -d)
  DESTDIR=$scratch cmake --install "$build" --prefix "$prefix" >/dev/null
  rm -rf -- "$scratch"
  # Every folder the files go into, and the folders above them, that is not there yet.
  # Folders noted by an earlier install not yet undone were created by it: they stay noted.
  {
    [ -f "$created_note" ] && cat "$created_note"
    while IFS= read -r file || [ -n "$file" ]; do
      folder=$(dirname -- "$destdir$file")
      while [ ! -d "$folder" ]; do
        echo "$folder"
        folder=$(dirname -- "$folder")
      done
    done < "$manifest"
  } | sort -u > "$created_note.new"
  DESTDIR=$destdir cmake --install "$build" --prefix "$prefix"
  mv -- "$created_note.new" "$created_note"
  printf '%s' "$destdir" > "$destdir_note"
}

uninstall_files() {
  local destdir file folder
  if [ ! -f "$manifest" ]; then
    echo "nothing to uninstall: $manifest not found (run make install first)"
    return 0
  fi
  destdir=$(cat "$destdir_note" 2>/dev/null || true)
  while IFS= read -r file || [ -n "$file" ]; do
    echo "removing $destdir$file"
    rm -f -- "$destdir$file"
  done < "$manifest"
  if [ -f "$created_note" ]; then
    # Deepest first, so a folder emptied by removing the one inside it goes too.
    sort -r "$created_note" | while IFS= read -r folder; do
      [ -d "$folder" ] && rmdir -- "$folder" 2>/dev/null && echo "removing folder $folder"
      true
    done
  fi
  rm -f -- "$manifest" "$destdir_note" "$created_note"
}

case $action in
  install) install_files "$3" ;;
  uninstall) uninstall_files ;;
  *) echo "usage: $0 install BUILD_DIR PREFIX | uninstall BUILD_DIR" >&2; exit 2 ;;
esac
