// --list and the window on the same real folder: the same files in the same order, and so
// the same "2"s, whatever the locale.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLocale>
#include <QTest>
#include <filesystem>
#include <map>

#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "tests/support/named_control.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"
#include "ui/main_window.h"

namespace vellicor {
namespace {

using vellicor::testing::NamedControl;

using Rows = std::vector<std::pair<std::string, std::string>>;

// Add and Generate List pressed in a window started in `folder`.
Rows WindowRows(const std::string& folder, const QLocale& locale) {
  const QLocale saved_locale;
  QLocale::setDefault(locale);
  const std::filesystem::path saved_folder = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::vector<std::string> boxes;
  Rows rows;
  {
    const auto record = [&boxes](const std::string& text) { boxes.push_back(text); };
    ui::MainWindow form(RealSystemCalls(), SystemFileServices(),
                        ui::RecordingBoxes(record, record));
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(NamedControl<QPushButton>(form, "add"), Qt::LeftButton);
    QTest::mouseClick(NamedControl<QPushButton>(form, "generateList"), Qt::LeftButton);
    for (int row = 0; row < form.NewNames().RowCount(); ++row) {
      rows.emplace_back(form.Sources().RowText(row), form.NewNames().RowText(row));
    }
  }
  std::filesystem::current_path(saved_folder);
  QLocale::setDefault(saved_locale);
  EXPECT_EQ(boxes, std::vector<std::string>{});
  return rows;
}

Rows ListedRows(const std::string& folder, const std::string& locale) {
  const testing::ProgramRun run =
      testing::RunProgram(VELLICOR_EXECUTABLE, {"--list", "--null", folder},
                          {"LC_ALL=" + locale, "QT_QPA_PLATFORM=no-such-platform", "DISPLAY"});
  EXPECT_EQ(run.outcome.exit_code, 0) << run.err;
  Rows rows;
  std::size_t at = 0;
  while (at < run.out.size()) {
    const std::size_t middle = run.out.find('\0', at);
    const std::size_t end = run.out.find('\0', middle + 1);
    if (middle == std::string::npos || end == std::string::npos) {
      ADD_FAILURE() << "row cut short";
      break;
    }
    rows.emplace_back(run.out.substr(at, middle - at),
                      run.out.substr(middle + 1, end - middle - 1));
    at = end + 1;
  }
  return rows;
}

TEST(ListMatchesWindowTest, ListGivesTheWindowsRowsForTheSameFolder) {
  testing::TempFolder folder;
  // Six files share a title, so the order of the six decides which gets which "2".
  for (const std::string name :
       {"Beta.it", "alpha.IT", "\xc3\x84rger.it", "zeta.it", "caf\xe9.it", "Alpha.it"}) {
    fixtures::WriteModule(folder / name, "Tune");
  }
  fixtures::WriteModule(folder / "kept.it", "");
  fixtures::WriteModule(folder / "Other.it", "Other");
  ASSERT_EQ(::mkdir((folder / "folder.it").c_str(), 0755), 0);

  std::map<std::string, Rows> by_locale;
  for (const std::string locale : {"en_US", "sv_SE"}) {
    SCOPED_TRACE(locale);
    const Rows window = WindowRows(folder.Path(), QLocale(QString::fromStdString(locale)));
    ASSERT_EQ(window.size(), 8u);
    EXPECT_EQ(ListedRows(folder.Path(), locale + ".UTF-8"), window);
    by_locale[locale] = window;
  }
  // Swedish sorts the letter after z: the order, and with it the "2"s, follow the locale.
  EXPECT_NE(by_locale["en_US"], by_locale["sv_SE"]);
}

}  // namespace
}  // namespace vellicor
