// The readable form of a name that is kept as bytes, the same in every list and
// box. Only for showing: the lists keep the bytes themselves and never turn this
// text back into a name.
#pragma once

#include <QString>
#include <string_view>

namespace vellicor::ui {

// Valid UTF-8 reads as itself; each byte that is not part of valid UTF-8 shows as
// U+FFFD, as the desktop's file managers show such names.
QString DisplayName(std::string_view bytes);

}  // namespace vellicor::ui
