#!/usr/bin/env bash
# The real program under Xvfb in each language of its translations, at the normal scale and
# at twice it: the window must come up with its caption in that language (so the catalogue
# was found beside the executable), and its help box must open. Leaves a screenshot of the
# window and of the help box per language and scale in SCREENSHOT_DIR/languages, to be looked
# at; whether every caption fits its control is checked by the window's tests.
#
# usage: languages_smoke.sh VELLICOR MAKE_MODULE SCREENSHOT_DIR
set -euo pipefail

vellicor=$1
make_module=$2
shots=$3/languages
mkdir -p "$shots"
. "$(dirname "$0")/xvfb_session.sh"
# A screen of a size that twice the scale is meant for: 1280 by 800 at that scale.
start_xvfb 2560x1600
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8
export XDG_STATE_HOME="$work/state"

mkdir -p "$work/mods"
"$make_module" "$work/mods/a.it" "Space Debris"
"$make_module" "$work/mods/b.it" "Beyond"

# Each language, the word its window's caption has for "Ver", and the mnemonic of its Help.
languages="de:Version:h es:versión:u fr:version:i it:versione:i pt_BR:versão:u"

for entry in $languages; do
  IFS=: read -r language word help_key <<<"$entry"
  caption="Vellicor $word "
  for scale in 1 2; do
    name="$language-x$scale"
    (cd "$work/mods" && LANGUAGE=$language QT_SCALE_FACTOR=$scale exec "$vellicor") &
    app_pid=$!
    main=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vellicor .+" | head -n 1) ||
      fail "$name: no window"
    title=$(xdotool getwindowname "$main")
    [[ "$title" == "$caption"* ]] || fail "$name: the caption is '$title', not '$caption...'"
    # The pointer out of the way, so that no hint covers the window.
    xdotool mousemove 2559 1599
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$main")"
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" "$shots/$name-window.png"

    # Help, by its mnemonic in this language.
    xdotool mousemove 3 3 click 1 sleep 0.2 key "alt+$help_key"
    box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vellicor$' | head -n 1) ||
      fail "$name: no help box"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$box")"
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" "$shots/$name-help.png"
    xdotool key Return
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
  done
done
echo "languages smoke test passed; screenshots in $shots"
