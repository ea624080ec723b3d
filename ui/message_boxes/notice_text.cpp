#include "ui/message_boxes/notice_text.h"

#include <QFontMetrics>

namespace vellicor::ui {

namespace {

bool OnlySpaces(const QString& text) {
  for (const QChar c : text) {
    if (c != QLatin1Char(' ')) return false;
  }
  return true;
}

void WrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int wrap_width,
                   QStringList& lines) {
  // Breaks only at spaces: a path with slashes is one word and stays whole.
  const QStringList words = paragraph.split(QLatin1Char(' '));
  QString line = words.front();
  bool skipping_spaces = false;
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString& word = words[i];
    if (skipping_spaces && word.isEmpty()) continue;
    skipping_spaces = false;
    const QString longer = line + QLatin1Char(' ') + word;
    if (OnlySpaces(line) || metrics.horizontalAdvance(longer) <= wrap_width) {
      line = longer;
      continue;
    }
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    lines.append(line);
    line = word;
    // The spaces at which a line wraps are not drawn.
    skipping_spaces = word.isEmpty();
  }
  lines.append(line);
}

}  // namespace

QStringList NoticeLines(const QString& text, const QFont& font, int wrap_width) {
  const QFontMetrics metrics(font);
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\r'))) {
    WrapParagraph(paragraph, metrics, wrap_width, lines);
  }
  return lines;
}

}  // namespace vellicor::ui
