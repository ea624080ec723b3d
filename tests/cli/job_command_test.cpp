/*
 * Runs the list and rename commands inside the test process on real files in a temporary folder,
 * and compares exit status, rows and messages, and often the names left in the folder. Rows pair a
 * source path with its new path and go to one stream; notices, errors and the progress line go to
 * another. The statuses are 0 for a finished job, 1 for one that met a failure on the way, and 2
 * when a folder given cannot be opened. The working folder and the language belong to the whole
 * process, so the tests that change them put them back.
 */
#include "cli/job_command.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "language/catalogues.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "tests/support/child_process.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"

namespace vellicor::cli {
namespace {

using Names = std::vector<std::string>;
using testing::FolderNames;
using testing::TempFolder;

struct Outcome {
  int status;
  std::string rows;
  std::string messages;
};

// The progress line shares the messages stream but is switched off, so that messages holds just
// notices and errors and can be compared whole.
Outcome RunCommand(JobCommand command, const Names& folders, bool null_separated = false,
                   bool recursive = false) {
  std::ostringstream rows;
  std::ostringstream messages;
  ProgressLine progress(messages, false);
  const int status =
      RunJob(command, {folders, null_separated, std::nullopt, recursive}, RealSystemCalls(),
             SystemFileServices(), nullptr, {rows, messages, progress});
  return {status, rows.str(), messages.str()};
}

class JobCommandTest : public ::testing::Test {
 protected:
  void Module(const std::string& name, const std::string& title) {
    fixtures::WriteModule(folder_ / name, title);
  }
  std::string Path(const std::string& name) const { return folder_ / name; }

  TempFolder folder_;
};

TEST_F(JobCommandTest, ListPrintsOneRowPerFileEscapedOrZeroSeparatedAndRenamesNothing) {
  Module("a.it", "Tune");
  Module("b\\c.it", "Tune");
  // The tab and the line feed in the name would break up a line of output and so have to be
  // escaped; the line feed in the title comes out as '!' in the new name itself.
  Module("tab\tnew\nline.it", "Line\nTwo");
  Module("d.it", "");
  const Names before = FolderNames(folder_.Path());
  const std::string f = folder_.Path();
  // Whatever a name holds, each escaped line reads back as exactly one row.
  const std::string escaped = f + "/a.it\t" + f + "/Tune.IT\n" +        //
                              f + "/b\\\\c.it\t" + f + "/Tune2.IT\n" +  //
                              f + "/d.it\t" + f + "/d.it\n" +           //
                              f + "/tab\\tnew\\nline.it\t" + f + "/Line!Two.IT\n";
  // Here the names stay raw, with a zero byte after each. The zero is added as a char, because a
  // string literal holding just a zero would add nothing.
  const std::string zero_separated = f + "/a.it" + '\0' + f + "/Tune.IT" + '\0' +      //
                                     f + "/b\\c.it" + '\0' + f + "/Tune2.IT" + '\0' +  //
                                     f + "/d.it" + '\0' + f + "/d.it" + '\0' +         //
                                     f + "/tab\tnew\nline.it" + '\0' + f + "/Line!Two.IT" + '\0';
  for (const bool null_separated : {false, true}) {
    SCOPED_TRACE(null_separated);
    const Outcome outcome = RunCommand(JobCommand::kList, {f}, null_separated);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.rows, null_separated ? zero_separated : escaped);
    EXPECT_EQ(outcome.messages, "");
  }
  EXPECT_EQ(FolderNames(f), before);
}

// No two rows end with one name: a kept name counts wherever its row is, and equal titles
// take the lowest free numbers.
TEST_F(JobCommandTest, ListNumbersEqualTitlesPastTheNamesOtherFilesKeep) {
  // Zeta Song.IT is taken by the third file, whose row comes last, so the first two get 2 and 3.
  // No file holds Song.IT, so s1.it gets it without a number and the others count from 2.
  Module("aaa.it", "Zeta Song");
  Module("bbb.it", "Zeta Song");
  Module("Zeta Song.IT", "");
  for (const char* name : {"s1.it", "s2.it", "s3.it", "s4.it", "s5.it"}) Module(name, "Song");
  const std::string f = folder_.Path();
  const Outcome outcome = RunCommand(JobCommand::kList, {f});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.rows, f + "/aaa.it\t" + f + "/Zeta Song2.IT\n" +      //
                              f + "/bbb.it\t" + f + "/Zeta Song3.IT\n" +  //
                              f + "/s1.it\t" + f + "/Song.IT\n" +         //
                              f + "/s2.it\t" + f + "/Song2.IT\n" +        //
                              f + "/s3.it\t" + f + "/Song3.IT\n" +        //
                              f + "/s4.it\t" + f + "/Song4.IT\n" +        //
                              f + "/s5.it\t" + f + "/Song5.IT\n" +        //
                              f + "/Zeta Song.IT\t" + f + "/Zeta Song.IT\n");
}

