// Listing a folder of modules into the module file list, against reading the
// folder with opendir/readdir/fstatat and a plain sort.
#include <QApplication>
#include <stdexcept>
#include <string>

#include "bench/figures.h"
#include "bench/floors.h"
#include "rename/files/system_calls.h"
#include "tests/support/temp_folder.h"
#include "ui/folder_panel/module_file_list.h"

namespace vellicor::bench {
namespace {

Comparison CompareListing(const FixtureFolder& folder, int rounds) {
  // Between rounds the list shows an empty folder on the same file system.
  const testing::TempFolder empty(folder.Path().substr(0, folder.Path().rfind('/')));
  const std::string& empty_folder = empty.Path();
  ui::ModuleFileList box(RealSystemCalls());
  box.resize(225, 137);
  box.show();
  const Step figure{[&] {
                      box.SetFolder(empty_folder);
                      QCoreApplication::processEvents();
                    },
                    [&] {
                      box.SetFolder(folder.Path());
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
  return RunFigures("vellicor_listing_bench", argc, argv, {{"folder_listing", CompareListing}});
}
