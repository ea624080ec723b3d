// The renaming job as the handlers see it: two parallel lists of paths, the
// module file list of the folder panel, the correction text, the phase flags
// and the notice box. The window implements Job over its controls; InMemoryJob
// implements it without any window toolkit.
#pragma once

#include <string>

#include "rename/base/row_list.h"

namespace vellicor {

class FileServices;
struct JournalFolder;

// The five buttons whose enabled flags make up the phase.
enum class JobButton { Button1, Button2, Button4, Button5, Button6 };

class Job {
 public:
  virtual ~Job() = default;
  virtual RowList& ListBox1() = 0;
  virtual RowList& ListBox2() = 0;
  // Only RowCount and RowText are used: the names shown by the module file list.
  virtual const RowList& FileBox() const = 0;
  // The folder the directory list shows; ends in the separator only at the root.
  virtual std::string CurrentFolderText() const = 0;
  virtual std::string Edit1Text() const = 0;
  virtual void SetEdit1Text(const std::string& text) = 0;
  virtual bool ButtonEnabled(JobButton button) const = 0;
  virtual void SetButtonEnabled(JobButton button, bool enabled) = 0;
  // Modal: returns once the user has closed the box.
  virtual void ShowNotice(const std::string& text) = 0;
  // Generate List and Rename All Files call this after each row, so a long
  // run can show how far it is.
  virtual void ReportProgress(int rows_done, int rows_total) = 0;
  virtual FileServices& Files() = 0;
  // Where Rename All Files keeps the journal that lets its run be undone;
  // nullptr: the run is not journalled.
  virtual const JournalFolder* RunJournals() const = 0;
};

// The handlers' logic. Each runs to its end or throws an Exception subclass,
// which the caller shows in the error box; they never show an error themselves.
void Button1Click(Job& job);   // Add
void Button2Click(Job& job);   // Clear
void Button4Click(Job& job);   // Generate List
void Button5Click(Job& job);   // UpDate
void Button6Click(Job& job);   // Rename All Files
void ListBox1Click(Job& job);  // the user changed the selection of ListBox1
void ListBox2Click(Job& job);  // the user changed the selection of ListBox2

}  // namespace vellicor
