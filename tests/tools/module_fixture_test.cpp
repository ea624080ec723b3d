/*
 * Checks the bytes of generated music module files, first from the fixture functions directly and
 * then through the command-line tool that writes them. The direct tests pin signatures, field
 * offsets, padding and size limits, reading numbers with Byte, Word and Long. The tool tests run
 * the real executable through RunTool, read its file back and compare it with the fixture
 * function's result, so they rely on the direct tests for the layout itself. Each test that writes
 * files works in its own TempFolder.
 */
#include "tools/module_fixture.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/support/temp_folder.h"
#include "tools/format_fixtures.h"
#include "tools/rare_format_fixtures.h"

extern char** environ;

namespace vellicor::fixtures {
namespace {

using vellicor::testing::TempFolder;
using namespace std::string_literals;

// The cast makes 0xFF read as 255 where char is signed. at() throws past the end, so a file that
// is too short fails the test instead of reading stray memory.
int Byte(const std::string& bytes, std::size_t offset) {
  return static_cast<std::uint8_t>(bytes.at(offset));
}

// Little-endian: the bytes 0x14 0x02 give 0x0214.
int Word(const std::string& bytes, std::size_t offset) {
  return Byte(bytes, offset) | Byte(bytes, offset + 1) << 8;
}

// The header fields a player checks before it plays anything, at the offsets
// the format gives them.
TEST(ModuleBytesTest, IsAHeaderWithOneEndingOrderAndNothingElse) {
  const std::string bytes = ModuleBytes("Summer Song");
  // A fixed header of 192 bytes, then one byte for the single order.
  ASSERT_EQ(bytes.size(), 192u + 1u);
  EXPECT_EQ(bytes.substr(0, 4), "IMPM");
  // The title field is 26 bytes, filled up with zeros: 11 characters and 15 zeros here.
  EXPECT_EQ(bytes.substr(4, 26), "Summer Song" + std::string(15, '\0'));
  EXPECT_EQ(Word(bytes, 32), 1);       // orders
  EXPECT_EQ(Word(bytes, 34), 0);       // instruments
  EXPECT_EQ(Word(bytes, 36), 0);       // samples
  EXPECT_EQ(Word(bytes, 38), 0);       // patterns
  EXPECT_EQ(Word(bytes, 40), 0x0214);  // created with Impulse Tracker 2.14
  EXPECT_EQ(Word(bytes, 42), 0x0200);  // compatible with 2.00
  EXPECT_EQ(Byte(bytes, 48), 128);     // global volume
  EXPECT_EQ(Byte(bytes, 49), 48);      // mix volume
  EXPECT_EQ(Byte(bytes, 50), 6);       // speed
  EXPECT_EQ(Byte(bytes, 51), 125);     // tempo
  EXPECT_EQ(Byte(bytes, 52), 128);     // panning separation
  // The two 64-byte tables, at 64 and at 128, take up the rest of the header; each repeats a
  // single value.
  EXPECT_EQ(bytes.substr(64, 64), std::string(64, 32));
  EXPECT_EQ(bytes.substr(128, 64), std::string(64, 64));
  EXPECT_EQ(Byte(bytes, 192), 255);  // the one order ends the song
}

TEST(ModuleBytesTest, TakesAnyBytesUpToTwentySix) {
  // The s suffix keeps the zero byte at the front, where a plain literal would end at once. Four
  // bytes and 22 letters fill the field exactly, so no padding hides a lost byte.
  const std::string field = "\0X\xFF\x01"s + std::string(22, 'z');
  EXPECT_EQ(ModuleBytes(field).substr(4, 26), field);
  EXPECT_THROW(ModuleBytes(std::string(27, 'z')), std::invalid_argument);
}

TEST(ModuleBytesTest, TrackerVersionFillsTheTwoVersionFieldsAndNothingElse) {
  std::string expected = ModuleBytes("Tune");
  // Starting from the file without versions and patching only bytes 40 to 43 lets the comparison
  // below cover every other byte too. None of the four bytes is zero, so the plain literal is
  // taken whole.
  expected.replace(40, 4, "\x31\x51\x88\x08");  // 0x5131 and 0x0888, little-endian
  EXPECT_EQ(ModuleBytes("Tune", {0x5131, 0x0888}), expected);
}

// Little-endian from two words, the low one first. Each is made unsigned before the shift, since a
// high word from 0x8000 up would not fit a signed int.
std::uint32_t Long(const std::string& bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(Word(bytes, offset)) |
         static_cast<std::uint32_t>(Word(bytes, offset + 2)) << 16;
}

// The signature, the title field and the fields that name the tracker, at the
// offsets each format gives them.
TEST(FormatFixturesTest, EachFormatHoldsItsSignatureTitleAndTrackerFields) {
  const std::string xm = XmBytes("Tune", "MilkyTracker");
  EXPECT_EQ(xm.substr(0, 17), "Extended Module: ");
  EXPECT_EQ(xm.substr(17, 20), "Tune" + std::string(16, '\0'));
  EXPECT_EQ(Byte(xm, 37), 0x1A);
  EXPECT_EQ(xm.substr(38, 20), "MilkyTracker" + std::string(8, '\0'));
  EXPECT_EQ(Word(xm, 58), 0x0104);
  // The header size counts from offset 60, where this field itself lies, so the pattern starts at
  // 60 + 276 = 336 and the file ends 9 bytes later, at 345.
  EXPECT_EQ(Long(xm, 60), 276u);
  EXPECT_EQ(xm.size(), 60u + 276u + 9u);  // the header, then one empty pattern

  const std::string s3m = S3mBytes("Tune", 0x5131);
  EXPECT_EQ(s3m.substr(0, 28), "Tune" + std::string(24, '\0'));
  EXPECT_EQ(Byte(s3m, 28), 0x1A);
  EXPECT_EQ(Byte(s3m, 29), 16);
  EXPECT_EQ(Word(s3m, 0x28), 0x5131);
  EXPECT_EQ(s3m.substr(44, 4), "SCRM");

  const std::string mod = ModBytes("Tune", "8CHN");
  EXPECT_EQ(mod.substr(0, 20), "Tune" + std::string(16, '\0'));
  EXPECT_EQ(mod.substr(1080, 4), "8CHN");
  EXPECT_EQ(mod.size(), 1084u + 1024u);
  // A tag shorter than four bytes is filled up with zeros.
  EXPECT_EQ(ModBytes("Tune", "M").substr(1080, 4), "M\0\0\0"s);

  const std::string mptm = MptmBytes("Tune", 0x01310000);
  EXPECT_EQ(mptm.substr(0, 30), "IMPM" + "Tune"s + std::string(22, '\0'));
  EXPECT_EQ(Word(mptm, 0x28), 0x0891);  // the format's version
  EXPECT_EQ(Word(mptm, 0x2A), 0x0888);
  // The version field is searched for rather than expected at a fixed offset: four bytes of name,
  // a two-byte length, here 4, and then the value at +6.
  const std::size_t version = mptm.find("VWSL");
  ASSERT_NE(version, std::string::npos);
  EXPECT_EQ(Word(mptm, version + 4), 4);
  EXPECT_EQ(Long(mptm, version + 6), 0x01310000u);
  // The last four bytes of the file hold the offset of the chunk, which must begin with "228".
  const std::size_t chunk = Long(mptm, mptm.size() - 4);
  EXPECT_EQ(mptm.substr(chunk, 3), "228");
  EXPECT_GE(chunk, 0x100u);
}

// Each text is one byte over its field, such as 21 for the 20 of an XM title. The last line shows
// that a title of exactly 28 bytes still fits S3M.
TEST(FormatFixturesTest, RefusesFieldsThatDoNotFit) {
  EXPECT_THROW(XmBytes(std::string(21, 'z')), std::invalid_argument);
  EXPECT_THROW(XmBytes("Tune", std::string(21, 'z')), std::invalid_argument);
  EXPECT_THROW(S3mBytes(std::string(29, 'z')), std::invalid_argument);
  EXPECT_THROW(ModBytes(std::string(21, 'z')), std::invalid_argument);
  EXPECT_THROW(ModBytes("Tune", "M.K.!"), std::invalid_argument);
  EXPECT_THROW(MptmBytes(std::string(27, 'z')), std::invalid_argument);
  EXPECT_NO_THROW(S3mBytes(std::string(28, 'z')));
}

TEST(WriteModuleTest, WritesTheBytesAndReportsAFolderThatIsMissing) {
  TempFolder folder;
  WriteModule(folder / "a.it", "Tune");
  std::ifstream in(folder / "a.it", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ModuleBytes("Tune"));
  // The folder is never created, so opening the file fails; that must surface as a system error
  // and not pass silently.
  EXPECT_THROW(WriteModule(folder / "missing/a.it", "Tune"), std::system_error);
}

// Runs the command-line tool and gives its exit code.
int RunTool(std::vector<std::string> args) {
  // The tool's path comes from the build as a macro and becomes argv[0]. posix_spawn does not
  // search PATH, so it has to be a usable path.
  args.insert(args.begin(), VELLICOR_MAKE_MODULE);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // -1 stands for a tool that did not start, as it does below for one killed by a signal; no exit
  // code can equal it.
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as empty, which then fails the comparison; FieldOf throws
// instead, since its substr starts past the end.
std::string ContentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string FieldOf(const std::string& path) { return ContentOf(path).substr(4, 26); }

TEST(MakeModuleToolTest, WritesTheTitleAsGivenOrAsHexBytes) {
  TempFolder folder;
  EXPECT_EQ(RunTool({folder / "a.it", "What? Now/Then."}), 0);
  EXPECT_EQ(FieldOf(folder / "a.it"), "What? Now/Then." + std::string(11, '\0'));
  // Hex is the way to give a zero byte, which a program argument cannot hold. The digits mix both
  // cases: 00, 58 (X), 6a (j) and FF, then 22 zeros to fill the field.
  EXPECT_EQ(RunTool({folder / "b.it", "--hex", "00586aFF"}), 0);
  EXPECT_EQ(FieldOf(folder / "b.it"), "\0Xj\xFF"s + std::string(22, '\0'));
  EXPECT_EQ(RunTool({folder / "c.it", std::string(26, 'z')}), 0);
  EXPECT_EQ(FieldOf(folder / "c.it"), std::string(26, 'z'));
}

TEST(MakeModuleToolTest, WritesTheTrackerVersionsGiven) {
  TempFolder folder;
  // The versions are hex and may be shorter than four digits: 888 means 0x0888.
  EXPECT_EQ(RunTool({"--tracker", "5131:888", folder / "a.it", "Caf\xE9"}), 0);
  EXPECT_EQ(ContentOf(folder / "a.it"), ModuleBytes("Caf\xE9", {0x5131, 0x0888}));
  EXPECT_EQ(RunTool({"--tracker", "1020:0214", folder / "b.it", "--hex", "8175"}), 0);
  EXPECT_EQ(ContentOf(folder / "b.it"), ModuleBytes("\x81u", {0x1020, 0x0214}));
}

TEST(MakeModuleToolTest, WritesEachFormatWithItsTrackerFields) {
  TempFolder folder;
  struct ToolCase {
    std::vector<std::string> options;
    std::string bytes;
  };
  // Each case pairs options with the bytes expected for the same title. Cases without a tracker
  // check that the tool and the fixture function share a default, and the options come in both
  // orders.
  const ToolCase cases[] = {
      {{"--format", "xm"}, XmBytes("Caf\xE9")},
      {{"--format", "xm", "--tracker", "OpenMPT 1.28"}, XmBytes("Caf\xE9", "OpenMPT 1.28")},
      {{"--format", "s3m"}, S3mBytes("Caf\xE9")},
      {{"--tracker", "5131", "--format", "s3m"}, S3mBytes("Caf\xE9", 0x5131)},
      {{"--format", "mod"}, ModBytes("Caf\xE9")},
      {{"--format", "mod", "--tracker", "8CHN"}, ModBytes("Caf\xE9", "8CHN")},
      {{"--format", "mptm"}, MptmBytes("Caf\xE9")},
      {{"--format", "mptm", "--tracker", "1310000"}, MptmBytes("Caf\xE9", 0x01310000)},
      {{"--format", "it", "--tracker", "5131:888"}, ModuleBytes("Caf\xE9", {0x5131, 0x0888})},
      {{"--format", "mtm"}, vellicor::fixtures::MtmBytes("Caf\xE9")},
      {{"--format", "669"}, vellicor::fixtures::Composer669Bytes("Caf\xE9")},
      {{"--format", "stm"}, vellicor::fixtures::StmBytes("Caf\xE9")},
      {{"--format", "ult"}, vellicor::fixtures::UltBytes("Caf\xE9")},
  };
  for (const ToolCase& c : cases) {
    std::vector<std::string> args = c.options;
    // The hex digits spell the title of the cases above, "Caf" and the byte 0xE9. All cases write
    // to the same file, so each run must also replace what a longer one left behind.
    args.insert(args.end(), {folder / "m", "--hex", "436166e9"});
    EXPECT_EQ(RunTool(args), 0) << ::testing::PrintToString(c.options);
    EXPECT_EQ(ContentOf(folder / "m"), c.bytes) << ::testing::PrintToString(c.options);
  }
}

TEST(MakeModuleToolTest, RefusesWhatDoesNotFitWithExitCodeTwo) {
  TempFolder folder;
  // Covers titles one byte too long (54 hex digits make 27 bytes), bad or odd hex digits, missing
  // arguments, malformed trackers, an unknown format and a tracker for a format that takes none.
  const std::vector<std::vector<std::string>> refused = {
      {folder / "a.it", std::string(27, 'z')},
      {folder / "a.it", "--hex", std::string(54, '4')},
      {folder / "a.it", "--hex", "0G"},
      {folder / "a.it", "--hex", "123"},
      {folder / "a.it"},
      {},
      {"--tracker", "5131", folder / "a.it", "Tune"},
      {"--tracker", "12345:0200", folder / "a.it", "Tune"},
      {"--tracker", "51g1:0200", folder / "a.it", "Tune"},
      {"--tracker", "5131:", folder / "a.it", "Tune"},
      {"--tracker", "5131:0888", folder / "a.it"},
      {"--format", "wav", folder / "a.it", "Tune"},
      {"--format", "xm", folder / "a.it", std::string(21, 'z')},
      {"--format", "xm", "--tracker", std::string(21, 'z'), folder / "a.it", "Tune"},
      {"--format", "s3m", "--tracker", "12345", folder / "a.it", "Tune"},
      {"--format", "s3m", folder / "a.it", std::string(29, 'z')},
      {"--format", "mod", "--tracker", "M.K.!", folder / "a.it", "Tune"},
      {"--format", "mptm", "--tracker", "123456789", folder / "a.it", "Tune"},
      {"--format", "mptm", folder / "a.it", std::string(27, 'z')},
      {"--format", "ult", "--tracker", "1", folder / "a.ult", "Tune"},
      {"--format", "669", folder / "a.669", std::string(37, 'z')},
  };
  for (const auto& args : refused) {
    EXPECT_EQ(RunTool(args), 2) << ::testing::PrintToString(args);
  }
  // A refusal must come before the file is created, so none of the runs above may leave a.it
  // behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "a.it"));
  // Well-formed arguments with a path that cannot be written give 1, which keeps a failed write
  // apart from a refused request.
  EXPECT_EQ(RunTool({folder / "missing/a.it", "Tune"}), 1);
}

}  // namespace
}  // namespace vellicor::fixtures
