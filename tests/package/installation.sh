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
  # File managers offer "Open with Vellicor" on a folder, which starts the window there.
  grep -qx 'MimeType=inode/directory;' "$share/applications/$id.desktop" &&
    grep -qx 'Exec=vellicor %f' "$share/applications/$id.desktop" ||
    fail "the desktop entry does not open folders"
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
  # As lintian reads a manual page.
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
         man --warnings -E UTF-8 -l -Tutf8 -Z "$(ls "$share"/man/man1/vellicor.1*)" 2>&1 >/dev/null) &&
    [ -z "$said" ] || fail "man --warnings: $said"
}
