#include "rename/titles/song_title.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

#include "rename/base/errors.h"
#include "rename/titles/title_text.h"

namespace vellicor {

namespace {

// One read from the start of the file brings the title field and the fields
// that name the tracker; a file that ends before the title field does is short.
constexpr std::size_t kFieldOffset = 4;
constexpr std::size_t kFieldLength = 26;
constexpr std::size_t kShortestFile = kFieldOffset + kFieldLength;
constexpr int kShortReadCode = 100;

}  // namespace

std::optional<std::string> ReadSongTitle(FileServices& files, const std::string& path) {
  const auto opened = files.OpenForReading(path);
  if (!opened) throw FileReadError(opened.error());
  const FileServices::Handle file = opened.value();

  std::array<std::byte, kTrackerHeaderLength> header{};
  const auto read = files.ReadAt(file, header, 0);
  const auto closed = files.Close(file);
  // The failing step's error wins over a failure of the close that follows it.
  if (!read) throw FileReadError(read.error());
  const std::size_t got = read.value();
  if (got < kShortestFile) throw FileReadError(kShortReadCode);
  if (!closed) throw FileReadError(closed.error());

  // The field's first byte never decides: a lone first character counts as no title.
  const std::byte* field = header.data() + kFieldOffset;
  std::size_t length = kFieldLength;
  while (length > 1 && field[length - 1] == std::byte{0}) --length;
  if (length == 1) return std::nullopt;
  const std::string_view title(reinterpret_cast<const char*>(field), length);
  return TitleAsUtf8(title, CharsetOfHeader(std::span(header.data(), got)));
}

}  // namespace vellicor
