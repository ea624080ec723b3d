/*
 * Mounts the ext4 device that two environment variables name, and unmounts it on destruction.
 * FromEnvironment hands out an object once the mount has succeeded and otherwise gives the reason;
 * Remount, called between measurements, throws instead.
 */
#include "bench/cold_volume.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace vellicor::bench {

namespace {

// Unset and empty variables both come back as "", so the caller needs one test for the two.
std::string Environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

// Mounted as a user's disk is, access times included.
int MountExt4(const std::string& device, const std::string& mount_point) {
  return ::mount(device.c_str(), mount_point.c_str(), "ext4", 0, nullptr) == 0 ? 0 : errno;
}

}  // namespace

std::unique_ptr<ColdVolume> ColdVolume::FromEnvironment(std::string& why_not) {
  std::string device = Environment("VELLICOR_BENCH_COLD_DEVICE");
  std::string mount_point = Environment("VELLICOR_BENCH_COLD_MOUNT");
  if (device.empty() || mount_point.empty()) {
    why_not =
        "no cold volume: bench/run sets VELLICOR_BENCH_COLD_DEVICE and VELLICOR_BENCH_COLD_MOUNT "
        "up when it runs as root with losetup and mkfs.ext4";
    return nullptr;
  }
  if (const int err = MountExt4(device, mount_point); err != 0) {
    why_not = "mount " + device + " on " + mount_point + ": " + std::strerror(err);
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<ColdVolume>(new ColdVolume(std::move(device), std::move(mount_point)));
}

ColdVolume::~ColdVolume() { ::umount2(mount_point_.c_str(), 0); }

void ColdVolume::Remount() const {
  // With flags 0 the unmount is refused while a file on the volume is open, so callers close
  // everything there first.
  if (::umount2(mount_point_.c_str(), 0) != 0) {
    throw std::system_error(errno, std::generic_category(), "umount " + mount_point_);
  }
  if (const int err = MountExt4(device_, mount_point_); err != 0) {
    throw std::system_error(err, std::generic_category(), "mount " + device_);
  }
}

}  // namespace vellicor::bench
