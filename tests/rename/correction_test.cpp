/*
 * Checks what ApplyCorrection does with a typed name: it writes the text into the selected
 * new-name row, or shows one notice and leaves the rows alone, or throws when the row it needs is
 * not selected. The parameterised cases cover the rules for the text, and the fixture covers which
 * row is written. One test works on real module files, from AddFolder and GenerateList to the
 * correction; the others put rows straight into an in-memory job, so their paths name no files
 * made here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rename/base/errors.h"
#include "rename/files/posix_file_services.h"
#include "rename/job/in_memory_job.h"
#include "tests/rename/correction_phase.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_error.h"
#include "tools/module_fixture.h"

namespace vellicor {
namespace {

using Rows = std::vector<std::string>;
using testing::EnterCorrectionPhase;
using testing::ErrorThrownBy;
using testing::SelectFirstNewName;
using testing::ThrownError;

const Rows kSources = {"/m/0.it", "/m/1.it", "/m/2.it", "/m/3.it", "/m/4.it", "/m/5.it"};
// Row i here is the new name for row i of kSources. All six lie in /m, which is the folder a bare
// name is expected to get.
const Rows kNewNames = {"/m/A.IT", "/m/B.IT", "/m/C.IT", "/m/D.IT", "/m/E.IT", "/m/F.IT"};

constexpr char kAccepted[] = "";
constexpr char kNoExtension[] = "No Extension Found";
constexpr char kTwoDots[] = "There can only be one dot (\".\") in a file name";
constexpr char kQuestionMark[] = "Illegal Character Found: ? (question mark)";
constexpr char kAsterisk[] = "Illegal Character Found: * (asterisk)";
constexpr char kDoubleQuote[] = "Illegal Character Found: \" (double quote)";

struct RuleCase {
  std::string text;
  std::string notice;        // kAccepted: the text is written into the selected row
  std::string written = {};  // what an accepted text becomes; empty: the text itself
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase; without it a failed case would be shown as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class UpdateRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(UpdateRuleTest, EitherWritesTheSelectedRowOrShowsOneNoticeAndChangesNothing) {
  InMemoryJob job{SystemFileServices()};
  EnterCorrectionPhase(job, kSources, kNewNames);
  // Both lists are on row 2 because a successful correction leaves the new names on the row
  // selected in the sources; with no source row the selection check below would fail for accepted
  // texts.
  job.Sources().SelectRow(2);
  job.NewNames().SelectRow(2);
  job.SetCorrectionText(GetParam().text);

  ApplyCorrection(job);

  Rows expected_rows = kNewNames;
  // The case "tune.IT" has written set, so row 2 and the text box both become "/m/tune.IT";
  // "t?ne.IT" is refused, so row 2 stays "/m/C.IT" and the box keeps "t?ne.IT".
  std::string shown = GetParam().text;
  if (GetParam().notice == kAccepted) {
    if (!GetParam().written.empty()) shown = GetParam().written;
    expected_rows[2] = shown;
    EXPECT_TRUE(job.Notices().empty());
  } else {
    EXPECT_EQ(job.Notices(), Rows{GetParam().notice});
  }
  EXPECT_EQ(job.NewNameRows().Rows(), expected_rows);
  EXPECT_EQ(job.SourceRows().Rows(), kSources);
  EXPECT_EQ(job.Sources().SelectedRow(), 2);
  EXPECT_EQ(job.NewNames().SelectedRow(), 2);
  EXPECT_EQ(job.CorrectionText(), shown);
  EXPECT_EQ(job.Phase(), JobPhase::kCorrecting);
}

// The name begins after the last slash, which decides several cases: "/mods/tu/ne.IT" has the name
// ne.IT and passes, "/mods.d/" has an empty name and so no extension, and "/mods/.hidden.IT"
// counts two dots.
INSTANTIATE_TEST_SUITE_P(
    Rules, UpdateRuleTest,
    ::testing::Values(
        RuleCase{"", kNoExtension}, RuleCase{"/mods/tune", kNoExtension},
        RuleCase{"/mods/tune.old.IT", kTwoDots},
        // Only the file name counts: dots and characters in folders pass.
        RuleCase{"/My.Mods/tune.IT", kAccepted}, RuleCase{"/My.Mods/tune", kNoExtension},
        RuleCase{"/home/ann/.local/v1.2 mods/mods.2024/tune.IT", kAccepted},
        RuleCase{"/wh?t/\"so\"*/tune.IT", kAccepted}, RuleCase{"/mods/.hidden.IT", kTwoDots},
        RuleCase{"/mods.d/", kNoExtension},
        // With a refused character the dots decide first.
        RuleCase{"/mods/tu*ne", kNoExtension}, RuleCase{"/mods/tu?ne.IT", kQuestionMark},
        RuleCase{"/mods/\"tune\".old.IT", kTwoDots}, RuleCase{"/mods/tu\"ne.IT", kDoubleQuote},
        RuleCase{"/mods/tu*ne.IT", kAsterisk},
        // The notice names the first refused character of the name.
        RuleCase{"/mods/a*b?.IT", kAsterisk},
        // The scan goes on past the dot to the last position.
        RuleCase{"/mods/tune.IT?", kQuestionMark}, RuleCase{"/mods/tune.IT...", kTwoDots},
        // Only the three characters are refused.
        RuleCase{"/mods/tu|ne.IT", kAccepted}, RuleCase{"/mods/tu/ne.IT", kAccepted},
        RuleCase{"/mods/tu:ne.IT", kAccepted}, RuleCase{"/mods/tu\\ne<>.IT", kAccepted},
        RuleCase{"/mods/t\x01u\x7f ne.IT", kAccepted}, RuleCase{"/mods/tune.", kAccepted},
        // A bare name is a name in the file's own folder.
        RuleCase{"tune.IT", kAccepted, "/m/tune.IT"}, RuleCase{"t?ne.IT", kQuestionMark},
        RuleCase{"/mods/Tun\xe9\xff.IT", kAccepted},
        // Equal to another row or to the row's source: not the rules' business.
        RuleCase{"/m/A.IT", kAccepted}, RuleCase{"/m/2.it", kAccepted}));

