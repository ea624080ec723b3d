// The real executable, started as a user starts it, with no display at all and a window
// platform that cannot load: anything but the window itself must still work.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/file_tree.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/module_fixture.h"

namespace vellicor {
namespace {

using testing::ProgramRun;
using testing::RunProgram;
using Texts = std::vector<std::string>;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::WriteModule(folder_ / "b.it", "Tune");
    fixtures::WriteModule(folder_ / "a.it", "Tune");
  }

  // No display, a window platform that cannot load, and the run journals kept here rather
  // than in the home of whoever runs the tests; English unless `language` sets the locale
  // variables (all four are unset for it).
  ProgramRun Vellicor(const Texts& arguments, const Texts& language = {}) const {
    Texts environment = {"QT_QPA_PLATFORM=no-such-platform", "DISPLAY", "WAYLAND_DISPLAY",
                         "XDG_STATE_HOME=" + state_.Path()};
    if (!language.empty()) environment.insert(environment.end(), {"LC_ALL", "LC_MESSAGES", "LANG"});
    environment.insert(environment.end(), language.begin(), language.end());
    return RunProgram(VELLICOR_EXECUTABLE, arguments, environment);
  }

  testing::TempFolder folder_;
  testing::TempFolder state_;
};

TEST_F(ProgramTest, TheWindowPlatformUsedHereCannotOpenAWindow) {
  // So every other test here shows that its answer came without one.
  const ProgramRun run = Vellicor({folder_.Path()});
  EXPECT_FALSE(run.outcome.exited && run.outcome.exit_code == 0) << run.outcome.Describe();
  EXPECT_NE(run.err.find("no-such-platform"), std::string::npos) << run.err;
}

