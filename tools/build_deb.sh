#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree in OUT_DIR:
# dpkg-buildpackage writes its results beside the tree it builds, so building
# a copy keeps them (and its build folder) out of the source tree. The test
# suite is not run again inside the package build. Prints the .deb's path.
#
# usage: build_deb.sh SOURCE_DIR OUT_DIR
set -euo pipefail

src=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
version=$(dpkg-parsechangelog --file "$src/debian/changelog" --show-field Version)
tree="$out/vellicor-$version"

rm -rf "$tree" "$out"/vellicor_* "$out"/vellicor-dbgsym_*
mkdir -p "$tree"
# The project's files as they stand in the work tree, without what builds and
# runs leave behind (the ignored files).
git -C "$src" ls-files -z --cached --others --exclude-standard |
  (cd "$src" && while IFS= read -r -d '' file; do
     [ -e "$file" ] && printf '%s\0' "$file"
   done) |
  tar -C "$src" --null --files-from=- -cf - | tar -C "$tree" -xf -

export DEB_BUILD_OPTIONS="nocheck noddebs ${DEB_BUILD_OPTIONS:-}"
(cd "$tree" && dpkg-buildpackage --build=full --no-sign --build-profiles=nocheck --jobs-try=auto) \
  >"$out/build.log" 2>&1 || { tail -n 40 "$out/build.log" >&2; exit 1; }

ls "$out"/vellicor_"$version"_*.deb
