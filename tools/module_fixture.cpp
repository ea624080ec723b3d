#include "tools/module_fixture.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "tools/fixture_bytes.h"

namespace vellicor::fixtures {

namespace {

constexpr std::size_t kChannels = 64;
constexpr std::uint8_t kEndOfSong = 255;

}  // namespace

std::string ItHeaderBytes(std::string_view song_name_field, TrackerVersion tracker,
                          std::uint16_t samples) {
  if (song_name_field.size() > kSongNameLength) {
    throw std::invalid_argument("song name longer than 26 bytes");
  }
  std::string out = "IMPM";
  out.append(song_name_field);
  out.append(kSongNameLength - song_name_field.size(), '\0');
  AppendByte(out, 4);                        // row highlight: minor
  AppendByte(out, 16);                       // row highlight: major
  AppendWord(out, 1);                        // orders
  AppendWord(out, 0);                        // instruments
  AppendWord(out, samples);                  // samples
  AppendWord(out, 0);                        // patterns
  AppendWord(out, tracker.created_with);     // created with
  AppendWord(out, tracker.compatible_with);  // compatible with
  AppendWord(out, 0x0009);                   // flags: stereo, linear slides
  AppendWord(out, 0);                        // special: no message, no edit history
  AppendByte(out, 128);                      // global volume
  AppendByte(out, 48);                       // mix volume
  AppendByte(out, 6);                        // initial speed
  AppendByte(out, 125);                      // initial tempo
  AppendByte(out, 128);                      // panning separation
  AppendByte(out, 0);                        // pitch wheel depth
  AppendWord(out, 0);                        // message length
  AppendLong(out, 0);                        // message offset
  AppendLong(out, 0);                        // reserved
  out.append(kChannels, 32);                 // channel panning: centre
  out.append(kChannels, 64);                 // channel volume: full
  AppendByte(out, kEndOfSong);               // the one order
  return out;
}

std::string ModuleBytes(std::string_view song_name_field, TrackerVersion tracker) {
  return ItHeaderBytes(song_name_field, tracker, 0);
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  const auto fail = [&path](int err) {
    throw std::system_error(err, std::generic_category(), "cannot write " + path);
  };
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) fail(errno);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) fail(errno);
  if (std::fclose(file.release()) != 0) fail(errno);
}

void WriteModule(const std::string& path, std::string_view song_name_field,
                 TrackerVersion tracker) {
  WriteBytes(path, ModuleBytes(song_name_field, tracker));
}

}  // namespace vellicor::fixtures
