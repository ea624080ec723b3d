// The readable form of a name that is kept as bytes. Only for showing: the lists keep the
// bytes themselves and never turn this text back into a name.
#pragma once

#include <QString>
#include <string_view>

namespace vellicor::ui {

// Valid UTF-8 reads as itself; each byte that is not part of valid UTF-8 shows as the
// character of the same number (Latin-1), so names written by older systems stay legible.
QString DisplayName(std::string_view bytes);

}  // namespace vellicor::ui
