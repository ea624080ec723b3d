#include "tests/support/scoped_mount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vellicor::testing {

namespace {

// Runs a program without a shell; gives its exit status and its standard
// output. Standard error is dropped: a failure is told by the status.
int Run(const std::vector<std::string>& command, std::string* output = nullptr) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return -1;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // A FUSE driver stays behind as a daemon: only a command whose output is
    // read gets the pipe, or the read would wait for the daemon's end.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(output != nullptr ? pipe_fds[1] : null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const auto& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (output != nullptr) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool MayMount(std::string& why_not) {
  if (::geteuid() != 0) {
    why_not = "mounting a file system needs root";
    return false;
  }
  return true;
}

bool MayMountFuse(std::string& why_not) {
  if (!MayMount(why_not)) return false;
  // The FUSE drivers detach as daemons; as their reaper this process can
  // collect them after unmounting, whatever init the machine runs.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    why_not = "/dev/fuse is not available";
    return false;
  }
  return true;
}

bool MakeImage(const std::string& image, std::string& why_not) {
  if (Run({"truncate", "-s", "16M", image}) != 0) {
    why_not = "cannot create the image file " + image;
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<ScopedMount> ScopedMount::Tmpfs(const std::string& at, const std::string& size,
                                                std::string& why_not) {
  if (!MayMount(why_not)) return nullptr;
  const std::string options = "size=" + size;
  if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why_not = std::string("mount -t tmpfs failed: ") + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<ScopedMount>(new ScopedMount(at, ""));
}

std::unique_ptr<ScopedMount> ScopedMount::CaseInsensitiveNtfs(const std::string& scratch,
                                                              const std::string& at,
                                                              std::string& why_not) {
  if (!MayMountFuse(why_not)) return nullptr;
  const std::string image = scratch + "/ntfs.img";
  if (!MakeImage(image, why_not)) return nullptr;
  if (Run({"mkntfs", "-F", "-q", "-f", image}) != 0) {
    why_not = "mkntfs failed or is not installed (package ntfs-3g)";
    return nullptr;
  }
  if (Run({"lowntfs-3g", "-o", "ignore_case", image, at}) != 0) {
    why_not = "lowntfs-3g -o ignore_case failed or is not installed (package ntfs-3g)";
    return nullptr;
  }
  return std::unique_ptr<ScopedMount>(new ScopedMount(at, ""));
}

std::unique_ptr<ScopedMount> ScopedMount::CaseSensitiveNtfs(const std::string& scratch,
                                                            const std::string& at,
                                                            std::string& why_not) {
  if (!MayMountFuse(why_not)) return nullptr;
  if (Run({"lowntfs-3g", scratch + "/ntfs.img", at}) != 0) {
    why_not = "lowntfs-3g failed to mount " + scratch + "/ntfs.img again";
    return nullptr;
  }
  return std::unique_ptr<ScopedMount>(new ScopedMount(at, ""));
}

std::unique_ptr<ScopedMount> ScopedMount::Exfat(const std::string& scratch, const std::string& at,
                                                std::string& why_not) {
  if (!MayMountFuse(why_not)) return nullptr;
  const std::string image = scratch + "/exfat.img";
  if (!MakeImage(image, why_not)) return nullptr;
  if (Run({"mkfs.exfat", image}) != 0) {
    why_not = "mkfs.exfat failed or is not installed (package exfatprogs)";
    return nullptr;
  }
  // exfat-fuse wants a block device.
  std::string device;
  if (Run({"losetup", "-f", "--show", image}, &device) != 0 || device.empty()) {
    why_not = "no loop device available for the exFAT image";
    return nullptr;
  }
  while (!device.empty() && device.back() == '\n') device.pop_back();
  if (Run({"mount.exfat-fuse", device, at}) != 0) {
    Run({"losetup", "-d", device});
    why_not = "mount.exfat-fuse failed or is not installed (package exfat-fuse)";
    return nullptr;
  }
  return std::unique_ptr<ScopedMount>(new ScopedMount(at, device));
}

std::unique_ptr<ScopedMount> ScopedMount::Ext4WithoutBirthTimes(const std::string& scratch,
                                                                const std::string& at,
                                                                std::string& why_not) {
  if (!MayMount(why_not)) return nullptr;
  const std::string image = scratch + "/ext4.img";
  if (!MakeImage(image, why_not)) return nullptr;
  if (Run({"mke2fs", "-q", "-F", "-t", "ext4", "-I", "128", image}) != 0) {
    why_not = "mke2fs failed or is not installed (package e2fsprogs)";
    return nullptr;
  }
  std::string device;
  if (Run({"losetup", "-f", "--show", image}, &device) != 0 || device.empty()) {
    why_not = "no loop device available for the ext4 image";
    return nullptr;
  }
  while (!device.empty() && device.back() == '\n') device.pop_back();
  if (::mount(device.c_str(), at.c_str(), "ext4", MS_NOSUID | MS_NODEV, nullptr) != 0) {
    why_not = std::string("mount -t ext4 failed: ") + std::strerror(errno);
    Run({"losetup", "-d", device});
    return nullptr;
  }
  return std::unique_ptr<ScopedMount>(new ScopedMount(at, device));
}

std::unique_ptr<ScopedMount> ScopedMount::Vfat(const std::string& scratch, const std::string& at,
                                               std::string& why_not) {
  if (!MayMountFuse(why_not)) return nullptr;
  const std::string image = scratch + "/vfat.img";
  if (!MakeImage(image, why_not)) return nullptr;
  if (Run({"mkfs.vfat", image}) != 0) {
    why_not = "mkfs.vfat failed or is not installed (package dosfstools)";
    return nullptr;
  }
  // rw+: read and write; fusefat mounts read-only without it.
  if (Run({"fusefat", "-o", "rw+", image, at}) != 0) {
    why_not = "fusefat failed or is not installed (package fusefat)";
    return nullptr;
  }
  return std::unique_ptr<ScopedMount>(new ScopedMount(at, ""));
}

ScopedMount::~ScopedMount() {
  // A FUSE file system stays busy until its daemon has handled the release of every file the
  // test closed, which on a busy machine comes late: wait for it, bounded, and detach it all the
  // same, so that no mount outlives the test.
  int unmounted = ::umount2(at_.c_str(), 0);
  for (int tries = 0; unmounted != 0 && errno == EBUSY && tries < 500; ++tries) {
    ::usleep(10000);
    unmounted = ::umount2(at_.c_str(), 0);
  }
  if (unmounted != 0 && errno == EBUSY) (void)::umount2(at_.c_str(), MNT_DETACH);
  // A FUSE daemon ends soon after its file system is unmounted.
  for (int tries = 0; tries < 200; ++tries) {
    const pid_t ended = ::waitpid(-1, nullptr, WNOHANG);
    if (ended < 0) break;
    if (ended == 0) ::usleep(10000);
  }
  if (!loop_device_.empty()) Run({"losetup", "-d", loop_device_});
}

}  // namespace vellicor::testing