// Hidden folders, version numbers and years: the program's own proposals there are accepted
// as they stand, and so is a bare name, which stays in the file's folder.
TEST(UpdateInDottedFoldersTest, AcceptsTheUnchangedProposalsAndABareName) {
  testing::TempFolder temp;
  const std::string folder = temp / ".local/v1.2 mods/mods.2024";
  std::filesystem::create_directories(folder);
  fixtures::WriteModule(folder + "/a.it", "Space Debris");
  fixtures::WriteModule(folder + "/b.it", "Beyond");
  InMemoryJob job{SystemFileServices()};
  job.ShowFolder(folder, {"a.it", "b.it"});
  AddFolder(job);
  GenerateList(job);
  // ApplyCorrection writes the correction text, so FollowNewNameSelection must first bring in the
  // row's own proposal; otherwise row 1 would be given the text of row 0.
  for (int row = 0; row < 2; ++row) {
    job.NewNames().SelectRow(row);
    FollowNewNameSelection(job);
    ApplyCorrection(job);
  }
  EXPECT_TRUE(job.Notices().empty());
  EXPECT_EQ(job.NewNameRows().Rows(), (Rows{folder + "/Space Debris.IT", folder + "/Beyond.IT"}));

  job.SetCorrectionText("Beyond the Network.IT");
  ApplyCorrection(job);
  EXPECT_TRUE(job.Notices().empty());
  EXPECT_EQ(job.NewNames().RowText(1), folder + "/Beyond the Network.IT");
  EXPECT_EQ(job.CorrectionText(), folder + "/Beyond the Network.IT");
}

class UpdateSelectionTest : public ::testing::Test {
 protected:
  InMemoryJob job{SystemFileServices()};
  void SetUp() override { EnterCorrectionPhase(job, kSources, kNewNames); }
};

