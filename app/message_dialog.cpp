/*
 * Builds a fixed-size modal dialog from a text, an optional icon and an OK button. The constructor
 * wraps the text to the screen of its parent; PlaceOnScreen then sizes and centres the box on that
 * same screen, so it is called before the box is run.
 */
#include "app/message_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/message_boxes.h"
#include "app/notice_text.h"

namespace vellicor::app {

namespace {

QScreen* ScreenForBox(const QWidget* parent) {
  if (parent != nullptr && parent->screen() != nullptr) return parent->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace

MessageDialog::MessageDialog(const QString& text, const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(false);

  // Lines may take half the screen: 960 pixels on one 1920 wide. The label's own wrapping stays
  // off, since the text arrives already broken.
  const int wrap_width = ScreenForBox(parent)->geometry().width() / 2;
  text_block_ = new QLabel(NoticeLines(text, font(), wrap_width).join(QLatin1Char('\n')));
  // Without this Qt would guess the format, and a text that looks like HTML would lose its tags.
  text_block_->setTextFormat(Qt::PlainText);
  text_block_->setWordWrap(false);
  text_block_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_block_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  ok_button_ = new QPushButton(QStringLiteral("OK"));
  ok_button_->setDefault(true);
  ok_button_->setAutoDefault(true);
  // OK is also the cancel button: Esc (QDialog's reject) and the close box end
  // the box the same way.
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

  auto* content = new QHBoxLayout;
  if (!icon.isNull()) {
    auto* icon_label = new QLabel;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_label->setPixmap(icon.pixmap(size, size));
    icon_label->setAlignment(Qt::AlignTop);
    content->addWidget(icon_label);
  }
  content->addWidget(text_block_, 1);

  // Setting the layout on the dialog gives it the widgets made above without a parent, so they are
  // deleted with it.
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(content);
  layout->addWidget(ok_button_, 0, Qt::AlignHCenter);
  setAccessibleName(windowTitle());
  setAccessibleDescription(text);
}

void MessageDialog::PlaceOnScreen() {
  // The size must be settled first, since the offset from the centre is half of it.
  adjustSize();
  const QRect screen = ScreenForBox(parentWidget())->geometry();
  move(screen.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace vellicor::app
