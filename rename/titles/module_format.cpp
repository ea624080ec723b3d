#include "rename/titles/module_format.h"

#include <algorithm>
#include <array>

#include "rename/titles/it_header.h"
#include "rename/titles/tracker_charsets.h"

namespace vellicor {

namespace {

constexpr std::string_view kImpulseSignature = "IMPM";
// Early OpenMPT versions began their own format with this in place of "IMPM".
constexpr std::string_view kEarlyMptmSignature = "tpm.";
constexpr std::string_view kXmSignature = "Extended Module: ";
constexpr std::size_t kXmEndOfText = 37;
constexpr std::size_t kS3mEndOfText = 28;
constexpr std::size_t kS3mType = 29;
constexpr std::uint32_t kS3mModuleType = 16;
constexpr std::size_t kS3mSignatureAt = 44;
constexpr std::string_view kS3mSignature = "SCRM";
constexpr std::size_t kModTagAt = 1080;
constexpr std::uint32_t kEndOfText = 0x1A;

bool HasTextAt(const HeaderFields& header, std::size_t at, std::string_view text) {
  return header.Text(at, text.size()) == text;
}

bool HasByteAt(const HeaderFields& header, std::size_t at, std::uint32_t value) {
  return header.Size() > at && header.Byte(at) == value;
}

// OpenMPT's own format is Impulse Tracker's with a format version of its own in
// the "created with" field, above every version Impulse Tracker and ModPlug wrote.
bool IsMptm(const HeaderFields& header) {
  if (HasTextAt(header, 0, kEarlyMptmSignature)) return true;
  if (!HasTextAt(header, 0, kImpulseSignature) || header.Size() < kItCreatedWith + 2) return false;
  const std::uint32_t created = header.Word(kItCreatedWith);
  return created >= 0x0889 && created <= 0x0FFF;
}

bool IsIt(const HeaderFields& header) { return HasTextAt(header, 0, kImpulseSignature); }

bool IsXm(const HeaderFields& header) {
  return HasTextAt(header, 0, kXmSignature) && HasByteAt(header, kXmEndOfText, kEndOfText);
}

bool IsS3m(const HeaderFields& header) {
  return HasByteAt(header, kS3mEndOfText, kEndOfText) &&
         HasByteAt(header, kS3mType, kS3mModuleType) &&
         HasTextAt(header, kS3mSignatureAt, kS3mSignature);
}

bool IsDigit(char c, char lowest = '0', char highest = '9') { return c >= lowest && c <= highest; }

// The tags of the 31-sample format that players accept; the 15-sample format
// has no tag, and too many other files look like it.
bool IsModTag(std::string_view tag) {
  static constexpr std::array<std::string_view, 14> kTags = {
      "M.K.",
      "M!K!",
      "M&K!",
      "N.T.",
      "FEST",
      "NSMS",
      "LARD",
      "PATT",
      "OKTA",
      "OCTA",
      "CD61",
      "CD81",
      std::string_view("M\0\0\0", 4),
      std::string_view("8\0\0\0", 4),
  };
  if (tag.size() != 4) return false;
  if (std::find(kTags.begin(), kTags.end(), tag) != kTags.end()) return true;
  const std::string_view head = tag.substr(0, 3);
  if ((head == "FLT" || head == "EXO") && IsDigit(tag[3], '4', '9')) return true;
  if (head == "TDZ" && IsDigit(tag[3], '1', '9')) return true;
  if (head == "FA0" && IsDigit(tag[3], '4', '8')) return true;
  if (IsDigit(tag[0], '1', '9') && tag.substr(1) == "CHN") return true;
  return IsDigit(tag[0], '1', '9') && IsDigit(tag[1]) &&
         (tag.substr(2) == "CH" || tag.substr(2) == "CN");
}

bool IsMod(const HeaderFields& header) { return IsModTag(header.Text(kModTagAt, 4)); }

// The player loads at most 255 instruments and 3,999 samples of an Impulse Tracker
// file, and 1 to 127 channels of an XM file.
constexpr std::size_t kItInstrumentCount = 0x22;
constexpr std::size_t kItSampleCount = 0x24;
constexpr std::size_t kXmChannelCount = 68;

bool ItCountsInRange(const HeaderFields& header) {
  if (header.Size() < kItSampleCount + 2) return true;
  return header.Word(kItInstrumentCount) <= 255 && header.Word(kItSampleCount) < 4000;
}

bool XmCountsInRange(const HeaderFields& header) {
  if (header.Size() < kXmChannelCount + 2) return true;
  const std::uint32_t channels = header.Word(kXmChannelCount);
  return channels >= 1 && channels <= 127;
}

bool AnyCounts(const HeaderFields&) { return true; }
TitleCharset AlwaysWindows1252(const HeaderFields&) { return TitleCharset::kWindows1252; }
TitleCharset AlwaysAmiga(const HeaderFields&) { return TitleCharset::kAmiga; }

// MPTM before IT, whose signature it shares. S3M's title is 28 bytes with the
// zero that ends it, so 27 of them are the title's. An Impulse Tracker file
// shorter than its title field is cut short; the other signatures stand beyond
// their title fields.
constexpr std::array<ModuleFormatRow, 5> kFormats = {{
    {ModuleFormat::kMptm, ".MPTM", 4, 26, 30, TitlePadding::kZeros, IsMptm, ItCountsInRange,
     AlwaysWindows1252},
    {ModuleFormat::kIt, ".IT", 4, 26, 30, TitlePadding::kZeros, IsIt, ItCountsInRange,
     CharsetOfItHeader},
    {ModuleFormat::kXm, ".XM", 17, 20, 0, TitlePadding::kSpacesOrZeros, IsXm, XmCountsInRange,
     CharsetOfXmHeader},
    {ModuleFormat::kS3m, ".S3M", 0, 27, 0, TitlePadding::kEndsAtZero, IsS3m, AnyCounts,
     CharsetOfS3mHeader},
    {ModuleFormat::kMod, ".MOD", 0, 20, 0, TitlePadding::kSpacesOrZeros, IsMod, AnyCounts,
     AlwaysAmiga},
}};

}  // namespace

std::span<const ModuleFormatRow> ModuleFormats() { return kFormats; }

const ModuleFormatRow* FormatOfHeader(const HeaderFields& header) {
  for (const ModuleFormatRow& row : kFormats) {
    if (row.has_signature(header)) return &row;
  }
  return nullptr;
}

std::string_view NewNameExtension(ModuleFormat format) {
  for (const ModuleFormatRow& row : kFormats) {
    if (row.format == format) return row.extension;
  }
  return {};
}

std::optional<std::string> TitleOfField(std::string_view field, TitlePadding padding) {
  std::string title(field);
  switch (padding) {
    case TitlePadding::kZeros: title.erase(title.find_last_not_of('\0') + 1); break;
    case TitlePadding::kEndsAtZero: title.erase(std::min(title.find('\0'), title.size())); break;
    case TitlePadding::kSpacesOrZeros:
      std::replace(title.begin(), title.end(), '\0', ' ');
      title.erase(title.find_last_not_of(' ') + 1);
      break;
  }
  if (title.size() < 2) return std::nullopt;
  return title;
}

}  // namespace vellicor
