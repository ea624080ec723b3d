#!/usr/bin/env bash
# Builds the Debian package as `make deb` does and checks it as a user's
# system would take it: its name, fields and files, lintian's verdict, the
# installed tree's AppStream data, and the window smoke test run against the
# executable unpacked into a temporary root.
#
# usage: package_test.sh SOURCE_DIR WORK_DIR VERSION APP_ID MAKE_MODULE SCREENSHOT_DIR
set -euo pipefail
src=$1
work=$2
version=$3
id=$4
make_module=$5
shots=$6
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/installation.sh"

rm -rf "$work"
deb=$("$src/tools/build_deb.sh" "$src" "$work/deb")
[ "$(basename "$deb")" = "vellicor_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "package file $deb for version $version"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = vellicor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
# The libraries found by dpkg-shlibdeps, not a hand-written list.
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
  grep -q "\b$library (>= " <<<"$(field Depends)" || fail "Depends lacks $library: $(field Depends)"
done
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] ||
  fail "Recommends: $(field Recommends)"

actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
expected=$({ installed_files "$id" | sed 's#^share/man/.*#&.gz#'
             echo share/lintian/overrides/vellicor
             echo share/doc/vellicor/copyright
             echo share/doc/vellicor/changelog.gz; } | sed 's#^#./usr/#' | sort)
[ "$actual" = "$expected" ] || fail "package files differ:
$(diff <(echo "$expected") <(echo "$actual"))"

# The source package and the binary package, as an upload would be checked.
verdict=$(lintian --fail-on error,warning --display-info "$work/deb/vellicor_${version}_"*.changes \
          2>"$work/lintian.log") || fail "lintian: $verdict $(cat "$work/lintian.log")"
grep -q '^[EW]: ' <<<"$verdict" && fail "lintian: $verdict"
echo "lintian: ${verdict:-nothing to say}"

root="$work/root"
dpkg-deb --extract "$deb" "$root"
validate_data "$root/usr/share" "$id"
said=$(appstreamcli validate-tree --no-net --strict "$root" 2>&1) || fail "appstreamcli validate-tree: $said"

"$here/../smoke/window_smoke.sh" "$root/usr/bin/vellicor" "$make_module" "$shots" "$root/usr/share"
echo "package test passed"
