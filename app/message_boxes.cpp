/*
 * Shows a text in a modal MessageDialog over the active window and returns once it is closed.
 * Errors get the style's critical icon and a full stop, so callers pass the message without one.
 */
#include "app/message_boxes.h"

#include <QApplication>
#include <QStyle>

#include "app/message_dialog.h"
#include "ui/folder_panel/display_name.h"

namespace vellicor::app {

namespace {

void RunModal(const QString& text, const QIcon& icon) {
  MessageDialog box(text, icon, QApplication::activeWindow());
  box.PlaceOnScreen();
  box.exec();
}

}  // namespace

void ShowNoticeBox(const std::string& text) { RunModal(ui::DisplayName(text), QIcon()); }

void ShowErrorBox(const std::string& message) {
  RunModal(ui::DisplayName(message + "."),
           QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical));
}

}  // namespace vellicor::app
