# shellcheck shell=bash
# The files that an installation of Vellicor holds, relative to its prefix: a
# catalogue for every translation in the source tree.
# usage: installed_files APP_ID
installed_files() {
  local id=$1 size translation
  echo "bin/vellicor"
  for translation in "$(dirname "${BASH_SOURCE[0]}")"/../../translations/vellicor_*.ts; do
    echo "share/vellicor/translations/$(basename "$translation" .ts).qm"
  done
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  echo "share/man/man1/vellicor.1"
  echo "share/kio/servicemenus/vellicor-rename-modules.desktop"
  echo "share/nemo/actions/vellicor-rename-modules.nemo_action"
  for size in 16 24 32 48 64 128 256; do
    echo "share/icons/hicolor/${size}x$size/apps/$id.png"
  done
  echo "share/icons/hicolor/scalable/apps/$id.svg"
}

# The validators that desktops and Debian run on the installed data; each
# must say nothing. Pedantic AppStream notes are not asked for: the one it
# has is the capital letter in the id, which the desktop entry and the
# Wayland application id share on purpose.
# usage: validate_data DATA_DIR APP_ID
validate_data() {
  local share=$1 id=$2 said
  said=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) &&
    [ -z "$said" ] || fail "desktop-file-validate: $said"
  # The window opens in a folder it is given, but is no folder handler: installed where no file
  # manager is, it must not become what opens every folder, whichever desktop asks.
  grep -qx 'Exec=vellicor %f' "$share/applications/$id.desktop" ||
    fail "the desktop entry does not open a folder it is given"
  local mime_home desktop
  mime_home=$(mktemp -d)
  mkdir -p "$mime_home/share" "$mime_home/home"
  cp -r "$share/applications" "$mime_home/share/"
  update-desktop-database "$mime_home/share/applications"
  for desktop in "" GNOME KDE XFCE; do
    said=$(env -i PATH="$PATH" HOME="$mime_home/home" XDG_DATA_DIRS="$mime_home/share" \
           XDG_CURRENT_DESKTOP="$desktop" xdg-mime query default inode/directory 2>&1 || true)
    [[ "$said" != *"$id"* ]] || { rm -rf "$mime_home"; fail "folders open with $said (desktop '$desktop')"; }
  done
  rm -rf "$mime_home"
  validate_file_manager_actions "$share"
  said=$(appstreamcli validate --no-net --strict "$share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate: $said"
  # In every language of the translations: the launcher's words and the metadata's.
  local translation language key
  for translation in "$(dirname "${BASH_SOURCE[0]}")"/../../translations/vellicor_*.ts; do
    language=$(basename "$translation" .ts)
    language=${language#vellicor_}
    for key in Name GenericName Comment Keywords; do
      grep -q "^$key\[$language\]=." "$share/applications/$id.desktop" ||
        fail "the desktop entry has no $key[$language]"
    done
    for key in name summary p; do
      grep -q "<$key xml:lang=\"$language\">" "$share/metainfo/$id.metainfo.xml" ||
        fail "the metadata has no $key in $language"
    done
  done
  for key in Name; do
    for translation in "$(dirname "${BASH_SOURCE[0]}")"/../../translations/vellicor_*.ts; do
      language=$(basename "$translation" .ts)
      language=${language#vellicor_}
      grep -q "^$key\[$language\]=." "$share/kio/servicemenus/vellicor-rename-modules.desktop" ||
        fail "the service menu has no $key[$language]"
      grep -q "^$key\[$language\]=." "$share/nemo/actions/vellicor-rename-modules.nemo_action" ||
        fail "the Nemo action has no $key[$language]"
    done
  done
  # As lintian reads a manual page.
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
         man --warnings -E UTF-8 -l -Tutf8 -Z "$(ls "$share"/man/man1/vellicor.1*)" 2>&1 >/dev/null) &&
    [ -z "$said" ] || fail "man --warnings: $said"
}

# The folder's action in Dolphin (a KIO service menu: a valid desktop file, executable as KIO
# asks of service menus) and in Nemo (an action file, whose keys Nemo reads).
# usage: validate_file_manager_actions DATA_DIR
validate_file_manager_actions() {
  local share=$1 menu action said
  menu=$share/kio/servicemenus/vellicor-rename-modules.desktop
  said=$(desktop-file-validate "$menu" 2>&1) && [ -z "$said" ] ||
    fail "desktop-file-validate of the service menu: $said"
  [ -x "$menu" ] || fail "the service menu is not executable"
  grep -qx 'MimeType=inode/directory;' "$menu" && grep -qx 'Actions=renameModules;' "$menu" &&
    grep -qx 'X-KDE-ServiceTypes=KonqPopupMenu/Plugin' "$menu" ||
    fail "the service menu is not offered on folders"
  [ "$(sed -n '/^\[Desktop Action renameModules\]$/,/^\[/{s/^Exec=//p}' "$menu")" = 'vellicor %f' ] ||
    fail "the service menu's action does not start vellicor in the folder"

  action=$share/nemo/actions/vellicor-rename-modules.nemo_action
  # Nemo's format: one [Nemo Action] group of Key=Value lines, comments and blank lines.
  said=$(awk 'NR == 1 && $0 != "[Nemo Action]" { print "line 1: " $0 }
              NR > 1 && !/^(#.*|[A-Za-z-]+(\[[A-Za-z_@]+\])?=.*|)$/ { print "line " NR ": " $0 }' \
         "$action")
  [ -z "$said" ] || fail "the Nemo action is not well-formed: $said"
  local key value
  for key in Name Exec Selection Extensions Quote Dependencies; do
    value=$(sed -n "s/^$key=//p" "$action")
    [ "$(grep -c "^$key=" "$action")" = 1 ] && [ -n "$value" ] ||
      fail "the Nemo action has no single $key"
  done
  [ "$(sed -n 's/^Exec=//p' "$action")" = 'vellicor %F' ] &&
    [ "$(sed -n 's/^Selection=//p' "$action")" = s ] &&
    [ "$(sed -n 's/^Extensions=//p' "$action")" = 'dir;' ] ||
    fail "the Nemo action does not start vellicor in one chosen folder"
}
