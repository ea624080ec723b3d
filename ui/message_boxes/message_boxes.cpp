#include "ui/message_boxes/message_boxes.h"

#include <QApplication>
#include <QStyle>

#include "listing/readable_name.h"
#include "ui/message_boxes/message_dialog.h"

namespace vellicor::ui {

namespace {

void RunModal(const QString& text, const QIcon& icon) {
  MessageDialog box(text, icon, QApplication::activeWindow());
  box.PlaceOnScreen();
  box.exec();
}

}  // namespace

void ShowNoticeBox(const std::string& text) { RunModal(listing::ReadableName(text), QIcon()); }

void ShowErrorBox(const std::string& message) {
  RunModal(listing::ReadableName(message + "."),
           QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical));
}

}  // namespace vellicor::ui
