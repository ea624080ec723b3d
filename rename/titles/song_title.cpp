#include "rename/titles/song_title.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "rename/base/errors.h"
#include "rename/titles/module_extensions.h"
#include "rename/titles/module_player.h"
#include "rename/titles/title_text.h"

namespace vellicor {

namespace {

// The reads of a file beyond its start grow by this much at first, and then by what was
// read so far, so that a file of any size takes few reads.
constexpr std::size_t kFirstFurtherRead = std::size_t{64} * 1024;

// The bytes of a file as far as they were read, and whether that is the whole file.
struct FileStart {
  std::vector<std::byte> bytes;
  bool whole = false;
};

// Reads on from the end of `start` to the end of the file.
Result<void, IoFault> ReadToTheEnd(FileServices& files, FileServices::Handle file,
                                   FileStart& start) {
  while (!start.whole) {
    const std::size_t have = start.bytes.size();
    start.bytes.resize(have + std::max(kFirstFurtherRead, have));
    const auto read = files.ReadAt(file, std::span(start.bytes).subspan(have), have);
    if (!read) return read.error();
    start.whole = read.value() < start.bytes.size() - have;
    start.bytes.resize(have + read.value());
  }
  return {};
}

std::optional<std::uint64_t> SizeIfWhole(const FileStart& start) {
  if (!start.whole) return std::nullopt;
  return start.bytes.size();
}

std::string InCapitals(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::optional<SongTitle> TitleOfOwnFormat(const ModuleFormatRow& format,
                                          const HeaderFields& header) {
  std::optional<std::string> title =
      TitleOfField(header.Text(format.title_offset, format.title_length), format.padding);
  if (!title) return std::nullopt;
  return SongTitle{TitleAsUtf8(*title, format.charset(header)), format.format};
}

std::optional<SongTitle> TitleOfOtherFormat(std::span<const std::byte> file) {
  std::optional<PlayerTitle> title = PlayerTitleOf(file);
  if (!title || title->text.size() < 2 || title->type.empty()) return std::nullopt;
  return SongTitle{std::move(title->text), ModuleFormat::kOther, "." + InCapitals(title->type)};
}

}  // namespace

std::string_view NewNameExtension(const SongTitle& title) {
  return title.format == ModuleFormat::kOther ? std::string_view(title.other_extension)
                                              : NewNameExtension(title.format);
}

std::optional<SongTitle> ReadSongTitle(FileServices& files, const std::string& path) {
  const auto opened = files.OpenForReading(path);
  if (!opened) throw FileReadError(opened.error(), path);
  const FileServices::Handle file = opened.value();

  FileStart start;
  start.bytes.resize(kModuleHeaderLength);
  auto read = files.ReadAt(file, start.bytes, 0);
  if (read) {
    start.whole = read.value() < kModuleHeaderLength;
    start.bytes.resize(read.value());
  }
  const ModuleFormatRow* format = read ? FormatOfHeader(HeaderFields(start.bytes)) : nullptr;
  const bool refused =
      read && ((format != nullptr && !format->counts_in_range(HeaderFields(start.bytes))) ||
               ProbeModuleHeader(start.bytes, SizeIfWhole(start)) == HeaderVerdict::kNotAModule);
  // Without the five formats' signatures, a file is a module only as a format that the
  // player alone reads and that its name says it is; only that needs more than the start.
  const bool other_format = read && format == nullptr && HasOtherFormatExtension(path);
  if (other_format && !refused) {
    if (const auto rest = ReadToTheEnd(files, file, start); !rest) read = rest.error();
  }
  const auto closed = files.Close(file);
  // The failing step's error wins over a failure of the close that follows it.
  if (!read) throw FileReadError(read.error(), path);
  if (format != nullptr && start.bytes.size() < format->shortest_file) {
    throw FileReadError(IoFault{IoCondition::kShortRead, {}}, path);
  }
  if (!closed) throw FileReadError(closed.error(), path);

  if (refused) return std::nullopt;
  if (format != nullptr) return TitleOfOwnFormat(*format, HeaderFields(start.bytes));
  if (other_format) return TitleOfOtherFormat(start.bytes);
  return std::nullopt;
}

}  // namespace vellicor
