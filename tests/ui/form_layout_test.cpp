/*
 * Checks the arithmetic that places the main window's controls, without opening a window. The
 * inputs are the design constants in kMainWindowDescription and kMainWindowControls. A screen
 * density gives a font height, the height of a text line in that font scales the design
 * rectangles, and growth shares then spread whatever room the window has beyond the form. The
 * tests share no changing state, so they can run in any order; the expected figures are tied to
 * the design constants and change with them.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "ui/form_description.h"
#include "ui/form_scaling.h"

namespace vellicor::ui {
namespace {

// Returns a reference into the control table. A name that is not in the table throws, so a
// misspelled one fails the test instead of checking some other control.
const ControlDescription& Described(std::string_view name) {
  for (const auto& control : kMainWindowControls) {
    if (control.name == name) return control;
  }
  throw std::out_of_range(std::string(name));
}

TEST(FormLayoutTest, FontHeightFollowsTheScreenDensity) {
  struct Case {
    int dpi;
    int height;
  };
  // The figures follow 13 pixels at 120 dpi, rounded to the nearest: 96 dpi gives 10.4 and so 10,
  // 144 gives 15.6 and so 16.
  for (const Case& c : {Case{120, 13}, Case{96, 10}, Case{144, 16}, Case{72, 8}, Case{192, 21}}) {
    SCOPED_TRACE(c.dpi);
    EXPECT_EQ(ScaledFontHeight(kMainWindowDescription, c.dpi), c.height);
  }
}

TEST(FormLayoutTest, EdgesScaleByTheTextHeightOverSixteenEachRoundedOnItsOwn) {
  struct Case {
    std::string_view control;
    int text_height;
    DesignRect expected;
  };
  const Case cases[] = {
      {"moduleFiles", 16, {0, 0, 225, 137}}, {"moduleFiles", 12, {0, 0, 169, 103}},
      {"sources", 12, {0, 108, 451, 85}},    {"update", 12, {300, 288, 78, 18}},
      {"clear", 12, {402, 72, 49, 31}},      {"generateList", 20, {630, 480, 121, 71}},
  };
  // Width and height come from the rounded edges, not from scaling the size. For sources at 12,
  // the top 144 becomes 108 and the bottom 257 becomes 192.75, so 193, which leaves a height of
  // 85.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " at " + std::to_string(c.text_height));
    EXPECT_EQ(ScaledRect(kMainWindowDescription, Described(c.control).rect, c.text_height),
              c.expected);
  }
  // Halves round up: 0.5, 1.5 and 2.5 become 1, 2 and 3.
  EXPECT_EQ(ScaledRect(kMainWindowDescription, {1, 3, 2, 2}, 8), (DesignRect{1, 2, 1, 1}));
}

TEST(FormLayoutTest, OnlyTheDriveSelectorAndTheEditBoxFollowTheirFont) {
  for (const auto& control : kMainWindowControls) {
    SCOPED_TRACE(control.name);
    EXPECT_EQ(KeepsOwnHeight(control.kind),
              control.name == "volumeSelector" || control.name == "correction");
  }
  EXPECT_EQ(FontFollowingHeight(kMainWindowDescription, Described("correction").rect, 16), 24);
  // The frame around the line does not scale: the edit box adds 8 pixels to the text height at 16
  // and at 12 alike, and the drive selector adds 6.
  EXPECT_EQ(FontFollowingHeight(kMainWindowDescription, Described("correction").rect, 12), 20);
  EXPECT_EQ(FontFollowingHeight(kMainWindowDescription, Described("volumeSelector").rect, 12), 18);
}

TEST(FormLayoutTest, CaptionsAndHintsAreTheFixedTexts) {
  // The caption's words as designed, with its mnemonic.
  EXPECT_EQ(Described("update").caption, "<--     &UpDate       ");
  // The count includes the ampersand and the trailing spaces, which are easily lost in an edit.
  EXPECT_EQ(Described("update").caption.size(), 22u);
  EXPECT_EQ(Described("correction").caption, "New File Name");
  EXPECT_EQ(Described("moduleFiles").hint,
            "All The Module Files (IT, XM, S3M, MOD, MPTM And More) Found In Your Directory");
  EXPECT_EQ(Described("renameAll").hint,
            "Finishes The Process By Renaming All The Files In The Upper Table To The Names In "
            "The Lower One");
  std::set<std::string_view> names;
  for (const auto& control : kMainWindowControls) {
    SCOPED_TRACE(control.name);
    names.insert(control.name);
    EXPECT_FALSE(control.hint.empty());
    EXPECT_FALSE(control.accessible_name.empty());
    EXPECT_EQ(control.shows_hint, control.name != "correction");
    EXPECT_EQ(control.enabled, control.name != "update" && control.name != "renameAll");
  }
  // A repeated name would make the set smaller than the table. Names must be unique because
  // Described returns the first match.
  EXPECT_EQ(names.size(), kMainWindowControls.size());
}

TEST(FormLayoutTest, ALargerWindowMovesEachEdgeByItsShareSoNeighboursStayNeighbours) {
  // 60 more pixels across and 30 down, in sixths: 10 and 5 a share.
  EXPECT_EQ(GrownRect({10, 20, 100, 50}, {0, 0, 0, 0}, 60, 30), (DesignRect{10, 20, 100, 50}));
  // The four shares read left, width, top, height. Six on left and top move the rectangle by the
  // full 60 and 30 and keep its size.
  EXPECT_EQ(GrownRect({10, 20, 100, 50}, {6, 0, 6, 0}, 60, 30), (DesignRect{70, 50, 100, 50}));
  EXPECT_EQ(GrownRect({10, 20, 100, 50}, {0, 6, 2, 2}, 60, 30), (DesignRect{10, 30, 160, 60}));
  // Side by side, the halves meet where they met, also when the extra does not divide.
  const DesignRect left =
      GrownRect(Described("moduleFiles").rect, Described("moduleFiles").growth, 7, 0);
  const DesignRect right =
      GrownRect(Described("folderTree").rect, Described("folderTree").growth, 7, 0);
  EXPECT_EQ(right.left - (left.left + left.width), 232 - 225);
  EXPECT_EQ(right.left + right.width, 457 + 7);
  // The lists stack with their gaps, and the bottom row moves by all of the extra height.
  const auto bottom = [](std::string_view name, int extra) {
    const DesignRect rect = GrownRect(Described(name).rect, Described(name).growth, 0, extra);
    return rect.top + rect.height;
  };
  const auto top = [](std::string_view name, int extra) {
    return GrownRect(Described(name).rect, Described(name).growth, 0, extra).top;
  };
  // None of these divides by six, so a gap that depended on rounding would show here.
  for (const int extra : {1, 5, 299}) {
    SCOPED_TRACE(extra);
    EXPECT_EQ(top("sources", extra) - bottom("moduleFiles", extra), 144 - 137);
    EXPECT_EQ(top("newNames", extra) - bottom("sources", extra), 264 - 257);
    EXPECT_EQ(top("correction", extra) - bottom("newNames", extra), 384 - 377);
    EXPECT_EQ(bottom("generateList", extra), 441 + extra);
  }
}

TEST(FormLayoutTest, TheFittingFontIsTheLargestWhoseFormFitsAndNeverLarger) {
  // A line of text one and a quarter times the font's height, as fonts have.
  const auto text_height = [](int font_height) { return font_height * 5 / 4; };
  // Font 13 has a text line of 65 / 4 = 16, the design's own scale, so this extent is an exact
  // fit.
  const DesignRect at_13 = FormExtent(kMainWindowDescription, text_height(13));
  EXPECT_EQ(FittingFontHeight(kMainWindowDescription, 13, at_13.width, at_13.height, text_height),
            13);
  EXPECT_EQ(FittingFontHeight(kMainWindowDescription, 13, 5000, 5000, text_height), 13);
  // Height is what rules out font 10: its text line is 12, which puts generateList's bottom edge,
  // 441 in the design, at 331.
  const int fitting = FittingFontHeight(kMainWindowDescription, 13, 500, 330, text_height);
  EXPECT_LT(fitting, 13);
  const DesignRect fits = FormExtent(kMainWindowDescription, text_height(fitting));
  EXPECT_LE(fits.width, 500);
  EXPECT_LE(fits.height, 330);
  // One size up must break at least one limit, otherwise the result was not the largest that fits.
  const DesignRect larger = FormExtent(kMainWindowDescription, text_height(fitting + 1));
  EXPECT_TRUE(larger.width > 500 || larger.height > 330);
}

// Each edge is rounded on its own, so neighbours that touch in the design must touch, not
// overlap, at every scale. (The drive box and the edit box take the height their font needs.)
TEST(FormLayoutTest, NoTwoControlsOfTheFormsScaleOverlapAtAnyTextHeight) {
  // From half the design's text height of 16 to three times it.
  for (int text_height = 8; text_height <= 48; ++text_height) {
    std::vector<std::pair<std::string_view, DesignRect>> placed;
    for (const auto& control : kMainWindowControls) {
      if (KeepsOwnHeight(control.kind)) continue;
      placed.emplace_back(control.name,
                          ScaledRect(kMainWindowDescription, control.rect, text_height));
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        const DesignRect& a = placed[i].second;
        const DesignRect& b = placed[j].second;
        // The comparisons are strict, so a shared edge is no overlap: at 14, update ends at 441
        // where generateList begins.
        const bool overlap = a.left < b.left + b.width && b.left < a.left + a.width &&
                             a.top < b.top + b.height && b.top < a.top + a.height;
        EXPECT_FALSE(overlap) << placed[i].first << " and " << placed[j].first << " at "
                              << text_height;
      }
    }
  }
}

}  // namespace
}  // namespace vellicor::ui
