// Add, Generate List and Rename All Files through the real main window under
// the offscreen platform, the notice and error boxes replaced by recorders,
// each against the same floor as through the in-memory job.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

#include "bench/fixture_folder.h"
#include "bench/floors.h"
#include "bench/job_checks.h"
#include "bench/measure.h"
#include "bench/options.h"
#include "bench/recorded_window.h"

namespace vellicor::bench {
namespace {

Comparison CompareAdd(const FixtureFolder& folder, int rounds) {
  RecordedWindow window(folder.Path());
  std::vector<std::string> rows;
  const Step figure{
      [] {}, [&] { window.Press("Button1"); },
      [&] {
        if (window.Form().ListBox1().RowCount() != static_cast<int>(folder.Names().size())) {
          throw std::runtime_error("Add missed files");
        }
        window.Press("Button2");
      }};
  const Step floor{[&] { rows = {}; }, [&] { rows = AppendPaths(folder.Path(), folder.Names()); },
                   [&] { rows = {}; }};
  return Compare(figure, floor, rounds);
}

Comparison CompareGenerateList(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<RecordedWindow> window;
  const Step figure{[&] {
                      window = std::make_unique<RecordedWindow>(folder.Path());
                      window->Press("Button1");
                    },
                    [&] { window->Press("Button4"); },
                    [&] {
                      ExpectGeneratedAll(window->Form());
                      window.reset();
                    }};
  const Step floor{[] {}, [&] { ReadHeaders(folder.Paths()); }, [] {}};
  return Compare(figure, floor, rounds);
}

Comparison CompareRenameAll(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<RecordedWindow> window;
  const auto generate = [&] {
    window = std::make_unique<RecordedWindow>(folder.Path());
    window->Press("Button1");
    window->Press("Button4");
    ExpectGeneratedAll(window->Form());
  };
  generate();
  const auto moves = PlannedMoves(window->Form());
  window.reset();
  const Step figure{generate, [&] { window->Press("Button6"); },
                    [&] {
                      ExpectRenamed(window->LastNotice(), moves.size());
                      MoveAllBack(moves);
                      window.reset();
                    }};
  const Step floor{[] {}, [&] { MoveAll(moves); }, [&] { MoveAllBack(moves); }};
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
      for (const int files : options.sizes) {
        const FixtureFolder folder(place.base, files);
        const int rounds = RoundsFor(files);
        if (options.Wants("add_window")) {
          report.Add("add_window", place.name, files, CompareAdd(folder, rounds));
        }
        if (options.Wants("generate_list_window")) {
          report.Add("generate_list_window", place.name, files,
                     CompareGenerateList(folder, rounds));
        }
        if (options.Wants("rename_all_window")) {
          report.Add("rename_all_window", place.name, files, CompareRenameAll(folder, rounds));
        }
      }
    }
    report.PrintSummary(kTargetPlace);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vellicor_window_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
