// Add With Subfolders: the folder the folder tree shows, with every subfolder below it, as
// the walk of listing/ takes them (the command line's -r takes the same). Long walks show
// the folders and files found so far in the progress box, whose Cancel leaves the lists as
// they were.
#pragma once

#include <QAction>
#include <initializer_list>

#include "rename/files/system_calls.h"
#include "rename/job/job.h"
#include "ui/progress_box/progress_box.h"

namespace vellicor::ui {

// The action, Ctrl+Shift+A, on `window` for its shortcut and in the context menus of `lists`.
QAction* NewAddWithSubfoldersAction(QWidget* window, std::initializer_list<QWidget*> lists);

// Adds the folder's module files, then its subfolders' depth first, read through `calls`;
// names every folder that could not be read in one notice at the end.
void AddWithSubfolders(Job& job, SystemCalls& calls, ProgressBox& progress);

}  // namespace vellicor::ui
