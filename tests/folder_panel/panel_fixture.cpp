/*
 * Makes files, folders and links through plain POSIX calls, reads back the texts of a view and
 * swaps the default locale for an object's lifetime. A failed call throws with its errno, so a
 * broken setup ends the test there.
 */
#include "tests/folder_panel/panel_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace vellicor::testing {

namespace {
void Check(int result, const std::string& what) {
  if (result != 0) throw std::system_error(errno, std::generic_category(), what);
}
}  // namespace

void MakeFile(const std::string& path) {
  // O_EXCL makes a name that already exists an error.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "create " + path);
  ::close(fd);
}

void MakeFolder(const std::string& path) { Check(::mkdir(path.c_str(), 0755), "mkdir " + path); }

void MakeLink(const std::string& target, const std::string& path) {
  Check(::symlink(target.c_str(), path.c_str()), "symlink " + path);
}

std::vector<std::string> ShownTexts(const QAbstractItemView& view) {
  std::vector<std::string> texts;
  const QAbstractItemModel& model = *view.model();
  for (int row = 0; row < model.rowCount(); ++row) {
    texts.push_back(model.index(row, 0).data(Qt::DisplayRole).toString().toStdString());
  }
  return texts;
}

// QLocale() copies the current default, and the member is initialised before the body replaces
// that default.
DefaultLocale::DefaultLocale(const QLocale& locale) : saved_(QLocale()) {
  QLocale::setDefault(locale);
}

DefaultLocale::~DefaultLocale() { QLocale::setDefault(saved_); }

}  // namespace vellicor::testing
