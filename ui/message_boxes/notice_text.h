// How a box's text is laid out: broken at every carriage return, then wrapped
// at spaces so no line is wider than the wrap width. A single word wider than
// that stays whole on a line of its own, and the block grows to hold it.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vellicor::ui {

QStringList NoticeLines(const QString& text, const QFont& font, int wrap_width);

}  // namespace vellicor::ui
