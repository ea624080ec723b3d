// The dialog behind both boxes.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QLabel;
class QPushButton;

namespace vellicor::app {

class MessageDialog final : public QDialog {
  Q_OBJECT

 public:
  // `icon` may be null: then the box has none.
  MessageDialog(const QString& text, const QIcon& icon, QWidget* parent = nullptr);

  QLabel* TextBlock() const { return text_block_; }
  QPushButton* OkButton() const { return ok_button_; }

  // Sizes the box to its content and centres it on the screen.
  void PlaceOnScreen();

 private:
  QLabel* text_block_;
  QPushButton* ok_button_;
};

}  // namespace vellicor::app