TEST_F(UpdateSelectionTest, AfterAClickOnRow3InEitherListRow3IsWrittenAndStaysSelected) {
  for (const bool click_in_list2 : {false, true}) {
    SCOPED_TRACE(click_in_list2 ? "click in the new names" : "click in the sources");
    if (click_in_list2) {
      job.NewNames().SelectRow(3);
      FollowNewNameSelection(job);
    } else {
      job.Sources().SelectRow(3);
      FollowSourceSelection(job);
    }
    // to_string turns the bool into 0 or 1, so the second pass writes "/m/Corrected1.IT" over
    // "/m/Corrected0.IT" and cannot pass on what the first one left.
    const std::string corrected = "/m/Corrected" + std::to_string(click_in_list2) + ".IT";
    job.SetCorrectionText(corrected);
    ApplyCorrection(job);
    EXPECT_EQ(job.NewNames().RowText(3), corrected);
    EXPECT_EQ(job.NewNames().RowCount(), 6);
    EXPECT_EQ(job.Sources().SelectedRow(), 3);
    EXPECT_EQ(job.NewNames().SelectedRow(), 3);
    EXPECT_EQ(job.CorrectionText(), corrected);
  }
  EXPECT_EQ(job.NewNames().RowText(2), kNewNames[2]);
  EXPECT_EQ(job.NewNames().RowText(4), kNewNames[4]);
}

// SelectFirstNewName selects a row in the new names only. Applying writes that row and then moves
// the new-name selection to the source's, which is none, so the next call has no row to write.
TEST_F(UpdateSelectionTest, TwiceRightAfterGenerateWithNoSourceSelectionFailsTheSecondTime) {
  SelectFirstNewName(job);
  job.SetCorrectionText("/m/First.IT");
  ApplyCorrection(job);
  EXPECT_EQ(job.NewNames().RowText(0), "/m/First.IT");
  EXPECT_EQ(job.NewNames().SelectedRow(), kNoRow);

  job.SetCorrectionText("/m/Second.IT");
  const Rows before = job.NewNameRows().Rows();
  EXPECT_EQ(ErrorThrownBy([&] { ApplyCorrection(job); }),
            (ThrownError{0, "List index out of bounds"}));
  EXPECT_EQ(job.NewNameRows().Rows(), before);
  EXPECT_EQ(job.NewNames().SelectedRow(), kNoRow);
  EXPECT_EQ(job.Sources().SelectedRow(), kNoRow);
  EXPECT_EQ(job.CorrectionText(), "/m/Second.IT");

  // A click on any row makes UpDate work again.
  job.Sources().SelectRow(5);
  FollowSourceSelection(job);
  job.SetCorrectionText("/m/Third.IT");
  ApplyCorrection(job);
  EXPECT_EQ(job.NewNames().RowText(5), "/m/Third.IT");
}

TEST_F(UpdateSelectionTest, TwiceRightAfterGenerateWithRow4SelectedWritesRow0ThenRow4) {
  job.Sources().SelectRow(4);  // left from the collecting phase
  SelectFirstNewName(job);
  job.SetCorrectionText("/m/First.IT");
  ApplyCorrection(job);
  EXPECT_EQ(job.NewNames().RowText(0), "/m/First.IT");
  // The selection has moved from row 0 to the source's row 4, so the second call, with the text
  // box unchanged, writes the same text there. Equal names in two rows bring no notice.
  EXPECT_EQ(job.NewNames().SelectedRow(), 4);

  ApplyCorrection(job);
  EXPECT_EQ(job.NewNames().RowText(4), "/m/First.IT");
  EXPECT_EQ(job.NewNames().RowText(1), kNewNames[1]);
  EXPECT_EQ(job.NewNames().SelectedRow(), 4);
  EXPECT_TRUE(job.Notices().empty());
}

// The folder for a bare name comes from the selected row, so the missing row is found before
// anything is written and the text box keeps what was typed.
TEST_F(UpdateSelectionTest, ABareNameWithNoSelectedRowFailsBeforeAnythingChanges) {
  job.SetCorrectionText("tune.IT");
  EXPECT_THROW(ApplyCorrection(job), RowIndexError);
  EXPECT_EQ(job.NewNameRows().Rows(), kNewNames);
  EXPECT_EQ(job.CorrectionText(), "tune.IT");
}

// The text is checked before the row is looked up, so a refused one gives its notice instead of a
// RowIndexError.
TEST_F(UpdateSelectionTest, ARefusedTextDoesNotNeedASelectedRow) {
  job.SetCorrectionText("/m/no extension");
  ApplyCorrection(job);
  EXPECT_EQ(job.Notices(), Rows{kNoExtension});
  EXPECT_EQ(job.NewNameRows().Rows(), kNewNames);
}

}  // namespace
}  // namespace vellicor
