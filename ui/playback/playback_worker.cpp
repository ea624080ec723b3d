#include "ui/playback/playback_worker.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QMediaDevices>

namespace vellicor::ui {

PlaybackWorker::~PlaybackWorker() {
  if (sink_) sink_->stop();
  sink_.reset();
  source_.reset();
}

void PlaybackWorker::Release() {
  // Never deleted here and now: this runs inside the sink's own signals and its start, and a
  // sink deleted under them crashed. The thread's event loop deletes both once they return.
  if (sink_) {
    sink_->stop();
    sink_.release()->deleteLater();
  }
  if (source_) source_.release()->deleteLater();
}

void PlaybackWorker::Play(quint64 request, const QByteArray& path) {
  Release();
  request_ = request;
  auto loaded = ModuleSource::Load(path.toStdString());
  if (!loaded) {
    emit failed(request, loaded.error());
    return;
  }
  source_ = std::move(loaded.value());
  source_->OnFirstSound([this, request] { emit soundStarted(request); });
  QAudioFormat format;
  format.setSampleRate(kPlaybackRate);
  format.setChannelCount(kPlaybackChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    emit failed(request, QCoreApplication::translate("Playback", "No sound device is available."));
    Release();
    return;
  }
  sink_ = std::make_unique<QAudioSink>(device, format);
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this, request](QAudio::State state) {
    if (request != request_) return;
    // The song has ended, or the server gave up: either way nothing plays any more.
    if (state == QAudio::IdleState ||
        (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError)) {
      Release();
      emit ended(request);
    }
  });
  sink_->start(source_.get());
}

void PlaybackWorker::Stop(quint64 request) {
  if (request < request_) return;
  Release();
  emit ended(request);
}

}  // namespace vellicor::ui
