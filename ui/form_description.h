// The main window's form description: every fixed value of its layout, in
// one place. Positions and sizes are in pixels for the design density; they
// are scaled to the screen's font when the window is built.
#pragma once

#include <array>
#include <string_view>

namespace vellicor::ui {

enum class ControlKind { kFileList, kDirectoryList, kDriveSelector, kList, kButton, kEdit };

struct DesignRect {
  int left;
  int top;
  int width;
  int height;
  friend bool operator==(const DesignRect&, const DesignRect&) = default;
};

struct FormDescription {
  std::string_view caption;
  DesignRect rect;  // outer rectangle; PlaceAtStart replaces it
  std::string_view font_name;
  int font_height;  // character height in pixels at the design density
  int pixels_per_inch;
  int text_height;  // height of a line of text at the design density
};

inline constexpr FormDescription kMainWindowDescription = {
    "Vellicor Ver " VELLICOR_VERSION, {283, 136, 615, 480}, "MS Sans Serif", 13, 120, 16};

// Where the design font is missing (on Linux, as a rule): sans-serif faces of
// about its widths, so the captions fit their buttons as designed. Without
// any of them the system's default face is used.
inline constexpr std::array<std::string_view, 5> kFontSubstitutes = {
    "Liberation Sans", "Arimo", "Nimbus Sans", "Arial", "Helvetica"};

// How a control follows the window when it is larger than the form: the
// shares, in sixths of the extra width and height, by which its left edge and
// its width move and grow, and likewise its top edge and height. The lists and
// the edit box grow; the buttons keep their size and move with the lists.
struct Growth {
  int left;
  int width;
  int top;
  int height;
};
inline constexpr int kGrowthShares = 6;

struct ControlDescription {
  std::string_view name;
  ControlKind kind;
  DesignRect rect;
  std::string_view
      caption;  // buttons' captions (with their mnemonic) and the edit box's first text
  std::string_view hint;
  std::string_view accessible_name;
  bool enabled;
  bool shows_hint;
  Growth growth;
};

// In tab order, which follows the work: the folder panel, the buttons that fill the
// lists, the lists, the correction, the run, then Help and Exit.
inline constexpr std::array<ControlDescription, 13> kMainWindowControls = {{
    {"moduleFiles",
     ControlKind::kFileList,
     {0, 0, 225, 137},
     "",
     "All The Module Files (IT, XM, S3M, MOD, MPTM) Found In Your Directory",
     "Module files",
     true,
     true,
     {0, 3, 0, 2}},
    {"folderTree",
     ControlKind::kDirectoryList,
     {232, 0, 225, 137},
     "",
     "Select The Directory Where The Module Files Are",
     "Folders",
     true,
     true,
     {3, 3, 0, 2}},
    {"volumeSelector",
     ControlKind::kDriveSelector,
     {464, 72, 137, 22},
     "",
     "Changes The Drive",
     "Drive",
     true,
     true,
     {6, 0, 2, 0}},
    {"add",
     ControlKind::kButton,
     {464, 96, 65, 41},
     "&Add",
     "Adding All The Files From The Selected Directory To The : \"Files To Be Renamed\" List",
     "Add",
     true,
     true,
     {6, 0, 2, 0}},
    {"clear",
     ControlKind::kButton,
     {536, 96, 65, 41},
     "&Clear",
     "Clears The : \"Files To Be Renamed\" List",
     "Clear",
     true,
     true,
     {6, 0, 2, 0}},
    {"generateList",
     ControlKind::kButton,
     {504, 384, 97, 57},
     "&Generate List",
     "This Button Generates A List Of The New Renamed File Names",
     "Generate List",
     true,
     true,
     {6, 0, 6, 0}},
    {"sources",
     ControlKind::kList,
     {0, 144, 601, 113},
     "",
     "Files That Are About To Be Renamed",
     "Files to be renamed",
     true,
     true,
     {0, 6, 2, 2}},
    {"newNames",
     ControlKind::kList,
     {0, 264, 601, 113},
     "",
     "This Is How The New Files Will Be Named",
     "New file names",
     true,
     true,
     {0, 6, 4, 2}},
    {"correction",
     ControlKind::kEdit,
     {0, 384, 393, 24},
     "New File Name",
     "Manual Edit Of The New File Name",
     "New file name",
     true,
     false,
     {0, 6, 6, 0}},
    {"update",
     ControlKind::kButton,
     {400, 384, 105, 25},
     "<--     &UpDate       ",
     "Confirm The Update Of Your New File Name",
     "UpDate",
     false,
     true,
     {6, 0, 6, 0}},
    {"renameAll",
     ControlKind::kButton,
     {0, 408, 393, 33},
     "&Rename All Files",
     "Finishes The Process By Renaming All The Files In The Upper Table To The Names In The Lower "
     "One",
     "Rename All Files",
     false,
     true,
     {0, 0, 6, 0}},
    {"help",
     ControlKind::kButton,
     {400, 408, 105, 33},
     "&Help",
     "Get Some Info On How To Use This Utility",
     "Help",
     true,
     true,
     {6, 0, 6, 0}},
    {"exit",
     ControlKind::kButton,
     {464, 8, 137, 57},
     "E&xit",
     "Exit The Program Without Renaming",
     "Exit",
     true,
     true,
     {6, 0, 0, 0}},
}};

}  // namespace vellicor::ui
