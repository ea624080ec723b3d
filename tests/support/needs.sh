#!/usr/bin/env bash
# Runs a test's command where every program it needs is found; elsewhere it
# names the missing ones and exits 77, which the test's SKIP_RETURN_CODE turns
# into "skipped": a machine without a display server or the desktop tools
# still passes the suite.
#
# usage: needs.sh PROGRAM... -- COMMAND [ARG...]
#   PROGRAM is a name looked up on PATH, or the path of an executable.
set -euo pipefail
missing=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  command -v "$1" >/dev/null 2>&1 || missing+=("$1")
  shift
done
if [ $# -lt 2 ]; then
  echo "usage: needs.sh PROGRAM... -- COMMAND [ARG...]" >&2
  exit 2
fi
shift
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: not found: ${missing[*]}"
  exit 77
fi
exec "$@"
