/*
 * Checks what ReadSongTitle makes of a path: a title in UTF-8, an empty verdict for a file without
 * a usable title, or a FileReadError with a code and a message. Real files in a temporary folder
 * go through SystemFileServices, with the descriptor count compared before and after to find
 * leaks. Cases that could hang, or that change limits or the user, run in a child process and
 * bring their result back as its exit code. Faults and the exact read request are checked on
 * FakeFileServices instead. The last table patches header fields to see which character set the
 * title is decoded in.
 */
#include "rename/titles/song_title.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <utility>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "tests/rename/fake_file_services.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_error.h"
#include "tools/format_fixtures.h"
#include "tools/module_fixture.h"

namespace vellicor {
namespace {

using testing::ErrorThrownBy;
using testing::FakeFileServices;
using testing::RunInChild;
using testing::TempFolder;
using testing::ThrownError;
using namespace std::string_literals;

// The stream is a temporary that is destroyed at the end of the statement, which flushes and
// closes the file. The bytes are therefore on hand for the reader, and no descriptor of this
// function is in a later count. An existing file is replaced.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The four bytes before the title field, then the field padded to 26 bytes:
// a file of exactly 30 bytes, which the player refuses.
std::string Header(const std::string& field) {
  // The field may have at most 26 bytes, as the unsigned subtraction would wrap beyond that.
  // "Summer Song" has 11, so 15 zeros follow: 4 + 11 + 15 = 30.
  return "IMPM" + field + std::string(26 - field.size(), '\0');
}

// A whole Impulse Tracker module with the title field.
std::string Module(const std::string& field) { return fixtures::ModuleBytes(field); }

// The title's text, or nullopt for the empty-title verdict.
std::optional<std::string> TextOf(const std::optional<SongTitle>& title) {
  if (!title) return std::nullopt;
  return title->text;
}

// Counts the entries of /proc/self/fd, which include ".", ".." and the descriptor that opendir
// itself holds. With only 0, 1 and 2 open the result is 6, not 3. The surplus is the same in each
// call, so only the comparison of two counts has a meaning.
int OpenDescriptorCount() {
  int count = 0;
  DIR* fds = ::opendir("/proc/self/fd");
  while (::readdir(fds) != nullptr) ++count;
  ::closedir(fds);
  return count;
}

// The code of the FileReadError that reading the path raises, or 0 when it gives
// a title or the empty verdict.
int ErrorCodeOf(const std::string& path) {
  // Only FileReadError is turned into a code; another exception leaves the function. The code must
  // fit into an exit status, since the FIFO test returns it from a child.
  try {
    ReadSongTitle(SystemFileServices(), path);
    return 0;
  } catch (const FileReadError& error) {
    return error.ErrorCode();
  }
}

// One file's complete bytes and the title expected from them, where nullopt stands for the empty
// verdict. The name becomes part of the test's name, so GoogleTest needs it unique and made of
// letters and digits.
struct TitleCase {
  const char* name;
  std::string file;
  std::optional<std::string> title;
};

// GoogleTest finds this by argument lookup and prints the name for a failing case, where it would
// otherwise dump the structure.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class SongTitleTableTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(SongTitleTableTest, GivesTheFieldUpToItsLastNonZeroByte) {
  const TitleCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder / "song.it";
  WriteFile(path, c.file);
  // Taken after the file is written and closed, so a difference below can only come from the read.
  const int descriptors = OpenDescriptorCount();
  EXPECT_EQ(TextOf(ReadSongTitle(SystemFileServices(), path)), c.title);
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

const std::string kNotAModule = "This is not a module at all, just some text.\n";

// The title ends at the last byte that is not zero, so zeros before it count: "\0X" is a title of
// two bytes, while "A" has just one and gives the empty verdict. Literals with a zero inside need
// the s suffix, because a conversion from a plain char pointer would stop at the zero. In the case
// with high bytes 0xC4 becomes a box-drawing line and 0xFF a no-break space, as in code page 437,
// and 0x01 and 0x7F stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Titles, SongTitleTableTest,
    ::testing::Values(TitleCase{"HeaderAloneIsNotAModule", Header("Summer Song"), std::nullopt},
                      TitleCase{"WholeModule", fixtures::ModuleBytes("Summer Song"), "Summer Song"},
                      TitleCase{"TwentySixBytes", Module("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                                "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                      TitleCase{"TrailingSpacesStay", Module("Song   "), "Song   "},
                      TitleCase{"OneCharacterIsEmpty", Module("A"), std::nullopt},
                      TitleCase{"AllZeroIsEmpty", Module(""), std::nullopt},
                      TitleCase{"TwoCharacters", Module("AB"), "AB"},
                      TitleCase{"ZeroAtPositionOne", Module("\0X"s), "\0X"s},
                      TitleCase{"ZeroInside", Module("Song\0Old"s), "Song\0Old"s},
                      TitleCase{"ControlBytesStayHighBytesAreDecoded",
                                Module("\xC4rger\x01\x7F\xFF"), "─rger\x01\x7F\u00A0"},
                      TitleCase{"NotAModuleIsEmpty", kNotAModule, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

// Checks code and message together, since the code alone can be ambiguous: 5 is both "File access
// denied" and the number of EIO. The trace names the path, as callers make several of these checks
// in a row.
void ExpectFileReadError(const std::string& path, int code, const std::string& message) {
  SCOPED_TRACE(path);
  const int descriptors = OpenDescriptorCount();
  EXPECT_EQ(ErrorThrownBy([&] { ReadSongTitle(SystemFileServices(), path); }),
            (ThrownError{code, message}));
  EXPECT_EQ(OpenDescriptorCount(), descriptors) << "a descriptor was left open";
}

// A missing file and a missing folder both make open fail with ENOENT, yet the first must give 2
// and the second 3, so the errno alone can't decide. A link to a missing target counts as a
// missing file. The other bad paths fail differently: a file used as a folder with ENOTDIR, a link
// to itself with ELOOP, and a name of 303 bytes, above Linux's limit of 255, with ENAMETOOLONG.
TEST(SongTitleErrorTest, MissingFileIsToldFromMissingFolderAndBadName) {
  TempFolder folder;
  WriteFile(folder / "plain", "x");
  ASSERT_EQ(::symlink("nowhere.it", (folder / "dangling.it").c_str()), 0);
  ASSERT_EQ(::symlink("loop.it", (folder / "loop.it").c_str()), 0);
  ExpectFileReadError(folder / "gone.it", 2, "File not found");
  ExpectFileReadError(folder / "dangling.it", 2, "File not found");
  ExpectFileReadError(folder / "gone/x.it", 3, "Invalid filename");
  ExpectFileReadError(folder / "plain/x.it", 3, "Invalid filename");
  ExpectFileReadError(folder / "loop.it", 3, "Invalid filename");
  ExpectFileReadError(folder / (std::string(300, 'n') + ".it"), 3, "Invalid filename");
}

// A file with a signature that ends before its title field is a module cut short.
TEST(SongTitleErrorTest, SignatureCutShortOfTheTitleIsReadBeyondEndNamingTheFile) {
  TempFolder folder;
  // One byte less than the 4 + 26 that hold signature and title. This is the boundary: 29 bytes
  // raise code 100, whereas the 30 bytes of the whole Header give the empty verdict in the table
  // above.
  WriteFile(folder / "short.it", Header("Summer Song").substr(0, 29));
  ExpectFileReadError(folder / "short.it", 100, "Read beyond end of file");
  // Reads once more because the check above compares only code and message, and the path has to be
  // taken from the exception itself.
  try {
    (void)ReadSongTitle(SystemFileServices(), folder / "short.it");
    ADD_FAILURE() << "no error";
  } catch (const FileReadError& error) {
    EXPECT_EQ(error.Path(), folder / "short.it");
  }
}

// Stores the value with its low byte first: 4000 is 0x0FA0 and becomes A0 0F. The string is taken
// by value, so the caller's module stays intact for the next case. Both at and at + 1 must lie
// inside it.
std::string WithWord(std::string bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
  return bytes;
}

// The signature decides first: what does not begin with its format's signature, or has
// a header the player refuses, is no module, however short, and keeps its name.
TEST(SongTitleSignatureTest, FilesThatAreNoModulesGiveTheEmptyVerdict) {
  const std::string module = Module("Summer Song");
  const std::string xm = fixtures::XmBytes("Summer Song");
  // The names are also the file names, so they carry the extension and must differ within the one
  // folder. The long text has the right four letters and enough length. Read as a header, its word
  // at 0x22 would be a space and an "o", 0x6F20 or 28448, far above the 255 accepted below.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.it", ""},
      {"b.mod", "0123456789"},
      {"text.XM", "Not XM.\n"},
      {"text.it",
       "IMPM is not here; a text file that only begins with those four letters, as "
       "a note about the format might, and goes on for a while to be longer than "
       "the header of a module would be, with nothing else in it at all.\n"},
      {"instruments.it", WithWord(module, 0x22, 256)},
      {"samples.it", WithWord(module, 0x24, 4000)},
      {"no channels.xm", WithWord(xm, 68, 0)},
      {"too many channels.xm", WithWord(xm, 68, 128)},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folder / c.name, c.bytes);
    EXPECT_EQ(ReadSongTitle(SystemFileServices(), folder / c.name), std::nullopt);
  }
  // Counts at the limits are still modules.
  WriteFile(folder / "limits.it", WithWord(WithWord(module, 0x22, 255), 0x24, 3999) +
                                      std::string(std::size_t{2} * 4 * 4000, '\0'));
  // The counts 255 and 3999 are one below the refused 256 and 4000. The 32000 added zeros are more
  // than a four-byte offset for each counted instrument and sample takes: (255 + 3999) * 4 =
  // 17016.
  EXPECT_EQ(TextOf(ReadSongTitle(SystemFileServices(), folder / "limits.it")), "Summer Song");
}

TEST(SongTitleErrorTest, WhatIsNoRegularFileIsRefusedWithoutBlocking) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo.it").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir((folder / "folder.it").c_str(), 0755), 0);
  // The link leads to a character device that never reaches an end, so the kind of the target has
  // to be judged, not that of the link.
  ASSERT_EQ(::symlink("/dev/zero", (folder / "zero.it").c_str()), 0);
  for (const char* name : {"fifo.it", "folder.it", "zero.it"}) {
    const std::string path = folder / name;
    // A blocking open of the FIFO would hang; the alarm ends the child then.
    const auto outcome = RunInChild([&] { return ErrorCodeOf(path); }, 5);
    // The 5 passed to RunInChild belongs to the alarm; this one is the error code for denied
    // access.
    const bool refused = outcome.exited && outcome.exit_code == 5;
    EXPECT_TRUE(refused) << name << ": " << outcome.Describe();
    // Repeated in the test's own process only after the child has shown that the call returns, as
    // a hang here would stop the whole run. This second pass checks the message and the
    // descriptors, which the exit code can't carry.
    if (refused) ExpectFileReadError(path, 5, "File access denied");
  }
}

// The code of the error reading the path raises, 0 for a title, 253 for a
// message that is not the table's for the code.
int CodeWithTableMessage(const std::string& path) {
  try {
    ReadSongTitle(SystemFileServices(), path);
    return 0;
  } catch (const FileReadError& error) {
    // The exit code is all that comes back from the child, so the message check is folded into it.
    // The value 253 fits into a status byte and differs from the codes expected here, 0, 2 and 4.
    return error.Message() == FileReadError::MessageForCode(error.ErrorCode()) ? error.ErrorCode()
                                                                               : 253;
  }
}

// With the soft limit at the lowest free descriptor nothing more can be
// opened; one above it, the file opens, since a title costs one descriptor.
TEST(SongTitleErrorTest, NoFreeDescriptorIsTooManyOpenFiles) {
  TempFolder folder;
  const std::string path = folder / "song.it";
  WriteFile(path, Module("Summer Song"));
  // spare is how many descriptors the limit leaves free above those in use, 0 or 1.
  struct Case {
    rlim_t spare;
    int expected_code;
  };
  for (const Case c : {Case{0, 4}, Case{1, 0}}) {
    const auto outcome = RunInChild([&] {
      // The same calls with descriptors to spare first: the sanitizers check
      // each call's object type once, and that check needs descriptors.
      if (CodeWithTableMessage(folder / "missing.it") != 2) return 252;
      // dup gives the lowest free number, so all numbers below it are taken. It is closed again at
      // once to leave that number for the reader.
      const int lowest_free = ::dup(0);
      ::close(lowest_free);
      rlimit limit{};
      ::getrlimit(RLIMIT_NOFILE, &limit);
      // The limit is one more than the highest number allowed. If 7 is the lowest free, spare 0
      // sets 7 and open finds nothing, which gives code 4; spare 1 sets 8, and the file opens as
      // 7. Only the soft limit changes, and only in the child, so the test process keeps its own.
      limit.rlim_cur = static_cast<rlim_t>(lowest_free) + c.spare;
      if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 254;
      return CodeWithTableMessage(path);
    });
    EXPECT_TRUE(outcome.exited && outcome.exit_code == c.expected_code)
        << "spare " << c.spare << ": " << outcome.Describe();
  }
}

// Tells the parent that the switch of user failed, apart from 0 for the right title, 1 for a wrong
// one and the reader's codes expected here.
constexpr int kCannotDropPrivileges = 77;
constexpr uid_t kNobody = 65534;

// Root reads everything, so the reader runs as an unprivileged user: a child
// that drops its groups and identity first.
int ReadAsUnprivilegedUser(const std::string& path, const std::string& expected_title) {
  if (::geteuid() == 0) {
    // The order matters: the user goes last, because without root's identity the process could no
    // longer change its groups. The real, effective and saved ids are all set, so none of them
    // keeps root's rights.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
      return kCannotDropPrivileges;
    }
  }
  try {
    return TextOf(ReadSongTitle(SystemFileServices(), path)) == expected_title ? 0 : 1;
  } catch (const FileReadError& error) {
    return error.ErrorCode();
  }
}

TEST(SongTitleErrorTest, UnreadableFileIsAccessDeniedAndReadOnlyFileIsRead) {
  TempFolder folder;
  // The unprivileged user must be able to pass through the folder; otherwise the readable file
  // would be denied as well.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  struct ModeCase {
    mode_t mode;
    int expected;
  };
  for (const ModeCase c : {ModeCase{0000, 5}, ModeCase{0444, 0}}) {
    // to_string writes the mode in decimal, so 0444 gives "mode292.it". The names only need to
    // differ.
    const std::string path = folder / ("mode" + std::to_string(c.mode) + ".it");
    WriteFile(path, Module("Summer Song"));
    // Set after writing, since a file without write permission could not be filled by an ordinary
    // user. chmod also sets the bits regardless of the umask.
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    const auto outcome = RunInChild([&] { return ReadAsUnprivilegedUser(path, "Summer Song"); });
    if (outcome.exited && outcome.exit_code == kCannotDropPrivileges) {
      GTEST_SKIP() << "this process may not switch to user " << kNobody;
    }
    EXPECT_TRUE(outcome.exited && outcome.exit_code == c.expected)
        << "mode " << std::oct << c.mode << ": " << outcome.Describe();
  }
}

// Faults that real files cannot produce on demand.
struct FaultCase {
  // An empty optional lets that step succeed. The table fills the fields by position: open, read,
  // close.
  const char* name;
  std::optional<IoFault> open_fault;
  std::optional<IoFault> read_fault;
  std::optional<IoFault> close_fault;
  std::string file;
  int code;
  std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class SongTitleFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SongTitleFaultTest, RaisesTheFailingStepsErrorAndClosesTheFile) {
  const FaultCase& c = GetParam();
  FakeFileServices files;
  files.files["/m/song.it"] = c.file;
  files.open_fault = c.open_fault;
  files.read_fault = c.read_fault;
  files.close_fault = c.close_fault;
  EXPECT_EQ(ErrorThrownBy([&] { ReadSongTitle(files, "/m/song.it"); }),
            (ThrownError{c.code, c.message}));
  // No handle may remain and closes must match opens, also when the close itself reports the
  // error.
  EXPECT_TRUE(files.open_handles.empty());
  EXPECT_EQ(files.closes, files.opens);
}

constexpr IoFault kEio{IoCondition::kOther, SystemError{EIO}};
// No errno has this number. It shows that a fault of kind kOther passes its number on as the code
// and into the message.
constexpr IoFault kUnknown{IoCondition::kOther, SystemError{1234}};
constexpr IoFault kNoSpace{IoCondition::kOther, SystemError{ENOSPC}};

// Without a fault, Header("T1") gives the empty verdict, so the error must come from the injected
// fault. When two steps fail, the earlier one is reported: a read with EIO and a close with ENOSPC
// give 5. In the last case the condition outranks the errno, as EROFS comes out as 5, "File access
// denied".
INSTANTIATE_TEST_SUITE_P(
    Faults, SongTitleFaultTest,
    ::testing::Values(
        FaultCase{"OpenEio", kEio, {}, {}, Header("T1"), EIO, "I/O error 5"},
        FaultCase{"ReadEio", {}, kEio, {}, Header("T1"), EIO, "I/O error 5"},
        FaultCase{"ReadUnknownErrno", {}, kUnknown, {}, Header("T1"), 1234, "I/O error 1234"},
        FaultCase{"CloseFails", {}, {}, kEio, Header("T1"), EIO, "I/O error 5"},
        FaultCase{"ReadErrorWinsOverClose", {}, kEio, kNoSpace, Header("T1"), EIO, "I/O error 5"},
        FaultCase{
            "ShortReadWinsOverClose", {}, {}, kNoSpace, "IMPM", 100, "Read beyond end of file"},
        FaultCase{"AccessDeniedCondition",
                  IoFault{IoCondition::kAccessDenied, SystemError{EROFS}},
                  {},
                  {},
                  Header("T1"),
                  5,
                  "File access denied"}),
    [](const auto& test) { return std::string(test.param.name); });

// Enough for every format's signature: a MOD's tag ends at byte 1,084.
TEST(SongTitleReadTest, ReadsTheFirst1084BytesInOneRequest) {
  FakeFileServices files;
  files.files["/m/song.it"] = fixtures::ModuleBytes("Tune");
  EXPECT_EQ(TextOf(ReadSongTitle(files, "/m/song.it")), "Tune");
  // ASSERT rather than EXPECT, because the next lines index the first request.
  ASSERT_EQ(files.reads.size(), 1u);
  EXPECT_EQ(files.reads[0].length, 1084u);
  EXPECT_EQ(files.reads[0].offset, 0u);
  EXPECT_EQ(files.closes, 1);
}

// The header fields that name the tracker which saved a file, and what its
// title then reads as. The defaults are those of a file Impulse Tracker saved.
struct TrackerCase {
  // The table uses designated initializers, which C++ requires in the order of declaration, so
  // moving a field here means reordering the cases that set it.
  const char* name;
  std::uint16_t created_with = 0x0214;
  std::uint16_t compatible_with = 0x0200;
  std::uint32_t reserved = 0;
  std::uint16_t orders = 1;
  std::uint8_t separation = 128;
  std::uint8_t pitch_wheel_depth = 0;
  std::size_t file_length = 0;  // 0: the whole module
  bool windows_1252 = false;
  bool refused = false;  // by the player: not a module at all
};

void PrintTo(const TrackerCase& c, std::ostream* out) { *out << c.name; }

// Writes the lowest width bytes, low byte first: 0x12345678 with width 4 becomes 78 56 34 12. The
// shift binds before the mask. The width may be at most 4, as a shift by 32 or more is undefined
// for this type, and offset + width must not pass the string's end.
void PutLittleEndian(std::string& bytes, std::size_t offset, std::uint32_t value,
                     std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  }
}

