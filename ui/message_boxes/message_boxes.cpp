/*
 * Each Show function turns its text into readable form, builds a MessageDialog over the active
 * window and blocks in RunModal until the user answers. Where the box has a second button, the
 * number exec() returns is compared with that button's result, and whatever else ends the box
 * counts as OK. StandardBoxes and RecordingBoxes pack these functions, or recorders that open no
 * dialog, into the same set of callables.
 */
#include "ui/message_boxes/message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "listing/readable_name.h"
#include "ui/message_boxes/message_dialog.h"

namespace vellicor::ui {

namespace {

// The results of the buttons besides OK.
constexpr int kSkipTheRest = 2;
// 2 and 3 lie clear of QDialog's own 0 (Rejected) and 1 (Accepted), so neither Esc nor OK can pass
// for these buttons.
constexpr int kUndo = 3;

int RunModal(MessageDialog& box) {
  box.PlaceOnScreen();
  return box.exec();
}

void RunModal(const QString& text, const QIcon& icon) {
  MessageDialog box(text, icon, QApplication::activeWindow());
  RunModal(box);
}

}  // namespace

void ShowNoticeBox(const std::string& text) { RunModal(listing::ReadableName(text), QIcon()); }

void ShowErrorBox(const std::string& message) {
  // The full stop ends the message's first line; a second names the file it is about.
  const std::size_t first_line = std::min(message.find('\r'), message.size());
  // "Move failed\r/a/b" becomes "Move failed.\r/a/b". Without a '\r', find() gives npos, which
  // min() brings down to the size, so the last append adds nothing.
  std::string text(message, 0, first_line);
  text += '.';
  text.append(message, first_line);
  RunModal(listing::ReadableName(text),
           QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical));
}

FailureAnswer ShowFailureBox(const std::string& text) {
  MessageDialog box(listing::ReadableName(text), QIcon(), QApplication::activeWindow());
  box.AddButton(QCoreApplication::translate("MessageBoxes", "&Skip the Rest"), kSkipTheRest);
  return RunModal(box) == kSkipTheRest ? FailureAnswer::kSkipTheRest : FailureAnswer::kOk;
}

ClosingAnswer ShowClosingBox(const std::string& text, const std::vector<std::string>& failures,
                             bool offer_undo) {
  MessageDialog box(listing::ReadableName(text), QIcon(), QApplication::activeWindow());
  if (!failures.empty()) {
    QStringList lines;
    for (const std::string& failure : failures) {
      // The list bypasses NoticeLines, which breaks the other texts at '\r', so each break becomes
      // a '\n' here.
      lines.append(listing::ReadableName(failure).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
    box.AddList(lines.join(QLatin1Char('\n')));
  }
  if (offer_undo) box.AddButton(QCoreApplication::translate("MessageBoxes", "&Undo"), kUndo);
  return RunModal(box) == kUndo ? ClosingAnswer::kUndo : ClosingAnswer::kOk;
}

WindowBoxes StandardBoxes() {
  return {ShowNoticeBox, ShowErrorBox, ShowFailureBox, ShowClosingBox};
}

WindowBoxes RecordingBoxes(const std::function<void(const std::string& text)>& notice,
                           std::function<void(const std::string& message)> error) {
  // The lambdas hold copies of `notice`, so the boxes may outlive the function passed in.
  return {notice, std::move(error),
          [notice](const std::string& text) {
            notice(text);
            return FailureAnswer::kOk;
          },
          [notice](const std::string& text, const std::vector<std::string>&, bool) {
            notice(text);
            return ClosingAnswer::kOk;
          }};
}

}  // namespace vellicor::ui
