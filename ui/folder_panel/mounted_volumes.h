// The drives of a system without drive letters: the roots of the mounted real file systems.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace vellicor::ui {

// The personal places come before the volumes: the home folder and the music folder.
enum class VolumeKind { kDisk, kNetwork, kOptical, kHome, kMusic };

struct Volume {
  std::string root;  // mount point, bytes
  QString text;      // the entry shown: "/ [label]", or "/mnt/share //server/share"
  VolumeKind kind;
};

// What the system tells about one mount.
struct MountFacts {
  std::string root;
  QByteArray device;
  QByteArray type;
  QString label;
  bool ready = false;  // valid, mounted and readable
  bool read_only = false;
  std::uint64_t file_system_id = 0;  // the device number the root's stat reports
};

// Keeps the real file systems: drops pseudo file systems, the runtime state under /run,
// read-only squashfs images, mounts that are not ready and bind-mount duplicates (same
// device and same file system; the shortest root stays). Sorted by root.
std::vector<Volume> SelectRealVolumes(std::vector<MountFacts> mounts);

// The real file systems mounted now. The root file system is always among them.
std::vector<Volume> MountedRealVolumes();

// The root of the volume that holds `folder`: the longest root it lies under; empty if none.
std::string VolumeRootOf(const std::string& folder, const std::vector<Volume>& volumes);

}  // namespace vellicor::ui
