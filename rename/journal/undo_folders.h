// The folders that an undo takes files back between, reached by descriptor: once a file has
// been found to be the one moved, no link put in the place of its folder's path can redirect
// its move to another folder's file of that name. The journal keeps no folder's identity, so
// a folder is the one found where its path leads when it is opened, once for each stretch of
// entries in it (a folder's entries mostly follow each other); everything in that stretch is
// looked at and moved relative to it. No more than two are open at a time.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rename/base/result.h"
#include "rename/files/file_services.h"
#include "rename/files/system_calls.h"

namespace vellicor {

class UndoFolders {
 public:
  UndoFolders(SystemCalls& calls, FileServices& files) : calls_(calls), files_(files) {}
  UndoFolders(const UndoFolders&) = delete;
  UndoFolders& operator=(const UndoFolders&) = delete;
  ~UndoFolders();

  // A path's name in its folder, held open twice over: by the file services for the move, by
  // a descriptor of the same folder for looking at its files.
  struct Place {
    FileServices::NameInFolder name;
    int fd = -1;
    std::optional<SystemError> system_error;  // why the folder could not be opened
    bool Reached() const { return fd >= 0; }
  };
  struct Places {
    Place now;   // where the file was moved to
    Place back;  // where it began
  };
  Places Reach(const std::string& now, const std::string& back);

 private:
  struct Held {
    std::string path;
    FileServices::Handle handle = -1;
    int fd = -1;
    std::optional<SystemError> system_error;
  };

  Held& Hold(const std::string& folder, const Held* keep);
  void Release(Held& held);
  Place PlaceIn(const Held& held, std::string name, const std::string& path) const;

  SystemCalls& calls_;
  FileServices& files_;
  std::array<Held, 2> held_;
};

}  // namespace vellicor
