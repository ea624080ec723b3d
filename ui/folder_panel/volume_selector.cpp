#include "ui/folder_panel/volume_selector.h"

#include <QStyle>

#include "listing/folder_path.h"
#include "ui/folder_panel/personal_places.h"

namespace vellicor::ui {

VolumeSelector::VolumeSelector(QWidget* parent) : VolumeSelector(OfferedVolumes, parent) {}

VolumeSelector::VolumeSelector(VolumeSource volumes, QWidget* parent)
    : QComboBox(parent), source_(std::move(volumes)) {
  setEditable(false);
  // activated comes from the user alone (mouse, keys, wheel), also for the selected entry.
  connect(this, &QComboBox::activated, this, &VolumeSelector::Picked);
}

std::string VolumeSelector::VolumeRoot() const {
  return selected_ < 0 ? std::string() : volumes_[static_cast<std::size_t>(selected_)].root;
}

bool VolumeSelector::SelectedIsPlace() const {
  if (selected_ < 0) return false;
  const VolumeKind kind = volumes_[static_cast<std::size_t>(selected_)].kind;
  return kind == VolumeKind::kHome || kind == VolumeKind::kMusic;
}

void VolumeSelector::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  if (built_) return;
  built_ = true;
  Build();
  if (selected_ >= 0) emit volumeChanged();
}

void VolumeSelector::Build() {
  volumes_ = source_();
  const std::string start = VolumeRootOf(listing::ProcessFolder(), volumes_);
  for (std::size_t i = 0; i < volumes_.size(); ++i) {
    const Volume& volume = volumes_[i];
    const QStyle::StandardPixmap picture =
        volume.kind == VolumeKind::kNetwork   ? QStyle::SP_DriveNetIcon
        : volume.kind == VolumeKind::kOptical ? QStyle::SP_DriveCDIcon
        : volume.kind == VolumeKind::kHome    ? QStyle::SP_DirHomeIcon
        : volume.kind == VolumeKind::kMusic   ? QStyle::SP_DirIcon
                                              : QStyle::SP_DriveHDIcon;
    addItem(style()->standardIcon(picture), volume.text);
    if (volume.root == start) selected_ = static_cast<int>(i);
  }
  setCurrentIndex(selected_);
}

void VolumeSelector::Picked(int index) {
  if (index == selected_ || index < 0) return;
  selected_ = index;
  emit volumeChanged();
}

}  // namespace vellicor::ui