TEST_F(ProgramTest, AnswersEverythingButTheWindowWithoutADisplay) {
  const std::string f = folder_.Path();
  testing::WriteFile(folder_ / "plain", "");
  const struct {
    Texts arguments;
    int exit_code;
    std::string out;  // exactly, or the start of it when it ends with "..."
    std::string err;
  } cases[] = {
      {{"--help"}, 0, "Usage: vellicor [FOLDER]\n...", ""},
      {{"--version"}, 0, "vellicor 1.0\n", ""},
      {{"--list", f}, 0, f + "/a.it\t" + f + "/Tune.IT\n" + f + "/b.it\t" + f + "/Tune2.IT\n", ""},
      {{"--bogus"}, 2, "", "vellicor: unknown option --bogus\n"},
      {{f + "/missing"},
       2,
       "",
       "vellicor: cannot open folder " + f + "/missing: No such file or directory\n"},
      {{f + "/plain"}, 2, "", "vellicor: cannot open folder " + f + "/plain: Not a directory\n"},
      {{"--rename"}, 2, "", "vellicor: --rename needs at least one FOLDER\n"},
      {{"--version", "extra"}, 2, "", "vellicor: --version takes no other argument\n"},
      {{"--undo", "first"},
       2,
       "",
       "vellicor: RUN is the number of a run that --history shows, not 'first'\n"},
      {{"--undo", "1", "2"}, 2, "", "vellicor: --undo takes one RUN at most\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const ProgramRun run = Vellicor(c.arguments);
    EXPECT_TRUE(run.outcome.exited) << run.outcome.Describe();
    EXPECT_EQ(run.outcome.exit_code, c.exit_code);
    if (c.out.ends_with("...")) {
      EXPECT_TRUE(run.out.starts_with(c.out.substr(0, c.out.size() - 3))) << run.out;
    } else {
      EXPECT_EQ(run.out, c.out);
    }
    EXPECT_EQ(run.err, c.err);
  }
}

TEST_F(ProgramTest, StandardOutputThatCannotBeWrittenFailsTheCommandAndRenamesNothing) {
  // A run elsewhere, so that --history has a line to write.
  testing::TempFolder elsewhere;
  fixtures::WriteModule(elsewhere / "x.it", "Song");
  ASSERT_EQ(Vellicor({"--rename", elsewhere.Path()}).outcome.exit_code, 0);
  const testing::FolderState before = testing::StateOf(folder_.Path());
  for (const Texts& arguments : std::vector<Texts>{{"--help"},
                                                   {"--version"},
                                                   {"--history"},
                                                   {"--list", folder_.Path()},
                                                   {"--rename", folder_.Path()}}) {
    SCOPED_TRACE(arguments.front());
    // Through a shell, so that standard output is a device that is always full.
    Texts through_shell = {"-c", "exec \"$0\" \"$@\" >/dev/full", VELLICOR_EXECUTABLE};
    through_shell.insert(through_shell.end(), arguments.begin(), arguments.end());
    const ProgramRun run = RunProgram("/bin/sh", through_shell,
                                      {"QT_QPA_PLATFORM=no-such-platform", "DISPLAY",
                                       "WAYLAND_DISPLAY", "XDG_STATE_HOME=" + state_.Path()});
    EXPECT_TRUE(run.outcome.exited) << run.outcome.Describe();
    EXPECT_EQ(run.outcome.exit_code, 1);
    EXPECT_EQ(run.err, "vellicor: cannot write to standard output\n");
  }
  EXPECT_EQ(testing::StateOf(folder_.Path()), before);
}

TEST_F(ProgramTest, FolderNamedInBytesThatAreNotUtf8IsListedAndRenamedByteForByte) {
  const std::string odd = folder_ / "caf\xe9 \xff";
  ASSERT_EQ(::mkdir(odd.c_str(), 0755), 0);
  fixtures::WriteModule(odd + "/x\xfe.it", "Song");

  const ProgramRun list = Vellicor({"--list", "--null", odd});
  EXPECT_EQ(list.outcome.exit_code, 0) << list.err;
  EXPECT_EQ(list.out, odd + "/x\xfe.it" + '\0' + odd + "/Song.IT" + '\0');

  const ProgramRun rename = Vellicor({"--rename", odd});
  EXPECT_EQ(rename.outcome.exit_code, 0) << rename.err;
  EXPECT_EQ(rename.err, "1 Files Renamed.\n");
  EXPECT_EQ(testing::FolderNames(odd), Texts{"Song.IT"});
}

TEST_F(ProgramTest, ControlBytesInRowsAreWrittenAsEscapesExceptWithNull) {
  testing::TempFolder odd;
  const std::string name = "x\x1b]0;owned\x07.it";
  fixtures::WriteModule(odd / name, "Hi\x1b[2K\rTune\x7f");
  const std::string source = odd / name;
  // The title's control bytes are cleaned like the characters a name cannot hold.
  const std::string target = odd / "Hi![2K!Tune!.IT";
  const std::string source_text = odd / "x\\x1b]0;owned\\x07.it";

  const ProgramRun list = Vellicor({"--list", odd.Path()});
  EXPECT_EQ(list.out, source_text + "\t" + target + "\n");
  const ProgramRun raw = Vellicor({"--list", "--null", odd.Path()});
  EXPECT_EQ(raw.out, source + '\0' + target + '\0');
  // No name with a control byte is ever made from a title.
  const ProgramRun rename = Vellicor({"--rename", odd.Path()});
  EXPECT_EQ(rename.outcome.exit_code, 0);
  EXPECT_EQ(rename.out, list.out);
  EXPECT_EQ(rename.err, "1 Files Renamed.\n");
  EXPECT_EQ(testing::FolderNames(odd.Path()), Texts{"Hi![2K!Tune!.IT"});
}

// A byte 0x9B outside UTF-8 drives an 8-bit terminal as ESC [ does; a Windows-1252 title byte
// that the code page leaves undefined decodes to a C1 control, which a name never holds.
TEST_F(ProgramTest, C1ControlsInRowsAreWrittenAsEscapesAndNeverMadeFromTitles) {
  testing::TempFolder odd;
  const std::string name =
      "zz\x9b"
      "2J\x9bH-clear.it";
  fixtures::WriteModule(odd / name, "Caf\x81 \x9D", {0x5131, 0x0888});  // saved by OpenMPT
  const ProgramRun list = Vellicor({"--list", odd.Path()});
  EXPECT_EQ(list.outcome.exit_code, 0) << list.err;
  EXPECT_EQ(list.out, (odd / "zz\\x9b2J\\x9bH-clear.it") + "\t" + (odd / "Caf! !.IT") + "\n");
  const ProgramRun raw = Vellicor({"--list", "--null", odd.Path()});
  EXPECT_EQ(raw.out, (odd / name) + '\0' + (odd / "Caf! !.IT") + '\0');
}

TEST_F(ProgramTest, ARelativeFolderIsFoundAsTheSystemFindsIt) {
  // link/../mods is the folder beside the link's target, as ls and cd -P see it.
  const std::string f = folder_.Path();
  for (const char* made : {"/deep", "/deep/inner", "/deep/mods", "/mods"}) {
    ASSERT_EQ(::mkdir((f + made).c_str(), 0755), 0);
  }
  fixtures::WriteModule(f + "/deep/mods/x.it", "Deep");
  fixtures::WriteModule(f + "/mods/y.it", "Shallow");
  ASSERT_EQ(::symlink((f + "/deep/inner").c_str(), (f + "/link").c_str()), 0);

  const ProgramRun through_link = RunProgram(VELLICOR_EXECUTABLE, {"--list", "link/../mods"},
                                             {"XDG_STATE_HOME=" + state_.Path()}, f);
  EXPECT_EQ(through_link.outcome.exit_code, 0) << through_link.err;
  EXPECT_EQ(through_link.out, f + "/deep/mods/x.it\t" + f + "/deep/mods/Deep.IT\n");

  // A working folder that is gone leaves a relative FOLDER nowhere to be found.
  for (const char* command : {"--list", "--rename"}) {
    SCOPED_TRACE(command);
    ASSERT_EQ(::mkdir((f + "/gone").c_str(), 0755), 0);
    const ProgramRun gone = RunProgram("/bin/sh",
                                       {"-c", "cd \"$1\" && rmdir \"$1\" && exec \"$0\" \"$2\" tmp",
                                        VELLICOR_EXECUTABLE, f + "/gone", command},
                                       {"XDG_STATE_HOME=" + state_.Path()});
    EXPECT_EQ(gone.outcome.exit_code, 2);
    EXPECT_EQ(gone.out, "");
    EXPECT_EQ(gone.err, "vellicor: cannot open folder tmp: No such file or directory\n");
  }
}

TEST_F(ProgramTest, RenameIsJournalledAndUndoTakesItBackWhole) {
  const std::string f = folder_.Path();
  fixtures::WriteModule(folder_ / "c.it", "Other");
  ASSERT_EQ(::mkdir((folder_ / "Other.IT").c_str(), 0755), 0);  // in the way, and not listed
  const testing::FolderState before = testing::StateOf(f);

  const ProgramRun rename = Vellicor({"--rename", f});
  // c.it's new name is taken on the disk: its move fails, the others go on.
  ASSERT_EQ(rename.outcome.exit_code, 1) << rename.err;
  EXPECT_EQ(testing::FolderNames(f), (Texts{"Other.IT", "Tune.IT", "Tune2.IT", "c.it"}));
  EXPECT_NE(rename.err.find("2 Files Renamed."), std::string::npos) << rename.err;

  const ProgramRun history = Vellicor({"--history"});
  EXPECT_EQ(history.outcome.exit_code, 0) << history.err;
  EXPECT_NE(history.out.find("ended             2 files moved  " + f), std::string::npos)
      << history.out;

  const ProgramRun undo = Vellicor({"--undo"});
  EXPECT_EQ(undo.outcome.exit_code, 0) << undo.err;
  EXPECT_EQ(undo.out, "2 Files Restored.\n");
  EXPECT_EQ(testing::StateOf(f), before);

  const ProgramRun again = Vellicor({"--undo"});
  EXPECT_EQ(again.outcome.exit_code, 1);
  EXPECT_NE(again.err.find("nothing to undo"), std::string::npos) << again.err;
}

TEST_F(ProgramTest, HelpFollowsLanguageAndTheLocaleVariablesUnlessTheLocaleIsC) {
  const std::string english = Vellicor({"--help"}).out;
  ASSERT_TRUE(english.starts_with("Usage: vellicor [FOLDER]\n")) << english;
  const struct {
    Texts language;
    bool french;
  } cases[] = {
      {{"LANG=C.UTF-8", "LANGUAGE=fr"}, true},
      {{"LANG=fr_FR.UTF-8"}, true},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_CH.UTF-8"}, true},
      {{"LANG=de_DE.UTF-8", "LC_ALL=fr_BE.UTF-8"}, true},
      // The C locale outweighs LANGUAGE, wherever it is set; English asked for first wins.
      {{"LC_ALL=C", "LANGUAGE=fr"}, false},
      {{"LC_ALL=POSIX", "LANGUAGE=fr"}, false},
      {{"LANG=fr_FR.UTF-8", "LC_MESSAGES=C", "LANGUAGE=fr"}, false},
      {{"LANGUAGE=fr"}, false},  // no locale at all is the C locale
      {{"LANG=en_GB.UTF-8", "LANGUAGE=en:fr"}, false},
      {{"LANG=en_US.UTF-8"}, false},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& variable : c.language) shown += variable + " ";
    SCOPED_TRACE(shown);
    const ProgramRun run = Vellicor({"--help"}, c.language);
    EXPECT_EQ(run.outcome.exit_code, 0);
    if (c.french) {
      EXPECT_TRUE(run.out.starts_with("Utilisation\u00a0: vellicor [DOSSIER]\n")) << run.out;
    } else {
      EXPECT_EQ(run.out, english);
    }
  }
}

