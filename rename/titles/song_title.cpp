#include "rename/titles/song_title.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "rename/base/errors.h"
#include "rename/titles/title_text.h"

namespace vellicor {

namespace {

// A file that ends before an Impulse Tracker title field does is short.
constexpr std::size_t kShortestFile = 30;

}  // namespace

std::optional<SongTitle> ReadSongTitle(FileServices& files, const std::string& path) {
  const auto opened = files.OpenForReading(path);
  if (!opened) throw FileReadError(opened.error());
  const FileServices::Handle file = opened.value();

  std::array<std::byte, kModuleHeaderLength> bytes{};
  const auto read = files.ReadAt(file, bytes, 0);
  const auto closed = files.Close(file);
  // The failing step's error wins over a failure of the close that follows it.
  if (!read) throw FileReadError(read.error());
  const std::size_t got = read.value();
  if (got < kShortestFile) throw FileReadError(IoFault{IoCondition::kShortRead, {}});
  if (!closed) throw FileReadError(closed.error());

  const HeaderFields header(std::span(bytes.data(), got));
  const ModuleFormatRow* format = FormatOfHeader(header);
  if (format == nullptr) return std::nullopt;
  std::optional<std::string> title =
      TitleOfField(header.Text(format->title_offset, format->title_length), format->padding);
  if (!title) return std::nullopt;
  return SongTitle{TitleAsUtf8(*title, format->charset(header)), format->format};
}

}  // namespace vellicor
