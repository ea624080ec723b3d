// A loaded module as a stream of sound: 16-bit stereo frames at 48 kHz, rendered by libopenmpt
// as the sound server asks for them.
#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "rename/base/result.h"

struct openmpt_module;

namespace vellicor::ui {

inline constexpr int kPlaybackRate = 48000;
inline constexpr int kPlaybackChannels = 2;

class ModuleSource final : public QIODevice {
  Q_OBJECT

 public:
  // The file loaded whole, or why it cannot be played, in the user's language.
  static Result<std::unique_ptr<ModuleSource>, QString> Load(const std::string& path);
  ~ModuleSource() override;

  // Called once, when the first frames have been rendered for the server.
  void OnFirstSound(std::function<void()> first_sound) { first_sound_ = std::move(first_sound); }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 most) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  explicit ModuleSource(openmpt_module* module);

  openmpt_module* module_;
  bool ended_ = false;
  std::function<void()> first_sound_;
};

}  // namespace vellicor::ui
