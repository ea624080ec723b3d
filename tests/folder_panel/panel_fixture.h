// Building folder trees for the panel's tests, and the helpers that read the widgets back.
#pragma once

#include <QAbstractItemView>
#include <QLocale>
#include <string>
#include <vector>

namespace vellicor::testing {

void MakeFile(const std::string& path);
void MakeFolder(const std::string& path);
void MakeLink(const std::string& target, const std::string& path);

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

}  // namespace vellicor::testing
