#include "ui/message_boxes/message_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/message_boxes/message_boxes.h"
#include "ui/message_boxes/notice_text.h"

namespace vellicor::ui {

namespace {

// Where Qt's catalogue holds the words of its standard buttons: the box's OK is Qt's own,
// in the user's language. (A name, not a literal, so that the program's catalogue does not
// collect Qt's texts.)
constexpr char kQtButtonsContext[] = "QPlatformTheme";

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

  const int wrap_width = ScreenForBox(parent)->geometry().width() / 2;
  text_block_ = new QLabel(NoticeLines(text, font(), wrap_width).join(QLatin1Char('\n')));
  text_block_->setTextFormat(Qt::PlainText);
  text_block_->setWordWrap(false);
  text_block_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_block_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  ok_button_ = new QPushButton(QCoreApplication::translate(kQtButtonsContext, "OK"));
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

  buttons_ = new QHBoxLayout;
  buttons_->addStretch();
  buttons_->addWidget(ok_button_);
  buttons_->addStretch();

  layout_ = new QVBoxLayout(this);
  layout_->setSizeConstraint(QLayout::SetFixedSize);
  layout_->addLayout(content);
  layout_->addLayout(buttons_);
  setAccessibleName(windowTitle());
  setAccessibleDescription(text);
}

QPushButton* MessageDialog::AddButton(const QString& caption, int result) {
  auto* button = new QPushButton(caption);
  button->setAutoDefault(true);
  connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
  buttons_->insertWidget(buttons_->count() - 1, button);
  return button;
}

void MessageDialog::AddList(const QString& lines) {
  list_block_ = new QPlainTextEdit(lines);
  list_block_->setReadOnly(true);
  list_block_->setLineWrapMode(QPlainTextEdit::NoWrap);
  list_block_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  list_block_->setAccessibleName(QCoreApplication::translate("MessageBoxes", "Failures"));
  // About half the screen wide and a dozen lines high; the rest scrolls.
  const QRect screen = ScreenForBox(parentWidget())->availableGeometry();
  const QFontMetrics metrics(list_block_->font());
  list_block_->setFixedSize(screen.width() / 2,
                            std::min(screen.height() / 2, metrics.lineSpacing() * 12));
  layout_->insertWidget(1, list_block_);
}

void MessageDialog::PlaceOnScreen() {
  adjustSize();
  const QRect screen = ScreenForBox(parentWidget())->geometry();
  centred_frame_size_ = frameGeometry().size();
  // move() places the frame's top-left corner.
  move(screen.center() - QPoint(centred_frame_size_.width() / 2, centred_frame_size_.height() / 2));
}

bool MessageDialog::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      if (frameGeometry().size() != centred_frame_size_) PlaceOnScreen();
      break;
    default: break;
  }
  return handled;
}

}  // namespace vellicor::ui
