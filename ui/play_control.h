// Playing the selected module from the window: a Play/Stop button at the right end of the
// edit box, Space on a focused row of either list, and an entry of both lists' menus.
// Choosing another row while one plays plays that one. A file that will not play says why in
// the status line; without a sound device the button is disabled and says so, and it follows
// the sound devices as they come and go.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QToolButton>
#include <string>

#include "ui/playback/module_playback.h"
#include "ui/row_list_view.h"

namespace vellicor::ui {

class PlayControl final : public QObject {
  Q_OBJECT

 public:
  // The button goes into `edit`, the status line below everything else in `window`.
  PlayControl(QLineEdit* edit, RowListView* sources, RowListView* new_names, QWidget* window);

  QToolButton* Button() const { return button_; }
  QAction* Action() const { return action_; }
  // Below everything else, once a file would not play; nullptr until then.
  QLabel* StatusLine() const { return status_; }
  ModulePlayback& Playback() { return playback_; }
  // The file that plays, or the empty path.
  const std::string& PlayingPath() const { return playing_path_; }

  // Plays the selected row, or stops what plays.
  void Toggle();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaySelected();
  void ShowPlaying(bool playing);
  void ShowSoundDevices(bool available);
  void ShowStatus(const QString& text);
  void PlaceButton();
  // The path of the selected row's file as it is now named, or the empty path.
  std::string SelectedPath() const;

  QLineEdit* edit_;
  RowListView* sources_;
  RowListView* new_names_;
  QToolButton* button_;
  QAction* action_;
  QWidget* window_;
  QLabel* status_ = nullptr;
  ModulePlayback playback_;
  std::string playing_path_;
};

}  // namespace vellicor::ui
