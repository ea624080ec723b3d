/*
 * Passes the bytes to the listing code's readable form unchanged.
 */
#include "ui/folder_panel/display_name.h"

#include "folder_listing/readable_name.h"

namespace vellicor::ui {

QString DisplayName(std::string_view bytes) { return listing::ReadableName(bytes); }

}  // namespace vellicor::ui