TEST_F(JobCommandTest, FoldersAreAddedInTheOrderGivenMadeAbsoluteAndTidied) {
  ASSERT_EQ(::mkdir(Path("A").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(Path("B").c_str(), 0755), 0);
  Module("A/x.it", "Tune");
  Module("B/x.it", "Tune");
  const std::filesystem::path saved = std::filesystem::current_path();
  // Relative folders count from the working folder of the process, which is set back right after
  // the run, before an expectation is checked.
  std::filesystem::current_path(folder_.Path());
  // A/../B tidies to B, which was given first: it adds no second row for x.it and does not move B
  // behind A.
  const Outcome outcome = RunCommand(JobCommand::kList, {"B", "./A/", "A/../B"});
  std::filesystem::current_path(saved);
  // One folder's files after another's, as Add in each would give them; a folder given
  // twice adds its files once.
  EXPECT_EQ(outcome.rows, Path("B/x.it") + "\t" + Path("B/Tune.IT") + "\n" +  //
                              Path("A/x.it") + "\t" + Path("A/Tune.IT") + "\n");
  EXPECT_EQ(outcome.status, 0);
}

TEST_F(JobCommandTest, RecursiveTakesEachFolderWithItsSubfoldersAndNamesTheUnreadableOnes) {
  // User 65534, as whom the child below may run, has to pass through this folder.
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0755), 0);
  // Parents come before their subfolders, as mkdir makes one level at a time.
  for (const char* sub : {"top", "top/b", "top/a", "top/a/deep", "top/closed"}) {
    ASSERT_EQ(::mkdir(Path(sub).c_str(), 0755), 0);
  }
  Module("top/z.it", "Zed");
  Module("top/b/x.it", "Ex");
  Module("top/a/deep/y.it", "Why");
  const auto row = [this](const std::string& from, const std::string& to) {
    return Path(from) + "\t" + Path(to) + "\n";
  };
  // The subfolder given again after its folder adds nothing more.
  const Outcome outcome =
      RunCommand(JobCommand::kList, {Path("top"), Path("top/b")}, false, /*recursive=*/true);
  // A folder's own files come before those of its subfolders, and the subfolders come in order of
  // name, a before b, though b was made first. The empty folder closed is still readable here and
  // adds nothing.
  EXPECT_EQ(outcome.rows, row("top/z.it", "top/Zed.IT") +
                              row("top/a/deep/y.it", "top/a/deep/Why.IT") +
                              row("top/b/x.it", "top/b/Ex.IT"));
  EXPECT_EQ(outcome.messages, "");
  EXPECT_EQ(outcome.status, 0);

  // Root reads every folder: the unreadable one is met by an unprivileged user.
  ASSERT_EQ(::chmod(Path("top/closed").c_str(), 0000), 0);
  const std::string given = Path("top") + "/";
  // The change of user cannot be taken back, so it happens in a child process, which answers by
  // its exit code: a failed expectation inside it would not reach the parent's results.
  const auto child = testing::RunInChild([&] {
    // The groups go first, then the group id, then the user id: once the process is no longer root
    // it may not change the other two. 77 tells the parent to skip.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
         ::setresuid(65534, 65534, 65534) != 0)) {
      return 77;
    }
    const Outcome walked = RunCommand(JobCommand::kList, {given}, false, true);
    // An unreadable subfolder gives 1, not 2: it is named, and the walk still finds the file in
    // top/a/deep.
    const bool as_expected = walked.status == 1 &&
                             walked.messages == "vellicor: cannot open folder " + given +
                                                    "closed: Permission denied\n" &&
                             walked.rows.find("Why.IT") != std::string::npos;
    return as_expected ? 0 : 1;
  });
  // Opened again before the skip below can leave the test, so that no shut folder is left behind.
  ASSERT_EQ(::chmod(Path("top/closed").c_str(), 0755), 0);
  if (child.exited && child.exit_code == 77) GTEST_SKIP() << "cannot switch to user 65534";
  EXPECT_TRUE(child.exited && child.exit_code == 0) << child.Describe();
}

