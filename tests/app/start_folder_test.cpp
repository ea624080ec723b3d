// `vellicor [FOLDER]`: the window starts as if it had been started from FOLDER.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTest>

#include "cli/start_up.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "rename/journal/journal_folder.h"
#include "tests/support/in_folder.h"
#include "tests/support/named_control.h"
#include "tests/support/rows_of.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"
#include "ui/folder_panel/mounted_volumes.h"
#include "ui/main_window.h"

namespace vellicor::app {
namespace {

using vellicor::testing::NamedControl;

// Each case runs the command line first and then builds the window, which is given no folder: what
// its controls show can only come from the state that RunCommandLine left in the process. The
// order of the two is therefore part of the test.
TEST(StartFolderTest, TheThreeFolderControlsOpenOnTheFolderGiven) {
  testing::TempFolder tree;
  // A lone byte 0xE9 is not valid UTF-8, so the name reaches the controls intact only if its bytes
  // are kept.
  const std::string odd = tree / "caf\xe9";
  ASSERT_EQ(::mkdir(odd.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((tree / "Mods").c_str(), 0755), 0);
  fixtures::WriteModule(odd + "/b.it", "Tune");
  fixtures::WriteModule(odd + "/A.it", "Tune");
  fixtures::WriteModule(tree / "top.it", "Tune");

  // No argument leaves the window on the folder the process is in. The last case is relative to
  // the tree, steps back out of Mods and ends in a slash, yet comes out as the plain absolute path
  // of the second.
  const struct {
    std::vector<std::string> arguments;
    std::string folder;
    std::vector<std::string> files;
  } cases[] = {
      {{}, tree.Path(), {"top.it"}},
      {{odd}, odd, {"A.it", "b.it"}},
      {{"Mods/../caf\xe9/"}, odd, {"A.it", "b.it"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    // Entered again for each case, because the command line of the case before may have moved the
    // process and the relative argument counts from here.
    const testing::InFolder in(tree.Path());
    std::vector<std::string> texts = {"vellicor"};
    texts.insert(texts.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    // No journals: no debris of a run to look for.
    const JournalFolder journals{RealSystemCalls(), ""};
    // No value means no exit status: the program goes on to its window.
    EXPECT_EQ(cli::RunCommandLine(static_cast<int>(texts.size()), argv.data(),
                                  {RealSystemCalls(), SystemFileServices(), journals}),
              std::nullopt);

    std::vector<std::string> boxes;
    const auto record = [&boxes](const std::string& text) { boxes.push_back(text); };
    ui::MainWindow form(RealSystemCalls(), SystemFileServices(),
                        ui::RecordingBoxes(record, record));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.CurrentFolderText(), c.folder);
    EXPECT_EQ(NamedControl<ui::ModuleFileList>(form, "moduleFiles")->Folder(), c.folder);
    EXPECT_EQ(testing::RowsOf(form.ModuleFiles()), c.files);
    EXPECT_EQ(NamedControl<ui::VolumeSelector>(form, "volumeSelector")->VolumeRoot(),
              ui::VolumeRootOf(c.folder, ui::MountedRealVolumes()));
    EXPECT_EQ(boxes, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vellicor::app
