// Add, Clear and the two handlers that link the selections of the lists.
#include "rename/job/job.h"

namespace vellicor {

void Button1Click(Job& job) {
  const RowList& names = job.FileBox();
  const int count = names.RowCount();
  if (count == 0) return;
  // The separator goes in also after a root folder text, which already ends
  // in one: later steps and the file system accept the doubled separator.
  const std::string prefix = job.CurrentFolderText() + kFolderSeparator;
  RowList& sources = job.ListBox1();
  for (int row = 0; row < count; ++row) sources.AppendRow(prefix + names.RowText(row));
}

void Button2Click(Job& job) { job.ListBox1().ClearRows(); }

void ListBox1Click(Job& job) {
  RowList& new_names = job.ListBox2();
  if (new_names.RowCount() == 0) return;
  new_names.SelectRow(job.ListBox1().SelectedRow());
  job.SetEdit1Text(new_names.RowText(new_names.SelectedRow()));
}

void ListBox2Click(Job& job) {
  RowList& new_names = job.ListBox2();
  if (new_names.RowCount() == 0) return;
  job.ListBox1().SelectRow(new_names.SelectedRow());
  job.SetEdit1Text(new_names.RowText(new_names.SelectedRow()));
}

}  // namespace vellicor
