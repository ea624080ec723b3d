// A text of the renaming logic as the user reads it: its pattern in the user's language, from
// the loaded catalogues, with its arguments filled in. Arguments stay the bytes they are, so
// a path in a notice is the path; under the C locale the result is English() byte for byte.
#pragma once

#include <string>

#include "rename/base/user_text.h"

namespace vellicor::language {

std::string Localized(const UserText& text);

}  // namespace vellicor::language
