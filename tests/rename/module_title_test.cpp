// The titles of every module format, and what a module player makes of the
// same files: each case's title is checked against Vellicor's reader, and
// against openmpt123 where it is installed, which decides the character sets
// and paddings the reader follows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "rename/files/posix_file_services.h"
#include "rename/titles/module_player.h"
#include "rename/titles/song_title.h"
#include "tests/rename/fake_file_services.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tools/format_fixtures.h"
#include "tools/module_fixture.h"
#include "tools/rare_format_fixtures.h"

namespace vellicor {
namespace {

using namespace std::string_literals;
using fixtures::ModBytes;
using fixtures::MptmBytes;
using fixtures::S3mBytes;
using fixtures::XmBytes;
using testing::FakeFileServices;
using testing::TempFolder;

// Bytes that read differently in the DOS set, in Windows-1252 and in Latin-1:
// 0x81 is one of the five that Windows-1252 leaves unassigned.
const std::string kHighBytes = "Caf\xE9 \x81\x80\x9C\xFF";
// 0xFF is the no-break space in this set, written as an escape because it would look like a plain
// space. It ends the title, so the XmFastTracker row also shows that cutting trailing spaces
// leaves it in place.
const std::string kAsCodePage437 = "CafΘ üÇ£\u00A0";
// The unassigned 0x81 is expected to come through as the control character U+0081, not to be
// dropped or replaced.
const std::string kAsWindows1252 = "Café \u0081€œÿ";
// kHighBytes has 9 bytes, so these 11 fill the field and leave no zero byte. That padding is the
// one difference between the XmFastTracker and XmModPlugAsFastTracker rows, which expect different
// character sets.
const std::string kSpaces = "           ";  // after kHighBytes, up to an XM's 20 bytes
constexpr std::string_view kMilkyTracker = "MilkyTracker 1.00.00";

// One row drives three tests: Vellicor's reader on a fake file, the module player called directly
// on the bytes, and the openmpt123 program on a real file. A changed expectation has to hold for
// all three.
struct TitleCase {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits and
  // underscores. It is also the file name given to openmpt123, without an extension, so the name
  // gives the player no hint of the format.
  const char* name;
  std::string file;
  ModuleFormat format;
  std::optional<std::string> title;  // nullopt: the empty-title verdict
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages. Without
// it a failing row would be shown as a dump of the struct's raw bytes.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

// The rows copy kHighBytes and kSpaces while the program starts, so those constants must stay
// above this table: objects of one source file are initialised in the order they are written.
// Titles with a zero byte inside need the s suffix, since a plain literal "Song\0Old" would
// convert to just "Song".
const TitleCase kTitleCases[] = {
    {"ItImpulseTracker", fixtures::ModuleBytes(kHighBytes), ModuleFormat::kIt, kAsCodePage437},
    {"ItOpenMpt", fixtures::ModuleBytes(kHighBytes, {0x5131, 0x0888}), ModuleFormat::kIt,
     kAsWindows1252},
    {"MptmIsAlwaysWindows1252", MptmBytes(kHighBytes), ModuleFormat::kMptm, kAsWindows1252},
    {"MptmCutsItsZeros", MptmBytes("Tune"), ModuleFormat::kMptm, "Tune"},
    {"MptmOfEarlyOpenMpt", "tpm." + MptmBytes(kHighBytes).substr(4), ModuleFormat::kMptm,
     kAsWindows1252},
    // FastTracker 2 pads its title with spaces, ModPlug Tracker up to 1.16,
    // which wrote FastTracker's name, with zero bytes.
    {"XmFastTracker", XmBytes(kHighBytes + kSpaces), ModuleFormat::kXm, kAsCodePage437},
    {"XmModPlugAsFastTracker", XmBytes(kHighBytes), ModuleFormat::kXm, kAsWindows1252},
    {"XmOpenMpt", XmBytes(kHighBytes, "OpenMPT 1.28.00.00"), ModuleFormat::kXm, kAsWindows1252},
    {"XmOpenMptVersionZero", XmBytes(kHighBytes, "OpenMPT 0"), ModuleFormat::kXm, kAsCodePage437},
    {"XmOpenMptVersionPartsKeepOneByte", XmBytes(kHighBytes, "OpenMPT 100"), ModuleFormat::kXm,
     kAsCodePage437},
    {"XmOpenMptWithoutVersion", XmBytes(kHighBytes, "OpenMPT "), ModuleFormat::kXm, kAsCodePage437},
    {"XmMadTracker", XmBytes(kHighBytes, "MadTracker 2.0"), ModuleFormat::kXm, kAsWindows1252},
    {"XmMadTrackerPaddedWithSpaces", XmBytes(kHighBytes, "MadTracker 2.0      "), ModuleFormat::kXm,
     kAsCodePage437},
    {"XmOtherTracker", XmBytes(kHighBytes, kMilkyTracker), ModuleFormat::kXm, kAsCodePage437},
    {"XmZeroReadsAsSpace", XmBytes("Song\0Old"s, kMilkyTracker), ModuleFormat::kXm, "Song Old"},
    {"XmLeadingZeroReadsAsSpace", XmBytes("\0XY"s, kMilkyTracker), ModuleFormat::kXm, " XY"},
    {"XmTrailingSpacesCut", XmBytes("Song   ", kMilkyTracker), ModuleFormat::kXm, "Song"},
    {"XmSpacesOnlyAreEmpty", XmBytes(std::string(20, ' ')), ModuleFormat::kXm, std::nullopt},
    {"XmFullField", XmBytes("<- Electric dream ->"), ModuleFormat::kXm, "<- Electric dream ->"},
    {"S3mScreamTracker", S3mBytes(kHighBytes), ModuleFormat::kS3m, kAsCodePage437},
    {"S3mImpulseTracker", S3mBytes(kHighBytes, 0x3214), ModuleFormat::kS3m, kAsCodePage437},
    {"S3mOpenMpt", S3mBytes(kHighBytes, 0x5131), ModuleFormat::kS3m, kAsWindows1252},
    {"S3mOpenMptVersionZero", S3mBytes(kHighBytes, 0x5000), ModuleFormat::kS3m, kAsCodePage437},
    {"S3mEndsAtZero", S3mBytes("Song\0Old"s), ModuleFormat::kS3m, "Song"},
    {"S3mTrailingSpacesStay", S3mBytes("Song   "), ModuleFormat::kS3m, "Song   "},
    {"S3mLastByteEndsTheTitle", S3mBytes("ABCDEFGHIJKLMNOPQRSTUVWXYZ12"), ModuleFormat::kS3m,
     "ABCDEFGHIJKLMNOPQRSTUVWXYZ1"},
    {"S3mLeadingZeroIsEmpty", S3mBytes("\0XY"s), ModuleFormat::kS3m, std::nullopt},
    {"ModAmigaSet", ModBytes("Caf\xE9 \x80\xAD\xFF"), ModuleFormat::kMod, "Café \uFFFD–ÿ"},
    {"ModZeroReadsAsSpace", ModBytes("Song\0Old"s), ModuleFormat::kMod, "Song Old"},
    {"ModTrailingSpacesCut", ModBytes("Song   "), ModuleFormat::kMod, "Song"},
    {"ModFullField", ModBytes("ABCDEFGHIJKLMNOPQRST"), ModuleFormat::kMod, "ABCDEFGHIJKLMNOPQRST"},
    {"ModOneCharacterIsEmpty", ModBytes("A"), ModuleFormat::kMod, std::nullopt},
    {"ModEightChannels", ModBytes("Eight", "8CHN"), ModuleFormat::kMod, "Eight"},
};

// The parameterised tests are registered under the prefix Formats/, so the plain TEST further down
// that uses the same suite name forms a suite of its own and the two fixture classes do not clash.
class ModuleTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ModuleTitleTest, GivesTheTitleAndTheFormat) {
  const TitleCase& c = GetParam();
  FakeFileServices files;
  files.files["/m/song"] = c.file;
  const std::optional<SongTitle> title = ReadSongTitle(files, "/m/song");
  if (c.title) {
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as the
    // start of another macro argument.
    EXPECT_EQ(title, (SongTitle{*c.title, c.format}));
  } else {
    EXPECT_EQ(title, std::nullopt);
  }
  // For these formats one read has to be enough for both the verdict and the title, also where the
  // verdict is an empty title.
  ASSERT_EQ(files.reads.size(), 1u);
  // The file must be closed exactly once, whether or not a title came out.
  EXPECT_EQ(files.closes, 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, ModuleTitleTest, ::testing::ValuesIn(kTitleCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Files that a format's extension may well stand on, without its signature:
// they keep their names.
TEST(ModuleSignatureTest, FilesWithoutASignatureAreEmpty) {
  // Takes the bytes by value, so the caller's fixture stays as it was, and overwrites as many
  // bytes as the replacement holds. The length and every later offset therefore stay the same, and
  // a row differs from a valid file in the named field alone.
  const auto with = [](std::string bytes, std::size_t at, std::string_view replacement) {
    return bytes.replace(at, replacement.size(), replacement);
  };
  // The offsets follow the layouts: an XM has 17 bytes of signature and 20 of title, so its
  // end-of-text byte is at 37, and a cut to 37 bytes loses just that. An S3M has it at 28, after
  // the title, then the type at 29 and SCRM at 44. A MOD's tag takes bytes 1080 to 1083, so 1083
  // bytes lack its last one.
  const std::map<std::string, std::string> files = {
      {"text", "This is not a module at all, just some text.\n"},
      {"it without IMPM", with(fixtures::ModuleBytes("Tune"), 0, "IMPX")},
      {"xm without end of text", with(XmBytes("Tune"), 37, "\0"s)},
      {"xm cut before its end of text", XmBytes("Tune").substr(0, 37)},
      {"s3m without SCRM", with(S3mBytes("Tune"), 44, "SCRI")},
      {"s3m of another type", with(S3mBytes("Tune"), 29, "\x11")},
      {"s3m without end of text", with(S3mBytes("Tune"), 28, "\0"s)},
      {"mod with an unknown tag", ModBytes("Tune", "ABCD")},
      {"mod cut before its tag ends", ModBytes("Tune").substr(0, 1083)},
  };
  for (const auto& [name, bytes] : files) {
    FakeFileServices fake;
    fake.files["/m/song"] = bytes;
    EXPECT_EQ(ReadSongTitle(fake, "/m/song"), std::nullopt) << name;
  }
}

struct TagCase {
  // The four raw bytes. A std::string keeps the zeros that some tags contain, provided the literal
  // has the s suffix.
  std::string tag;
  bool accepted;
};

// The tags players accept at byte 1080, at both ends of each range, and
// neighbours they refuse.
const TagCase kTagCases[] = {
    {"M.K.", true},  {"M!K!", true},    {"M&K!", true},      {"N.T.", true},       {"FEST", true},
    {"NSMS", true},  {"LARD", true},    {"PATT", true},      {"OKTA", true},       {"OCTA", true},
    {"CD61", true},  {"CD81", true},    {"M\0\0\0"s, true},  {"8\0\0\0"s, true},   {"FLT4", true},
    {"FLT9", true},  {"EXO4", true},    {"EXO9", true},      {"TDZ1", true},       {"TDZ9", true},
    {"FA04", true},  {"FA08", true},    {"1CHN", true},      {"9CHN", true},       {"10CH", true},
    {"99CH", true},  {"10CN", true},    {"99CN", true},      {"FLT3", false},      {"EXO3", false},
    {"TDZ0", false}, {"FA03", false},   {"FA09", false},     {"0CHN", false},      {"09CH", false},
    {"09CN", false}, {"CD71", false},   {"4\0\0\0"s, false}, {"M.K ", false},      {"m.k.", false},
    {"ABCD", false}, {"8CH\0"s, false}, {"4CH ", false},     {"\0\0\0\0"s, false},
};

// The title is the valid "Tune" in every file, so whether a title comes back depends on the tag
// alone.
TEST(ModuleSignatureTest, ModTagsAreThoseOfTheList) {
  for (const TagCase& c : kTagCases) {
    FakeFileServices files;
    files.files["/m/song"] = ModBytes("Tune", c.tag);
    const std::optional<SongTitle> title = ReadSongTitle(files, "/m/song");
    // PrintToString shows zero bytes as escapes, so a failing tag such as "8\0\0\0" can be told
    // from "8".
    EXPECT_EQ(title.has_value(), c.accepted) << ::testing::PrintToString(c.tag);
  }
}

// Declared here because OwnReaderGivesThePlayersTitles uses it before its definition further down.
const char* PlayerTypeOf(ModuleFormat format);

// Formats that only the module player reads, one file of each family the fixture writer
// makes, named as collectors name them.
struct OtherFormatCase {
  const char* name;  // the file's name, whose extension says the format
  std::string file;
  std::optional<std::string> title;  // nullopt: the empty-title verdict
  // It follows the type the player finds, not the name of the file: "misnamed.mtm" holds ULT data
  // and expects ".ULT". Rows without a title leave it empty, and it is not compared there.
  std::string extension;             // of the new name
};

void PrintTo(const OtherFormatCase& c, std::ostream* out) { *out << c.name; }

// Rows without a title are of two kinds: files the player loads but whose title is too short, such
// as "A", and files it cannot load, such as the plain text and the MTM cut to 100 bytes. Vellicor
// gives the same empty verdict for both.
const OtherFormatCase kOtherFormatCases[] = {
    {"mtm.mtm", fixtures::MtmBytes("Multi Song"), "Multi Song", ".MTM"},
    {"composer.669", fixtures::Composer669Bytes("Composer Song"), "Composer Song", ".669"},
    {"scream2.stm", fixtures::StmBytes("Scream Two"), "Scream Two", ".STM"},
    {"ultra.ult", fixtures::UltBytes("Ultra Song"), "Ultra Song", ".ULT"},
    {"capitals.ULT", fixtures::UltBytes("Ultra Song"), "Ultra Song", ".ULT"},
    {"full field.mtm", fixtures::MtmBytes("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQRST", ".MTM"},
    {"one character.mtm", fixtures::MtmBytes("A"), std::nullopt, ""},
    {"no title.ult", fixtures::UltBytes(""), std::nullopt, ""},
    // Named for another format than it is: the player reads it as what it is.
    {"misnamed.mtm", fixtures::UltBytes("Ultra Song"), "Ultra Song", ".ULT"},
    {"text.669", std::string(3000, 'x'), std::nullopt, ""},
    {"cut short.mtm", fixtures::MtmBytes("Multi Song").substr(0, 100), std::nullopt, ""},
};

class OtherFormatTitleTest : public ::testing::TestWithParam<OtherFormatCase> {};

TEST_P(OtherFormatTitleTest, GivesThePlayersTitleAndTypeReadingTheFileOnce) {
  const OtherFormatCase& c = GetParam();
  FakeFileServices files;
  const std::string path = std::string("/m/") + c.name;
  files.files[path] = c.file;
  const std::optional<SongTitle> title = ReadSongTitle(files, path);
  if (c.title) {
    EXPECT_EQ(title, (SongTitle{*c.title, ModuleFormat::kOther, c.extension}));
  } else {
    EXPECT_EQ(title, std::nullopt);
  }
  // The start, then at most the rest: no byte is read twice.
  std::uint64_t next = 0;
  // Each read must start where the one before ended. A read of 1000 bytes at offset 0 may be
  // followed by one at 1000, while a second one at 0 or at 1200 fails.
  for (const FakeFileServices::ReadRequest& read : files.reads) {
    EXPECT_EQ(read.offset, next);
    next = read.offset + read.length;
  }
  EXPECT_EQ(files.closes, 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, OtherFormatTitleTest, ::testing::ValuesIn(kOtherFormatCases),
                         [](const auto& test) {
                           // GoogleTest accepts just letters, digits and underscores in a test
                           // name, so "full field.mtm" becomes "full_field_mtm". Two file names
                           // that differ only in replaced characters would collide, so keep them
                           // distinct beyond that.
                           std::string name = test.param.name;
                           for (char& c : name) {
                             // The cast matters for bytes above 0x7F: std::isalnum has undefined
                             // behaviour for a negative char.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// The five formats' own reader is the fast path; the module player is the reference it is
// held to, for every file of the cases above.
TEST(ModuleTitleTest, OwnReaderGivesThePlayersTitles) {
  // This needs no installed program, since the player is called in the process. ReadSongTitle is
  // not called here: GivesTheTitleAndTheFormat holds it to the same expected titles, and so the
  // two readers are compared through the table.
  for (const TitleCase& c : kTitleCases) {
    SCOPED_TRACE(c.name);
    // A view into the table's own string, not a copy; the table outlives the call.
    const auto bytes = std::as_bytes(std::span(c.file.data(), c.file.size()));
    const std::optional<PlayerTitle> player = PlayerTitleOf(bytes);
    // ASSERT ends the whole test, so later rows go unchecked after a failure here. It has to stop,
    // because the next lines dereference the optional.
    ASSERT_TRUE(player.has_value()) << "the player cannot open it";
    EXPECT_EQ(player->type, PlayerTypeOf(c.format));
    if (c.title) {
      EXPECT_EQ(player->text, *c.title);
    } else {
      // The player has no empty verdict of its own, so a title of zero or one byte counts as one:
      // for ModOneCharacterIsEmpty it may show "A".
      EXPECT_LT(player->text.size(), 2u) << player->text;
    }
  }
}

// What the player shows of one file it could load.
struct PlayerView {
  std::string type;  // the format's short name, as "xm"
  std::string title;
};

// Gives the first executable openmpt123 in the order of PATH, or an empty string if there is none,
// which the callers turn into a skipped test.
std::string PlayerProgram() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::string program = folder + "/openmpt123";
    if (::access(program.c_str(), X_OK) == 0) return program;
  }
  return {};
}

// Runs the player once over the files of the folder; gives what it shows, by
// file name, of those it loads.
std::map<std::string, PlayerView> PlayerViews(const std::string& program, const std::string& folder,
                                              const std::vector<std::string>& names) {
  // With --info the program prints the fields that are parsed below.
  std::vector<std::string> arguments = {"--info"};
  // The names are passed without a folder, so that the file name the program prints back is the
  // same string the callers later look up.
  arguments.insert(arguments.end(), names.begin(), names.end());
  // The UTF-8 locale makes the program print titles in the encoding of the expected strings; the
  // accented rows could not match otherwise.
  const testing::ProgramRun run =
      testing::RunProgram(program, arguments, {"LC_ALL=C.UTF-8", "LANG=C.UTF-8"}, folder);
  // Checks that the program ended by itself, not its exit code, since the tables include files
  // that the player is expected to refuse.
  EXPECT_TRUE(run.outcome.exited) << run.outcome.Describe();
  std::map<std::string, PlayerView> views;
  // The file that the following Type and Title lines belong to. The parsing relies on the Filename
  // line coming first.
  std::string current;
  std::istringstream lines(run.out);
  // Cuts at the first ": ", so a title that itself contains one stays whole. Nothing is trimmed:
  // "Title......:  XY" gives " XY", and trailing spaces stay, which the rows about spaces depend
  // on.
  const auto value = [](const std::string& line) {
    const std::size_t colon = line.find(": ");
    return colon == std::string::npos ? std::string() : line.substr(colon + 2);
  };
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Filename...:")) current = value(line);
    if (line.starts_with("Type.......:")) {
      const std::string type = value(line);
      // Keeps the first word, the short name, and drops any description after it; a value without
      // a space is kept whole. The entry is created here or at the title, not at the file name, so
      // a file without either line is absent from the map, which the callers read as not loaded.
      views[current].type = type.substr(0, type.find(' '));
    }
    if (line.starts_with("Title......:")) views[current].title = value(line);
  }
  return views;
}

std::string InCapitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Gives the short name the player uses for a format. kOther stands for many formats and so has no
// single name; it falls through to the empty string.
const char* PlayerTypeOf(ModuleFormat format) {
  switch (format) {
    case ModuleFormat::kIt: return "it";
    case ModuleFormat::kMptm: return "mptm";
    case ModuleFormat::kXm: return "xm";
    case ModuleFormat::kS3m: return "s3m";
    case ModuleFormat::kMod: return "mod";
    case ModuleFormat::kOther: break;
  }
  return "";
}

// The player's title for each case: the same text, and the empty verdict only
// where the player shows fewer than two bytes.
TEST(ModuleTitlePlayerTest, EveryTitleReadsAsThePlayerShowsIt) {
  const std::string program = PlayerProgram();
  if (program.empty()) GTEST_SKIP() << "openmpt123 is not installed";
  TempFolder folder;
  std::vector<std::string> names;
  // All files are written before the program starts, so that a single run covers the whole table.
  for (const TitleCase& c : kTitleCases) {
    names.push_back(c.name);
    fixtures::WriteBytes(folder / c.name, c.file);
  }
  const auto views = PlayerViews(program, folder.Path(), names);
  for (const TitleCase& c : kTitleCases) {
    SCOPED_TRACE(c.name);
    const auto view = views.find(c.name);
    // Must stop the test here, as the lines after it dereference the iterator.
    ASSERT_NE(view, views.end()) << "the player did not load it";
    EXPECT_EQ(view->second.type, PlayerTypeOf(c.format));
    if (c.title) {
      EXPECT_EQ(view->second.title, *c.title);
    } else {
      EXPECT_LT(view->second.title.size(), 2u) << view->second.title;
    }
  }
}

TEST(ModuleTitlePlayerTest, ModTagsAreThoseThePlayerAccepts) {
  const std::string program = PlayerProgram();
  if (program.empty()) GTEST_SKIP() << "openmpt123 is not installed";
  TempFolder folder;
  std::vector<std::string> names;
  for (std::size_t index = 0; index < std::size(kTagCases); ++index) {
    // Files are named by index because tags hold zero bytes and other characters unfit for a file
    // name. The same index leads back to the row after the run.
    names.push_back("tag" + std::to_string(index) + ".mod");
    fixtures::WriteBytes(folder / names.back(), ModBytes("Tune", kTagCases[index].tag));
  }
  const auto views = PlayerViews(program, folder.Path(), names);
  for (std::size_t index = 0; index < std::size(kTagCases); ++index) {
    const auto view = views.find(names[index]);
    // A file that the player loads as some other format counts as a refused tag, not an accepted
    // one.
    const bool accepted = view != views.end() && view->second.type == "mod";
    EXPECT_EQ(accepted, kTagCases[index].accepted)
        << ::testing::PrintToString(kTagCases[index].tag);
  }
}

// What Vellicor reads of each other format is what the player shows.
TEST(ModuleTitlePlayerTest, OtherFormatsReadAsThePlayerShowsThem) {
  const std::string program = PlayerProgram();
  if (program.empty()) GTEST_SKIP() << "openmpt123 is not installed";
  TempFolder folder;
  std::vector<std::string> names;
  for (const OtherFormatCase& c : kOtherFormatCases) {
    names.push_back(c.name);
    fixtures::WriteBytes(folder / c.name, c.file);
  }
  const auto views = PlayerViews(program, folder.Path(), names);
  // The table's expected titles and extensions are not consulted here. Vellicor's result on the
  // real file is compared directly with what the program shows for that same file.
  for (const OtherFormatCase& c : kOtherFormatCases) {
    SCOPED_TRACE(c.name);
    const std::optional<SongTitle> title = ReadSongTitle(SystemFileServices(), folder / c.name);
    const auto view = views.find(c.name);
    // Not loaded by the player means that Vellicor must give no title either; there is then
    // nothing more to compare.
    if (view == views.end()) {
      EXPECT_EQ(title, std::nullopt) << "the player did not load it";
      continue;
    }
    // The player loaded the file but Vellicor gave no title, which is right only if the title
    // shown is shorter than two bytes.
    if (!title) {
      EXPECT_LT(view->second.title.size(), 2u) << view->second.title;
      continue;
    }
    EXPECT_EQ(title->text, view->second.title);
    // A type shown as "ult" must give the extension ".ULT".
    EXPECT_EQ(title->other_extension, "." + InCapitals(view->second.type));
  }
}

}  // namespace
}  // namespace vellicor
