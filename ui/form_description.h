// The main window's form description: every fixed value of its layout, in
// one place. Positions and sizes are in pixels for the design density; they
// are scaled to the screen's font when the window is built.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <string_view>

namespace vellicor::ui {

enum class ControlKind { kFileList, kDirectoryList, kDriveSelector, kList, kButton, kEdit };

// Each control of the window, in the form description's order (which is the tab order).
enum class ControlId {
  kModuleFiles,
  kFolderTree,
  kVolumeSelector,
  kAdd,
  kClear,
  kGenerateList,
  kSources,
  kNewNames,
  kCorrection,
  kUpdate,
  kRenameAll,
  kHelp,
  kExit,
};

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

// The caption holds the version, VELLICOR_VERSION, in place of its %1.
inline constexpr FormDescription kMainWindowDescription = {
    QT_TRANSLATE_NOOP("MainWindow", "Vellicor Ver %1"),
    {283, 136, 615, 480},
    "MS Sans Serif",
    13,
    120,
    16};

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

// The captions, hints and accessible names are the English texts as string literals: the
// window shows each in the user's language, from the catalogues' context "MainWindow".
struct ControlDescription {
  ControlId id;
  std::string_view name;  // the control's object name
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
    {ControlId::kModuleFiles,
     "moduleFiles",
     ControlKind::kFileList,
     {0, 0, 225, 137},
     "",
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "All The Module Files (IT, XM, S3M, MOD, MPTM And More) Found In Your Directory"),
     QT_TRANSLATE_NOOP("MainWindow", "Module files"),
     true,
     true,
     {0, 3, 0, 2}},
    {ControlId::kFolderTree,
     "folderTree",
     ControlKind::kDirectoryList,
     {232, 0, 225, 137},
     "",
     QT_TRANSLATE_NOOP("MainWindow", "Select The Directory Where The Module Files Are"),
     QT_TRANSLATE_NOOP("MainWindow", "Folders"),
     true,
     true,
     {3, 3, 0, 2}},
    {ControlId::kVolumeSelector,
     "volumeSelector",
     ControlKind::kDriveSelector,
     {464, 72, 137, 22},
     "",
     QT_TRANSLATE_NOOP("MainWindow", "Changes The Drive"),
     QT_TRANSLATE_NOOP("MainWindow", "Drive"),
     true,
     true,
     {6, 0, 2, 0}},
    {ControlId::kAdd,
     "add",
     ControlKind::kButton,
     {464, 96, 65, 41},
     QT_TRANSLATE_NOOP("MainWindow", "&Add"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Adding All The Files From The Selected Directory To The : \"Files To Be Renamed\" List"),
     QT_TRANSLATE_NOOP("MainWindow", "Add"),
     true,
     true,
     {6, 0, 2, 0}},
    {ControlId::kClear,
     "clear",
     ControlKind::kButton,
     {536, 96, 65, 41},
     QT_TRANSLATE_NOOP("MainWindow", "&Clear"),
     QT_TRANSLATE_NOOP("MainWindow", "Clears The : \"Files To Be Renamed\" List"),
     QT_TRANSLATE_NOOP("MainWindow", "Clear"),
     true,
     true,
     {6, 0, 2, 0}},
    {ControlId::kGenerateList,
     "generateList",
     ControlKind::kButton,
     {504, 384, 97, 57},
     QT_TRANSLATE_NOOP("MainWindow", "&Generate List"),
     QT_TRANSLATE_NOOP("MainWindow", "This Button Generates A List Of The New Renamed File Names"),
     QT_TRANSLATE_NOOP("MainWindow", "Generate List"),
     true,
     true,
     {6, 0, 6, 0}},
    {ControlId::kSources,
     "sources",
     ControlKind::kList,
     {0, 144, 601, 113},
     "",
     QT_TRANSLATE_NOOP("MainWindow", "Files That Are About To Be Renamed"),
     QT_TRANSLATE_NOOP("MainWindow", "Files to be renamed"),
     true,
     true,
     {0, 6, 2, 2}},
    {ControlId::kNewNames,
     "newNames",
     ControlKind::kList,
     {0, 264, 601, 113},
     "",
     QT_TRANSLATE_NOOP("MainWindow", "This Is How The New Files Will Be Named"),
     QT_TRANSLATE_NOOP("MainWindow", "New file names"),
     true,
     true,
     {0, 6, 4, 2}},
    {ControlId::kCorrection,
     "correction",
     ControlKind::kEdit,
     {0, 384, 393, 24},
     QT_TRANSLATE_NOOP("MainWindow", "New File Name"),
     QT_TRANSLATE_NOOP("MainWindow", "Manual Edit Of The New File Name"),
     QT_TRANSLATE_NOOP("MainWindow", "New file name"),
     true,
     false,
     {0, 6, 6, 0}},
    {ControlId::kUpdate,
     "update",
     ControlKind::kButton,
     {400, 384, 104, 24},
     QT_TRANSLATE_NOOP("MainWindow", "<--     &UpDate       "),
     QT_TRANSLATE_NOOP("MainWindow", "Confirm The Update Of Your New File Name"),
     QT_TRANSLATE_NOOP("MainWindow", "UpDate"),
     false,
     true,
     {6, 0, 6, 0}},
    {ControlId::kRenameAll,
     "renameAll",
     ControlKind::kButton,
     {0, 408, 393, 33},
     QT_TRANSLATE_NOOP("MainWindow", "&Rename All Files"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Finishes The Process By Renaming All The Files In The Upper Table To The "
                       "Names In The Lower "
                       "One"),
     QT_TRANSLATE_NOOP("MainWindow", "Rename All Files"),
     false,
     true,
     {0, 6, 6, 0}},
    {ControlId::kHelp,
     "help",
     ControlKind::kButton,
     {400, 408, 104, 33},
     QT_TRANSLATE_NOOP("MainWindow", "&Help"),
     QT_TRANSLATE_NOOP("MainWindow", "Get Some Info On How To Use This Utility"),
     QT_TRANSLATE_NOOP("MainWindow", "Help"),
     true,
     true,
     {6, 0, 6, 0}},
    {ControlId::kExit,
     "exit",
     ControlKind::kButton,
     {464, 8, 137, 57},
     QT_TRANSLATE_NOOP("MainWindow", "E&xit"),
     QT_TRANSLATE_NOOP("MainWindow", "Exit The Program Without Renaming"),
     QT_TRANSLATE_NOOP("MainWindow", "Exit"),
     true,
     true,
     {6, 0, 0, 0}},
}};

// Each id once, in the enum's order: a control added to one and not the other fails the build.
constexpr bool IdsFollowTheFormsOrder() {
  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    if (static_cast<std::size_t>(kMainWindowControls[i].id) != i) return false;
  }
  return true;
}
static_assert(IdsFollowTheFormsOrder(), "kMainWindowControls lists the controls by their ids");

}  // namespace vellicor::ui
