/*
 * Checks how a list of arguments becomes a parsed command line and how the usage text is built,
 * both from a table of commands that the tests supply themselves. Parsing gives a kind, and with
 * it a command from the table, a mistake to show, or the folders, flags and run number. No command
 * is run, so the folders named here need not exist. The table decides what goes with a command, so
 * a change to it shifts the expected mistakes and usage lines.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>

namespace vellicor::cli {
namespace {

using Kind = ParsedCommandLine::Kind;
using Texts = std::vector<std::string>;

// Fills the table's function slot; the tests here look only at what is parsed or printed, so its
// result does not matter.
int Nothing(const CommandArguments&, const CommandSystem&) { return 0; }

// The program's two commands, one that takes a RUN, and one that takes neither FOLDERs nor
// --null, as a command added later may be.
constexpr CommandOption kCommands[] = {
    {"list", "List.", true, true, false, Nothing, false},
    {"rename", "Rename.", true, true, true, Nothing, false},
    {"undo", "Undo.", false, false, false, Nothing, true},
    {"history", "History.", false, false, false, Nothing, false},
};

// Help wins in each row that asks for it, even beside --version, while --version puts up with no
// other argument but help. A run number must be above 0 and short: the eight digits of 99999999
// pass, the nine of 123456789 are refused in the same words as a text that is no number.
TEST(CommandLineTest, ReadsTheWindowsFolderTheCommandsAndEachMistake) {
  const struct {
    Texts arguments;
    Kind kind;
    std::string command;  // for kCommand
    Texts folders;
    bool null_separated;
    std::string mistake;
    std::optional<std::uint64_t> run = std::nullopt;
  } cases[] = {
      {{}, Kind::kWindow, "", {}, false, ""},
      {{"Mods"}, Kind::kWindow, "", {"Mods"}, false, ""},
      {{"--", "--list"}, Kind::kWindow, "", {"--list"}, false, ""},
      {{"--help"}, Kind::kHelp, "", {}, false, ""},
      {{"--list", "a", "-h"}, Kind::kHelp, "", {}, false, ""},
      {{"--version"}, Kind::kVersion, "", {}, false, ""},
      {{"--list", "a", "b"}, Kind::kCommand, "list", {"a", "b"}, false, ""},
      {{"a", "--rename", "b", "--null"}, Kind::kCommand, "rename", {"a", "b"}, true, ""},
      {{"--undo"}, Kind::kCommand, "undo", {}, false, ""},
      {{"--undo", "12"}, Kind::kCommand, "undo", {}, false, "", 12},
      {{"--undo", "99999999"}, Kind::kCommand, "undo", {}, false, "", 99999999},
      {{"--history"}, Kind::kCommand, "history", {}, false, ""},
      {{"a", "b"},
       Kind::kMistake,
       "",
       {},
       false,
       "the window opens one FOLDER; --list and --rename take several"},
      {{"--null", "a"}, Kind::kMistake, "", {}, false, "--null goes only with --list or --rename"},
      {{"-r", "a"}, Kind::kMistake, "", {}, false, "--recursive goes only with --list or --rename"},
      {{"--undo", "--recursive"},
       Kind::kMistake,
       "",
       {},
       false,
       "--recursive does not go with --undo"},
      {{"--list"}, Kind::kMistake, "", {}, false, "--list needs at least one FOLDER"},
      {{"--rename", "a", "--list"},
       Kind::kMistake,
       "",
       {},
       false,
       "--list and --rename cannot be used together"},
      {{"--history", "a"}, Kind::kMistake, "", {}, false, "--history takes no FOLDER"},
      {{"--undo", "a"},
       Kind::kMistake,
       "",
       {},
       false,
       "RUN is the number of a run that --history shows, not 'a'"},
      {{"--undo", "0"},
       Kind::kMistake,
       "",
       {},
       false,
       "RUN is the number of a run that --history shows, not '0'"},
      {{"--undo", "1x"},
       Kind::kMistake,
       "",
       {},
       false,
       "RUN is the number of a run that --history shows, not '1x'"},
      {{"--undo", "123456789"},
       Kind::kMistake,
       "",
       {},
       false,
       "RUN is the number of a run that --history shows, not '123456789'"},
      {{"--undo", "1", "2"}, Kind::kMistake, "", {}, false, "--undo takes one RUN at most"},
      {{"--version", "a"}, Kind::kMistake, "", {}, false, "--version takes no other argument"},
      {{"--list", "a", "--version"},
       Kind::kMistake,
       "",
       {},
       false,
       "--version takes no other argument"},
      {{"--version", "--help"}, Kind::kHelp, "", {}, false, ""},
      {{"--undo", "--null"}, Kind::kMistake, "", {}, false, "--null does not go with --undo"},
      {{"--bogus", "a"}, Kind::kMistake, "", {}, false, "unknown option --bogus"},
      {{"-x"}, Kind::kMistake, "", {}, false, "unknown option -x"},
      {{"--list=a"}, Kind::kMistake, "", {}, false, "unexpected value after '--list'"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += argument + " ";
    SCOPED_TRACE(shown);
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments, kCommands);
    EXPECT_EQ(parsed.kind, c.kind);
    EXPECT_EQ(parsed.mistake, c.mistake);
    if (c.kind == Kind::kCommand) {
      // Stops the test on a null command, since the next line reads through the pointer.
      ASSERT_NE(parsed.command, nullptr);
      EXPECT_EQ(parsed.command->name, c.command);
    } else {
      EXPECT_EQ(parsed.command, nullptr);
    }
    // For help, version and a mistake the arguments are left out of the comparison: the row --list
    // a -h has no folders in the table, though one was given before the -h.
    if (c.kind == Kind::kWindow || c.kind == Kind::kCommand) {
      EXPECT_EQ(parsed.arguments.folders, c.folders);
      EXPECT_EQ(parsed.arguments.null_separated, c.null_separated);
      EXPECT_EQ(parsed.arguments.run, c.run);
    }
  }
}

// The flag is read the same before its command as after it, and before the folder as after it.
TEST(CommandLineTest, RecursiveInEitherSpellingGoesWithTheCommandsThatTakeFolders) {
  for (const Texts& arguments :
       {Texts{"--list", "-r", "a"}, Texts{"a", "--recursive", "--rename"}}) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments, kCommands);
    EXPECT_EQ(parsed.kind, Kind::kCommand);
    EXPECT_TRUE(parsed.arguments.recursive);
  }
  EXPECT_FALSE(ParseCommandLine({"--list", "a"}, kCommands).arguments.recursive);
}

TEST(CommandLineTest, FoldersKeepTheirBytesWhetherOrNotTheyAreUtf8) {
  // The samples mix broken UTF-8, a surrogate written in three bytes (which UTF-8 forbids), valid
  // UTF-8, a tab and a backslash. A trip through a text type that replaces invalid bytes would
  // change the first ones.
  const Texts folders = {"caf\xe9", "\xff\xfe", "\xed\xb3\xbf", "ok\xc3\xa9", "tab\there", "a\\b"};
  Texts arguments = {"--list"};
  arguments.insert(arguments.end(), folders.begin(), folders.end());
  EXPECT_EQ(ParseCommandLine(arguments, kCommands).arguments.folders, folders);
  // The same holds on the path without a command, where the folder is the window's.
  EXPECT_EQ(ParseCommandLine({"\xff"}, kCommands).arguments.folders, Texts{"\xff"});
}

TEST(CommandLineTest, HelpShowsEveryCommandOfTheTableAndEveryOption) {
  const std::string usage = UsageText(kCommands);
  // The pieces carry their line end or the blanks around them, so that an option has to appear as
  // an entry of its own and not just inside another line.
  for (const char* line :
       {"vellicor [FOLDER]\n", "vellicor --list [--null] [-r] FOLDER...\n",
        "vellicor --rename [--null] [-r] FOLDER...\n", "vellicor --undo [RUN]\n",
        "  --undo [RUN]  ", "vellicor --history\n", "  --null  ", "  -r, --recursive  ",
        "  -h, --help  ", "  --version  ", "Examples:\n"}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line;
  }
  // At most 80 bytes a line, not counting the line end, which getline drops, so that the text fits
  // a terminal of 80 columns unwrapped.
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
}  // namespace vellicor::cli
