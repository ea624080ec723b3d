#include "app/message_boxes.h"

#include <QApplication>
#include <QStyle>

#include "app/message_dialog.h"
#include "ui/byte_text.h"

namespace vellicor::app {

namespace {

void RunModal(const QString& text, const QIcon& icon) {
  MessageDialog box(text, icon, QApplication::activeWindow());
  box.PlaceOnScreen();
  box.exec();
}

}  // namespace

void ShowNoticeBox(const std::string& text) { RunModal(ui::ReadableText(text), QIcon()); }

void ShowErrorBox(const std::string& message) {
  RunModal(ui::ReadableText(message + "."),
           QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical));
}

}  // namespace vellicor::app
