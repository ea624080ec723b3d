// Playing from the window, heard: the test runs beside a sound server of its own with a null
// sink (with_null_sink.sh), and parec records the sink's monitor while the window plays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/ui/window_fixture.h"
#include "tools/audible_fixture.h"

extern char** environ;

namespace vellicor::ui::testing {
namespace {

constexpr std::size_t kBytesPerSecond = std::size_t{48000} * 2 * 2;  // as parec is told to record
constexpr int kPatience = 15000;                                     // ms, for each awaited state

// parec recording the null sink's monitor into a file, from construction to destruction.
class MonitorRecording {
 public:
  explicit MonitorRecording(std::string file) : file_(std::move(file)) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const char* arguments[] = {"parec",
                               "--device=vellicor_null.monitor",
                               "--raw",
                               "--format=s16le",
                               "--rate=48000",
                               "--channels=2",
                               "--latency-msec=20",
                               nullptr};
    started_ = posix_spawnp(&pid_, "parec", &actions, nullptr, const_cast<char**>(arguments),
                            environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~MonitorRecording() {
    if (!started_) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  MonitorRecording(const MonitorRecording&) = delete;
  MonitorRecording& operator=(const MonitorRecording&) = delete;

  bool Started() const { return started_; }
  std::size_t Size() const {
    struct stat status {};
    return ::stat(file_.c_str(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
  }
  // The recorded bytes from `from` on, as far as they go.
  std::string From(std::size_t from) const {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::string file_;
  pid_t pid_ = 0;
  bool started_ = false;
};

// Sound that is not silence: some sample well away from zero.
bool HasSound(const std::string& pcm) {
  for (std::size_t at = 0; at + 1 < pcm.size(); at += 2) {
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(pcm[at]) |
                                                  static_cast<unsigned char>(pcm[at + 1]) << 8);
    if (sample > 256 || sample < -256) return true;
  }
  return false;
}

class PlaybackWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::WriteBytes(folder / "a.mod", fixtures::AudibleModBytes("First Square"));
    fixtures::WriteBytes(folder / "b.mod", fixtures::AudibleModBytes("Second Square"));
    fixtures::WriteBytes(folder / "c.it", "IMPM is no module, only a text that begins so.\n");
    in_folder = std::make_unique<InFolder>(folder.Path());
    form = std::make_unique<MainWindow>(RealSystemCalls(), SystemFileServices(), boxes.Boxes());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(NamedControl<QPushButton>(*form, "add"), Qt::LeftButton);
    ASSERT_EQ(form->Sources().RowCount(), 3);
    player = form->Player();
    // The sound system is asked once the window is up.
    ASSERT_TRUE(QTest::qWaitFor([this] { return player->Button()->isEnabled(); }, kPatience));
  }

  void TearDown() override {
    form.reset();
    in_folder.reset();
  }

  void ClickRow(RowListView* list, int row) {
    list->PublishRows();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(row, 0)).center());
  }

  bool Playing() const { return player->Playback().IsPlaying(); }

  vellicor::testing::TempFolder folder;
  vellicor::testing::TempFolder records;
  std::unique_ptr<InFolder> in_folder;
  BoxRecorder boxes;
  std::unique_ptr<MainWindow> form;
  PlayControl* player = nullptr;
};

TEST_F(PlaybackWindowTest, PlayIsHeardAndStopIsSilence) {
  MonitorRecording recording(records / "monitor.raw");
  ASSERT_TRUE(recording.Started());
  ASSERT_TRUE(player->Button()->isEnabled()) << "no sound device found";
  ClickRow(NamedControl<RowListView>(*form, "sources"), 0);
  EXPECT_TRUE(player->Button()->accessibleName().startsWith("Play"));
  const std::size_t before = recording.Size();
  QTest::mouseClick(player->Button(), Qt::LeftButton);
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(player->Button()->accessibleName().startsWith("Stop"));
  EXPECT_EQ(player->PlayingPath(), folder / "a.mod");
  EXPECT_TRUE(QTest::qWaitFor([&] { return HasSound(recording.From(before)); }, kPatience))
      << "nothing but silence was recorded";

  QTest::mouseClick(player->Button(), Qt::LeftButton);
  EXPECT_FALSE(Playing());
  EXPECT_TRUE(player->Button()->accessibleName().startsWith("Play"));
  // What the server still held drains within a fraction of a second; after that, silence.
  const std::size_t stopped = recording.Size();
  const std::size_t drained = stopped + kBytesPerSecond / 2;
  const std::size_t heard_until = drained + kBytesPerSecond / 2;
  ASSERT_TRUE(QTest::qWaitFor([&] { return recording.Size() >= heard_until; }, kPatience));
  EXPECT_FALSE(HasSound(recording.From(drained).substr(0, heard_until - drained)));
  EXPECT_TRUE(boxes.errors.empty());
}

TEST_F(PlaybackWindowTest, SpaceOnARowPlaysAndAnotherRowPlaysInstead) {
  RowListView* sources = NamedControl<RowListView>(*form, "sources");
  ClickRow(sources, 0);
  sources->setFocus();
  QTest::keyClick(sources, Qt::Key_Space);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(player->PlayingPath(), folder / "a.mod");
  ClickRow(sources, 1);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return player->PlayingPath() == folder / "b.mod"; }, kPatience));
  EXPECT_TRUE(Playing());
  QTest::keyClick(sources, Qt::Key_Space);
  EXPECT_FALSE(Playing());
  // The lists' menus hold the same command.
  EXPECT_TRUE(sources->actions().contains(player->Action()));
  EXPECT_TRUE(NamedControl<RowListView>(*form, "newNames")->actions().contains(player->Action()));
  player->Action()->trigger();
  EXPECT_TRUE(Playing());
  player->Action()->trigger();
  EXPECT_FALSE(Playing());
  // The button's mnemonic, which shows it pressed for a moment: Alt+P plays, Alt+S stops.
  QTest::keyClick(form.get(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Playing(); }, kPatience));
  QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Playing(); }, kPatience));
}

