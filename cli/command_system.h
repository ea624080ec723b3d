// What the commands reach the system through: made once, where the program starts, as the
// window's are, so that tests can give their own.
#pragma once

namespace vellicor {
class FileServices;
class SystemCalls;
struct JournalFolder;
}  // namespace vellicor

namespace vellicor::cli {

struct CommandSystem {
  SystemCalls& calls;             // the folders given, the journals
  FileServices& files;            // the module files: their titles and their moves
  const JournalFolder& journals;  // where runs are journalled, and --undo and --history look
};

}  // namespace vellicor::cli