TEST_F(JobCommandTest, RenameMovesEveryFileReportsEachFailureAndClosesWithTheCount) {
  const struct {
    bool second_name_taken;
    int status;
    std::string messages;
    Names after;
  } cases[] = {
      {false, 0, "2 Files Renamed.\n", {"Tune.IT", "Tune2.IT", "c.it"}},
      // A folder holds the name the second file would get; it is never replaced.
      {true,
       1,
       "Error Converting " + Path("b.it") + " InTo " + Path("Tune2.IT") + "\n1 Files Renamed.\n",
       {"Tune.IT", "Tune2.IT", "b.it", "c.it"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second_name_taken);
    std::filesystem::remove_all(folder_.Path());
    ASSERT_EQ(::mkdir(folder_.Path().c_str(), 0755), 0);
    Module("a.it", "Tune");
    Module("b.it", "Tune");
    Module("c.it", "");
    // A folder is no module file and gets no row, so the plan still gives b.it the name Tune2.IT,
    // and the clash shows up only when the file is moved.
    if (c.second_name_taken) {
      ASSERT_EQ(::mkdir(Path("Tune2.IT").c_str(), 0755), 0);
    }

    const Outcome outcome = RunCommand(JobCommand::kRename, {folder_.Path()});
    EXPECT_EQ(outcome.status, c.status);
    // The rows are the planned names, the same whether or not a move fails. c.it has a row but
    // keeps its name, so it is not in the count of 2.
    EXPECT_EQ(outcome.rows, Path("a.it") + "\t" + Path("Tune.IT") + "\n" +       //
                                Path("b.it") + "\t" + Path("Tune2.IT") + "\n" +  //
                                Path("c.it") + "\t" + Path("c.it") + "\n");
    EXPECT_EQ(outcome.messages, c.messages);
    EXPECT_EQ(FolderNames(folder_.Path()), c.after);
  }
}

TEST_F(JobCommandTest, OnATerminalTheFailuresAndTheCountAreInTheUsersLanguageToo) {
  // Sets the language for the whole process, where RunJob finds it without being told; the last
  // line of the test unloads it.
  language::LoadCatalogues({QStringLiteral("de")}, QStringLiteral(VELLICOR_BUILD_CATALOGUES));
  // Away from a terminal the rename texts keep their fixed English, while the folder message is
  // German both times; the system's reason stays untranslated.
  const struct {
    bool terminal;
    std::string messages;
  } cases[] = {
      {false, "Error Converting " + Path("b.it") + " InTo " + Path("Tune2.IT") +
                  "\n1 Files Renamed.\nvellicor: Ordner " + Path("none") +
                  " kann nicht geöffnet werden: No such file or directory\n"},
      {true, "Fehler beim Umbenennen von " + Path("b.it") + " in " + Path("Tune2.IT") +
                 "\n1 Datei umbenannt.\nvellicor: Ordner " + Path("none") +
                 " kann nicht geöffnet werden: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.terminal);
    std::filesystem::remove_all(folder_.Path());
    ASSERT_EQ(::mkdir(folder_.Path().c_str(), 0755), 0);
    Module("a.it", "Tune");
    Module("b.it", "Tune");
    ASSERT_EQ(::mkdir(Path("Tune2.IT").c_str(), 0755), 0);
    std::ostringstream rows;
    std::ostringstream messages;
    ProgressLine progress(messages, false);
    // Built here because RunCommand does not set the terminal flag. Both runs write to the same
    // streams, so messages holds the lines of the rename followed by that of the list.
    const JobOutput output{rows, messages, progress, c.terminal};
    EXPECT_EQ(RunJob(JobCommand::kRename, {{folder_.Path()}, false, std::nullopt},
                     RealSystemCalls(), SystemFileServices(), nullptr, output),
              1);
    EXPECT_EQ(RunJob(JobCommand::kList, {{Path("none")}, false, std::nullopt}, RealSystemCalls(),
                     SystemFileServices(), nullptr, output),
              2);
    EXPECT_EQ(rows.str(), Path("a.it") + "\t" + Path("Tune.IT") + "\n" + Path("b.it") + "\t" +
                              Path("Tune2.IT") + "\n");
    EXPECT_EQ(messages.str(), c.messages);
  }
  language::LoadCatalogues({}, {});
}

TEST_F(JobCommandTest, FileThatCannotBeReadEndsWithTheErrorBoxTextAndNothingRenamed) {
  Module("a.it", "Tune");
  // An Impulse Tracker title fills the 26 bytes after IMPM, up to byte 30, and this file ends
  // after 26.
  testing::WriteFile(Path("b.it"), "IMPMcut short of its title");
  Module("c.it", "Other");
  const Names before = FolderNames(folder_.Path());
  for (const JobCommand command : {JobCommand::kList, JobCommand::kRename}) {
    // b.it stops the job, so c.it gets no row, and a.it keeps its name even under rename: files
    // are moved only once the list is complete.
    const Outcome outcome = RunCommand(command, {folder_.Path()});
    EXPECT_EQ(outcome.status, 1);
    // The rows Generate List gave before the error, as the window keeps them.
    EXPECT_EQ(outcome.rows, Path("a.it") + "\t" + Path("Tune.IT") + "\n");
    // As the error box: the file it is about on a line of its own.
    EXPECT_EQ(outcome.messages, "Read beyond end of file.\n" + Path("b.it") + "\n");
    EXPECT_EQ(FolderNames(folder_.Path()), before);
  }
}

// Files that are no modules whatever their names say keep their names, and the job goes on.
TEST_F(JobCommandTest, FilesThatAreNoModulesKeepTheirNamesAndStopNothing) {
  Module("a.it", "Tune");
  testing::WriteFile(Path("b.mod"), "0123456789");
  Module("c.it", "Other");
  testing::WriteFile(Path("d.XM"), "Not XM.\n");
  // Begins with the same four letters as the file that stops the job in the test before, but is
  // long enough to hold a title, so it ends in a kept name and not in a read error.
  testing::WriteFile(Path("e.it"),
                     "IMPM is not here; a text file that only begins with those "
                     "four letters and goes on for longer than a header would.\n");
  const std::string rows = Path("a.it") + "\t" + Path("Tune.IT") + "\n" + Path("b.mod") + "\t" +
                           Path("b.mod") + "\n" + Path("c.it") + "\t" + Path("Other.IT") + "\n" +
                           Path("d.XM") + "\t" + Path("d.XM") + "\n" + Path("e.it") + "\t" +
                           Path("e.it") + "\n";
  const Outcome listed = RunCommand(JobCommand::kList, {folder_.Path()});
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.rows, rows);
  EXPECT_EQ(listed.messages, "");
  const Outcome renamed = RunCommand(JobCommand::kRename, {folder_.Path()});
  EXPECT_EQ(renamed.status, 0);
  EXPECT_EQ(renamed.rows, rows);
  EXPECT_EQ(FolderNames(folder_.Path()), (Names{"Other.IT", "Tune.IT", "b.mod", "d.XM", "e.it"}));
}

TEST_F(JobCommandTest, FolderThatCannotBeOpenedStopsTheCommandBeforeAnything) {
  Module("a.it", "Tune");
  testing::WriteFile(Path("plain"), "");
  const Names before = FolderNames(folder_.Path());
  // The line feed in the first name comes out as a backslash and an n, which keeps the message on
  // one line.
  const struct {
    std::string folder;
    std::string message;
  } cases[] = {
      {Path("gone\nfolder"),
       "cannot open folder " + Path("gone\\nfolder") + ": No such file or directory"},
      {Path("plain"), "cannot open folder " + Path("plain") + ": Not a directory"},
      {"", "cannot open folder : No such file or directory"},
  };
  for (const auto& c : cases) {
    // The good folder comes first, yet it gets no row and no rename: the folders are checked
    // before the job touches a file.
    const Outcome outcome = RunCommand(JobCommand::kRename, {folder_.Path(), c.folder});
    EXPECT_EQ(outcome.status, 2) << c.folder;
    EXPECT_EQ(outcome.rows, "");
    EXPECT_EQ(outcome.messages, "vellicor: " + c.message + "\n");
    EXPECT_EQ(FolderNames(folder_.Path()), before);
  }
}

TEST_F(JobCommandTest, RenameWithoutModuleFilesSaysSo) {
  testing::WriteFile(Path("notes.txt"), "");
  const Outcome outcome = RunCommand(JobCommand::kRename, {folder_.Path()});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.rows, "");
  EXPECT_EQ(outcome.messages, "vellicor: no module files in the folders given\n");
}

