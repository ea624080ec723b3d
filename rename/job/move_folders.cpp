#include "rename/job/move_folders.h"

#include <utility>

#include "rename/files/move_path.h"

namespace vellicor {

namespace {

FileIdentity IdentityOf(const FileServices::EntryStatus& status) {
  FileIdentity identity;
  identity.device = status.device;
  identity.inode = status.inode;
  identity.size = status.size;
  identity.modified = Timestamp{status.seconds, status.nanoseconds};
  return identity;
}

}  // namespace

MoveFolders::MoveFolders(FileServices& files, const MovePlan& plan) : files_(files) {
  std::string last_source;
  std::string last_target;
  const auto note = [this](std::string_view folder, std::string& last) {
    if (folder == last) return;
    last.assign(folder);
    const auto [noted, inserted] = planned_.try_emplace(last);
    if (!inserted) return;
    auto opened = files_.OpenFolder(noted->first);
    if (!opened) return;  // the move will meet the same error, or a folder made since
    noted->second = opened.value().status;
    (void)files_.Close(opened.value().handle);  // only looked at: a failed close changes nothing
  };
  for (std::size_t entry = 0; entry < plan.size(); ++entry) {
    note(SplitMovePathView(plan.From(entry)).folder, last_source);
    note(SplitMovePathView(plan.To(entry)).folder, last_target);
  }
}

MoveFolders::~MoveFolders() {
  for (Held& held : held_) Release(held);
}

void MoveFolders::Release(Held& held) {
  // Only moved in and out of: a failed close changes nothing.
  if (held.handle >= 0) (void)files_.Close(held.handle);
  held = Held{};
}

MoveFolders::Held& MoveFolders::Hold(std::string_view folder, const Held* keep) {
  for (Held& held : held_) {
    if (!held.path.empty() && held.path == folder) return held;
  }
  // The source takes the first, the target the other unless it is the source's folder: along a
  // stretch of rows both stay, and a folder gathered into stays while the sources change.
  Held& held = &held_[0] == keep ? held_[1] : held_[0];
  Release(held);
  held.path.assign(folder);
  auto opened = files_.OpenFolder(held.path);
  if (!opened) {
    held.system_error = opened.error();
    return held;
  }
  const FileServices::OpenedFolder& now = opened.value();
  const auto planned = planned_.find(held.path);
  if (planned != planned_.end() && planned->second &&
      (planned->second->device != now.status.device ||
       planned->second->inode != now.status.inode)) {
    // Another folder in its place since the run was planned: none of its files is moved.
    (void)files_.Close(now.handle);  // not used: a failed close changes nothing
    return held;
  }
  held.handle = now.handle;
  return held;
}

MoveFolders::Move MoveFolders::Reach(std::string from, std::string to) {
  Move move;
  const MovePathView source_parts = SplitMovePathView(from);
  const MovePathView target_parts = SplitMovePathView(to);
  const Held& source = Hold(source_parts.folder, nullptr);
  const Held& target = Hold(target_parts.folder, &source);
  move.from.folder = source.handle;
  move.from.name.assign(source_parts.name);
  move.to.folder = target.handle;
  move.to.name.assign(target_parts.name);
  move.reached = source.handle >= 0 && target.handle >= 0;
  if (!move.reached)
    move.system_error = source.handle < 0 ? source.system_error : target.system_error;
  move.from.path = std::move(from);
  move.to.path = std::move(to);
  return move;
}

std::optional<FileIdentity> MoveFolders::Examine(const Move& move) {
  const auto status = files_.StatusIn(move.from.folder, move.from.name);
  if (!status) return std::nullopt;
  return IdentityOf(status.value());
}

void MoveFolders::ExamineAll(const MovePlan& plan, PlannedIdentities& examined) {
  examined.Reserve(plan.size());
  for (std::size_t entry = 0; entry < plan.size(); ++entry) {
    const std::string from = plan.From(entry);
    const MovePathView parts = SplitMovePathView(from);
    const Held& folder = Hold(parts.folder, nullptr);
    if (folder.handle < 0) continue;
    const auto status = files_.StatusIn(folder.handle, std::string(parts.name));
    if (status) examined.Record(entry, IdentityOf(status.value()));
  }
  // The moves open their folders afresh, each held to what it was planned as, as with a journal.
  for (Held& held : held_) Release(held);
}

}  // namespace vellicor
