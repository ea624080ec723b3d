// Which character set the tracker named in an XM or S3M header wrote its title
// in, as module players decide it: Windows-1252 for the Windows trackers that
// the header names, code page 437 for the others.
#pragma once

#include "rename/titles/header_fields.h"
#include "rename/titles/title_text.h"

namespace vellicor {

TitleCharset CharsetOfXmHeader(const HeaderFields& header);
TitleCharset CharsetOfS3mHeader(const HeaderFields& header);

}  // namespace vellicor
