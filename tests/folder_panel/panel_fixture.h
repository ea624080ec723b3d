// Building folder trees for the panel's tests, and the helpers that read the widgets back.
#pragma once

#include <QAbstractItemView>
#include <QLocale>
#include <string>
#include <vector>

#include "rename/job/job.h"

namespace vellicor::testing {

void MakeFile(const std::string& path);
void MakeFolder(const std::string& path);
void MakeLink(const std::string& target, const std::string& path);

std::vector<std::string> AllRows(const RowList& rows);
// What a view shows, row by row (the display role).
std::vector<std::string> ShownTexts(const QAbstractItemView& view);

// Sets the default locale for one test and puts the old one back afterwards.
class DefaultLocale {
 public:
  explicit DefaultLocale(const QLocale& locale);
  DefaultLocale(const DefaultLocale&) = delete;
  DefaultLocale& operator=(const DefaultLocale&) = delete;
  ~DefaultLocale();

 private:
  QLocale saved_;
};

// Changes the process's current folder for one test and goes back afterwards.
class InFolder {
 public:
  explicit InFolder(const std::string& folder);
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder();

 private:
  std::string saved_;
};

}  // namespace vellicor::testing
