/*
 * Checks how notice text is broken into lines and what the modal boxes show, offer and return. A
 * call that opens a box does not return until the box closes, so a box test first queues a
 * zero-delay timer and then makes the call. The timer fires in the event loop that the open box
 * runs, finds the box as the active modal widget, inspects it and closes it by a key or a button.
 * Control then comes back to the test, which looks at a flag set by the timer and, where the call
 * gives one, at its answer.
 */
#include "ui/message_boxes/message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "ui/help_text.h"
#include "ui/message_boxes/message_dialog.h"
#include "ui/message_boxes/notice_text.h"

namespace vellicor::ui {
namespace {

TEST(NoticeTextTest, LinesBreakAtCarriageReturnsAndKeepTheirLeadingSpaces) {
  const QFont font = QApplication::font();
  // The width of 10000 is far more than these lines need, so only the carriage returns break them.
  // The line holding a single space and the space after "three" both survive.
  EXPECT_EQ(NoticeLines("  one\r \rthree ", font, 10000), (QStringList{"  one", " ", "three "}));
  // Empty text gives one empty line, not an empty list.
  EXPECT_EQ(NoticeLines("", font, 10000), (QStringList{""}));
  EXPECT_EQ(NoticeLines("a\r\rb", font, 10000), (QStringList{"a", "", "b"}));
}

TEST(NoticeTextTest, WordsWrapAtTheWidthAndALongerWordStaysWhole) {
  const QFont font = QApplication::font();
  const QFontMetrics metrics(font);
  // The width is exactly that of two words and one space, so a pair fills a line and a third word
  // must start the next.
  const int width = metrics.horizontalAdvance("xxxx xxxx");
  // The three spaces fall where a line breaks and vanish: they neither trail the second line nor
  // indent the third.
  const QStringList lines = NoticeLines("xxxx xxxx xxxx   xxxx xxxx", font, width);
  EXPECT_EQ(lines, (QStringList{"xxxx xxxx", "xxxx", "xxxx xxxx"}));
  for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width);

  // The path has no space to break at and is wider than the line. It gets a line to itself, uncut,
  // which pushes "Error" before it and "end" after it.
  const QString path = "/a/very/long/path/without/any/space/" + QString(40, 'x') + ".IT";
  const QStringList long_word = NoticeLines("Error " + path + " end", font, width);
  EXPECT_EQ(long_word, (QStringList{"Error", path, "end"}));
}

// Runs `inspect` on the box that a call opens, then closes the box with `key`.
template <typename Call>
void WithOpenBox(Call call, const std::function<void(MessageDialog&)>& inspect,
                 Qt::Key key = Qt::Key_Return) {
  bool inspected = false;
  // This must be queued before call(), which blocks while the box is open. The captured locals are
  // still alive then, because this function is waiting inside call().
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    inspect(*box);
    inspected = true;
    // An ASSERT that fails inside inspect leaves only inspect, so the key is still sent and the
    // call can return.
    QTest::keyClick(box, key);
  });
  call();
  // An ASSERT that fails in the timer leaves only the lambda, so the flag is what shows that the
  // inspection was reached.
  EXPECT_TRUE(inspected);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MessageBoxesTest, TheNoticeBoxIsCaptionedCentredModalWithOneOkAndNoIcon) {
  for (Qt::Key closing_key : {Qt::Key_Return, Qt::Key_Escape}) {
    WithOpenBox([] { ShowNoticeBox("first line\r  second line"); },
                [](MessageDialog& box) {
                  EXPECT_EQ(box.windowTitle(), "Vellicor");
                  EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
                  // Each carriage return becomes a newline, and the second line keeps its two
                  // leading spaces.
                  EXPECT_EQ(box.TextBlock()->text(), "first line\n  second line");
                  EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
                  EXPECT_EQ(box.OkButton()->text(), "OK");
                  EXPECT_TRUE(box.OkButton()->isDefault());
                  // Only the text block is a label: no icon.
                  EXPECT_EQ(box.findChildren<QLabel*>().size(), 1);
                  const QPoint screen_centre = box.screen()->geometry().center();
                  // The sum of the horizontal and vertical distances may be 2, since centres in
                  // whole pixels can be one off each way.
                  EXPECT_LE((box.geometry().center() - screen_centre).manhattanLength(), 2);
                },
                closing_key);
  }
}

