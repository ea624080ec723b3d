// The side of ModulePlayback that lives on its thread: reads and loads the file, and feeds
// the sound server.
#pragma once

#include <QAudioSink>
#include <QByteArray>
#include <QObject>
#include <memory>

#include "ui/playback/module_source.h"

namespace vellicor::ui {

class PlaybackWorker final : public QObject {
  Q_OBJECT

 public:
  PlaybackWorker() = default;
  ~PlaybackWorker() override;

  // Slots, called through queued connections. The path is the file's bytes.
  void Play(quint64 request, const QByteArray& path);
  void Stop(quint64 request);

 signals:
  void ended(quint64 request);
  void failed(quint64 request, const QString& reason);
  void soundStarted(quint64 request);

 private:
  void Release();

  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<ModuleSource> source_;
  quint64 request_ = 0;
};

}  // namespace vellicor::ui
