// Add, Generate List and Rename All Files through the real main window under
// the offscreen platform, the notice and error boxes replaced by recorders,
// each against the same floor as through the in-memory job.
#include <QApplication>
#include <memory>
#include <stdexcept>

#include "bench/figures.h"
#include "bench/floors.h"
#include "bench/job_checks.h"
#include "bench/journals_beside.h"
#include "bench/recorded_window.h"
#include "listing/folder_read.h"

namespace vellicor::bench {
namespace {

Comparison CompareAdd(const FixtureFolder& folder, int rounds) {
  RecordedWindow window(folder.Path());
  const Step figure{
      [] {}, [&] { window.Press("add"); },
      [&] {
        if (window.Form().Sources().RowCount() != static_cast<int>(folder.Names().size())) {
          throw std::runtime_error("Add missed files");
        }
        window.Press("clear");
      }};
  return Compare(figure, AppendPathsFloor(folder), rounds);
}

// Generate List after Add, in a new window for every round that lists the
// folder afresh, after the folder's cache has been dropped where it can be.
Step GenerateListStep(const FixtureFolder& folder, std::unique_ptr<RecordedWindow>& window) {
  return {[&] {
            folder.DropCache();
            window = std::make_unique<RecordedWindow>(folder.Path());
            window->Press("add");
          },
          [&] { window->Press("generateList"); },
          [&] {
            ExpectGeneratedAll(window->Form());
            window.reset();
          }};
}

Comparison CompareGenerateList(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<RecordedWindow> window;
  return Compare(GenerateListStep(folder, window), ReadHeadersFloor(folder), rounds);
}

// On a freshly mounted disk the floor's reads, like the window's, come after
// the same listing of the folder; the slow reads alone, searching the thread
// counts, take a minute at 100,000 files, so each is searched once.
Comparison CompareGenerateListCold(const FixtureFolder& folder, int rounds) {
  std::unique_ptr<RecordedWindow> window;
  const auto listed_afresh = [&folder] {
    folder.DropCache();
    (void)listing::ReadModuleFileNames(RealSystemCalls(), folder.Path());  // only its reads count
  };
  return Compare(GenerateListStep(folder, window),
                 ParallelReadHeadersFloor(folder, 1, listed_afresh), rounds);
}

// With its journal, as the program runs it; the floor is the moves alone.
Comparison CompareRenameAll(const FixtureFolder& folder, int rounds) {
  const JournalsBeside journals(folder);
  std::unique_ptr<RecordedWindow> window;
  const auto generate = [&] {
    window = std::make_unique<RecordedWindow>(folder.Path(), &journals.Folder());
    window->Press("add");
    window->Press("generateList");
    ExpectGeneratedAll(window->Form());
  };
  generate();
  const auto moves = PlannedMoves(window->Form());
  window.reset();
  const Step figure{generate, [&] { window->Press("renameAll"); },
                    [&] {
                      ExpectRenamed(window->Notices(), moves.size());
                      MoveAllBack(moves);
                      window.reset();
                    }};
  return Compare(figure, MoveAllFloor(moves), rounds);
}

}  // namespace
}  // namespace vellicor::bench

int main(int argc, char** argv) {
  using namespace vellicor::bench;
  QApplication app(argc, argv);
  return RunFigures("vellicor_window_bench", argc, argv,
                    {{"add_window", CompareAdd},
                     {"generate_list_window", CompareGenerateList},
                     {"generate_list_cold_window", CompareGenerateListCold, true},
                     {"rename_all_window", CompareRenameAll}});
}
