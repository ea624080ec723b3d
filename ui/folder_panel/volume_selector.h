// The volume selector: a drop-down of the user's home and music folders, then the roots of
// the mounted real file systems.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "ui/folder_panel/mounted_volumes.h"

namespace vellicor::ui {

class VolumeSelector : public QComboBox {
  Q_OBJECT
 public:
  using VolumeSource = std::function<std::vector<Volume>()>;

  explicit VolumeSelector(QWidget* parent = nullptr);
  // Offers the volumes `volumes` gives instead of the system's (tests use made-up ones).
  explicit VolumeSelector(VolumeSource volumes, QWidget* parent = nullptr);

  // Root path (mount point) of the selected file system, as bytes, e.g. "/" or "/media/usb";
  // empty before the widget is first shown.
  std::string VolumeRoot() const;
  // Whether the selected entry is a personal place rather than a file system.
  bool SelectedIsPlace() const;
  // The entries offered, in their order; empty before the widget is first shown.
  const std::vector<Volume>& Entries() const { return volumes_; }
  // The selected entry's text as the box shows it: whole where it fits, else elided in its
  // middle, and then whole in the box's tip.
  QString ShownText() const;

 signals:
  // Fires whenever the selected volume becomes a different one: once when the widget is first
  // shown (entries built then, the file system of the process's current folder selected) and
  // each time the user picks another entry. Picking the selected entry fires nothing.
  void volumeChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  void Picked(int index);
  // The tip is the whole text of an entry that the box shows elided, and none otherwise.
  void UpdateTip();
  void FitPopupToEntries();

  VolumeSource source_;
  std::vector<Volume> volumes_;
  int selected_ = -1;
  bool built_ = false;
};

}  // namespace vellicor::ui