// Bytes that read differently in the two character sets, and in both of them
// differently from Latin-1: 0x81 is one of the five that Windows-1252 leaves
// unassigned.
const std::string kTitleField = "Caf\xE9 f\x81r \x80\x9C\xFF";
// 0xE9 is Θ here and é in Windows-1252, 0x80 is Ç against €, 0x9C is £ against œ, and the final
// 0xFF is a no-break space against ÿ.
const std::string kAsCodePage437 = "CafΘ für Ç£\u00A0";
// The unassigned 0x81 is kept as the code point of the same value, U+0081.
const std::string kAsWindows1252 = "Café f\u0081r €œÿ";

class SongTitleTrackerTest : public ::testing::TestWithParam<TrackerCase> {};

TEST_P(SongTitleTrackerTest, DecodesTheTitleInTheCharacterSetOfTheTrackerThatSavedIt) {
  const TrackerCase& c = GetParam();
  std::string file = fixtures::ModuleBytes(kTitleField, {c.created_with, c.compatible_with});
  // The fields are written before the file is resized, because in a file cut to 30 bytes these
  // offsets would lie past the end. The last field ends at 0x3C + 4 = 64, so the cut to 63 bytes
  // lacks just its final byte.
  PutLittleEndian(file, 0x20, c.orders, 2);
  PutLittleEndian(file, 0x34, c.separation, 1);
  PutLittleEndian(file, 0x35, c.pitch_wheel_depth, 1);
  PutLittleEndian(file, 0x3C, c.reserved, 4);
  // Room for the orders the header counts, which the player looks for.
  file.resize(c.file_length > 0 ? c.file_length : file.size() + c.orders);
  FakeFileServices files;
  files.files["/m/song.it"] = file;
  // A refused file gives nullopt whatever character set the case names.
  const std::optional<std::string> expected =
      c.refused ? std::nullopt : std::optional(c.windows_1252 ? kAsWindows1252 : kAsCodePage437);
  EXPECT_EQ(TextOf(ReadSongTitle(files, "/m/song.it")), expected);
}

