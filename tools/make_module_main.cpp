// vellicor-make-module FILE TITLE
// vellicor-make-module FILE --hex HEXBYTES
//
// Writes a valid Impulse Tracker module whose song-name field holds TITLE (its
// bytes as given) or the bytes spelled by HEXBYTES (two hex digits per byte, so
// zero bytes can be given too), padded with zero bytes to 26.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/module_fixture.h"

namespace {

constexpr int kUsageError = 2;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> DecodeHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

int Usage() {
  std::cerr << "usage: vellicor-make-module FILE TITLE\n"
               "       vellicor-make-module FILE --hex HEXBYTES\n"
               "TITLE is at most 26 bytes; HEXBYTES spells at most 26 bytes.\n";
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> title;
  if (argc == 3) {
    title = argv[2];
  } else if (argc == 4 && std::string_view(argv[2]) == "--hex") {
    title = DecodeHex(argv[3]);
    if (!title) {
      std::cerr << "vellicor-make-module: not a string of hex byte pairs: " << argv[3] << '\n';
      return kUsageError;
    }
  } else {
    return Usage();
  }
  if (title->size() > vellicor::fixtures::kSongNameLength) {
    std::cerr << "vellicor-make-module: the title has " << title->size()
              << " bytes; at most 26 fit\n";
    return kUsageError;
  }
  try {
    vellicor::fixtures::WriteModule(argv[1], *title);
  } catch (const std::exception& error) {
    std::cerr << "vellicor-make-module: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
