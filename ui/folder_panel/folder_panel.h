// The folder browsing panel: the drive selector, the directory list and the module file list.
// The window joins them: a drive change sets the directory list's drive, a folder change sets
// the file list's folder.
#pragma once

#include "ui/folder_panel/folder_tree.h"
#include "ui/folder_panel/volume_selector.h"
#include "ui/folder_panel/module_file_list.h"
#include "ui/folder_panel/guarded_runner.h"