// Near neighbours mark each rule's edge. Created with 0x5001 and 0x5FFF give Windows-1252, 0x5000
// and 0x6000 code page 437. The value 0x0888 in either version field gives Windows-1252 even with
// the reserved field set, but the pairs 0x0217/0x0200 and 0x0214/0x0202 do so only while it is
// zero. The pair 0x0300/0x0300 also needs 256 orders, separation 128 and pitch wheel depth 0;
// changing one of these brings back code page 437.
INSTANTIATE_TEST_SUITE_P(
    Trackers, SongTitleTrackerTest,
    ::testing::Values(
        TrackerCase{.name = "ImpulseTracker214"},
        TrackerCase{.name = "ImpulseTracker216", .created_with = 0x0216, .compatible_with = 0x0214},
        TrackerCase{.name = "SchismTracker", .created_with = 0x1020, .compatible_with = 0x0214},
        TrackerCase{.name = "OpenMptFirst", .created_with = 0x5001, .windows_1252 = true},
        TrackerCase{.name = "OpenMptLast", .created_with = 0x5FFF, .windows_1252 = true},
        TrackerCase{.name = "OpenMptVersionZero", .created_with = 0x5000},
        TrackerCase{.name = "PastOpenMpt", .created_with = 0x6000},
        TrackerCase{.name = "CreatedWith0888",
                    .created_with = 0x0888,
                    .compatible_with = 0x0214,
                    .reserved = 0x12345678,
                    .windows_1252 = true},
        TrackerCase{.name = "CompatibleWith0888",
                    .created_with = 0x0214,
                    .compatible_with = 0x0888,
                    .reserved = 0x12345678,
                    .windows_1252 = true},
        TrackerCase{.name = "ModPlug0217",
                    .created_with = 0x0217,
                    .compatible_with = 0x0200,
                    .windows_1252 = true},
        TrackerCase{.name = "ModPlug0217ReservedSet",
                    .created_with = 0x0217,
                    .compatible_with = 0x0200,
                    .reserved = 0x00010000},
        TrackerCase{.name = "ModPlug0214",
                    .created_with = 0x0214,
                    .compatible_with = 0x0202,
                    .windows_1252 = true},
        TrackerCase{.name = "ModPlug0214ReservedSet",
                    .created_with = 0x0214,
                    .compatible_with = 0x0202,
                    .reserved = 1},
        TrackerCase{.name = "OpenMpt0300",
                    .created_with = 0x0300,
                    .compatible_with = 0x0300,
                    .orders = 256,
                    .windows_1252 = true},
        TrackerCase{.name = "Tracker0300ReservedSet",
                    .created_with = 0x0300,
                    .compatible_with = 0x0300,
                    .reserved = 0x01000000,
                    .orders = 256},
        TrackerCase{.name = "Tracker0300OtherOrderCount",
                    .created_with = 0x0300,
                    .compatible_with = 0x0300,
                    .orders = 255},
        TrackerCase{.name = "Tracker0300OtherSeparation",
                    .created_with = 0x0300,
                    .compatible_with = 0x0300,
                    .orders = 256,
                    .separation = 127},
        TrackerCase{.name = "Tracker0300PitchWheelDepthSet",
                    .created_with = 0x0300,
                    .compatible_with = 0x0300,
                    .orders = 256,
                    .pitch_wheel_depth = 1},
        // Cut inside the header: whatever tracker it names, the player refuses it.
        TrackerCase{.name = "OpenMptCutToThirtyBytes",
                    .created_with = 0x5001,
                    .file_length = 30,
                    .refused = true},
        TrackerCase{.name = "OpenMptCutToSixtyThreeBytes",
                    .created_with = 0x5001,
                    .file_length = 63,
                    .refused = true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vellicor
