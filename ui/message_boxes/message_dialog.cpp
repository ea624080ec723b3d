#include "ui/message_boxes/message_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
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
  // A text longer or wider than the screen scrolls, so that OK stays within reach.
  text_area_ = new QScrollArea;
  text_area_->setFrameShape(QFrame::NoFrame);
  text_area_->setWidgetResizable(true);
  text_area_->setWidget(text_block_);
  text_area_->setFocusPolicy(Qt::NoFocus);
  content->addWidget(text_area_, 1);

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

void MessageDialog::FitText(const QSize& room) {
  const QSize text = text_block_->sizeHint();
  text_area_->setFixedSize(text);
  layout_->activate();
  const QSize whole = sizeHint();
  // The most the text's area may have: the room left beside the rest of the box.
  const int most_width = text.width() + room.width() - whole.width();
  const int most_height = text.height() + room.height() - whole.height();
  if (most_width >= text.width() && most_height >= text.height()) return;
  // A scroll bar takes its room from the other direction, if the box has it.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_area_);
  const bool scrolls_down = most_height < text.height();
  const int width = std::min(most_width, text.width() + (scrolls_down ? bar : 0));
  const bool scrolls_across = width - (scrolls_down ? bar : 0) < text.width();
  const int height = std::min(most_height, text.height() + (scrolls_across ? bar : 0));
  text_area_->setFixedSize(std::max(bar * 2, width), std::max(bar * 2, height));
}

void MessageDialog::PlaceOnScreen() {
  const QRect available = ScreenForBox(parentWidget())->availableGeometry();
  const QSize frame = frameGeometry().size() - geometry().size();
  FitText(available.size() - frame);
  adjustSize();
  centred_frame_size_ = frameGeometry().size();
  const QPoint centre = parentWidget() != nullptr && parentWidget()->isVisible()
                            ? parentWidget()->frameGeometry().center()
                            : available.center();
  // move() places the frame's top-left corner; the whole frame stays on the screen.
  QPoint corner =
      centre - QPoint(centred_frame_size_.width() / 2, centred_frame_size_.height() / 2);
  corner.setX(
      std::clamp(corner.x(), available.left(),
                 std::max(available.left(), available.right() + 1 - centred_frame_size_.width())));
  corner.setY(
      std::clamp(corner.y(), available.top(),
                 std::max(available.top(), available.bottom() + 1 - centred_frame_size_.height())));
  move(corner);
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
