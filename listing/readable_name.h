// The readable form of a name that is kept as bytes: what every list and box shows, and what
// every listing sorts by, so a name sorts where it reads. Only for showing and sorting: the
// bytes themselves stay the name.
#pragma once

#include <QString>
#include <string_view>

namespace vellicor::listing {

// Valid UTF-8 reads as itself; each byte that is not part of valid UTF-8 reads as U+FFFD, as
// the desktop's file managers show such names.
QString ReadableName(std::string_view bytes);

}  // namespace vellicor::listing
