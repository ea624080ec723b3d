#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over the project's own sources
# that a build folder compiles (its compile_commands.json), several files at
# a time; fails when it finds anything. Headers count where they are ours.
#
# usage: check_tidy.sh BUILD_DIR [JOBS]
#   JOBS defaults to CMAKE_BUILD_PARALLEL_LEVEL, the build's own limit, or else
#   to the number of processors.
set -euo pipefail
build=$(cd "$1" && pwd)
jobs=${2:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 1; }

# Our folders: every top-level one but the build folders and the packaging.
folders=$(cd "$source_dir" && find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' \
            ! -name build ! -name debian ! -name docs -printf '%f\n' | sort | paste -sd '|')
ours="^$source_dir/($folders)/"
# The libraries' headers are found through their include folders in the build tree
# (cmake/layer_headers.cmake), and named by those paths.
our_headers="^($source_dir|$build/include/[^/]+)/($folders)/"

# run-clang-tidy prints each command it starts, in colour, and a count of
# the warnings it left out (those of system headers): only the findings stay.
run-clang-tidy -quiet -j "$jobs" -p "$build" -header-filter="$our_headers" "$ours" 2>&1 |
  sed -E 's/\x1b\[[0-9;]*m//g; /^clang-tidy(-[0-9]+)? /d; /^Use -header-filter=/d;
          /^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$/d; /^Suppressed [0-9]+ warnings/d'
