// A real file system mounted for the length of one test, where the machine
// allows it (root, the tools installed, /dev/fuse for the FUSE drivers).
#pragma once

#include <memory>
#include <string>

namespace vellicor::testing {

class ScopedMount {
 public:
  // Each mounts at the empty folder `at` (scratch files go into `scratch`)
  // and returns nullptr with the reason in why_not when it cannot.
  static std::unique_ptr<ScopedMount> Tmpfs(const std::string& at, const std::string& size,
                                            std::string& why_not);
  // NTFS through lowntfs-3g with ignore_case: names are found without regard
  // to letter case, as on Windows.
  static std::unique_ptr<ScopedMount> CaseInsensitiveNtfs(const std::string& scratch,
                                                          const std::string& at,
                                                          std::string& why_not);
  // The image of CaseInsensitiveNtfs mounted again, letter case counting, to
  // see the names as stored: ignore_case lists every name in lower case.
  static std::unique_ptr<ScopedMount> CaseSensitiveNtfs(const std::string& scratch,
                                                        const std::string& at,
                                                        std::string& why_not);
  // exFAT through exfat-fuse on a loop device: case-insensitive, no hard
  // links, no rename flags.
  static std::unique_ptr<ScopedMount> Exfat(const std::string& scratch, const std::string& at,
                                            std::string& why_not);
  // ext4 on a loop device with 128-byte inodes, which keep no birth time, only the inode's
  // generation; a freed inode goes to the next new file.
  static std::unique_ptr<ScopedMount> Ext4WithoutBirthTimes(const std::string& scratch,
                                                            const std::string& at,
                                                            std::string& why_not);
  // FAT through fusefat on an image (the kernels here have no vfat): case-insensitive, no
  // hard links, no rename flags, no unnamed files, times kept to two seconds.
  static std::unique_ptr<ScopedMount> Vfat(const std::string& scratch, const std::string& at,
                                           std::string& why_not);

  ScopedMount(const ScopedMount&) = delete;
  ScopedMount& operator=(const ScopedMount&) = delete;
  ~ScopedMount();

 private:
  ScopedMount(std::string at, std::string loop_device)
      : at_(std::move(at)), loop_device_(std::move(loop_device)) {}
  std::string at_;
  std::string loop_device_;
};

}  // namespace vellicor::testing
