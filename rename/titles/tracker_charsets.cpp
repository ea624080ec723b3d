#include "rename/titles/tracker_charsets.h"

#include <cstdint>
#include <string_view>

#include "rename/titles/it_header.h"

namespace vellicor {

namespace {

// The versions with which ModPlug Tracker and OpenMPT sign the files they save.
// Some of their older versions wrote the same numbers as other trackers; those
// are told apart by header fields that the others never set that way.
bool SavedByModPlugOrOpenMpt(const HeaderFields& header) {
  const std::uint32_t created = header.Word(kItCreatedWith);
  const std::uint32_t compatible = header.Word(kItCompatibleWith);
  const bool reserved_zero = header.Long(kItReserved) == 0;
  if (created >= 0x5001 && created <= 0x5FFF) return true;
  if (created == 0x0888 || compatible == 0x0888) return true;
  if (created == 0x0217 && compatible == 0x0200 && reserved_zero) return true;
  if (created == 0x0214 && compatible == 0x0202 && reserved_zero) return true;
  return created == 0x0300 && compatible == 0x0300 && reserved_zero &&
         header.Word(kItOrderCount) == 256 && header.Byte(kItPanningSeparation) == 128 &&
         header.Byte(kItPitchWheelDepth) == 0;
}

// XM header fields.
constexpr std::size_t kXmTitle = 17;
constexpr std::size_t kXmTitleLength = 20;
constexpr std::size_t kXmTracker = 38;
constexpr std::size_t kXmTrackerLength = 20;
constexpr std::size_t kXmVersion = 58;
constexpr std::size_t kXmHeaderSize = 60;
constexpr std::size_t kXmFieldsEnd = 64;

// S3M header fields.
constexpr std::size_t kS3mCreatedWith = 0x28;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One part of an OpenMPT version as players read it: a hexadecimal number after
// blanks, with an optional sign and "0x", that keeps its lowest byte; a part
// without digits, or too large for 32 bits, is 0.
std::uint32_t VersionPart(std::string_view part) {
  std::size_t at = 0;
  while (at < part.size() && IsSpace(part[at])) ++at;
  bool negative = false;
  if (at < part.size() && (part[at] == '+' || part[at] == '-')) negative = part[at++] == '-';
  if (part.substr(at, 2) == "0x" || part.substr(at, 2) == "0X") {
    if (at + 2 < part.size() && HexDigit(part[at + 2]) >= 0) at += 2;
  }
  std::uint64_t value = 0;
  bool digits = false;
  for (; at < part.size() && HexDigit(part[at]) >= 0; ++at) {
    value = value * 16 + static_cast<std::uint64_t>(HexDigit(part[at]));
    if (value > UINT32_MAX) return 0;
    digits = true;
  }
  if (!digits) return 0;
  const auto number = static_cast<std::uint32_t>(value);
  return (negative ? 0u - number : number) & 0xFF;
}

// Whether the version after "OpenMPT " names a real version: up to four parts
// joined by full stops, not all of them 0.
bool IsOpenMptVersion(std::string_view version) {
  for (int part = 0; part < 4; ++part) {
    const std::size_t stop = version.find('.');
    if (VersionPart(version.substr(0, stop)) != 0) return true;
    if (stop == std::string_view::npos) return false;
    version.remove_prefix(stop + 1);
  }
  return false;
}

// OpenMPT and MadTracker name themselves; ModPlug Tracker up to 1.16 wrote
// FastTracker's name, but padded the title with zero bytes where FastTracker
// pads with spaces.
bool XmSavedByWindowsTracker(const HeaderFields& header) {
  std::string_view tracker = header.Text(kXmTracker, kXmTrackerLength);
  if (tracker.size() < kXmTrackerLength) return false;
  if (tracker.starts_with(std::string_view("MadTracker 2.0\0", 15))) return true;
  if (tracker == "FastTracker v2.00   ") {
    return header.Size() >= kXmFieldsEnd && header.Word(kXmVersion) >= 0x0104 &&
           header.Long(kXmHeaderSize) == 276 &&
           header.Text(kXmTitle, kXmTitleLength).find('\0') != std::string_view::npos;
  }
  tracker = tracker.substr(0, tracker.find('\0'));
  constexpr std::string_view kOpenMpt = "OpenMPT ";
  return tracker.starts_with(kOpenMpt) && IsOpenMptVersion(tracker.substr(kOpenMpt.size()));
}

}  // namespace

TitleCharset CharsetOfItHeader(const HeaderFields& header) {
  if (header.Size() < kItHeaderLength) return TitleCharset::kCodePage437;
  return SavedByModPlugOrOpenMpt(header) ? TitleCharset::kWindows1252 : TitleCharset::kCodePage437;
}

TitleCharset CharsetOfXmHeader(const HeaderFields& header) {
  return XmSavedByWindowsTracker(header) ? TitleCharset::kWindows1252 : TitleCharset::kCodePage437;
}

// OpenMPT signs the S3M files it saves with its version, as it does IT files;
// version 0 is no version.
TitleCharset CharsetOfS3mHeader(const HeaderFields& header) {
  const std::uint32_t created = header.Word(kS3mCreatedWith);
  return created >= 0x5001 && created <= 0x5FFF ? TitleCharset::kWindows1252
                                                : TitleCharset::kCodePage437;
}

}  // namespace vellicor