TEST_F(ProgramTest, MistakesAreTranslatedButRowsCountsAndFailedMovesInAPipeStayEnglish) {
  const std::string f = folder_.Path();
  ASSERT_EQ(::mkdir((folder_ / "Tune2.IT").c_str(), 0755), 0);  // in the way, and not listed
  const Texts german = {"LANG=C.UTF-8", "LANGUAGE=de"};

  const ProgramRun mistake = Vellicor({"--rename"}, german);
  EXPECT_EQ(mistake.outcome.exit_code, 2);
  EXPECT_EQ(mistake.err, "vellicor: --rename erwartet mindestens einen ORDNER\n");

  const ProgramRun rename = Vellicor({"--rename", f}, german);
  EXPECT_EQ(rename.outcome.exit_code, 1);
  EXPECT_EQ(rename.out, f + "/a.it\t" + f + "/Tune.IT\n" + f + "/b.it\t" + f + "/Tune2.IT\n");
  EXPECT_EQ(rename.err,
            "Error Converting " + f + "/b.it InTo " + f + "/Tune2.IT\n1 Files Renamed.\n");

  const ProgramRun undo = Vellicor({"--undo"}, german);
  EXPECT_EQ(undo.outcome.exit_code, 0) << undo.err;
  EXPECT_EQ(undo.out, "1 Files Restored.\n");
  EXPECT_NE(Vellicor({"--history"}, german).out.find(" undone            1 file moved  " + f),
            std::string::npos);
}

}  // namespace
}  // namespace vellicor