TEST_F(JobCommandTest, ProgressGoesOnlyToTheMessagesAndIsWipedBeforeEachNotice) {
  Module("a.it", "Tune");
  Module("b.it", "Tune");
  Module("c.it", "Other");
  // Makes one rename fail, so that a notice falls among the drawings of the progress line.
  ASSERT_EQ(::mkdir(Path("Tune2.IT").c_str(), 0755), 0);
  std::ostringstream rows;
  std::ostringstream messages;
  // Every reading of the clock is a second later, so every report draws.
  auto now = std::chrono::steady_clock::time_point{};
  ProgressLine progress(messages, true, [&now] { return now += std::chrono::seconds(1); });
  EXPECT_EQ(RunJob(JobCommand::kRename, {{folder_.Path()}, false, std::nullopt}, RealSystemCalls(),
                   SystemFileServices(), nullptr, {rows, messages, progress}),
            1);

  EXPECT_EQ(rows.str().find('\r'), std::string::npos);
  const std::string text = messages.str();
  EXPECT_NE(text.find("\rGenerate List: 1 of 3"), std::string::npos);
  // The count runs over the rows, failed ones included: 3 of 3 here, though two files are renamed.
  EXPECT_NE(text.find("\rRename All Files: 3 of 3"), std::string::npos);
  // What the terminal shows of each line is what follows its last carriage return.
  Names shown;
  std::istringstream lines(text);
  // Without a carriage return rfind gives npos, and npos + 1 wraps to 0, so the whole line is
  // kept.
  for (std::string line; std::getline(lines, line);)
    shown.push_back(line.substr(line.rfind('\r') + 1));
  EXPECT_EQ(shown, (Names{"Error Converting " + Path("b.it") + " InTo " + Path("Tune2.IT"),
                          "2 Files Renamed."}));
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace vellicor::cli
