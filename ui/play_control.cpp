#include "ui/play_control.h"

#include <unistd.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

namespace vellicor::ui {

namespace {

QString Words(const char* text) { return QCoreApplication::translate("MainWindow", text); }

}  // namespace

PlayControl::PlayControl(QLineEdit* edit, RowListView* sources, RowListView* new_names,
                         QWidget* window)
    : QObject(window),
      edit_(edit),
      sources_(sources),
      new_names_(new_names),
      button_(new QToolButton(edit)),
      action_(new QAction(window)),
      window_(window) {
  button_->setObjectName(QStringLiteral("play"));
  button_->setCursor(Qt::ArrowCursor);
  // Reached by its mnemonic, Space on a list row and the lists' menus; the tab order stays
  // that of the form.
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (RowListView* list : {sources_, new_names_}) {
    list->addAction(action_);
    list->installEventFilter(this);
  }
  edit_->installEventFilter(this);
  connect(button_, &QToolButton::clicked, this, &PlayControl::Toggle);
  connect(action_, &QAction::triggered, this, &PlayControl::Toggle);
  connect(&playback_, &ModulePlayback::playingChanged, this, &PlayControl::ShowPlaying);
  connect(&playback_, &ModulePlayback::failed, this, &PlayControl::ShowStatus);
  for (RowListView* list : {sources_, new_names_}) {
    // The selection of the other list follows once this signal is handled.
    connect(
        list, &RowListView::rowChosen, this,
        [this] {
          if (playback_.IsPlaying()) PlaySelected();
        },
        Qt::QueuedConnection);
  }
  connect(&playback_, &ModulePlayback::soundDevicesChanged, this, &PlayControl::ShowSoundDevices);
  // Until the sound system has answered, there is nothing to play on.
  button_->setEnabled(false);
  action_->setEnabled(false);
  ShowPlaying(false);
  QTimer::singleShot(0, &playback_, &ModulePlayback::AskSoundDevices);
  // Outputs that come or go are not announced; a user coming back to the window after
  // starting a sound device finds Play as it now is.
  window_->installEventFilter(this);
}

void PlayControl::ShowSoundDevices(bool available) {
  if (!available && playback_.IsPlaying()) playback_.Stop();
  button_->setEnabled(available);
  action_->setEnabled(available);
  if (available) {
    ShowPlaying(playback_.IsPlaying());
  } else {
    button_->setToolTip(
        Words(QT_TRANSLATE_NOOP("MainWindow", "No sound device: modules cannot be played here.")));
  }
}

void PlayControl::Toggle() {
  if (playback_.IsPlaying()) {
    playback_.Stop();
  } else {
    PlaySelected();
  }
}

std::string PlayControl::SelectedPath() const {
  const int row = sources_->SelectedRow();
  if (row < 0 || row >= sources_->RowCount()) return {};
  std::string path = sources_->RowText(row);
  // After Rename All Files the file goes by its new name.
  if (::access(path.c_str(), F_OK) != 0 && row < new_names_->RowCount()) {
    path = new_names_->RowText(row);
  }
  return path;
}

void PlayControl::PlaySelected() {
  const std::string path = SelectedPath();
  if (path.empty()) return;
  if (status_ != nullptr) {
    status_->clear();
    status_->hide();
  }
  playing_path_ = path;
  playback_.Play(path);
}

void PlayControl::ShowStatus(const QString& text) {
  // Made when first needed: until then the window holds exactly the controls of its form.
  if (status_ == nullptr) {
    status_ = new QLabel(window_);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleName(Words(QT_TRANSLATE_NOOP("MainWindow", "Status")));
    status_->setContentsMargins(4, 2, 4, 2);
    if (auto* layout = qobject_cast<QBoxLayout*>(window_->layout())) layout->addWidget(status_);
  }
  status_->setText(text);
  status_->show();
}

void PlayControl::ShowPlaying(bool playing) {
  if (!playing) playing_path_.clear();
  const char* caption =
      playing ? QT_TRANSLATE_NOOP("MainWindow", "&Stop") : QT_TRANSLATE_NOOP("MainWindow", "&Play");
  button_->setText(Words(caption));
  action_->setText(Words(caption));
  button_->setAccessibleName(Words(playing ? QT_TRANSLATE_NOOP("MainWindow", "Stop playing")
                                           : QT_TRANSLATE_NOOP("MainWindow", "Play the module")));
  if (button_->isEnabled()) {
    button_->setToolTip(
        Words(playing ? QT_TRANSLATE_NOOP("MainWindow", "Stops the module playing")
                      : QT_TRANSLATE_NOOP("MainWindow", "Plays the module of the selected row")));
  }
  PlaceButton();
}

void PlayControl::PlaceButton() {
  const QSize hint = button_->sizeHint();
  const int frame = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
  const int height = std::max(1, edit_->height() - 2 * frame);
  const int width = hint.width();
  button_->setGeometry(edit_->width() - frame - width, frame, width, height);
  edit_->setTextMargins(0, 0, width, 0);
}

bool PlayControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::WindowActivate) playback_.AskSoundDevices();
  } else if (watched == edit_ &&
             (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
    PlaceButton();
  } else if (event->type() == QEvent::KeyPress && watched != edit_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && action_->isEnabled()) {
      Toggle();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vellicor::ui
