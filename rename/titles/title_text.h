// The characters of a song title. A module stores its title as bytes in the
// character set of the tracker that saved it; new names are written as UTF-8,
// with the characters that module players show for those bytes.
#pragma once

#include <string>
#include <string_view>

namespace vellicor {

enum class TitleCharset {
  kCodePage437,  // the DOS character set, written by most trackers
  kWindows1252,  // written by the Windows trackers that say so in the header
  kAmiga,        // the Amiga's, in which MOD files are written
};

// The title's bytes as UTF-8. Bytes below 0x80 stay as they are, control bytes
// among them; from 0x80 on each byte is one character of the character set.
std::string TitleAsUtf8(std::string_view title, TitleCharset charset);

}  // namespace vellicor
