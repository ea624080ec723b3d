// The folder browsing panel: the drive selector, the directory list and the module file list.
// The window joins them: a drive change sets the directory list's drive, a folder change sets
// the file list's folder.
#pragma once

#include "ui/folder_panel/directory_list_box.h"
#include "ui/folder_panel/drive_combo_box.h"
#include "ui/folder_panel/file_list_box.h"
#include "ui/folder_panel/guarded_runner.h"
