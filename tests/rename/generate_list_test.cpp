#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "rename/job/in_memory_job.h"
#include "tests/rename/fake_file_services.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_error.h"
#include "tools/format_fixtures.h"
#include "tools/module_fixture.h"
#include "tools/rare_format_fixtures.h"

namespace vellicor {
namespace {

using testing::ErrorThrownBy;
using testing::FakeFileServices;
using testing::TempFolder;
using testing::ThrownError;
using namespace std::string_literals;
using Rows = std::vector<std::string>;

constexpr fixtures::TrackerVersion kOpenMpt{0x5131, 0x0888};
constexpr fixtures::TrackerVersion kSchismTracker{0x1020, 0x0214};

// One source row: its path below the test folder, its module's song-name field
// and the tracker that saved the module.
struct Source {
  std::string path;
  std::string title_field;
  fixtures::TrackerVersion tracker = {};
};

struct NamingCase {
  const char* name;
  std::vector<Source> sources;
  Rows new_paths;  // below the test folder
};

void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.name; }

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class GenerateListNamingTest : public ::testing::TestWithParam<NamingCase> {};

TEST_P(GenerateListNamingTest, ProposesTheNewPaths) {
  const NamingCase& c = GetParam();
  TempFolder folder;
  InMemoryJob job(SystemFileServices());
  for (const Source& source : c.sources) {
    const std::string path = folder / source.path;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    fixtures::WriteModule(path, source.title_field, source.tracker);
    job.Sources().AppendRow(path);
  }
  GenerateList(job);
  Rows expected;
  for (const std::string& new_path : c.new_paths) expected.push_back(folder / new_path);
  EXPECT_EQ(job.NewNameRows().Rows(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, GenerateListNamingTest,
    ::testing::Values(
        NamingCase{
            "ModsFolder",
            {{"a.it", "Summer Song"},
             {"b.it", "Summer Song"},
             {"c.it", "Summer Song"},
             {"d.it", ""},
             {"e.it", "What? Now/Then."}},
            {"Summer Song.IT", "Summer Song2.IT", "Summer Song3.IT", "d.it", "What! Now!Then!.IT"}},
        NamingCase{"EqualTitlesTakeTheNextNumbers",
                   {{"a.it", "Song"},
                    {"b.it", "Song"},
                    {"c.it", "Song"},
                    {"d.it", "Song"},
                    {"e.it", "Song"}},
                   {"Song.IT", "Song2.IT", "Song3.IT", "Song4.IT", "Song5.IT"}},
        NamingCase{"NumberedUntilNoEarlierRowIsEqual",
                   {{"a.it", "Song2"}, {"b.it", "Song"}, {"c.it", "Song"}},
                   {"Song2.IT", "Song.IT", "Song3.IT"}},
        NamingCase{"KeptSourcesAmongTheNumbers",
                   {{"Song22.IT", ""}, {"a.it", "Song"}, {"b.it", "Song"}, {"c.it", "Song"}},
                   {"Song22.IT", "Song.IT", "Song2.IT", "Song3.IT"}},
        NamingCase{
            "LetterCaseCounts", {{"a.it", "Song"}, {"b.it", "SONG"}}, {"Song.IT", "SONG.IT"}},
        NamingCase{"OtherFoldersDoNotClash",
                   {{"A/x.it", "Tune"}, {"B/x.it", "Tune"}},
                   {"A/Tune.IT", "B/Tune.IT"}},
        NamingCase{
            "SameSourceTwice", {{"x.it", "Tune"}, {"x.it", "Tune"}}, {"Tune.IT", "Tune2.IT"}},
        NamingCase{"KeptSourceTakesPartLater",
                   {{"Tune.IT", ""}, {"a.it", "Tune"}},
                   {"Tune.IT", "Tune2.IT"}},
        NamingCase{"KeptSourceOfALaterRowIsTakenToo",
                   {{"a.it", "Tune"}, {"Tune.IT", ""}},
                   {"Tune2.IT", "Tune.IT"}},
        NamingCase{"KeptSourceAfterTwoEqualTitles",
                   {{"aaa.it", "Zeta Song"}, {"bbb.it", "Zeta Song"}, {"Zeta Song.IT", ""}},
                   {"Zeta Song2.IT", "Zeta Song3.IT", "Zeta Song.IT"}},
        NamingCase{"NumbersPastNine",
                   {{"a.it", "Song"},
                    {"b.it", "Song"},
                    {"c.it", "Song"},
                    {"d.it", "Song"},
                    {"e.it", "Song"},
                    {"f.it", "Song"},
                    {"g.it", "Song"},
                    {"h.it", "Song"},
                    {"i.it", "Song"},
                    {"j.it", "Song"},
                    {"k.it", "Song1"}},
                   {"Song.IT", "Song2.IT", "Song3.IT", "Song4.IT", "Song5.IT", "Song6.IT",
                    "Song7.IT", "Song8.IT", "Song9.IT", "Song10.IT", "Song1.IT"}},
        NamingCase{
            "OneCharacterTitleKeepsThePath", {{"x.it", "X"}, {"y.it", "XY"}}, {"x.it", "XY.IT"}},
        NamingCase{"CleanedCharacters",
                   {{"a.it", "..."},
                    {"b.it", "q\"u?o*t\\e/s"},
                    {"c.it", "\0X"s},
                    {"d.it", "Song\0Old"s},
                    {"e.it", "<\x01\x1F|\x7F>\t"}},
                   {"!!!.IT", "q!u!o!t!e!s.IT", "!X.IT", "Song!Old.IT", "<!!|!>!.IT"}},
        // The bytes that Windows-1252 leaves undefined decode to C1 controls.
        NamingCase{"C1ControlsAreCleanedAsC0Controls",
                   {{"a.it", "x\x81\x8D\x8F\x90\x9Dy", kOpenMpt},
                    {"b.it", "\x81\x8D\x8F\x90\x9D", kOpenMpt},
                    {"c.it", "Caf\x81", kOpenMpt}},
                   {"x!!!!!y.IT", "b.it", "Caf!.IT"}},
        NamingCase{"OtherBytesPass",
                   {{"a.it", "Act 1: Intro"}, {"b.it", "Ends  "}, {"c.it", " <|>"}},
                   {"Act 1: Intro.IT", "Ends  .IT", " <|>.IT"}},
        // Players show these as empty: code page 437 ends with a no-break space, and
        // Windows-1252 has one at 0xA0 and a soft hyphen at 0xAD.
        NamingCase{"TitlesThatShowNothingKeepThePath",
                   {{"a.it", "     "},
                    {"b.it", "\x01\x02\x7F"},
                    {"c.it", " \xFF\t\xFF"},
                    {"d.it", "\xA0\xAD", kOpenMpt},
                    {"e.it", "\xA0 x", kOpenMpt}},
                   {"a.it", "b.it", "c.it", "d.it", "\u00A0 x.IT"}},
        NamingCase{"TitleReadsInTheCharacterSetOfItsTracker",
                   {{"a.it", "F\x81r Elise (Remix)"},
                    {"b.it", "Caf\xE9 del Mar", kOpenMpt},
                    {"c.it", "\xB0\xB1\xB2 Caf\x82", kSchismTracker}},
                   {"Für Elise (Remix).IT", "Café del Mar.IT", "░▒▓ Café.IT"}},
        NamingCase{"SameTextFromOtherBytesClashes",
                   {{"a.it", "Caf\x82"}, {"b.it", "Caf\xE9", kOpenMpt}},
                   {"Café.IT", "Café2.IT"}},
        NamingCase{"TwentySixBytesMayDecodeToMore",
                   {{"a.it", std::string(26, '\xDB')}},
                   {Repeated("█", 26) + ".IT"}},
        NamingCase{"CleanedZeroByteClashesLikeAnyName",
                   {{"a.it", "Song\0Old"s}, {"b.it", "Song!Old"}},
                   {"Song!Old.IT", "Song!Old2.IT"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The format is the header's, whatever the file's name says; names of one title
// clash only within one extension, and a kept source takes part in its own.
TEST(GenerateListFormatsTest, NewNamesEndInTheExtensionOfTheFormatTheHeaderHolds) {
  const std::string not_a_module = "This is not a module at all, just some text.\n";
  const std::pair<std::string, std::string> files[] = {
      {"song.it", fixtures::ModuleBytes("Song")},
      {"song.xm", fixtures::XmBytes("Song")},
      {"misnamed.mod", fixtures::XmBytes("Song")},
      {"tune.s3m", fixtures::S3mBytes("Tune")},
      {"tune.mod", fixtures::ModBytes("Tune")},
      {"tune.mptm", fixtures::MptmBytes("Tune")},
      {"plain.xm", not_a_module},
      {"Tune.XM", not_a_module},
      {"late.xm", fixtures::XmBytes("Tune")},
      // Formats that only the module player reads, named with the player's type.
      {"tune.669", fixtures::Composer669Bytes("Tune")},
      {"again.669", fixtures::Composer669Bytes("Tune")},
      {"multi.mtm", fixtures::MtmBytes("Tune")},
      {"text.669", not_a_module},
  };
  TempFolder folder;
  InMemoryJob job(SystemFileServices());
  for (const auto& [name, bytes] : files) {
    fixtures::WriteBytes(folder / name, bytes);
    job.Sources().AppendRow(folder / name);
  }
  GenerateList(job);
  Rows expected;
  for (const char* name :
       {"Song.IT", "Song.XM", "Song2.XM", "Tune.S3M", "Tune.MOD", "Tune.MPTM", "plain.xm",
        "Tune.XM", "Tune2.XM", "Tune.669", "Tune2.669", "Tune.MTM", "text.669"}) {
    expected.push_back(folder / name);
  }
  EXPECT_EQ(job.NewNameRows().Rows(), expected);
}

// The folder part is the source path up to its last separator, as written.
TEST(GenerateListFolderTest, KeepsTheSourcesWayOfWritingTheFolder) {
  const std::pair<std::string, std::string> cases[] = {
      {"//x.it", "//Intro.IT"},      // the root: Add doubles the separator
      {"/m//x.it", "/m//Intro.IT"},  // a doubled separator elsewhere stays too
      {"x.it", "Intro.IT"},          // no folder part: the same, current folder
  };
  for (const auto& [source, new_path] : cases) {
    FakeFileServices files;
    files.files[source] = fixtures::ModuleBytes("Intro");
    InMemoryJob job(files);
    job.Sources().AppendRow(source);
    GenerateList(job);
    EXPECT_EQ(job.NewNameRows().Rows(), Rows{new_path});
  }
}

// Titles of many rows fill several of the blocks that hold them until naming, which gives
// each back once passed: every row still gets its own title, across the blocks' borders.
TEST(GenerateListFolderTest, ManyRowsEachGetTheirOwnTitle) {
  constexpr int kRows = 60000;  // some 1.7 MB of titles: two blocks and part of a third
  FakeFileServices files;
  InMemoryJob job(files);
  Rows expected;
  for (int row = 0; row < kRows; ++row) {
    const std::string source = "/m/" + std::to_string(row) + ".it";
    job.Sources().AppendRow(source);
    if (row % 7 == 3) {  // no title: keeps its name
      files.files[source] = fixtures::ModuleBytes("");
      expected.push_back(source);
      continue;
    }
    std::string title = "Song " + std::to_string(row);
    title.resize(26, 'x');
    files.files[source] = fixtures::ModuleBytes(title);
    expected.push_back("/m/" + title + ".IT");
  }
  GenerateList(job);
  EXPECT_EQ(job.NewNameRows().Rows(), expected);
}

// From title to disk: names made from titles are written as UTF-8 without
// control bytes, and a name that is not UTF-8 and was not made by us stays as it is.
TEST(GenerateListOnDiskTest, TitlesBecomeUtf8NamesAndOtherNamesKeepTheirBytes) {
  TempFolder folder;
  fixtures::WriteModule(folder / "a.it", "F\x81r Elise (Remix)");
  fixtures::WriteModule(folder / "b.it", "Caf\xE9 del Mar", kOpenMpt);
  fixtures::WriteModule(folder / "caf\xE9.it", "");
  fixtures::WriteModule(folder / "d.it", "\x84 Bell\x07");
  InMemoryJob job(SystemFileServices());
  for (const char* name : {"a.it", "b.it", "caf\xE9.it", "d.it"}) {
    job.Sources().AppendRow(folder / name);
  }
  GenerateList(job);
  EXPECT_TRUE(RenameAll(job).failures.empty());
  EXPECT_EQ(testing::FolderNames(folder.Path()),
            (Rows{"Café del Mar.IT", "Für Elise (Remix).IT", "caf\xE9.it", "ä Bell!.IT"}));
  EXPECT_EQ(job.Notices(), (Rows{"3 Files Renamed."}));
}

// Titles that the single pass named alike: every move succeeds, none is refused.
TEST(GenerateListOnDiskTest, TitlesThatOnceCollidedAllGetNamesOfTheirOwn) {
  TempFolder folder;
  fixtures::WriteModule(folder / "a.it", "Song2");
  fixtures::WriteModule(folder / "b.it", "Song");
  fixtures::WriteModule(folder / "c.it", "Song");
  fixtures::WriteModule(folder / "d.it", "Song");
  InMemoryJob job(SystemFileServices());
  job.ShowFolder(folder.Path(), {"a.it", "b.it", "c.it", "d.it"});
  AddFolder(job);
  GenerateList(job);
  EXPECT_TRUE(RenameAll(job).failures.empty());
  EXPECT_EQ(testing::FolderNames(folder.Path()),
            (Rows{"Song.IT", "Song2.IT", "Song3.IT", "Song4.IT"}));
  EXPECT_EQ(job.Notices(), (Rows{"4 Files Renamed."}));
}

class GenerateListStateTest : public ::testing::Test {
 protected:
  TempFolder folder;
  InMemoryJob job{SystemFileServices()};

  // Five modules titled Tune0 to Tune4 in the source list, row 3 selected.
  void AddFiveModules() {
    for (int row = 0; row < 5; ++row) {
      const std::string path = folder / ("m" + std::to_string(row) + ".it");
      fixtures::WriteModule(path, "Tune" + std::to_string(row));
      job.Sources().AppendRow(path);
    }
    job.Sources().SelectRow(3);
  }
  std::string Source(int row) const { return folder / ("m" + std::to_string(row) + ".it"); }
  std::string NewPath(int row) const { return folder / ("Tune" + std::to_string(row) + ".IT"); }
};

TEST_F(GenerateListStateTest, EmptySourceListChangesNothing) {
  GenerateList(job);
  EXPECT_EQ(job.NewNames().RowCount(), 0);
  EXPECT_EQ(job.NewNames().SelectedRow(), kNoRow);
  EXPECT_EQ(job.CorrectionText(), "New File Name");
  EXPECT_EQ(job.Phase(), JobPhase::kCollecting);
}

TEST_F(GenerateListStateTest, FullRunSelectsRowZeroOfTheNewNamesOnly) {
  AddFiveModules();
  const Rows sources = job.SourceRows().Rows();
  GenerateList(job);
  EXPECT_EQ(job.NewNameRows().Rows(),
            (Rows{NewPath(0), NewPath(1), NewPath(2), NewPath(3), NewPath(4)}));
  EXPECT_EQ(job.NewNames().SelectedRow(), 0);
  EXPECT_EQ(job.CorrectionText(), NewPath(0));
  EXPECT_EQ(job.Sources().SelectedRow(), 3);
  EXPECT_EQ(job.SourceRows().Rows(), sources);
  EXPECT_EQ(job.Phase(), JobPhase::kCorrecting);
}

// A row that cannot be read ends Generate List: the rows before it stay, none is selected, and
// the phase is the one those rows make (with none, the job is still collecting).
struct ReadFailureCase {
  const char* name;
  int row;
  void (*spoil)(const std::string& path);
  ThrownError error;
  JobPhase phase;
};

void PrintTo(const ReadFailureCase& c, std::ostream* out) { *out << c.name; }

void Remove(const std::string& path) { std::filesystem::remove(path); }
void CutShort(const std::string& path) { std::ofstream(path, std::ios::trunc) << "IMPM short"; }

class GenerateListFailureTest : public GenerateListStateTest,
                                public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(GenerateListFailureTest, KeepsTheRowsBeforeTheFailedOneAndSelectsNone) {
  const ReadFailureCase& c = GetParam();
  AddFiveModules();
  const Rows sources = job.SourceRows().Rows();
  c.spoil(Source(c.row));
  EXPECT_EQ(ErrorThrownBy([&] { GenerateList(job); }), c.error);
  Rows before;
  for (int row = 0; row < c.row; ++row) before.push_back(NewPath(row));
  EXPECT_EQ(job.NewNameRows().Rows(), before);
  EXPECT_EQ(job.NewNames().SelectedRow(), kNoRow);
  EXPECT_EQ(job.CorrectionText(), "New File Name");
  EXPECT_EQ(job.Sources().SelectedRow(), 3);
  EXPECT_EQ(job.SourceRows().Rows(), sources);
  EXPECT_EQ(job.Phase(), c.phase);
}

const ReadFailureCase kReadFailures[] = {
    {"FirstRowMissing", 0, Remove, {2, "File not found"}, JobPhase::kCollecting},
    {"ThirdRowCutShort", 2, CutShort, {100, "Read beyond end of file"}, JobPhase::kCollecting},
};

INSTANTIATE_TEST_SUITE_P(Failures, GenerateListFailureTest, ::testing::ValuesIn(kReadFailures),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GenerateListStateTest, AfterAFailureAtRowZeroGenerateListCanBeRetried) {
  AddFiveModules();
  Remove(Source(0));
  EXPECT_EQ(ErrorThrownBy([&] { GenerateList(job); }), (ThrownError{2, "File not found"}));
  fixtures::WriteModule(Source(0), "Tune0");
  GenerateList(job);
  EXPECT_EQ(job.NewNames().RowCount(), 5);
  EXPECT_EQ(job.CorrectionText(), NewPath(0));
}

// A job that logs, in order, what Generate List does to the new-name list, the
// phase, the correction text and the progress, and whose new-name list can refuse an append.
class RecordingJob final : public Job {
 public:
  explicit RecordingJob(FileServices& files) : inner_(files), new_names_(*this) {}

  Rows log;
  int refused_append = -1;  // the append that fails with RowInsertError, counting from 0

  RowList& Sources() override { return inner_.Sources(); }
  RowList& NewNames() override { return new_names_; }
  ListedPaths& Listed() override { return inner_.Listed(); }
  const RowList& ModuleFiles() const override { return inner_.ModuleFiles(); }
  std::string CurrentFolderText() const override { return inner_.CurrentFolderText(); }
  std::string CorrectionText() const override { return inner_.CorrectionText(); }
  void SetCorrectionText(const std::string& text) override {
    log.push_back("edit " + text);
    inner_.SetCorrectionText(text);
  }
  JobPhase Phase() const override { return inner_.Phase(); }
  void SetPhase(JobPhase phase) override {
    log.push_back("phase " + std::to_string(static_cast<int>(phase)));
    inner_.SetPhase(phase);
  }
  void ShowNotice(const UserText& text) override { log.push_back("notice " + text.English()); }
  void ReportProgress(int done, int total) override {
    log.push_back("progress " + std::to_string(done) + "/" + std::to_string(total));
  }
  FileServices& Files() override { return inner_.Files(); }
  const JournalFolder* RunJournals() const override { return inner_.RunJournals(); }

 private:
  class RefusingNewNames final : public RowList {
   public:
    explicit RefusingNewNames(RecordingJob& job) : job_(job) {}
    int RowCount() const override { return job_.inner_.NewNames().RowCount(); }
    std::string RowText(int row) const override { return job_.inner_.NewNames().RowText(row); }
    void AppendRow(const std::string& text) override {
      if (appends_++ == job_.refused_append) throw RowInsertError();
      job_.log.push_back("append " + text);
      job_.inner_.NewNames().AppendRow(text);
    }
    void ClearRows() override { job_.inner_.NewNames().ClearRows(); }
    void ReplaceRow(int row, const std::string& text) override {
      job_.inner_.NewNames().ReplaceRow(row, text);
    }
    int SelectedRow() const override { return job_.inner_.NewNames().SelectedRow(); }
    void SelectRow(int row) override {
      job_.log.push_back("select " + std::to_string(row));
      job_.inner_.NewNames().SelectRow(row);
    }

   private:
    RecordingJob& job_;
    int appends_ = 0;
  };

  InMemoryJob inner_;
  RefusingNewNames new_names_;
};

// JobPhase::kCorrecting is 1 in the logs.
class GenerateListOrderTest : public ::testing::Test {
 protected:
  FakeFileServices files;
  RecordingJob job{files};

  void SetUp() override {
    files.files["/m/a.it"] = fixtures::ModuleBytes("One");
    files.files["/m/b.it"] = fixtures::ModuleBytes("Two");
    job.Sources().AppendRow("/m/a.it");
    job.Sources().AppendRow("/m/b.it");
  }
};

// Every title is read before the first row is named, since a name that a later row keeps
// counts as well; only a list read to its end can be corrected and renamed.
TEST_F(GenerateListOrderTest, ReadsEveryRowThenEntersTheCorrectionPhaseAfterTheLastAppend) {
  GenerateList(job);
  const Rows expected = {"progress 1/2", "progress 2/2", "append /m/One.IT", "append /m/Two.IT",
                         "phase 1",      "select 0",     "edit /m/One.IT"};
  EXPECT_EQ(job.log, expected);
}

TEST_F(GenerateListOrderTest, RefusedAppendEndsTheRunInTheCollectingPhase) {
  job.refused_append = 1;
  EXPECT_THROW(GenerateList(job), RowInsertError);
  EXPECT_EQ(job.log, (Rows{"progress 1/2", "progress 2/2", "append /m/One.IT"}));
  EXPECT_EQ(job.NewNames().RowCount(), 1);
  EXPECT_EQ(job.Phase(), JobPhase::kCollecting);
}

}  // namespace
}  // namespace vellicor
