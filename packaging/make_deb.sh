#!/usr/bin/env bash
# Builds the Debian package of cardlan and hoplet from a configured and built release
# folder: installs it into a staging folder under /usr, compresses the manual pages, adds
# the copyright file and a changelog, takes the dependencies from the binaries
# (dpkg-shlibdeps) and the version from cardlan's own --version, and writes
# OUT_DIR/cardlan_VERSION_ARCH.deb, whose path it prints last.
#
# Usage: make_deb.sh BUILD_DIR OUT_DIR
# Environment: DEB_MAINTAINER (the Maintainer field).
set -euo pipefail

build=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
here=$(dirname "$(realpath "$0")")
maintainer=${DEB_MAINTAINER:-cardlan maintainers <maintainers@cardlan.example.org>}
package=cardlan

work=$(mktemp -d "$out/deb-stage.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
# dpkg-shlibdeps reads the libraries the binaries link, from the layout of a package build:
# debian/control beside the staged debian/PACKAGE with its DEBIAN folder.
stage=$work/debian/$package
install -d -m 755 "$stage/DEBIAN"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$package" "$package" > "$work/debian/control"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
# As Debian's own packages are stripped: the symbols and the compiler's notes go.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage"/usr/bin/* "$stage"/usr/libexec/cardlan/*

# The version is the one the program prints ("cardlan 6.1").
version=$("$stage/usr/bin/cardlan" --version | sed -n 's/^cardlan \([0-9][0-9.]*\)$/\1/p')
[ -n "$version" ] || { echo "make_deb.sh: cardlan --version printed no version" >&2; exit 1; }
arch=$(dpkg --print-architecture)

gzip -9n "$stage"/usr/share/man/man1/*.1
doc=$stage/usr/share/doc/$package
install -d -m 755 "$doc"
install -m 644 "$here/copyright" "$doc/copyright"
{
  echo "$package ($version) unstable; urgency=medium"
  echo
  echo "  * Package of cardlan $version and hoplet."
  echo
  echo " -- $maintainer  $(date -R -d "@${SOURCE_DATE_EPOCH:-$(date +%s)}")"
} | gzip -9n > "$doc/changelog.gz"
chmod 644 "$doc/changelog.gz"

depends=$(cd "$work" && dpkg-shlibdeps -O -e"debian/$package/usr/bin/cardlan" -e"debian/$package/usr/bin/hoplet" |
          sed -n 's/^shlibs:Depends=//p')

cat > "$stage/DEBIAN/control" <<CONTROL
Package: $package
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $depends
Recommends: libcups2
Section: utils
Priority: optional
Description: full-screen golf score log for the terminal
 cardlan keeps the score log of one golfer in an 80x25 text screen: the
 courses played (par of every hole, rating and slope) and every game (strokes,
 greens in regulation, putts, fairways, sand saves, fees). It shows each game
 on a record view and a score card, lists the games by course or by score,
 sums up all games, computes the handicap index and prints score cards. It can
 also export the games or courses as CSV or JSON Lines and write a season
 report as one HTML page.
 .
 hoplet converts the data files of the previous major version (5) to the
 current layouts.
 .
 Printing to a print queue uses libcups, loaded only when a page is printed;
 without it, pages can still be printed to a device or a file.
CONTROL
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

deb=$out/${package}_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
