#include "listing/folder_walk.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "listing/folder_path.h"
#include "listing/folder_read.h"
#include "listing/name_order.h"
#include "rename/base/processors.h"

namespace vellicor::listing {

namespace {

struct FolderContents {
  std::vector<std::string> module_files;
  std::vector<std::string> subfolders;
  std::pair<dev_t, ino_t> identity;
};

// One pass over the folder's entries, opened as the folder tree opens it: its module files
// and its subfolders, each sorted, and which folder it is.
Result<FolderContents, SystemError> ReadContents(SystemCalls& calls, const std::string& folder) {
  struct stat entered {};
  auto opened = OpenFolder(calls, folder, entered);
  if (!opened) return opened.error();
  const OwnedFd fd = std::move(opened).value();
  auto read = calls.ReadFolder(fd.get());
  if (!read) return read.error();
  FolderContents contents;
  contents.identity = {entered.st_dev, entered.st_ino};
  contents.module_files.reserve(read.value().size());
  for (DirectoryEntry& entry : read.value()) {
    if (entry.name.front() == '.') continue;
    // A link is taken only when it leads to a module file, so no other link needs a stat.
    if (entry.type == EntryType::kLink && !IsModuleFileName(entry.name)) continue;
    switch (KindOfEntry(calls, fd.get(), entry, FolderLinks::kSkip)) {
      case PathKind::kFile:
        if (IsModuleFileName(entry.name)) contents.module_files.push_back(std::move(entry.name));
        break;
      case PathKind::kFolder: contents.subfolders.push_back(std::move(entry.name)); break;
      case PathKind::kOther: break;
    }
  }
  SortNames(contents.module_files);
  SortNames(contents.subfolders);
  return contents;
}

// A folder the walk has still to come to, read by whichever thread gets to it first.
struct PendingFolder {
  enum class State { kWaiting, kQueued, kReading, kRead };
  explicit PendingFolder(std::string path) : folder(std::move(path)) {}
  const std::string folder;
  State state = State::kWaiting;
  std::optional<Result<FolderContents, SystemError>> read;
};

using PendingFolders = std::vector<std::unique_ptr<PendingFolder>>;

// Readers that read and sort the folders the walk comes to next, each folder on its own. What
// is taken, and in which order, the walk alone decides as it takes their results in its order.
class ReadAhead {
 public:
  ReadAhead(SystemCalls& calls, int readers)
      : calls_(calls), most_ahead_(static_cast<std::size_t>(readers) * kAheadPerReader) {
    readers_.reserve(static_cast<std::size_t>(readers));
    for (int i = 0; i < readers; ++i) readers_.emplace_back([this] { Serve(); });
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;
  // A reader still reading finishes that folder first; the rest are left.
  ~ReadAhead() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wanted_.notify_all();
    for (std::thread& reader : readers_) reader.join();
  }

  // Offers the readers the folders nearest the top of `pending` (the next to be taken), so
  // that no more than a few per reader are read ahead: their names wait here until taken.
  void Offer(PendingFolders& pending) {
    std::size_t offered = 0;
    {
      const std::lock_guard lock(mutex_);
      for (auto next = pending.rbegin(); next != pending.rend() && ahead_ < most_ahead_; ++next) {
        if ((*next)->state != PendingFolder::State::kWaiting) continue;
        (*next)->state = PendingFolder::State::kQueued;
        queue_.push_back(next->get());
        ++ahead_;
        ++offered;
      }
    }
    if (offered == 1) wanted_.notify_one();
    if (offered > 1) wanted_.notify_all();
  }

  // What `folder` holds: read here if no reader has started on it, else as its reader leaves it.
  Result<FolderContents, SystemError> Take(PendingFolder& folder) {
    std::unique_lock lock(mutex_);
    if (folder.state == PendingFolder::State::kQueued) {
      queue_.erase(std::find(queue_.begin(), queue_.end(), &folder));
      --ahead_;
      folder.state = PendingFolder::State::kWaiting;
    }
    if (folder.state == PendingFolder::State::kWaiting) {
      folder.state = PendingFolder::State::kReading;
      lock.unlock();
      return ReadContents(calls_, folder.folder);
    }
    // A reader has it: rather than wait (on a busy machine, a reader may not run for a while),
    // read what is queued after it, until it is read.
    while (folder.state != PendingFolder::State::kRead) {
      if (queue_.empty()) {
        read_.wait(lock);
        continue;
      }
      ReadQueued(lock);
    }
    --ahead_;
    return std::move(*folder.read);
  }

 private:
  static constexpr std::size_t kAheadPerReader = 16;

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wanted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      ReadQueued(lock);
    }
  }

  // Reads the first folder queued, with `lock` held before and after but not while reading.
  void ReadQueued(std::unique_lock<std::mutex>& lock) {
    PendingFolder& folder = *queue_.front();
    queue_.pop_front();
    folder.state = PendingFolder::State::kReading;
    lock.unlock();
    auto read = ReadContents(calls_, folder.folder);
    lock.lock();
    folder.read.emplace(std::move(read));
    folder.state = PendingFolder::State::kRead;
    read_.notify_one();
  }

  SystemCalls& calls_;
  const std::size_t most_ahead_;
  std::mutex mutex_;
  std::condition_variable wanted_;  // a folder queued, or the end
  std::condition_variable read_;    // a folder read
  std::deque<PendingFolder*> queue_;
  std::size_t ahead_ = 0;  // queued or read by a reader, not taken yet
  bool stopping_ = false;
  std::vector<std::thread> readers_;
};

}  // namespace

int WalkReaders() { return std::min(UsableProcessors(), 8) - 1; }

Result<TreeListing, WalkStopped> ListTree(SystemCalls& calls, const std::string& root,
                                          const WalkProgress& progress, int readers) {
  TreeListing listing;
  std::set<std::pair<dev_t, ino_t>> seen;
  // Depth first without recursion: the next folder is the last one pushed, and a folder's
  // subfolders are pushed last one first. Only a folder taken has its subfolders pushed, so
  // nothing below a folder taken twice is read.
  PendingFolders pending;
  pending.push_back(std::make_unique<PendingFolder>(root));
  // After `pending`, so that its readers are done before the folders they read go.
  ReadAhead ahead(calls, std::max(readers, 0));
  while (!pending.empty()) {
    ahead.Offer(pending);
    auto read = ahead.Take(*pending.back());
    std::string folder = pending.back()->folder;
    pending.pop_back();
    if (!read) {
      listing.unreadable.push_back({std::move(folder), read.error()});
    } else if (FolderContents& contents = read.value(); seen.insert(contents.identity).second) {
      for (auto name = contents.subfolders.rbegin(); name != contents.subfolders.rend(); ++name) {
        pending.push_back(std::make_unique<PendingFolder>(JoinFolder(folder, *name)));
      }
      listing.folders.push_back(
          {std::move(folder), listing.file_names.Size(), contents.module_files.size()});
      for (const std::string& name : contents.module_files) listing.file_names.Append(name);
    }
    if (!progress(listing.folders.size(), listing.Files())) return WalkStopped{};
  }
  return listing;
}

}  // namespace vellicor::listing
