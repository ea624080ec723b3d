#include "ui/playback/module_playback.h"

#include <QMediaDevices>

#include "ui/playback/playback_worker.h"

namespace vellicor::ui {

ModulePlayback::ModulePlayback(QObject* parent) : QObject(parent), worker_(new PlaybackWorker) {
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(worker_, &PlaybackWorker::ended, this, [this](quint64 request) {
    if (request == request_) SetPlaying(false);
  });
  connect(worker_, &PlaybackWorker::failed, this, [this](quint64 request, const QString& reason) {
    if (request != request_) return;
    SetPlaying(false);
    emit failed(reason);
  });
  connect(worker_, &PlaybackWorker::soundStarted, this, [this](quint64 request) {
    if (request == request_) emit soundStarted();
  });
  thread_.setObjectName(QStringLiteral("playback"));
  thread_.start();
}

ModulePlayback::~ModulePlayback() {
  thread_.quit();
  thread_.wait();
}

void ModulePlayback::AskSoundDevices() {
  // Not a QMediaDevices of our own to be told of changes: this Qt's PulseAudio backend does not
  // announce them, and one made and dropped with each window crashed at times on its way out.
  emit soundDevicesChanged(!QMediaDevices::audioOutputs().isEmpty());
}

void ModulePlayback::Play(const std::string& path) {
  const quint64 request = ++request_;
  const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
  QMetaObject::invokeMethod(worker_,
                            [worker = worker_, request, bytes] { worker->Play(request, bytes); });
  SetPlaying(true);
}

void ModulePlayback::Stop() {
  const quint64 request = ++request_;
  QMetaObject::invokeMethod(worker_, [worker = worker_, request] { worker->Stop(request); });
  SetPlaying(false);
}

void ModulePlayback::SetPlaying(bool playing) {
  if (playing_ == playing) return;
  playing_ = playing;
  emit playingChanged(playing);
}

}  // namespace vellicor::ui
