#!/usr/bin/env bash
# Writes a fresh folder of module files whose titles show the renaming rules:
# three files sharing a title, an empty title, a title with "?", "/" and a
# full stop, a one-character title, two titles with letters beyond ASCII in
# the character set of the tracker that saved them, one module of each other
# format (one of them with letters beyond ASCII), and an XM module named ".mod".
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
# "Für Elise (Remix)" as Impulse Tracker writes it: code page 437, ü is 0x81.
"$make_module" "$folder/elise.it" --hex 46817220456c697365202852656d697829
# "Café del Mar" as OpenMPT writes it: Windows-1252, é is 0xE9.
"$make_module" --tracker 5131:0214 "$folder/cafe.it" --hex 436166e92064656c204d6172
# FastTracker 2 pads its titles with spaces.
"$make_module" --format xm "$folder/dreams.xm" "Chip Dreams         "
"$make_module" --format s3m "$folder/stars.s3m" "Under the Stars"
# "Ærø Sunset" in the Amiga's character set, which is Latin-1 there.
"$make_module" --format mod "$folder/sunset.mod" --hex c672f82053756e736574
"$make_module" --format mptm "$folder/tracked.mptm" "Tracked in OpenMPT"
"$make_module" --format xm "$folder/misnamed.mod" "Wrong Extension"
echo "Sample modules written to $folder"
