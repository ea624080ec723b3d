// Listing a folder of modules into the module file list, against reading the
// folder with opendir/readdir/fstatat and a plain sort.
#include <QApplication>
#include <cstdio>
#include <exception>

#include "bench/fixture_folder.h"
#include "bench/floors.h"
#include "bench/measure.h"
#include "bench/options.h"
#include "tests/support/temp_folder.h"
#include "ui/folder_panel/file_list_box.h"

namespace vellicor::bench {
namespace {

Comparison CompareListing(const FixtureFolder& folder, const std::string& empty_folder,
                          int rounds) {
  ui::TFileListBox box;
  box.resize(225, 137);
  box.show();
  const Step figure{[&] {
                      box.SetDirectory(empty_folder);
                      QCoreApplication::processEvents();
                    },
                    [&] {
                      box.SetDirectory(folder.Path());
                      // Until the list has been laid out and painted.
                      QCoreApplication::processEvents();
                    },
                    [&] {
                      if (box.Rows().RowCount() != static_cast<int>(folder.Names().size())) {
                        throw std::runtime_error("the module file list missed files");
                      }
                    }};
  std::vector<std::string> names;
  const Step floor{[&] { names = {}; }, [&] { names = ListModules(folder.Path()); },
                   [&] { names = {}; }};
  return Compare(figure, floor, rounds);
}

}  // namespace
}  // namespace vellicor::bench

int main(int argc, char** argv) {
  using namespace vellicor::bench;
  QApplication app(argc, argv);
  try {
    const Options options = ParseOptions(argc, argv);
    Report report;
    for (const Place& place : options.places) {
      const vellicor::testing::TempFolder empty_folder(place.base);
      for (const int files : options.sizes) {
        const FixtureFolder folder(place.base, files);
        report.Add("folder_listing", place.name, files,
                   CompareListing(folder, empty_folder.Path(), RoundsFor(files)));
      }
    }
    report.PrintSummary(kTargetPlace);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vellicor_listing_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
