// Which character set the tracker named in a module's header wrote its title in,
// as module players decide it: Windows-1252 for the Windows trackers that the
// header names, code page 437 for the others. One rule per format that can say;
// the others are always in one set (their row in module_format.cpp).
#pragma once

#include "rename/titles/header_fields.h"
#include "rename/titles/title_text.h"

namespace vellicor {

// An Impulse Tracker header shorter than kItHeaderLength names no tracker and is
// taken as code page 437.
TitleCharset CharsetOfItHeader(const HeaderFields& header);
TitleCharset CharsetOfXmHeader(const HeaderFields& header);
TitleCharset CharsetOfS3mHeader(const HeaderFields& header);

}  // namespace vellicor
