/*
 * Fills a combo box with volumes from a source function and reports the chosen one through
 * volumeChanged. The list is built at the first show, with the volume holding the process's folder
 * preselected; later choices by the user arrive through Picked. selected_ indexes both volumes_
 * and the box's items, so the two must keep the same order. Text too wide for the box is shortened
 * when drawn, and the tip then gives it whole.
 */
#include "ui/folder_panel/volume_selector.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "listing/folder_path.h"
#include "ui/folder_panel/personal_places.h"

namespace vellicor::ui {

VolumeSelector::VolumeSelector(QWidget* parent) : VolumeSelector(OfferedVolumes, parent) {}

VolumeSelector::VolumeSelector(VolumeSource volumes, QWidget* parent)
    : QComboBox(parent), source_(std::move(volumes)) {
  setEditable(false);
  // activated comes from the user alone (mouse, keys, wheel), also for the selected entry.
  connect(this, &QComboBox::activated, this, &VolumeSelector::Picked);
  connect(this, &QComboBox::currentIndexChanged, this, &VolumeSelector::UpdateTip);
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
  // Show events come again whenever the box is hidden and shown; without this check the entries
  // would be added twice and the user's choice reset.
  if (built_) return;
  built_ = true;
  Build();
  // Setting the index in Build does not emit activated, so Picked never runs for the starting
  // volume and listeners are told here, when VolumeRoot() already answers.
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
    // The last match wins. When the home folder is itself a mount point, both entries have the
    // same root, and the volume is selected because OfferedVolumes lists it after the places.
    if (volume.root == start) selected_ = static_cast<int>(i);
  }
  // Adding the first item to an empty box makes it current by itself; this sets the real choice,
  // or clears it with -1 when no root matched.
  setCurrentIndex(selected_);
  FitPopupToEntries();
  UpdateTip();
}

QString VolumeSelector::ShownText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  QRect label =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // As the style draws the label: the icon and a gap first, then a pixel inside each side.
  if (!option.currentIcon.isNull()) label.setLeft(label.left() + option.iconSize.width() + 4);
  // With a 200 pixel field and a 16 pixel icon, 20 go to icon and gap and 2 to the sides, leaving
  // 178 for the text. Cutting in the middle keeps both ends readable.
  return fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, label.width() - 2);
}

void VolumeSelector::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // Only this copy of the option gets the shortened text; the item keeps its full text, which
  // UpdateTip compares against.
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void VolumeSelector::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  UpdateTip();
}

void VolumeSelector::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FitPopupToEntries();
    UpdateTip();
  }
}

// Whether the text fits depends on the entry, the width and the font, so a change of any of these
// must lead here. An empty tip shows nothing.
void VolumeSelector::UpdateTip() {
  const QString whole = currentText();
  setToolTip(ShownText() == whole ? QString() : whole);
}

void VolumeSelector::FitPopupToEntries() {
  // The entries drop down whole, however narrow the box is: the icon, a gap, the text and
  // the margins of an item.
  const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  int widest = 0;
  for (int i = 0; i < count(); ++i) {
    widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
  }
  // With a widest text of 300, a 16 pixel icon and margins of 20, the list is at least 340 wide.
  view()->setMinimumWidth(widest + iconSize().width() + 4 + margins);
}

void VolumeSelector::Picked(int index) {
  // Picking the selected entry again also emits activated, and must not count as a change.
  if (index == selected_ || index < 0) return;
  selected_ = index;
  emit volumeChanged();
}

}  // namespace vellicor::ui