TEST(MessageBoxesTest, ALongWordWidensTheNoticeBoxPastHalfTheScreen) {
  const int half_screen = QGuiApplication::primaryScreen()->geometry().width() / 2;
  const std::string path = "/mods/" + std::string(400, 'x') + ".IT";
  WithOpenBox([&] { ShowNoticeBox("Error Converting " + path + " InTo /m/a.IT"); },
              [&](MessageDialog& box) {
                EXPECT_GT(box.TextBlock()->width(), half_screen);
                // The lines are "Error Converting", the path alone, and "InTo /m/a.IT".
                EXPECT_EQ(box.TextBlock()->text().split('\n').size(), 3);
              });
}

// As in the lists: a title's characters as they are, a byte that is not UTF-8 as U+FFFD.
TEST(MessageBoxesTest, TheNoticeBoxShowsNamesAsTheListsShowThem) {
  // The byte E9 would begin a longer UTF-8 sequence, but a full stop follows it, so it is shown as
  // U+FFFD. C3 A9 is a complete sequence and gives U+00E9.
  WithOpenBox([] { ShowNoticeBox("Error Converting /m/caf\xE9.it InTo /m/Caf\xC3\xA9.IT"); },
              [](MessageDialog& box) {
                EXPECT_EQ(box.TextBlock()->text(),
                          QString::fromStdU16String(u"Error Converting /m/caf\uFFFD.it InTo "
                                                    u"/m/Caf\u00E9.IT"));
              });
}

TEST(MessageBoxesTest, TheErrorBoxShowsTheStopIconAndAlwaysAppendsAFullStop) {
  for (const std::string message : {"File not found", "Ends with a stop."}) {
    WithOpenBox([&] { ShowErrorBox(message); },
                [&](MessageDialog& box) {
                  EXPECT_EQ(box.windowTitle(), "Vellicor");
                  // The stop is added without looking at the end of the message, so "Ends with a
                  // stop." is shown with two.
                  EXPECT_EQ(box.TextBlock()->text().toStdString(), message + ".");
                  // One label is the text block and the other holds the icon; the notice box has
                  // only the first.
                  EXPECT_EQ(box.findChildren<QLabel*>().size(), 2);
                  EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
                });
  }
  // A second line names the file: the full stop ends the first.
  WithOpenBox([] { ShowErrorBox("Read beyond end of file\r/m/b.it"); },
              [](MessageDialog& box) {
                EXPECT_EQ(box.TextBlock()->text().toStdString(),
                          "Read beyond end of file.\n/m/b.it");
              });
}

// The button whose caption reads `caption`, mnemonic aside.
QPushButton* ButtonOf(MessageDialog& box, const QString& caption) {
  for (QPushButton* button : box.findChildren<QPushButton*>()) {
    // text() returns a copy, so removing the ampersand leaves the button's own caption as it was.
    if (button->text().remove('&') == caption) return button;
  }
  return nullptr;
}

TEST(MessageBoxesTest, TheFailureBoxGivesTheReasonAndOffersSkipTheRestBesidesOk) {
  const std::string text =
      "Error Converting /m/a.it InTo /m/A.IT\rA file or folder of that name exists.";
  for (const bool skip : {false, true}) {
    FailureAnswer answer = FailureAnswer::kSkipTheRest;
    bool inspected = false;
    // WithOpenBox closes by a key and drops the answer. Here one pass must close by the button,
    // and the answer is what is checked.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->TextBlock()->text(),
                "Error Converting /m/a.it InTo /m/A.IT\nA file or folder of that name exists.");
      EXPECT_EQ(box->findChildren<QPushButton*>().size(), 2);
      QPushButton* skip_button = ButtonOf(*box, "Skip the Rest");
      ASSERT_NE(skip_button, nullptr);
      EXPECT_TRUE(box->OkButton()->isDefault());
      inspected = true;
      if (skip) {
        skip_button->click();
      } else {
        // Escape answers as OK does, so dismissing the box does not skip the remaining files.
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    answer = ShowFailureBox(text);
    EXPECT_TRUE(inspected);
    EXPECT_EQ(answer, skip ? FailureAnswer::kSkipTheRest : FailureAnswer::kOk);
  }
}

