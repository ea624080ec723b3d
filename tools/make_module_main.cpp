// vellicor-make-module [--tracker CREATED:COMPATIBLE] FILE TITLE
// vellicor-make-module [--tracker CREATED:COMPATIBLE] FILE --hex HEXBYTES
//
// Writes a valid Impulse Tracker module whose song-name field holds TITLE (its
// bytes as given) or the bytes spelled by HEXBYTES (two hex digits per byte, so
// zero bytes can be given too), padded with zero bytes to 26. --tracker sets the
// header's "created with" and "compatible with" versions, each one to four hex
// digits (5131:0888 for a file saved by an OpenMPT version); without it the file
// says Impulse Tracker 2.14 saved it.
#include <cstdint>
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

std::optional<std::uint16_t> DecodeVersion(std::string_view hex) {
  if (hex.empty() || hex.size() > 4) return std::nullopt;
  std::uint16_t value = 0;
  for (const char c : hex) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = static_cast<std::uint16_t>(value * 16 + digit);
  }
  return value;
}

std::optional<vellicor::fixtures::TrackerVersion> DecodeTracker(std::string_view pair) {
  const std::size_t colon = pair.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto created = DecodeVersion(pair.substr(0, colon));
  const auto compatible = DecodeVersion(pair.substr(colon + 1));
  if (!created || !compatible) return std::nullopt;
  return vellicor::fixtures::TrackerVersion{*created, *compatible};
}

int Usage() {
  std::cerr << "usage: vellicor-make-module [--tracker CREATED:COMPATIBLE] FILE TITLE\n"
               "       vellicor-make-module [--tracker CREATED:COMPATIBLE] FILE --hex HEXBYTES\n"
               "TITLE is at most 26 bytes; HEXBYTES spells at most 26 bytes.\n"
               "CREATED and COMPATIBLE are versions in hex digits (default 0214:0200).\n";
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  vellicor::fixtures::TrackerVersion tracker;
  int first = 1;
  if (argc > 2 && std::string_view(argv[1]) == "--tracker") {
    const auto decoded = DecodeTracker(argv[2]);
    if (!decoded) {
      std::cerr << "vellicor-make-module: not two hex versions joined by a colon: " << argv[2]
                << '\n';
      return kUsageError;
    }
    tracker = *decoded;
    first = 3;
  }
  const int count = argc - first;
  std::optional<std::string> title;
  if (count == 2) {
    title = argv[first + 1];
  } else if (count == 3 && std::string_view(argv[first + 1]) == "--hex") {
    title = DecodeHex(argv[first + 2]);
    if (!title) {
      std::cerr << "vellicor-make-module: not a string of hex byte pairs: " << argv[first + 2]
                << '\n';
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
    vellicor::fixtures::WriteModule(argv[first], *title, tracker);
  } catch (const std::exception& error) {
    std::cerr << "vellicor-make-module: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
