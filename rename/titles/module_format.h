// The tracker module formats whose titles Vellicor reads. A format is told by
// the signature in the file's header, never by the file's name: collections
// hold XM files named ".mod" and the like. Each format is one row of a table.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rename/titles/header_fields.h"
#include "rename/titles/title_text.h"

namespace vellicor {

// kOther: a format that only the module player library reads (song_title.h).
enum class ModuleFormat { kIt, kMptm, kXm, kS3m, kMod, kOther };

// What fills a title field after the title, as each tracker writes it and as
// module players read it.
enum class TitlePadding {
  kZeros,          // zero bytes at the end are cut; zero bytes before the title's end stay
  kEndsAtZero,     // the title ends at its first zero byte
  kSpacesOrZeros,  // zero bytes read as spaces, and spaces at the end are cut
};

struct ModuleFormatRow {
  ModuleFormat format;
  std::string_view extension;  // of the new names, in capitals
  std::size_t title_offset;
  std::size_t title_length;
  // A file with the signature that ends before this is cut short, not some other file.
  std::size_t shortest_file;
  TitlePadding padding;
  bool (*has_signature)(const HeaderFields& header);
  // Whether the header's counts are within what the module player loads. The player's own
  // header probe cannot tell from the start of a large file, since it also tries formats
  // that would need more of it.
  bool (*counts_in_range)(const HeaderFields& header);
  TitleCharset (*charset)(const HeaderFields& header);
};

// The start of a file that tells every format and holds every title: a MOD's
// tag ends at byte 1,084.
inline constexpr std::size_t kModuleHeaderLength = 1084;

// Every format, in the order in which their signatures are tried.
std::span<const ModuleFormatRow> ModuleFormats();

// The row of the format whose signature the header holds, or nullptr. `header`
// is the start of the file, as much of it as there is.
const ModuleFormatRow* FormatOfHeader(const HeaderFields& header);

// The extension that new names of the format end in; empty for kOther, whose extension
// comes with its title.
std::string_view NewNameExtension(ModuleFormat format);

// The title that the field holds under the padding, or nullopt when fewer than
// two bytes are left: a lone character is no title.
std::optional<std::string> TitleOfField(std::string_view field, TitlePadding padding);

}  // namespace vellicor