TEST_F(PlaybackWindowTest, AFileThatWillNotPlaySaysWhyInTheStatusLineAndNoBox) {
  ClickRow(NamedControl<RowListView>(*form, "sources"), 2);
  EXPECT_EQ(player->StatusLine(), nullptr);
  QTest::mouseClick(player->Button(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Playing(); }, kPatience));
  ASSERT_NE(player->StatusLine(), nullptr);
  EXPECT_TRUE(player->StatusLine()->isVisible());
  EXPECT_TRUE(player->StatusLine()->text().startsWith(QString::fromStdString(folder / "c.it") +
                                                      " cannot be played: "))
      << player->StatusLine()->text().toStdString();
  EXPECT_TRUE(boxes.errors.empty());
  EXPECT_TRUE(boxes.notices.empty());
  // The next file that plays takes the reason away.
  ClickRow(NamedControl<RowListView>(*form, "sources"), 0);
  QTest::mouseClick(player->Button(), Qt::LeftButton);
  EXPECT_FALSE(player->StatusLine()->isVisible());
}

const QString kNoDevice = QStringLiteral("No sound device: modules cannot be played here.");

TEST(PlaybackWithoutDeviceTest, TheControlIsDisabledAndSaysWhy) {
  vellicor::testing::TempFolder folder;
  const InFolder in_folder(folder.Path());
  BoxRecorder boxes;
  MainWindow form(RealSystemCalls(), SystemFileServices(), boxes.Boxes());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return form.Player()->Button()->toolTip() == kNoDevice; }, kPatience));
  EXPECT_FALSE(form.Player()->Button()->isEnabled());
  EXPECT_FALSE(form.Player()->Action()->isEnabled());
}

// Beside a sound server of its own, whose sinks it takes away and brings back while the user
// is in another window.
TEST(PlaybackDevicesTest, PlayIsAsTheSoundDevicesAreWhenTheUserComesBack) {
  vellicor::testing::TempFolder folder;
  const InFolder in_folder(folder.Path());
  BoxRecorder boxes;
  MainWindow form(RealSystemCalls(), SystemFileServices(), boxes.Boxes());
  form.show();
  QWidget elsewhere;
  elsewhere.show();
  // The sound system tells its client of a change a little later: each look comes back anew.
  const auto come_back = [&] {
    elsewhere.activateWindow();
    (void)QTest::qWaitForWindowActive(&elsewhere);
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
  };
  QToolButton* play = form.Player()->Button();
  ASSERT_TRUE(QTest::qWaitFor([&] { return play->isEnabled(); }, kPatience));
  // Without the module that puts a stand-in sink in place of the last one.
  ASSERT_EQ(std::system("pactl unload-module module-always-sink && "
                        "pactl unload-module module-null-sink"),
            0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return come_back() && !play->isEnabled(); }, kPatience));
  EXPECT_FALSE(form.Player()->Action()->isEnabled());
  EXPECT_EQ(play->toolTip(), kNoDevice);
  ASSERT_EQ(std::system("pactl load-module module-null-sink sink_name=vellicor_null >/dev/null"),
            0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return come_back() && play->isEnabled(); }, kPatience));
  EXPECT_TRUE(form.Player()->Action()->isEnabled());
  EXPECT_EQ(play->toolTip(), "Plays the module of the selected row");
}

}  // namespace
}  // namespace vellicor::ui::testing
