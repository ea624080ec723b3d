#!/usr/bin/env bash
# Starts the real program under Xvfb in a folder of module files, checks the
# window with the X tools, runs a whole job through the keyboard, and leaves
# screenshots of the window, the help box, the closing notice and the error box.
# Given the data folder of an installation, the window must show the icon
# installed there at every size; without one, the window's own picture.
#
# usage: window_smoke.sh VELLICOR MAKE_MODULE SCREENSHOT_DIR [DATA_DIR]
set -euo pipefail

vellicor=$1
make_module=$2
shots=$3
data_dir=${4:-}
mkdir -p "$shots"
. "$(dirname "$0")/xvfb_session.sh"
start_xvfb 1280x1024
# Only the given installation's icons, whatever else is installed; the theme's
# index comes from the system (hicolor-icon-theme), as on a desktop.
mkdir -p "$work/share/icons/hicolor" "$work/home"
export XDG_DATA_HOME="$work/home"
if [ -n "$data_dir" ]; then
  cp /usr/share/icons/hicolor/index.theme "$work/share/icons/hicolor/"
  export XDG_DATA_DIRS="$data_dir:$work/share"
  icon_sizes="16 24 32 48 64 128 256"
else
  export XDG_DATA_DIRS="$work/share"
  icon_sizes="32"
fi
# The run journal goes here, never into the home of whoever runs the tests.
export XDG_STATE_HOME="$work/state"

main_title='^Vellicor Ver 1\.0$'
box_title='^Vellicor$'

wait_for() {  # title regex -> window id
  timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window $1 did not close"
}
# Clicks the module file list at the window's top-left corner, where it
# stands at any scale, then tabs on to the wanted control and presses Space.
press_after_tabs() {
  xdotool mousemove 3 3 click 1
  sleep 0.2
  [ "$1" -gt 0 ] && xdotool key --delay 60 $(printf 'Tab %.0s' $(seq "$1"))
  xdotool key space
}
# Where a box of SIZE centred on CENTRE starts, kept within a screen side of EXTENT.
box_start() {  # centre size extent
  local start=$(($1 - $2 / 2))
  [ "$start" -gt $(($3 - $2)) ] && start=$(($3 - $2))
  [ "$start" -lt 0 ] && start=0
  echo "$start"
}
# Screenshot of the box, then Enter on it. The box stands over the main window, centred on
# it as far as the screen lets it, and within the screen.
shoot_box_and_close() {
  local box
  box=$(wait_for "$box_title") || fail "no box appeared for $1"
  sleep 0.5
  import -window root "$shots/$1.png"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  local main_x=$((X + WIDTH / 2)) main_y=$((Y + HEIGHT / 2))
  eval "$(xdotool getwindowgeometry --shell "$box")"
  local centre_x=$((X + WIDTH / 2)) centre_y=$((Y + HEIGHT / 2))
  local want_x=$(($(box_start "$main_x" "$WIDTH" 1280) + WIDTH / 2))
  local want_y=$(($(box_start "$main_y" "$HEIGHT" 1024) + HEIGHT / 2))
  [ $((centre_x - want_x)) -ge -8 ] && [ $((centre_x - want_x)) -le 8 ] ||
    fail "$1 box not over the window horizontally ($centre_x, not $want_x)"
  [ $((centre_y - want_y)) -ge -8 ] && [ $((centre_y - want_y)) -le 8 ] ||
    fail "$1 box not over the window vertically ($centre_y, not $want_y)"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
    fail "$1 box not within the screen (${WIDTH}x$HEIGHT at $X,$Y)"
  xdotool mousemove "$centre_x" "$centre_y"
  sleep 0.2
  xdotool key Return
  wait_gone "$box_title"
}
start_in() {
  (cd "$1" && exec "$vellicor") &
  app_pid=$!
  main=$(wait_for "$main_title") || fail "the main window did not appear"
  sleep 1
}
exit_with_code_zero() {
  press_after_tabs "$1"
  local code=0
  wait "$app_pid" || code=$?
  app_pid=
  [ "$code" -eq 0 ] || fail "exit code $code"
}

# --- The window, the help box and a whole job -------------------------------
# A folder path of well over a hundred characters: the lists still show every file name.
mods_name="Tracker modules from the old demo scene disks and bulletin boards, sorted by year and group - 1991 to 1999"
mods="$work/start/$mods_name"
mkdir -p "$mods"
"$make_module" "$mods/b.it" "Space Debris"
"$make_module" "$mods/a.it" "Space Debris"
"$make_module" "$mods/c.it" "Beyond"
"$make_module" "$mods/untitled.it" ""
start_in "$work/start"

