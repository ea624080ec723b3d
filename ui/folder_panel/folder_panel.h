// The folder browsing panel: the volume selector, the folder tree and the module file list.
// The window joins them: a volume change sets the folder tree's volume, a folder change sets
// the module file list's folder.
#pragma once

#include "ui/folder_panel/folder_tree.h"
#include "ui/folder_panel/guarded_runner.h"
#include "ui/folder_panel/module_file_list.h"
#include "ui/folder_panel/volume_selector.h"
