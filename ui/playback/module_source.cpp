/*
 * Reads a file whole into memory, has libopenmpt build a module from the bytes, and hands it out
 * as an open, read-only device. Load gives either a ready source or a translated sentence for the
 * user. After that the reader sets the pace: each readData renders just the frames asked for. The
 * first render that yields nothing sets ended_, and from then on the stream stays empty.
 */
#include "ui/playback/module_source.h"

#include <fcntl.h>
#include <libopenmpt/libopenmpt.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <vector>

#include "listing/readable_name.h"
#include "rename/base/system_words.h"

namespace vellicor::ui {

namespace {

constexpr int kBytesPerFrame = kPlaybackChannels * 2;

QString CannotPlay(const std::string& path, const QString& why) {
  return QCoreApplication::translate("Playback", "%1 cannot be played: %2")
      .arg(listing::ReadableName(path), why);
}

// The whole file, read once; or the system's words for why it cannot be.
Result<std::vector<char>, SystemError> ReadWholeFile(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path names a FIFO.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return SystemError{errno};
  std::vector<char> bytes;
  constexpr std::size_t kChunk = std::size_t{256} * 1024;
  for (;;) {
    const std::size_t have = bytes.size();
    // Grows by a full chunk, then trims to what arrived: 300 KiB can come as 256, 44 and a final
    // 0, which ends the loop.
    bytes.resize(have + kChunk);
    const ssize_t got = ::read(fd, bytes.data() + have, kChunk);
    if (got < 0 && errno == EINTR) {
      bytes.resize(have);
      continue;
    }
    if (got < 0) {
      // Saved first, since close may overwrite errno.
      const int error = errno;
      ::close(fd);
      return SystemError{error};
    }
    bytes.resize(have + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  // Only read from: a failed close loses nothing.
  (void)::close(fd);
  return bytes;
}

}  // namespace

Result<std::unique_ptr<ModuleSource>, QString> ModuleSource::Load(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) {
    return CannotPlay(path, QString::fromStdString(SystemWords(bytes.error())));
  }
  int error = 0;
  const char* message = nullptr;
  openmpt_module* module = openmpt_module_create_from_memory2(
      bytes.value().data(), bytes.value().size(), openmpt_log_func_silent, nullptr,
      openmpt_error_func_ignore, nullptr, &error, &message, nullptr);
  if (module == nullptr) {
    QString why = message != nullptr ? QString::fromUtf8(message) : QString();
    openmpt_free_string(message);
    if (why.isEmpty()) why = QCoreApplication::translate("Playback", "not a module");
    return CannotPlay(path, why);
  }
  openmpt_free_string(message);
  auto source = std::unique_ptr<ModuleSource>(new ModuleSource(module));
  source->open(QIODevice::ReadOnly);
  return source;
}

ModuleSource::ModuleSource(openmpt_module* module) : module_(module) {}

ModuleSource::~ModuleSource() { openmpt_module_destroy(module_); }

// While the song lasts this claims 48000 * 4 = 192000 bytes, one second, beyond what QIODevice has
// buffered.
qint64 ModuleSource::bytesAvailable() const {
  // Rendered on demand: as much as the server asks for, until the song ends.
  return ended_ ? 0 : qint64{kPlaybackRate} * kBytesPerFrame + QIODevice::bytesAvailable();
}

qint64 ModuleSource::readData(char* data, qint64 most) {
  if (ended_) return 0;
  // Whole frames only: 1023 bytes make 255 frames, 1020 bytes. Room for less than one frame
  // returns 0 without ending the song.
  const auto frames = static_cast<std::size_t>(most / kBytesPerFrame);
  if (frames == 0) return 0;
  const std::size_t rendered = openmpt_module_read_interleaved_stereo(
      module_, kPlaybackRate, frames, reinterpret_cast<std::int16_t*>(data));
  if (rendered == 0) {
    ended_ = true;
    return 0;
  }
  // Emptied before the call, so later reads skip it.
  if (first_sound_) std::exchange(first_sound_, nullptr)();
  return static_cast<qint64>(rendered) * kBytesPerFrame;
}

}  // namespace vellicor::ui
