/*
 * Tells from the end of a name whether it belongs to a module format, by looking its extension up
 * in two sets. One set is filled from the format table, the other from the module player's list
 * without what the first already holds, so no extension is in both. Each set is built at its first
 * use and then kept.
 */
#include "rename/titles/module_extensions.h"

#include <string>
#include <unordered_set>

#include "rename/titles/module_format.h"
#include "rename/titles/module_player.h"

namespace vellicor {

namespace {

std::string InSmallLetters(std::string_view text) {
  std::string small(text);
  for (char& c : small) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return small;
}

// In small letters, with the full stop.
using Extensions = std::unordered_set<std::string>;

const Extensions& OwnExtensions() {
  static const Extensions own = [] {
    Extensions extensions;
    for (const ModuleFormatRow& format : ModuleFormats()) {
      extensions.insert(InSmallLetters(format.extension));
    }
    return extensions;
  }();
  return own;
}

const Extensions& OtherExtensions() {
  static const Extensions other = [] {
    Extensions extensions;
    for (const std::string& extension : PlayerExtensions()) {
      std::string with_dot = "." + InSmallLetters(extension);
      // A player entry "xm" becomes ".xm", which the format table has too, so it is left out here.
      if (!OwnExtensions().contains(with_dot)) extensions.insert(std::move(with_dot));
    }
    return extensions;
  }();
  return other;
}

// The name's extension in small letters, with its full stop; empty where it has none.
std::string ExtensionOf(std::string_view name) {
  // The slash is sought as well so that a dot in a directory's name does not count:
  // "old.mod/readme" stops at the slash and has no extension.
  const std::size_t dot = name.find_last_of("./");
  if (dot == std::string_view::npos || name[dot] != '.') return {};
  return InSmallLetters(name.substr(dot));
}

}  // namespace

bool HasModuleExtension(std::string_view name) {
  const std::string extension = ExtensionOf(name);
  return OwnExtensions().contains(extension) || OtherExtensions().contains(extension);
}

bool HasOtherFormatExtension(std::string_view name) {
  return OtherExtensions().contains(ExtensionOf(name));
}

}  // namespace vellicor
