/*
 * Covers which volumes and personal places are offered, how they are worded, and when the selector
 * announces a change. Some tests feed made-up mounts or configuration text to plain functions and
 * give the same answer on any machine; a selector built without arguments reads the mounts and
 * environment of the machine it runs on. A selector stays empty until it is first shown, so the
 * tests call show() before they look at its entries.
 */
#include "ui/folder_panel/volume_selector.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "listing/folder_path.h"
#include "tests/support/file_tree.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"
#include "ui/folder_panel/mounted_volumes.h"
#include "ui/folder_panel/personal_places.h"

namespace vellicor::ui {
namespace {

// Gives a mount that is ready; the exceptional cases change a field of the result afterwards. The
// id stands for the file system, so two mounts with the same id are the same file system seen at
// two places.
MountFacts Mount(std::string root, const char* device, const char* type, std::uint64_t id,
                 const char* label = "") {
  MountFacts facts;
  facts.root = std::move(root);
  facts.device = device;
  facts.type = type;
  facts.label = label;
  facts.ready = true;
  facts.file_system_id = id;
  return facts;
}

TEST(SelectRealVolumesTest, KeepsRealFileSystemsOnceEachSortedByRoot) {
  MountFacts read_only_image = Mount("/snap/core/1", "/dev/loop0", "squashfs", 7);
  read_only_image.read_only = true;
  MountFacts not_ready = Mount("/media/cd", "/dev/sr0", "iso9660", 8);
  not_ready.ready = false;
  // Thirteen mounts go in and six come out. Of the two with id 1, "/" is kept although
  // "/srv/bound" comes first. The type alone does not decide: the tmpfs at /run/user/1000 is
  // dropped, while those at /tmp and /scratch stay.
  const std::vector<Volume> volumes = SelectRealVolumes({
      Mount("/srv/bound", "/dev/vda", "ext4", 1),  // a bind mount of the root's file system
      Mount("/media/usb", "/dev/sdb1", "vfat", 2, "MUSIC"),
      Mount("/", "/dev/vda", "ext4", 1),
      Mount("/proc", "proc", "proc", 3),
      Mount("/sys/fs/cgroup", "cgroup2", "cgroup2", 4),
      Mount("/sys", "sysfs", "sysfs", 5),
      Mount("/run/user/1000", "tmpfs", "tmpfs", 6),
      read_only_image,
      not_ready,
      Mount("/tmp", "tmpfs", "tmpfs", 9),
      Mount("/scratch", "tmpfs", "tmpfs", 10),  // another tmpfs, not a duplicate
      Mount("/mnt/share", "//server/share", "cifs", 11),
      Mount("/media/dvd", "/dev/sr1", "udf", 12, "FILMS"),
  });
  std::vector<std::string> roots;
  std::vector<std::string> texts;
  for (const Volume& volume : volumes) {
    roots.push_back(volume.root);
    texts.push_back(volume.text.toStdString());
  }
  EXPECT_EQ(roots, (std::vector<std::string>{"/", "/media/dvd", "/media/usb", "/mnt/share",
                                             "/scratch", "/tmp"}));
  // A label takes the place of the device in the brackets, as with MUSIC for /dev/sdb1. A network
  // share follows its root without brackets.
  EXPECT_EQ(texts, (std::vector<std::string>{"/ [/dev/vda]", "/media/dvd [FILMS]",
                                             "/media/usb [MUSIC]", "/mnt/share //server/share",
                                             "/scratch [tmpfs]", "/tmp [tmpfs]"}));
  // The indexes follow the sorted roots: 1 is /media/dvd and 3 is /mnt/share.
  EXPECT_EQ(volumes[1].kind, VolumeKind::kOptical);
  EXPECT_EQ(volumes[3].kind, VolumeKind::kNetwork);
}

TEST(VolumeRootOfTest, IsTheLongestRootTheFolderLiesUnder) {
  const std::vector<Volume> volumes = {{"/", "", VolumeKind::kDisk},
                                       {"/media/usb", "", VolumeKind::kDisk}};
  EXPECT_EQ(VolumeRootOf("/media/usb/mods", volumes), "/media/usb");
  EXPECT_EQ(VolumeRootOf("/media/usb", volumes), "/media/usb");
  // The root /media/usb is a prefix of this text but not a parent folder, so whole path components
  // have to match and the answer falls back to "/".
  EXPECT_EQ(VolumeRootOf("/media/usb2", volumes), "/");
  EXPECT_EQ(VolumeRootOf("/", volumes), "/");
}

TEST(VolumeSelectorTest, VolumesAreBuiltWhenFirstShownWithTheStartVolumeSelected) {
  VolumeSelector box;
  QSignalSpy changes(&box, &VolumeSelector::volumeChanged);
  EXPECT_EQ(box.count(), 0);
  EXPECT_FALSE(box.isEditable());

  box.show();
  ASSERT_GT(box.count(), 0);
  // Filling the box and selecting the start volume together count as one change.
  EXPECT_EQ(changes.count(), 1);
  EXPECT_TRUE(listing::LiesUnder(listing::ProcessFolder(), box.VolumeRoot())) << box.VolumeRoot();
  bool has_root = false;
  for (int i = 0; i < box.count(); ++i) {
    const std::string text = box.itemText(i).toStdString();
    // rfind with position 0 looks only at the start of the text, so "/ [/dev/vda]" matches and
    // "/media/usb [MUSIC]" does not.
    has_root = has_root || text.rfind("/ ", 0) == 0;
    for (const char* pseudo : {"/proc", "/sys", "/dev", "/run"}) {
      // For a volume, the text before the first space is its root, or the start of it if the root
      // itself has a space. For a personal place it is only a word such as "Home".
      EXPECT_FALSE(listing::LiesUnder(text.substr(0, text.find(' ')), pseudo)) << text;
    }
  }
  EXPECT_TRUE(has_root);

  // Showing the box a second time must not announce the volume again.
  box.hide();
  box.show();
  EXPECT_EQ(changes.count(), 1);
}

TEST(VolumeSelectorTest, PickingAnotherVolumeFiresPickingTheSelectedOneDoesNot) {
  // The entries come from a function passed in, so the test does not depend on real mounts. The
  // process folder lies under "/" and not under the second root, which makes "/" the start volume.
  VolumeSelector box([] {
    return std::vector<Volume>{{"/", "/ [disk]", VolumeKind::kDisk},
                               {"/not-the-start", "/not-the-start [other]", VolumeKind::kDisk}};
  });
  QSignalSpy changes(&box, &VolumeSelector::volumeChanged);
  box.show();
  ASSERT_EQ(box.VolumeRoot(), "/");
  ASSERT_EQ(changes.count(), 1);

  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.VolumeRoot(), "/not-the-start");
  EXPECT_EQ(changes.count(), 2);

