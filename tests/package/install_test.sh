#!/usr/bin/env bash
# Installs the build into a staging folder under an unusual prefix: exactly
# the expected files land there, under DESTDIR and the prefix, and the
# validators find nothing to say about the desktop entry, the metadata and
# the manual page.
#
# usage: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/installation.sh"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/vellicor-test
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null

actual=$(cd "$stage" && find . ! -type d | sort)
expected=$(installed_files "$id" | sed "s#^#.$prefix/#" | sort)
[ "$actual" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual"))"

validate_data "$stage$prefix/share" "$id"
echo "install test passed"
