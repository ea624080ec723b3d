#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ source differs from what
# clang-format makes of it with the root .clang-format. Debian 12's
# clang-format (14) is the reference: other versions may break lines
# differently. To mend the files it names: clang-format -i FILE...
#
# usage: check_format.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
clang_format=${CLANG_FORMAT:-clang-format}

drifting=$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -n 20 -P "$(nproc)" sh -c '
    for file; do "$0" --style=file "$file" | cmp -s - "$file" || echo "$file"; done
  ' "$clang_format" | sort)
if [ -n "$drifting" ]; then
  echo "Not formatted as .clang-format says ($("$clang_format" --version)):" >&2
  echo "$drifting" | sed 's/^/  /' >&2
  echo "Mend them with: $clang_format -i" $drifting >&2
  exit 1
fi
