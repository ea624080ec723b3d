#include "rename/song_title.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "rename/errors.h"

namespace vellicor {

namespace {

// The last byte of the signature comes along so that the title field is one
// read; it is discarded.
constexpr std::uint64_t kReadOffset = 3;
constexpr std::size_t kReadLength = 27;
constexpr std::size_t kFieldLength = 26;
constexpr int kShortReadCode = 100;

}  // namespace

std::optional<std::string> ReadSongTitle(FileServices& files, const std::string& path) {
  const auto opened = files.OpenForReading(path);
  if (const auto* fault = std::get_if<IoFault>(&opened)) throw EInOutError(*fault);
  const FileServices::Handle file = std::get<FileServices::Handle>(opened);

  std::array<std::byte, kReadLength> header{};
  const auto read = files.ReadAt(file, header, kReadOffset);
  const auto closed = files.Close(file);
  // The failing step's error wins over a failure of the close that follows it.
  if (const auto* fault = std::get_if<IoFault>(&read)) throw EInOutError(*fault);
  if (std::get<std::size_t>(read) < kReadLength) throw EInOutError(kShortReadCode);
  if (const auto* fault = std::get_if<IoFault>(&closed)) throw EInOutError(*fault);

  // The field's first byte never decides: a lone first character counts as no title.
  const std::byte* field = header.data() + 1;
  std::size_t length = kFieldLength;
  while (length > 1 && field[length - 1] == std::byte{0}) --length;
  if (length == 1) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(field), length);
}

}  // namespace vellicor
