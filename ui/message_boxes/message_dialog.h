// The dialog behind every box.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QSize>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QHBoxLayout;
class QVBoxLayout;

namespace vellicor::ui {

class MessageDialog final : public QDialog {
  Q_OBJECT

 public:
  // What exec() gives for OK, also for Esc and the close box; further buttons give their own.
  static constexpr int kOk = QDialog::Accepted;

  // `icon` may be null: then the box has none.
  MessageDialog(const QString& text, const QIcon& icon, QWidget* parent = nullptr);

  QLabel* TextBlock() const { return text_block_; }
  QPushButton* OkButton() const { return ok_button_; }
  // The list below the text, or null when the box has none.
  QPlainTextEdit* ListBlock() const { return list_block_; }

  // A button after OK that ends the box with `result`.
  QPushButton* AddButton(const QString& caption, int result);
  // Lines below the text in a block of their own that scrolls and can be selected and copied.
  void AddList(const QString& lines);

  // Sizes the box to its content, within the screen's available area (the text scrolls
  // where it does not fit), and centres it over the window it belongs to, or else on the
  // screen.
  void PlaceOnScreen();

 protected:
  // The window manager's frame is known only once the box is shown: the box
  // is placed again, frame included, when it appears or changes.
  bool event(QEvent* event) override;

 private:
  // Gives the text's scroll area the text's whole size, or as much of it as the box can
  // have within `room` with its frame.
  void FitText(const QSize& room);

  QSize centred_frame_size_;
  QScrollArea* text_area_;
  QVBoxLayout* layout_;
  QHBoxLayout* buttons_;
  QLabel* text_block_;
  QPushButton* ok_button_;
  QPlainTextEdit* list_block_ = nullptr;
};

}  // namespace vellicor::ui
