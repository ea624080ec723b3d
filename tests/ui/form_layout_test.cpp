#include <gtest/gtest.h>

#include <set>

#include "ui/form_description.h"
#include "ui/form_scaling.h"

namespace vellicor::ui {
namespace {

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
      {"sources", 12, {0, 108, 451, 85}},    {"update", 12, {300, 288, 79, 19}},
      {"clear", 12, {402, 72, 49, 31}},      {"generateList", 20, {630, 480, 121, 71}},
  };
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
  EXPECT_EQ(FontFollowingHeight(kMainWindowDescription, Described("correction").rect, 12), 20);
  EXPECT_EQ(FontFollowingHeight(kMainWindowDescription, Described("volumeSelector").rect, 12), 18);
}

TEST(FormLayoutTest, CaptionsAndHintsAreTheFixedTexts) {
  EXPECT_EQ(Described("update").caption, "<--     UpDate       ");
  EXPECT_EQ(Described("update").caption.size(), 21u);
  EXPECT_EQ(Described("correction").caption, "New File Name");
  EXPECT_EQ(Described("moduleFiles").hint,
            "All The Module Files (IT, XM, S3M, MOD, MPTM) Found In Your Directory");
  EXPECT_EQ(Described("renameAll").hint,
            "Finishes The Precces By Renaming All The Files In The Upper Table To The Names In "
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
  EXPECT_EQ(names.size(), kMainWindowControls.size());
}

}  // namespace
}  // namespace vellicor::ui
