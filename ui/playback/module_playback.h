// Plays one module file at a time: libopenmpt renders it at 48 kHz in stereo into a
// QAudioSink, both on a thread of their own, so that loading a large file or a slow sound
// server never holds the window up. The one place of the program that makes sound.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <string>

namespace vellicor::ui {

class PlaybackWorker;

class ModulePlayback final : public QObject {
  Q_OBJECT

 public:
  explicit ModulePlayback(QObject* parent = nullptr);
  ~ModulePlayback() override;
  ModulePlayback(const ModulePlayback&) = delete;
  ModulePlayback& operator=(const ModulePlayback&) = delete;

  // Tells soundDevicesChanged whether the system offers a device now. The first question
  // takes up to tens of milliseconds, so the window asks once it is up; later ones cost
  // nothing.
  void AskSoundDevices();

  // Both return at once; what follows is told by the signals.
  // Plays the file from its start, after whatever played before.
  void Play(const std::string& path);
  void Stop();
  // From the press of Play until the end of the song, a failure or Stop.
  bool IsPlaying() const { return playing_; }

 signals:
  void playingChanged(bool playing);
  // Why the file will not play, in the user's language.
  void failed(const QString& reason);
  // The first rendered sound has gone to the sound server.
  void soundStarted();
  // Whether the system offers a device to play on.
  void soundDevicesChanged(bool available);

 private:
  void SetPlaying(bool playing);

  QThread thread_;
  PlaybackWorker* worker_;
  bool playing_ = false;
  // Counts the requests, so that the end of an earlier one does not end a later one.
  quint64 request_ = 0;
};

}  // namespace vellicor::ui
