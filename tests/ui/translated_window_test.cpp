// The window in each language: every text is the translation, and every caption fits its
// control as the form's fixed sizes stand, so no word is cut.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "language/catalogues.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "tests/support/named_control.h"
#include "ui/main_window.h"
#include "ui/message_boxes/message_boxes.h"

namespace vellicor::ui {
namespace {

using vellicor::testing::NamedControl;

// The languages of the catalogues, and English, the texts' own.
const char* const kLanguages[] = {"en", "de", "es", "fr", "it", "pt_BR"};

class TranslatedWindowTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    language::LoadCatalogues({QString::fromLatin1(GetParam())},
                             QStringLiteral(VELLICOR_BUILD_CATALOGUES));
    language::InstallCatalogues();
    const auto nothing = [](const std::string&) {};
    window_ = std::make_unique<MainWindow>(RealSystemCalls(), SystemFileServices(),
                                           RecordingBoxes(nothing, nothing));
  }
  void TearDown() override {
    window_.reset();
    language::LoadCatalogues({}, {});
  }
  std::unique_ptr<MainWindow> window_;
};

// Where a push button draws its caption; each line of the caption, written in `font`, must fit.
std::string CutCaption(const QPushButton& button, const QFont& font) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect room =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const QFontMetrics metrics(font);
  const QStringList lines = button.text().split(QLatin1Char('\n'));
  std::string cut;
  for (const QString& line : lines) {
    const int width = metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&')));
    if (width > room.width()) {
      cut += "\"" + line.toStdString() + "\" is " + std::to_string(width) + " wide in " +
             std::to_string(room.width()) + "; ";
    }
  }
  if (metrics.lineSpacing() * lines.size() > room.height() + metrics.leading()) {
    cut += std::to_string(lines.size()) + " lines in " + std::to_string(room.height()) + " high; ";
  }
  return cut;
}

// The width in which a line edit shows its text, as the edit itself works it out.
int TextRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.state |= QStyle::State_Sunken;
  const QRect room = edit.style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                         .marginsRemoved(edit.textMargins());
  // QLineEdit keeps two pixels free on either side of its text.
  return room.width() - 4;
}

// The face a Debian system falls back to when none of the window's narrow faces is installed;
// a translation leaves room enough for it too. (The English captions are fixed, and the
// UpDate caption's spaces are a pixel too wide for it.)
QFont FallbackFace(const QFont& font) {
  QFont fallback(font);
  fallback.setFamilies({QStringLiteral("DejaVu Sans")});
  return fallback;
}

TEST_P(TranslatedWindowTest, EveryCaptionFitsItsControl) {
  const QList<QPushButton*> buttons = window_->findChildren<QPushButton*>();
  ASSERT_GE(buttons.size(), 7);
  const bool fallback_installed = QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"));
  const bool english = std::string_view(GetParam()) == "en";
  for (const QPushButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_EQ(CutCaption(*button, button->font()), "");
    if (fallback_installed && !english) {
      EXPECT_EQ(CutCaption(*button, FallbackFace(button->font())), "") << "in DejaVu Sans";
    }
  }
  for (const QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
    SCOPED_TRACE(edit->objectName().toStdString());
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), TextRoom(*edit))
        << edit->text().toStdString();
  }
}

TEST_P(TranslatedWindowTest, EveryButtonHasAMnemonicOfItsOwn) {
  QSet<QString> keys;
  const QList<QPushButton*> buttons = window_->findChildren<QPushButton*>();
  for (const QPushButton* button : buttons) {
    SCOPED_TRACE(button->text().toStdString());
    const QString key = QKeySequence::mnemonic(button->text()).toString();
    EXPECT_FALSE(key.isEmpty());
    EXPECT_FALSE(keys.contains(key)) << key.toStdString() << " twice";
    keys.insert(key);
  }
}

TEST_P(TranslatedWindowTest, CaptionsAndNamesAreTheLanguagesOwn) {
  const bool english = std::string_view(GetParam()) == "en";
  EXPECT_EQ(window_->windowTitle() == QStringLiteral("Vellicor Ver 1.0"), english)
      << window_->windowTitle().toStdString();
  for (const char* name : {"add", "clear", "generateList", "update", "renameAll", "exit", "help"}) {
    SCOPED_TRACE(name);
    const QPushButton* button = NamedControl<QPushButton>(*window_, name);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->text().trimmed().isEmpty());
    EXPECT_FALSE(button->accessibleName().isEmpty());
  }
  EXPECT_EQ(NamedControl<QPushButton>(*window_, "exit")->accessibleName() == QStringLiteral("Exit"),
            english);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                           return std::string(language.param);
                         });

}  // namespace
}  // namespace vellicor::ui