[ "$(xdotool getwindowname "$main")" = "Vellicor Ver 1.0" ] || fail "title"
geometry=$(xwininfo -id "$main")
grep -q 'Absolute upper-left X:  0$' <<<"$geometry" || fail "left edge: $geometry"
grep -q 'Absolute upper-left Y:  0$' <<<"$geometry" || fail "top edge: $geometry"
grep -q 'Width: 615$' <<<"$geometry" || fail "width: $geometry"
grep -q 'Height: 480$' <<<"$geometry" || fail "height: $geometry"
xprop -id "$main" WM_CLASS | grep -q '"vellicor"' || fail "window class"
if [ -n "$data_dir" ]; then  # the launcher names the class by which desktops group the window
  launcher_class=$(sed -n 's/^StartupWMClass=//p' "$data_dir"/applications/*.desktop)
  xprop -id "$main" WM_CLASS | grep -qF "\"$launcher_class\"" ||
    fail "window class is not the launcher's '$launcher_class'"
fi
xprop -id "$main" _NET_WM_ICON_NAME | grep -q '"Vellicor"' || fail "icon name"
shown_sizes=$(xprop -len 100000000 -id "$main" _NET_WM_ICON | sed -n 's/^.*Icon (\([0-9]*\) x \1).*$/\1/p' |
  sort -nu | xargs)
[ "$shown_sizes" = "$icon_sizes" ] || fail "icon sizes '$shown_sizes', expected '$icon_sizes'"
import -window root -crop 615x480+0+0 "$shots/main-window.png"

# Help: module files, folders, volume, Add, Clear, Generate List, sources, new
# names, correction, Help (UpDate and Rename All Files are disabled).
press_after_tabs 9
shoot_box_and_close help-box
# And by its mnemonic.
xdotool mousemove 3 3 click 1 sleep 0.2 key alt+h
shoot_box_and_close help-box-by-mnemonic

# Into the subfolder: the last entry of the directory list, opened by Enter.
xdotool mousemove 3 3 click 1 key Tab End Return
sleep 0.5
press_after_tabs 3   # Add
press_after_tabs 5   # Generate List
press_after_tabs 8   # Rename All Files: past Clear, the lists, the correction and UpDate
shoot_box_and_close closing-notice
for name in "Space Debris.IT" "Space Debris2.IT" "Beyond.IT" "untitled.it"; do
  [ -f "$mods/$name" ] || fail "missing $name after the job: $(ls "$mods")"
done
[ "$(ls "$mods" | wc -l)" -eq 4 ] || fail "files: $(ls "$mods")"
import -window root -crop 615x480+0+0 "$shots/after-job.png"
# The window's own Undo: the menu of the new-name list, which the README shows.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 60)) $((Y + 330)) click 3
sleep 0.5
import -window root -crop 615x480+0+0 "$shots/after-job-undo.png"
xdotool key Escape
sleep 0.3
exit_with_code_zero 8   # Exit, in the done phase: past Clear, the lists, the correction, Help

# --- The window's run taken back from a terminal, without a display ----------
[ "$(stat -c %a "$XDG_STATE_HOME/vellicor")" = 700 ] || fail "journal folder mode"
[ "$(stat -c %a "$XDG_STATE_HOME/vellicor/00000001.run")" = 600 ] || fail "journal mode"
undo_output=$(env -u DISPLAY "$vellicor" --undo) || fail "--undo: exit $?: $undo_output"
[ "$undo_output" = "3 Files Restored." ] || fail "--undo printed: $undo_output"
[ "$(ls "$mods")" = "$(printf '%s\n' a.it b.it c.it untitled.it)" ] ||
  fail "files after --undo: $(ls "$mods")"
env -u DISPLAY "$vellicor" --history | grep -F "  $mods" | grep -q ' undone  *3 files moved  ' ||
  fail "--history: $(env -u DISPLAY "$vellicor" --history)"

# --- A file that cannot be read ---------------------------------------------
mkdir -p "$work/broken"
"$make_module" "$work/broken/a.it" "First"
"$make_module" "$work/broken/b.it" "Second"
start_in "$work/broken"
press_after_tabs 3   # Add
rm "$work/broken/b.it"
press_after_tabs 5   # Generate List
shoot_box_and_close error-box
exit_with_code_zero 10   # Exit, in the correction phase with row 0 generated
[ -f "$work/broken/a.it" ] || fail "a file was renamed although the job was left"

# --- At twice the scale: the help box fits the screen, its text scrolls -------
export QT_SCALE_FACTOR=2
start_in "$work/start"
xdotool mousemove 3 3 click 1 sleep 0.2 key alt+h
shoot_box_and_close help-box-at-twice-the-scale
exit_with_code_zero 10   # Exit, in the collecting phase
unset QT_SCALE_FACTOR

echo "smoke test passed; screenshots in $shots"
