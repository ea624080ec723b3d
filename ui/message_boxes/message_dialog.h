// The dialog behind both boxes.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;

namespace vellicor::ui {

class MessageDialog final : public QDialog {
  Q_OBJECT

 public:
  // `icon` may be null: then the box has none.
  MessageDialog(const QString& text, const QIcon& icon, QWidget* parent = nullptr);

  QLabel* TextBlock() const { return text_block_; }
  QPushButton* OkButton() const { return ok_button_; }

  // Sizes the box to its content and centres it on the screen.
  void PlaceOnScreen();

 protected:
  // The window manager's frame is known only once the box is shown: the box
  // is centred again, frame included, when it appears or changes.
  bool event(QEvent* event) override;

 private:
  QSize centred_frame_size_;
  QLabel* text_block_;
  QPushButton* ok_button_;
};

}  // namespace vellicor::ui
