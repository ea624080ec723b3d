#include "app/main_icon.h"

#include <QPixmap>

#include "app/main_icon.xpm"

namespace vellicor::app {

QIcon MainIcon() { return QIcon(QPixmap(kMainIconXpm)); }

}  // namespace vellicor::app
