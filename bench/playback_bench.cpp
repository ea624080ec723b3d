// play_start_window: how long the window takes from a press of Play to the first rendered
// sound handed to the sound server, for a module of 1 MiB; against loading and rendering the
// same file without a window or a server. Run beside a sound server (bench/run starts one
// with a null sink where PulseAudio is installed).
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/measure.h"
#include "bench/recorded_window.h"
#include "tests/support/temp_folder.h"
#include "tools/audible_fixture.h"
#include "tools/module_fixture.h"
#include "ui/playback/module_source.h"

namespace vellicor::bench {
namespace {

constexpr std::size_t kModuleSize = 1 << 20;
constexpr int kRounds = 11;
constexpr int kPatience = 10000;  // ms

double PlayStartMs(ui::MainWindow& form) {
  ui::PlayControl& player = *form.Player();
  QSignalSpy started(&player.Playback(), &ui::ModulePlayback::soundStarted);
  QElapsedTimer timer;
  timer.start();
  player.Button()->click();
  if (!started.wait(kPatience)) throw std::runtime_error("no sound started");
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  player.Button()->click();
  if (!QTest::qWaitFor([&] { return !player.Playback().IsPlaying(); }, kPatience)) {
    throw std::runtime_error("playing did not stop");
  }
  return ms;
}

// Reading and loading the file, and rendering its first buffer.
double LoadAndRenderMs(const std::string& path) {
  return Time({[] {},
               [&] {
                 auto source = ui::ModuleSource::Load(path);
                 if (!source) throw std::runtime_error(source.error().toStdString());
                 std::vector<char> buffer(4096);
                 if (source.value()->read(buffer.data(), static_cast<qint64>(buffer.size())) <= 0) {
                   throw std::runtime_error("nothing rendered");
                 }
               }});
}

// Whether Play is offered once the sound system has answered (its tool tip says either way).
bool OffersPlay(ui::MainWindow& form) {
  const QToolButton* play = form.Player()->Button();
  (void)QTest::qWaitFor([play] { return !play->toolTip().isEmpty(); }, 10000);
  return play->isEnabled();
}

int Run() {
  testing::TempFolder folder;
  fixtures::WriteBytes(folder / "large.mod", fixtures::AudibleModBytes("Large", kModuleSize));
  RecordedWindow window(folder.Path());
  if (!OffersPlay(window.Form())) {
    std::printf("play_start_window skipped: no sound device\n");
    return 0;
  }
  window.Press("add");
  window.Form().Sources().SelectRow(0);
  Timings figure;
  Timings floor;
  for (int round = 0; round < kRounds; ++round) {
    figure.ms.push_back(PlayStartMs(window.Form()));
    floor.ms.push_back(LoadAndRenderMs(folder / "large.mod"));
  }
  std::printf(
      "play_start_window  1 MiB  ms min=%9.3f median=%9.3f  floor min=%9.3f median=%9.3f"
      "  (%d rounds; at most 200 ms)\n",
      figure.Min(), figure.Median(), floor.Min(), floor.Median(), kRounds);
  std::printf("bench play_start_window files=1 ms=%.3f floor_ms=%.3f ratio=%.2f\n", figure.Median(),
              floor.Median(), figure.Median() / floor.Median());
  return figure.Median() <= 200 ? 0 : 1;
}

}  // namespace
}  // namespace vellicor::bench

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  try {
    return vellicor::bench::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vellicor_playback_bench: %s\n", error.what());
    return 1;
  }
}
