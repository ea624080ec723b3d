// How long the module file list takes for a big folder: reading, sorting (by sort keys, as
// the list does, against a collator comparison per pair) and showing the list with a scroll
// to the end. Run by hand:
//   build/release/bench/folder_panel/vellicor_file_list_bench [count]
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "listing/folder_read.h"
#include "listing/name_order.h"
#include "listing/readable_name.h"
#include "rename/files/system_calls.h"
#include "tests/support/temp_folder.h"
#include "ui/folder_panel/module_file_list.h"

namespace {

using vellicor::listing::NameCollator;
using vellicor::listing::ReadableName;

// Names in random order and mixed case, some not matching the mask.
void FillFolder(const std::string& folder, int count) {
  std::mt19937 random(42);
  const char* const words[] = {"Alpha", "beta", "GAMMA", "delta", "\xc3\x84rger", "zeta"};
  for (int i = 0; i < count; ++i) {
    const std::string name = std::string(words[random() % 6]) + std::to_string(random()) +
                             (i % 10 == 0  ? ".txt"
                              : i % 3 == 0 ? ".IT"
                                           : ".it");
    const int fd = ::open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

double Milliseconds(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 110000;
  vellicor::testing::TempFolder folder;
  FillFolder(folder.Path(), count);

  QElapsedTimer timer;
  timer.start();
  const std::vector<std::string> names =
      vellicor::listing::ReadModuleFileNames(vellicor::RealSystemCalls(), folder.Path()).value();
  std::printf("read %zu module names: %.1f ms\n", names.size(), Milliseconds(timer));

  std::vector<std::string> by_keys = names;
  timer.restart();
  vellicor::listing::SortNames(by_keys);
  std::printf("sort as the listings do: %.1f ms\n", Milliseconds(timer));

  std::vector<std::string> by_pairs = names;
  timer.restart();
  const QCollator collator = NameCollator();
  std::sort(by_pairs.begin(), by_pairs.end(), [&](const std::string& a, const std::string& b) {
    const int order = collator.compare(ReadableName(a), ReadableName(b));
    return order != 0 ? order < 0 : a < b;
  });
  std::printf("sort by compare() per pair: %.1f ms (same order: %s)\n", Milliseconds(timer),
              by_pairs == by_keys ? "yes" : "no");

  vellicor::ui::ModuleFileList box(vellicor::RealSystemCalls());
  box.resize(300, 400);
  box.show();
  timer.restart();
  box.SetFolder(folder.Path());
  box.scrollToBottom();
  box.grab();
  std::printf("list, show and scroll to the end: %.1f ms\n", Milliseconds(timer));
  return 0;
}
