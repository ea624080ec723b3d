// What 100,000 rows in both lists cost the window, over the window with empty
// lists: Add and Generate List over a folder of 100,000 modules, in a fresh
// process so that nothing measured before muddies the figures. With --million:
// the whole window's peak resident memory after Add With Subfolders and Generate
// List over a tree of a million modules in 25,000 folders.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/fixture_folder.h"
#include "bench/fixture_tree.h"
#include "bench/job_checks.h"
#include "bench/options.h"
#include "bench/recorded_window.h"
#include "tests/support/named_control.h"
#include "ui/folder_panel/folder_tree.h"
#include "ui/row_list_view.h"

namespace vellicor::bench {
namespace {

using vellicor::testing::NamedControl;

constexpr int kFiles = 100000;

// A field of /proc/self/status, in KiB.
double StatusKib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
  }
  throw std::runtime_error("no " + field + " in /proc/self/status");
}

// From here on VmHWM is the peak since this call.
void ResetPeak() {
  std::ofstream clear_refs("/proc/self/clear_refs");
  clear_refs << "5";
}

// The window's resident memory once both lists have been shown to their last rows, and its
// peak since ResetPeak, in KiB.
struct Resident {
  double full_kib;
  double peak_kib;
};

Resident ResidentWithTheLastRowsShown(RecordedWindow& window) {
  NamedControl<vellicor::ui::RowListView>(window.Form(), "sources")->scrollToBottom();
  NamedControl<vellicor::ui::RowListView>(window.Form(), "newNames")->scrollToBottom();
  QCoreApplication::processEvents();
  return {StatusKib("VmRSS"), StatusKib("VmHWM")};
}

void MeasureMillion(const Place& place) {
  const FixtureTree tree(place.base, 25000, 40);
  // The root holds folders only: the window starts in the first and goes up to it.
  RecordedWindow window(tree.FolderPath(0));
  NamedControl<vellicor::ui::FolderTree>(window.Form(), "folderTree")->SetFolder(tree.Root());
  QCoreApplication::processEvents();
  const double empty_kib = StatusKib("VmRSS");
  ResetPeak();
  NamedControl<QAction>(window.Form(), "addWithSubfolders")->trigger();
  QCoreApplication::processEvents();
  if (window.Form().Sources().RowCount() != tree.Files()) {
    throw std::runtime_error("Add With Subfolders missed rows");
  }
  window.Press("generateList");
  ExpectGeneratedAll(window.Form());
  const auto [full_kib, peak_kib] = ResidentWithTheLastRowsShown(window);
  std::printf(
      "memory_million         %-6s files=%-7d empty window %.1f MiB, with the rows %.1f MiB "
      "resident, peak %.1f MiB\n",
      place.name.c_str(), tree.Files(), empty_kib / 1024, full_kib / 1024, peak_kib / 1024);
  std::printf("bench memory_million files=%d mib=%.1f\n", tree.Files(), peak_kib / 1024);
}

}  // namespace
}  // namespace vellicor::bench

int main(int argc, char** argv) {
  using namespace vellicor::bench;
  QApplication app(argc, argv);
  try {
    // --million is this program's own; the rest are the benchmarks' common options.
    std::vector<char*> arguments;
    bool million = false;
    for (int i = 0; i < argc; ++i) {
      if (std::string(argv[i]) == "--million") {
        million = true;
      } else {
        arguments.push_back(argv[i]);
      }
    }
    const Options options = ParseOptions(static_cast<int>(arguments.size()), arguments.data());
    const auto warm = std::find_if(options.places.rbegin(), options.places.rend(),
                                   [](const Place& place) { return !place.cold; });
    if (warm == options.places.rend()) throw std::invalid_argument("no warm place given");
    const Place& place = *warm;
    if (million) {
      MeasureMillion(place);
      return 0;
    }
    const FixtureFolder folder(place.base, kFiles);
    RecordedWindow window(folder.Path());
    QCoreApplication::processEvents();

    const double empty_kib = StatusKib("VmRSS");
    ResetPeak();
    window.Press("add");
    window.Press("generateList");
    ExpectGeneratedAll(window.Form());
    const auto [full_kib, peak_kib] = ResidentWithTheLastRowsShown(window);

    const double peak_mib = (peak_kib - empty_kib) / 1024;
    std::printf(
        "window_rows_memory     %-6s files=%-7d empty window %.1f MiB, with the rows %.1f "
        "MiB resident (+%.1f), peak %.1f MiB (+%.1f)\n",
        place.name.c_str(), kFiles, empty_kib / 1024, full_kib / 1024,
        (full_kib - empty_kib) / 1024, peak_kib / 1024, peak_mib);
    std::printf("bench window_rows_memory files=%d mib=%.1f\n", kFiles, peak_mib);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vellicor_window_memory_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
