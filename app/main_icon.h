// The application icon MAINICON: 32 by 32 pixels in 16 colours.
#pragma once

#include <QIcon>

namespace vellicor::app {

QIcon MainIcon();

}  // namespace vellicor::app
