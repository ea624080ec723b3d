#!/usr/bin/env bash
# Writes a fresh folder of module files whose titles show the renaming rules:
# three files sharing a title, an empty title, a title with "?", "/" and a
# full stop, and a one-character title.
#
# usage: write_sample_folder.sh MAKE_MODULE FOLDER
set -euo pipefail

make_module=$1
folder=$2

rm -rf "$folder"
mkdir -p "$folder"
"$make_module" "$folder/debris1.it" "Space Debris"
"$make_module" "$folder/Debris2.IT" "Space Debris"
"$make_module" "$folder/debris3.it" "Space Debris"
"$make_module" "$folder/no title.it" ""
"$make_module" "$folder/question.it" "Why?/Why not. Remix"
"$make_module" "$folder/short.it" "X"
"$make_module" "$folder/beyond.it" "Beyond the Network"
echo "Sample modules written to $folder"
