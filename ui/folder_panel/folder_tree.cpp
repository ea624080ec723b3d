/*
 * Shows the current folder and its surroundings as a flat list, indented by depth, and moves to
 * another folder on a double click or Enter. Such moves go through the guarded runner to
 * SetFolder, which reads the new folder, replaces the entries and then emits folderChanged. A
 * folder that cannot be read throws before anything changes, so `directory_`, the entries and the
 * current row stay in step.
 */
#include "ui/folder_panel/folder_tree.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <stdexcept>

#include "listing/folder_listing.h"
#include "listing/folder_path.h"
#include "rename/files/system_calls.h"
#include "ui/folder_panel/folder_read_error.h"
#include "ui/folder_panel/folder_tree_model.h"
#include "ui/folder_panel/mounted_volumes.h"

namespace vellicor::ui {

namespace {

// Shifts each entry right by its depth.
class IndentDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem shifted = option;
    // Only the left edge moves, so the entry gets narrower and still ends at the view's right
    // edge.
    shifted.rect.adjust(Indent(option, index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, shifted, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The indent is added to the width, or deep entries would report less room than they are
    // painted in.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(option, index), 0);
  }

 private:
  static int Indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The step follows the font: at depth 2 with a font 16 pixels high, the entry moves 32 pixels.
    return index.data(kFolderDepthRole).toInt() * option.fontMetrics.height();
  }
};

// The current folder: the open folder marked with a dot, so it stands out from the folders
// above it.
QIcon CurrentFolderPicture(const QIcon& open) {
  QPixmap picture = open.pixmap(32, 32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 120, 215));
  // The dot fills the lower right part: in a picture 32 pixels wide it runs from 17.6 to 30.4.
  painter.drawEllipse(QRectF(picture.width() * 0.55, picture.height() * 0.55, picture.width() * 0.4,
                             picture.height() * 0.4));
  return QIcon(picture);
}

// The folder's entries, or the system's reason why it cannot be read.
Result<std::vector<FolderEntry>, SystemError> ReadEntries(SystemCalls& calls,
                                                          const std::string& folder) {
  const auto subfolders = listing::ListSubfolders(calls, folder);
  if (!subfolders) return subfolders.error();
  return FolderEntries(folder, subfolders.value());
}

}  // namespace

FolderTree::FolderTree(SystemCalls& calls, GuardedRunner run_guarded, QWidget* parent)
    : ListView(parent),
      calls_(calls),
      run_guarded_(std::move(run_guarded)),
      model_(new FolderTreeModel(this)),
      directory_(listing::ProcessFolder()) {
  // Checked at once, since an empty runner would otherwise fail only when the user first opens a
  // folder.
  if (!run_guarded_) throw std::invalid_argument("FolderTree needs a guarded runner");
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  model_->SetPictures(open, CurrentFolderPicture(open), style()->standardIcon(QStyle::SP_DirIcon));
  setModel(model_);
  setItemDelegate(new IndentDelegate(this));
  // The style's folder pictures come in different sizes; one size keeps the rows even.
  const int picture = style()->pixelMetric(QStyle::PM_SmallIconSize);
  setIconSize(QSize(picture, picture));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto entries = ReadEntries(calls_, directory_);
  // An unreadable starting folder does not stop the window from opening: it is shown as having no
  // subfolders. Later moves throw instead.
  model_->SetEntries(entries ? std::move(entries).value() : FolderEntries(directory_, {}));
  setCurrentIndex(model_->index(model_->CurrentRow()));
}

std::string FolderTree::Folder() const { return directory_; }

void FolderTree::SetFolder(const std::string& folder) {
  // Relative text is resolved against the current folder, and the comparison below needs both in
  // the same form.
  const std::string wanted = listing::NormalizeFolder(folder, directory_);
  if (wanted == directory_) return;
  // If this throws, the signal is not sent and listeners keep the old folder.
  ShowFolder(wanted);
  emit folderChanged();
}

void FolderTree::SetVolumeRoot(const std::string& root) {
  const std::string wanted = listing::NormalizeFolder(root, directory_);
  // Choosing the volume the tree is already in keeps the current folder, however deep, instead of
  // jumping to the root.
  if (VolumeRootOf(directory_, MountedRealVolumes()) == wanted) return;
  SetFolder(wanted);
}

void FolderTree::mouseDoubleClickEvent(QMouseEvent* event) {
  ListView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) Open(indexAt(event->position().toPoint()));
}

void FolderTree::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Open(currentIndex());
    // Enter ends here and does not reach the base view.
    return;
  }
  ListView::keyPressEvent(event);
}

void FolderTree::Open(const QModelIndex& entry) {
  if (!entry.isValid()) return;
  // Copied out first, because SetFolder replaces the model's entries while the path is still in
  // use.
  const std::string folder = model_->Entry(entry.row()).path;
  run_guarded_([this, folder] { SetFolder(folder); });
}

void FolderTree::ShowFolder(const std::string& folder) {
  // Read first: when the folder cannot be entered, nothing here has changed yet.
  auto entries = ReadEntries(calls_, folder);
  if (!entries) throw FolderReadError(entries.error(), folder);
  directory_ = folder;
  model_->SetEntries(std::move(entries).value());
  // Set after the entries, since the current folder's row is known only from the new list.
  setCurrentIndex(model_->index(model_->CurrentRow()));
}

}  // namespace vellicor::ui