TEST(MessageBoxesTest, TheClosingBoxListsTheFailuresToCopyAndOffersUndo) {
  const std::vector<std::string> failures = {
      "Error Converting /m/a.it InTo /m/A.IT\r    A file or folder of that name exists.",
      "Error Converting /m/caf\xE9.it InTo /m/B.IT\r    The file system is read-only."};
  bool inspected = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->TextBlock()->text(), "1 Files Renamed.");
    QPlainTextEdit* list = box->ListBlock();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isReadOnly());
    // Being read-only does not by itself mean that the keyboard can select; this flag is what
    // allows copying without a mouse.
    EXPECT_TRUE(list->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // The entries are joined by single newlines with none after the last. The carriage return
    // inside each entry becomes a newline too, so two failures make four lines.
    EXPECT_EQ(list->toPlainText(),
              QString::fromStdU16String(u"Error Converting /m/a.it InTo /m/A.IT\n"
                                        u"    A file or folder of that name exists.\n"
                                        u"Error Converting /m/caf\uFFFD.it InTo /m/B.IT\n"
                                        u"    The file system is read-only."));
    inspected = true;
    // The click also closes the box, which lets ShowClosingBox return kUndo.
    ButtonOf(*box, "Undo")->click();
  });
  EXPECT_EQ(ShowClosingBox("1 Files Renamed.", failures, true), ClosingAnswer::kUndo);
  EXPECT_TRUE(inspected);

  // Without failures and without a run to undo it is the notice box.
  WithOpenBox([] { (void)ShowClosingBox("0 Files Renamed.", {}, false); },
              [](MessageDialog& box) {
                EXPECT_EQ(box.ListBlock(), nullptr);
                EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
              });
}

TEST(MessageBoxesTest, ABoxTallerOrWiderThanTheScreenFitsItAndScrollsItsText) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // The help twice: taller than this screen, as the help alone is at twice the scale.
  std::string help = std::string(kHelpText) + "\n" + std::string(kHelpText);
  // Notice text breaks at carriage returns, so the help's newlines are turned into them first.
  std::replace(help.begin(), help.end(), '\n', '\r');
  const std::string wide = "Error Converting /m/" + std::string(400, 'x') + ".it InTo /m/A.IT";
  // The help wraps to the width it is given and overflows only downwards. The wide text has a word
  // of over 400 characters that cannot wrap, but it makes few lines, so it overflows only
  // sideways.
  const struct {
    const char* what;
    std::string text;
    bool scrolls_across;
    bool scrolls_down;
  } cases[] = {{"tall", help, false, true}, {"wide", wide, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WithOpenBox([&] { ShowNoticeBox(c.text); },
                [&](MessageDialog& box) {
                  EXPECT_TRUE(available.contains(box.frameGeometry()))
                      << box.frameGeometry().width() << "x" << box.frameGeometry().height();
                  // The button must stay on the screen itself, since a user could not otherwise
                  // reach it to close the box.
                  EXPECT_TRUE(available.contains(
                      box.OkButton()->mapToGlobal(box.OkButton()->rect().bottomRight())));
                  // The text is whole, and scrolls only the way it does not fit.
                  auto* area = box.findChild<QScrollArea*>();
                  ASSERT_NE(area, nullptr);
                  EXPECT_EQ(area->widget(), box.TextBlock());
                  EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.scrolls_across);
                  EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.scrolls_down);
                  // The vertical scroll bar takes its width from the area, so the box has to be
                  // wider by that much, or the text would be cut at the right.
                  if (!c.scrolls_across) {
                    EXPECT_GE(area->viewport()->width(), box.TextBlock()->sizeHint().width());
                  }
                });
  }
}

TEST(MessageBoxesTest, ABoxOpensOverTheWindowItBelongsTo) {
  QWidget window;
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // Near the top left corner the window's centre lies about 220 across and 180 down, so a box
  // centred on a larger screen would fail the check below.
  window.setGeometry(available.left() + 20, available.top() + 30, 400, 300);
  window.show();
  window.activateWindow();
  // ShowNoticeBox is given no parent window, so this one is made active before the call.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  WithOpenBox(
      [] { ShowNoticeBox("0 Files Renamed."); },
      [&](MessageDialog& box) {
        EXPECT_LE(
            (box.frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 2);
      });
}

}  // namespace
}  // namespace vellicor::ui
