/*
 * Keeps two counts of its rows: those stored, and the first `published_` of them, which the views
 * know about. Appending only stores a row and queues one Publish, which announces everything new
 * as a single range. Changes to stored rows are signalled only where the views know the row. Marks
 * and failure notes are held beside the rows by row number, so removing a row must shift both.
 */
#include "ui/byte_row_model.h"

#include <QMetaObject>
#include <QPixmap>

#include "listing/readable_name.h"

namespace vellicor::ui {

ByteRowModel::ByteRowModel(QObject* parent) : QAbstractListModel(parent) {}

void ByteRowModel::Append(const std::string& text) {
  rows_.Append(text);
  if (!publish_queued_) {
    // Views catch up once control returns to the event loop, at the latest.
    publish_queued_ = true;
    // A queued call runs after the current handler, so all rows appended until then share it.
    QMetaObject::invokeMethod(this, &ByteRowModel::Publish, Qt::QueuedConnection);
  }
}

void ByteRowModel::Publish() {
  publish_queued_ = false;
  // With nothing new the range below would end before it starts, which Qt does not allow. This
  // happens when a direct call has already announced the rows.
  if (published_ == Count()) return;
  // The range includes its last row: with 3 rows published and 5 stored, it is 3 to 4.
  beginInsertRows(QModelIndex(), published_, Count() - 1);
  published_ = Count();
  endInsertRows();
}

void ByteRowModel::Replace(int row, const std::string& text) {
  rows_.Replace(static_cast<std::size_t>(row), text);
  // A row not yet published needs no signal: the views first read it after Publish, with its new
  // text.
  if (row < published_) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
  }
}

void ByteRowModel::Remove(int row) {
  const bool published = row < published_;
  // Qt must hear of the removal before the rows change, and only of rows it has been told about.
  if (published) beginRemoveRows(QModelIndex(), row, row);
  rows_.Remove(static_cast<std::size_t>(row));
  const auto at = static_cast<std::size_t>(row);
  // The marks may be empty or shorter than the rows; a row past their end has none to remove.
  if (at < marks_.size()) marks_.erase(marks_.begin() + static_cast<std::ptrdiff_t>(at));
  QHash<int, QString> notes;
  for (auto note = failure_notes_.cbegin(); note != failure_notes_.cend(); ++note) {
    // Notes at rows 1, 2 and 5 become, when row 2 goes, notes at 1 and 4.
    if (note.key() != row) notes.insert(note.key() > row ? note.key() - 1 : note.key(), *note);
  }
  failure_notes_ = std::move(notes);
  if (published) {
    // Lowered before endRemoveRows, after which the views ask rowCount again.
    --published_;
    endRemoveRows();
  }
}

void ByteRowModel::Clear() {
  beginResetModel();
  rows_.Clear();
  marks_.clear();
  failure_notes_.clear();
  published_ = 0;
  endResetModel();
}

void ByteRowModel::SetMarkLook(QIcon failed, QIcon left_alone, QString left_alone_note) {
  // As large as the marks' own pictures, so that it takes the room theirs take.
  QPixmap blank(failed.actualSize(QSize(256, 256)));
  blank.fill(Qt::transparent);
  blank_icon_ = QIcon(blank);
  failed_icon_ = std::move(failed);
  left_alone_icon_ = std::move(left_alone);
  left_alone_note_ = std::move(left_alone_note);
}

void ByteRowModel::MarkFailed(int row, const QString& note) {
  // Stored before the mark, whose signal makes the views read the note.
  failure_notes_.insert(row, note);
  SetMark(row, RowMark::kFailed);
}

void ByteRowModel::MarkLeftAlone(int row) { SetMark(row, RowMark::kLeftAlone); }

void ByteRowModel::SetMark(int row, RowMark mark) {
  if (marks_.size() < rows_.Size()) {
    // The added marks are zero, which is kNone. Rows appended later lie past the end, and MarkOf
    // reads them as kNone as well.
    marks_.resize(rows_.Size());
  }
  marks_[static_cast<std::size_t>(row)] = mark;
  if (row < published_) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
  }
}

void ByteRowModel::ClearMarks() {
  if (marks_.empty()) return;
  marks_.clear();
  failure_notes_.clear();
  // Every published row changes, not just the marked ones, because the blank icons go too.
  if (published_ > 0) emit dataChanged(index(0), index(published_ - 1));
}

RowMark ByteRowModel::MarkOf(int row) const {
  const auto at = static_cast<std::size_t>(row);
  return at < marks_.size() ? marks_[at] : RowMark::kNone;
}

int ByteRowModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : published_;
}

QVariant ByteRowModel::data(const QModelIndex& index, int role) const {
  // Rows stored but not yet published answer with nothing, in step with rowCount.
  if (!index.isValid() || index.row() >= published_) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return listing::ReadableName(At(index.row()));
    case kBytesRole: {
      const std::string row = At(index.row());
      return QByteArray(row.data(), static_cast<qsizetype>(row.size()));
    }
    case Qt::DecorationRole:
      switch (MarkOf(index.row())) {
        case RowMark::kFailed: return failed_icon_;
        case RowMark::kLeftAlone: return left_alone_icon_;
        // Once any row is marked, the others stand as far in as the marked ones.
        case RowMark::kNone: return marks_.empty() ? QVariant() : QVariant(blank_icon_);
      }
      return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
      switch (MarkOf(index.row())) {
        case RowMark::kFailed: return failure_notes_.value(index.row());
        case RowMark::kLeftAlone: return left_alone_note_;
        case RowMark::kNone: return {};
      }
      return {};
    default: return {};
  }
}

}  // namespace vellicor::ui
