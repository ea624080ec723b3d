// An ext4 file system on a loop device with direct I/O, mounted afresh before
// every timed step, so that neither its entries, its inodes nor the image's
// own pages are cached: the disk as after a reboot. bench/run makes the image
// and the loop device and removes them whatever happens; this only mounts.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace vellicor::bench {

class ColdVolume {
 public:
  // The device and mount point from VELLICOR_BENCH_COLD_DEVICE and
  // VELLICOR_BENCH_COLD_MOUNT, mounted; nullptr with the reason when they are
  // not set or the mount fails.
  static std::unique_ptr<ColdVolume> FromEnvironment(std::string& why_not);

  ColdVolume(const ColdVolume&) = delete;
  ColdVolume& operator=(const ColdVolume&) = delete;
  ~ColdVolume();

  const std::string& MountPoint() const { return mount_point_; }
  // Unmounts, which drops everything of it from the caches, and mounts again.
  void Remount() const;

 private:
  ColdVolume(std::string device, std::string mount_point)
      : device_(std::move(device)), mount_point_(std::move(mount_point)) {}

  std::string device_;
  std::string mount_point_;
};

}  // namespace vellicor::bench
