/*
 * Turns the system's mount table into the volume entries offered to the user. MountedRealVolumes
 * collects facts for each mount it can reach, SelectRealVolumes filters, deduplicates and sorts
 * them, and VolumeOf makes the shown entry. The selection works on plain facts and makes no system
 * calls, so it can be run on made-up mounts. VolumeRootOf then maps a folder back to one of the
 * resulting roots.
 */
#include "ui/folder_panel/mounted_volumes.h"

#include <sys/stat.h>

#include <QFile>
#include <QStorageInfo>
#include <algorithm>
#include <array>
#include <string_view>

#include "listing/folder_path.h"
#include "listing/readable_name.h"

namespace vellicor::ui {

namespace {

// Type names are compared whole and in exact case. A type missing from the list, such as tmpfs,
// counts as real, so Keep has to sort out the mounts under /run by their path.
bool IsPseudoFileSystem(const QByteArray& type) {
  static constexpr std::array<std::string_view, 22> kPseudo = {
      "autofs",    "binfmt_misc", "bpf",      "cgroup",   "cgroup2",    "configfs",
      "debugfs",   "devpts",      "devtmpfs", "efivarfs", "fusectl",    "hugetlbfs",
      "mqueue",    "nsfs",        "proc",     "pstore",   "rpc_pipefs", "securityfs",
      "selinuxfs", "sysfs",       "tracefs",  "rootfs"};
  const std::string_view name(type.constData(), static_cast<std::size_t>(type.size()));
  return std::find(kPseudo.begin(), kPseudo.end(), name) != kPseudo.end();
}

// Anything not listed is a disk, including FUSE types other than "fuse.sshfs".
VolumeKind KindOf(const QByteArray& type) {
  static constexpr std::array<std::string_view, 7> kNetwork = {
      "nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p"};
  static constexpr std::array<std::string_view, 2> kOptical = {"iso9660", "udf"};
  const std::string_view name(type.constData(), static_cast<std::size_t>(type.size()));
  if (std::find(kNetwork.begin(), kNetwork.end(), name) != kNetwork.end()) {
    return VolumeKind::kNetwork;
  }
  if (std::find(kOptical.begin(), kOptical.end(), name) != kOptical.end()) {
    return VolumeKind::kOptical;
  }
  return VolumeKind::kDisk;
}

bool Keep(const MountFacts& mount) {
  if (!mount.ready || IsPseudoFileSystem(mount.type)) return false;
  // Both conditions matter: a squashfs mount not reported as read-only stays in the list.
  if (mount.type == "squashfs" && mount.read_only) return false;
  return !listing::LiesUnder(mount.root, "/run");
}

// A network share shows where it comes from, as the system names it; anything else its
// label, or its device when it has none.
QString EntryText(const MountFacts& mount, VolumeKind kind) {
  const QString root = listing::ReadableName(mount.root);
  const QString device = listing::ReadableName(
      std::string_view(mount.device.constData(), static_cast<std::size_t>(mount.device.size())));
  if (kind == VolumeKind::kNetwork) return root + " " + device;
  return root + " [" + (mount.label.isEmpty() ? device : mount.label) + "]";
}

Volume VolumeOf(const MountFacts& mount) {
  const VolumeKind kind = KindOf(mount.type);
  return {mount.root, EntryText(mount, kind), kind};
}

}  // namespace

// Takes the mounts by value because it erases from them and moves them out.
std::vector<Volume> SelectRealVolumes(std::vector<MountFacts> mounts) {
  std::erase_if(mounts, [](const MountFacts& mount) { return !Keep(mount); });
  // Shortest root first, equal lengths by bytes, so the loop below meets the root to keep before
  // its duplicates. If "/srv/a" and "/mnt/data" show the same file system, "/srv/a" (6 bytes
  // against 9) is kept.
  std::sort(mounts.begin(), mounts.end(), [](const MountFacts& a, const MountFacts& b) {
    return a.root.size() != b.root.size() ? a.root.size() < b.root.size() : a.root < b.root;
  });
  std::vector<MountFacts> kept;
  for (MountFacts& mount : mounts) {
    const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const MountFacts& other) {
      // The device name alone is not enough: Btrfs subvolumes share a device but report different
      // device numbers, and so remain separate volumes.
      return other.device == mount.device && other.file_system_id == mount.file_system_id;
    });
    if (!duplicate) kept.push_back(std::move(mount));
  }
  // Back to byte order for display. "/" is a prefix of every absolute path and therefore comes
  // first, which MountedRealVolumes relies on when it looks at the front entry.
  std::sort(kept.begin(), kept.end(),
            [](const MountFacts& a, const MountFacts& b) { return a.root < b.root; });
  std::vector<Volume> volumes;
  volumes.reserve(kept.size());
  for (const MountFacts& mount : kept) volumes.push_back(VolumeOf(mount));
  return volumes;
}

namespace {

// Facts of one mount; false when its root cannot be reached by the bytes Qt hands back
// (a mount point whose name is not valid UTF-8 comes back altered).
bool FactsOf(const QStorageInfo& storage, MountFacts& facts) {
  const QByteArray root = QFile::encodeName(storage.rootPath());
  facts.root.assign(root.constData(), static_cast<std::size_t>(root.size()));
  struct stat status {};
  // An empty root or a failed stat ends the work before the other facts are filled in; the caller
  // then skips the mount.
  if (facts.root.empty() || ::stat(facts.root.c_str(), &status) != 0) return false;
  facts.device = storage.device();
  facts.type = storage.fileSystemType();
  facts.label = storage.name();
  facts.ready = storage.isValid() && storage.isReady();
  facts.read_only = storage.isReadOnly();
  facts.file_system_id = static_cast<std::uint64_t>(status.st_dev);
  return true;
}

}  // namespace

std::vector<Volume> MountedRealVolumes() {
  std::vector<MountFacts> mounts;
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
    MountFacts facts;
    if (!FactsOf(storage, facts)) continue;
    mounts.push_back(std::move(facts));
  }
  std::vector<Volume> volumes = SelectRealVolumes(std::move(mounts));
  // Qt leaves out a root of type rootfs; the root is where every folder lies, so it stays.
  if (volumes.empty() || volumes.front().root != "/") {
    MountFacts root;
    // Goes straight to VolumeOf, since Keep would drop a root of type rootfs again. Inserting at
    // the front preserves the order by root.
    if (FactsOf(QStorageInfo::root(), root)) volumes.insert(volumes.begin(), VolumeOf(root));
  }
  return volumes;
}

// For "/mnt/usb/a" with roots "/" and "/mnt/usb" both match, and the longer one wins (8 bytes
// against 1). Between equal roots the first in the list wins.
std::string VolumeRootOf(const std::string& folder, const std::vector<Volume>& volumes) {
  std::string best;
  for (const Volume& volume : volumes) {
    if (listing::LiesUnder(folder, volume.root) &&
        (best.empty() || volume.root.size() > best.size())) {
      best = volume.root;
    }
  }
  return best;
}

}  // namespace vellicor::ui
