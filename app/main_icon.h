// The application icon: MAINICON, 32 by 32 pixels in 16 colours, and the
// installed theme icon of the same design.
#pragma once

#include <QIcon>

namespace vellicor::app {

QIcon MainIcon();

// The theme's icon of the application id where one is installed, at every
// size it has; MainIcon otherwise.
QIcon ApplicationIcon();

}  // namespace vellicor::app