  box.showPopup();
  // Return in the open list picks the entry that is already selected, so the count stays at 2.
  QTest::keyClick(box.view(), Qt::Key_Return);
  EXPECT_EQ(box.VolumeRoot(), "/not-the-start");
  EXPECT_EQ(changes.count(), 2);

  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(box.VolumeRoot(), "/");
  EXPECT_EQ(changes.count(), 3);
}

TEST(MusicFolderOfTest, ReadsTheEntryAsTheShellWouldAndExpandsHome) {
  // An empty folder means that the text holds no usable entry: a relative path, an unclosed quote
  // and a commented line all end that way. A trailing slash is dropped, as "/srv/audio/" gives
  // "/srv/audio".
  const struct {
    const char* text;
    const char* folder;
  } cases[] = {
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_MUSIC_DIR=\"$HOME/Musik\"\n",
       "/home/ann/Musik"},
      {"  XDG_MUSIC_DIR=\"/srv/audio/\"", "/srv/audio"},
      {"XDG_MUSIC_DIR=\"$HOME/My \\\"Mods\\\"\"\n", "/home/ann/My \"Mods\""},
      {"XDG_MUSIC_DIR=\"$HOME/a\"\nXDG_MUSIC_DIR=\"$HOME/b\"\n", "/home/ann/b"},  // the last counts
      {"XDG_MUSIC_DIR=\"relative\"\n", ""},
      {"XDG_MUSIC_DIR=\"$HOME/unclosed\n", ""},
      {"#XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MusicFolderOf(c.text, "/home/ann"), c.folder);
  }
}

using vellicor::testing::ScopedEnvironment;

TEST(PersonalPlacesTest, HomeThenTheMusicFolderWhereItExists) {
  vellicor::testing::TempFolder home;
  const ScopedEnvironment home_variable("HOME", home.Path());
  // Pointing the configuration folder into the temporary home keeps the real user's settings out.
  // It does not exist yet, so the first checks run without a user-dirs.dirs file.
  const ScopedEnvironment config("XDG_CONFIG_HOME", home / "config");
  // Asks for the places anew on each call, so that changes on disk between the checks show up.
  const auto roots = [] {
    std::vector<std::string> found;
    for (const Volume& place : PersonalPlaces()) found.push_back(place.root);
    return found;
  };
  EXPECT_EQ(roots(), std::vector<std::string>{home.Path()});  // no Music folder yet
  std::filesystem::create_directory(home / "Music");
  EXPECT_EQ(roots(), (std::vector<std::string>{home.Path(), home / "Music"}));
  std::filesystem::create_directories(home / "config");
  std::filesystem::create_directory(home / "Musik");
  vellicor::testing::WriteFile(home / "config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");
  // The Music folder still exists, but the configured Musik replaces it and is not added beside
  // it, hence two places.
  const std::vector<Volume> places = PersonalPlaces();
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1].root, home / "Musik");
  EXPECT_EQ(places[0].kind, VolumeKind::kHome);
  EXPECT_EQ(places[1].kind, VolumeKind::kMusic);
  EXPECT_EQ(places[0].text.toStdString(), "Home (" + home.Path() + ")");
  // A user folder that is home itself is no place of its own.
  vellicor::testing::WriteFile(home / "config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/\"\n");
  // "$HOME/" loses its slash and equals home. The existing Music folder is not used as a
  // substitute.
  EXPECT_EQ(roots(), std::vector<std::string>{home.Path()});
}

TEST(PersonalPlacesTest, TheSelectorOffersThePlacesBeforeTheVolumes) {
  vellicor::testing::TempFolder home;
  std::filesystem::create_directory(home / "Music");
  const ScopedEnvironment home_variable("HOME", home.Path());
  const ScopedEnvironment config("XDG_CONFIG_HOME", home / "config");
  VolumeSelector box;
  box.show();
  // Home, Music and at least one volume, so index 2 below is the first volume.
  ASSERT_GE(box.count(), 3);
  EXPECT_EQ(box.itemText(0).toStdString(), "Home (" + home.Path() + ")");
  EXPECT_EQ(box.itemText(1).toStdString(), "Music (" + (home / "Music") + ")");
  EXPECT_EQ(box.Entries()[2].kind, VolumeKind::kDisk);
}

}  // namespace
}  // namespace vellicor::ui
