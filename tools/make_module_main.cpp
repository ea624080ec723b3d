// vellicor-make-module [--format FORMAT] [--tracker TRACKER] FILE TITLE
// vellicor-make-module [--format FORMAT] [--tracker TRACKER] FILE --hex HEXBYTES
//
// Writes a valid tracker module whose title field holds TITLE (its bytes as
// given) or the bytes spelled by HEXBYTES (two hex digits per byte, so zero
// bytes can be given too), padded with zero bytes to the field's length.
// FORMAT is it (the default), xm, s3m, mod or mptm, or one of the formats that only
// the module player reads, mtm, 669, stm or ult, which take no TRACKER. TRACKER names the tracker
// that saved the file, in the header fields each format has for it:
//   it   CREATED:COMPATIBLE, versions of one to four hex digits (default 0214:0200,
//        Impulse Tracker 2.14; 5131:0888 for a file saved by an OpenMPT version)
//   xm   the tracker name field, at most 20 bytes (default "FastTracker v2.00   ")
//   s3m  the version word, one to four hex digits (default 1320, Scream Tracker 3.20)
//   mod  the tag at byte 1080, at most four bytes (default M.K.)
//   mptm the OpenMPT version that saved it, one to eight hex digits (default 01300000)
#include <algorithm>
#include <cstdint>
#include <exception>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "tools/format_fixtures.h"
#include "tools/module_fixture.h"
#include "tools/rare_format_fixtures.h"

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

std::optional<std::uint32_t> DecodeNumber(std::string_view hex, std::size_t most_digits) {
  if (hex.empty() || hex.size() > most_digits) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : hex) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::optional<std::uint16_t> DecodeVersion(std::string_view hex) {
  const auto value = DecodeNumber(hex, 4);
  if (!value) return std::nullopt;
  return static_cast<std::uint16_t>(*value);
}

std::optional<vellicor::fixtures::TrackerVersion> DecodeItTracker(std::string_view pair) {
  const std::size_t colon = pair.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto created = DecodeVersion(pair.substr(0, colon));
  const auto compatible = DecodeVersion(pair.substr(colon + 1));
  if (!created || !compatible) return std::nullopt;
  return vellicor::fixtures::TrackerVersion{*created, *compatible};
}

// The file's bytes for the format, title field and tracker (nullopt: the
// format's default); nullopt when the tracker does not read as the format's.
// Throws std::invalid_argument for a field that does not fit.
std::optional<std::string> FileBytes(std::string_view format, std::string_view title,
                                     const std::optional<std::string>& tracker) {
  namespace fixtures = vellicor::fixtures;
  if (format == "it") {
    if (!tracker) return fixtures::ModuleBytes(title);
    const auto version = DecodeItTracker(*tracker);
    if (!version) return std::nullopt;
    return fixtures::ModuleBytes(title, *version);
  }
  if (format == "xm")
    return fixtures::XmBytes(title, tracker.value_or(std::string(fixtures::kFastTrackerName)));
  if (format == "s3m") {
    if (!tracker) return fixtures::S3mBytes(title);
    const auto version = DecodeVersion(*tracker);
    if (!version) return std::nullopt;
    return fixtures::S3mBytes(title, *version);
  }
  if (format == "mod") return fixtures::ModBytes(title, tracker.value_or("M.K."));
  // The formats that only the module player reads name no tracker.
  const auto rare = [&](std::string (*bytes)(std::string_view)) -> std::optional<std::string> {
    if (tracker) return std::nullopt;
    return bytes(title);
  };
  if (format == "mtm") return rare(fixtures::MtmBytes);
  if (format == "669") return rare(fixtures::Composer669Bytes);
  if (format == "stm") return rare(fixtures::StmBytes);
  if (format == "ult") return rare(fixtures::UltBytes);
  if (!tracker) return fixtures::MptmBytes(title);
  const auto version = DecodeNumber(*tracker, 8);
  if (!version) return std::nullopt;
  return fixtures::MptmBytes(title, *version);
}

int Usage() {
  std::cerr << "usage: vellicor-make-module [--format FORMAT] [--tracker TRACKER] FILE TITLE\n"
               "       vellicor-make-module [--format FORMAT] [--tracker TRACKER] FILE --hex "
               "HEXBYTES\n"
               "FORMAT: it (default), xm, s3m, mod, mptm, or mtm, 669, stm, ult (no TRACKER).\n"
               "The title field holds at most 26 bytes (it, mptm), 20 (xm, mod, mtm, stm),\n"
               "28 (s3m), 36 (669) or 32 (ult). TRACKER:\n"
               "  it    CREATED:COMPATIBLE, hex versions (default 0214:0200)\n"
               "  xm    the tracker name, at most 20 bytes (default \"FastTracker v2.00   \")\n"
               "  s3m   the version word in hex (default 1320)\n"
               "  mod   the tag, at most 4 bytes (default M.K.)\n"
               "  mptm  the OpenMPT version in hex (default 01300000)\n";
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  std::string format = "it";
  std::optional<std::string> tracker;
  int first = 1;
  for (; first + 1 < argc; first += 2) {
    const std::string_view option = argv[first];
    if (option == "--format") {
      format = argv[first + 1];
    } else if (option == "--tracker") {
      tracker = argv[first + 1];
    } else {
      break;
    }
  }
  constexpr std::string_view kFormats[] = {"it",  "xm",  "s3m", "mod", "mptm",
                                           "mtm", "669", "stm", "ult"};
  if (std::find(std::begin(kFormats), std::end(kFormats), format) == std::end(kFormats)) {
    std::cerr << "vellicor-make-module: not a format: " << format << '\n';
    return kUsageError;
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
  std::optional<std::string> bytes;
  try {
    bytes = FileBytes(format, *title, tracker);
  } catch (const std::invalid_argument& error) {
    std::cerr << "vellicor-make-module: " << error.what() << '\n';
    return kUsageError;
  }
  if (!bytes) {
    std::cerr << "vellicor-make-module: not a tracker for " << format << ": " << *tracker << '\n';
    return kUsageError;
  }
  try {
    vellicor::fixtures::WriteBytes(argv[first], *bytes);
  } catch (const std::exception& error) {
    std::cerr << "vellicor-make-module: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
