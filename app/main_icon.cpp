/*
 * Builds the icon from the XPM compiled in; QPixmap needs the application object first.
 */
#include "app/main_icon.h"

#include <QPixmap>

#include "app/main_icon.xpm"

namespace vellicor::app {

QIcon MainIcon() { return QIcon(QPixmap(kMainIconXpm)); }

QIcon ApplicationIcon() { return QIcon::fromTheme(QStringLiteral(VELLICOR_APP_ID), MainIcon()); }

}  // namespace vellicor::app
