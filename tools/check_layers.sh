#!/usr/bin/env bash
# Fails when an #include points the wrong way between the layers:
#
#   app -> ui, cli
#   ui -> ui/folder_panel, ui/message_boxes, ui/playback, ui/progress_box, listing, language,
#         rename/job
#   cli -> listing, language, rename/job
#   ui/folder_panel, ui/message_boxes, ui/playback -> listing
#   listing -> rename/titles -> rename/files -> rename/base
#   rename/job -> rename/journal, rename/titles;  rename/journal -> rename/files
#   language -> rename/base
#
# The same arrows as the libraries' target_link_libraries and HACKING.md's drawing.
# A folder may include its own headers and those of the folders below it.
# rename/ includes no Qt header; listing/, language/ and cli/ only Qt Core's
# (those in QTCORE_INCLUDE_DIR); ui/ never includes app/ or cli/.
#
# usage: check_layers.sh SOURCE_DIR QTCORE_INCLUDE_DIR
set -euo pipefail
cd "$1"
qtcore=$2
[ -f "$qtcore/QString" ] || { echo "no Qt Core headers in $qtcore" >&2; exit 2; }

# The project's folders that each layer may include, itself first.
declare -A below=(
  [rename/base]="rename/base"
  [rename/files]="rename/files rename/base"
  [rename/titles]="rename/titles rename/files rename/base"
  [rename/journal]="rename/journal rename/files rename/base"
  [rename/job]="rename/job rename/journal rename/titles rename/files rename/base"
  [language]="language rename/base"
  [listing]="listing rename/titles rename/files rename/base"
  [ui/progress_box]="ui/progress_box"
  [ui/message_boxes]="ui/message_boxes listing rename/titles rename/files rename/base"
  [ui/folder_panel]="ui/folder_panel listing rename/titles rename/files rename/base"
  [ui/playback]="ui/playback listing rename/titles rename/files rename/base"
  [cli]="cli listing language rename"
  [ui]="ui listing language rename"
)

# The layer of a path, in $layer: rename/<part>, ui/<part> or the top folder.
layer_of() {
  case $1 in
    rename/*/* | ui/*/*) layer=${1#*/} layer=${1%%/*}/${layer%%/*} ;;
    */*) layer=${1%%/*} ;;
    *) layer= ;;
  esac
}

faults=0
fault() {
  echo "$file:$line: includes $header: $1" >&2
  faults=$((faults + 1))
}

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
qt='^(Qt[A-Za-z]*/|Q[A-Z]|q[a-z]+\.h$)'
while IFS=: read -r file line text; do
  [[ $text =~ $include ]] || continue
  header=${BASH_REMATCH[1]}
  layer_of "$file"
  from=$layer
  if [[ $header =~ $qt ]]; then
    case $from in
      rename/*) fault "rename/ includes no Qt header" ;;
      listing | language | cli)
        [ -f "$qtcore/${header#QtCore/}" ] || fault "$from/ uses Qt Core only"
        ;;
    esac
    continue
  fi
  [[ $text == *'"'* ]] || continue  # a system header
  layer_of "$header"
  allowed=no
  for folder in ${below[$from]}; do
    [[ $layer == "$folder" || $layer == "$folder"/* ]] && allowed=yes
  done
  [ $allowed = yes ] || fault "$from/ may not include $layer/"
done < <(grep -rnE "$include" --include='*.h' --include='*.cpp' rename listing language cli ui)

if [ $faults -gt 0 ]; then
  echo "$faults include(s) against the layers (HACKING.md, \"Layers\")" >&2
  exit 1
fi
