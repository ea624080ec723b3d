// The folders that a run's moves are made in, reached by descriptor: a symbolic link or a rename
// that puts another folder in the place of a path after the check cannot redirect the move.
// Each folder is opened once for each stretch of rows in it (a folder's rows mostly follow each
// other), so that no more than two are open at a time, however many folders the run touches;
// each opened is held to what it was when the run was planned.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rename/base/result.h"
#include "rename/files/file_services.h"
#include "rename/journal/move_plan.h"
#include "rename/journal/planned_identities.h"

namespace vellicor {

class MoveFolders {
 public:
  // Notes what each folder of the plan is now, as the run is planned.
  MoveFolders(FileServices& files, const MovePlan& plan);
  MoveFolders(const MoveFolders&) = delete;
  MoveFolders& operator=(const MoveFolders&) = delete;
  ~MoveFolders();

  // A move's two paths as names in their folders, held open. A folder that could not be opened
  // gives its error; one that is not the folder planned gives none: the move is not tried.
  struct Move {
    FileServices::NameInFolder from;
    FileServices::NameInFolder to;
    bool reached = false;
    std::optional<SystemError> system_error;
  };
  Move Reach(std::string from, std::string to);

  // What the file at the source stands for now, a link not followed; nothing when nothing is.
  std::optional<FileIdentity> Examine(const Move& move);

  // What each file of the plan is, for the check before its move, where no journal examined
  // them.
  void ExamineAll(const MovePlan& plan, PlannedIdentities& examined);

 private:
  struct Held {
    std::string path;
    FileServices::Handle handle = -1;
    std::optional<SystemError> system_error;  // none, while unopened: not the folder planned
  };

  Held& Hold(std::string_view folder, const Held* keep);
  void Release(Held& held);

  FileServices& files_;
  // Device and inode of each folder when the run was planned; none where it could not be seen.
  std::unordered_map<std::string, std::optional<FileServices::EntryStatus>> planned_;
  std::array<Held, 2> held_;
};

}  // namespace vellicor
