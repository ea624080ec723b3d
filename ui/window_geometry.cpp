/*
 * Fits a window to the screen and lays out its fixed form of controls inside a scroll area. The
 * constructor builds the canvas, and Place must follow before anything lays out or scales, because
 * both work through the stored control pointers. ScaleForm turns the design into form_rects_ and
 * form_extent_ for one font height, then LayOutControls stretches those to the room at hand. A
 * resize of the scroll area repeats only the second step. FitOuterGeometry sets the outer size and
 * rescales, and for a short time after the first show it runs again whenever the frame's margins
 * change.
 */
#include "ui/window_geometry.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/form_scaling.h"

namespace vellicor::ui {

namespace {

constexpr int kOuterLeft = 0;
constexpr int kOuterTop = 0;
constexpr int kOuterWidth = 615;
constexpr int kOuterHeight = 480;
// How long after the first show a late frame from the window manager still
// corrects the outer size.
constexpr int kFrameSettleMs = 2000;

QRect ToQRect(const DesignRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

QString Latin1(std::string_view ascii) {
  return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// The window's font at a height of `font_height` pixels: the design's face where it is
// installed, else one of about its widths, else the system's.
QFont WindowFont(int font_height) {
  // The system font's own family goes last in the list, since setFamilies replaces the families
  // and Qt tries them in order.
  QFont font = QGuiApplication::font();
  QStringList families = {Latin1(kMainWindowDescription.font_name)};
  for (std::string_view substitute : kFontSubstitutes) families.append(Latin1(substitute));
  families.append(font.family());
  font.setFamilies(families);
  // Pixels rather than points, so that Qt does not apply the screen's density a second time to a
  // height already scaled for it.
  font.setPixelSize(font_height);
  return font;
}

// Measures a candidate font height for FittingFontHeight, with the same font that ScaleForm would
// set.
int TextHeightOf(int font_height) { return QFontMetrics(WindowFont(font_height)).height(); }

}  // namespace

WindowGeometry::WindowGeometry(QWidget* window) : window_(window) {
  window_->setGeometry(ToQRect(kMainWindowDescription.rect));
  const int screen_dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  screen_font_height_ = ScaledFontHeight(kMainWindowDescription, screen_dpi);

  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_area_ = new QScrollArea(window_);
  scroll_area_->setObjectName(QStringLiteral("scrollArea"));
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  // Its size decides how far the lists grow.
  scroll_area_->installEventFilter(this);
  layout->addWidget(scroll_area_);
  // Created without a parent, because setWidget hands it to the scroll area, which then owns it.
  canvas_ = new QWidget;
  scroll_area_->setWidget(canvas_);
}

void WindowGeometry::Place(const Controls& controls) {
  controls_ = controls;
  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    if (kMainWindowControls[i].kind != ControlKind::kList) continue;
    auto* label = new QLabel(controls_[i]->accessibleName(), canvas_);
    label->setObjectName(controls_[i]->objectName() + QStringLiteral("Label"));
    label->setBuddy(controls_[i]);
    label->hide();
    labels_[i] = label;
  }
  ScaleForm(screen_font_height_);
}

void WindowGeometry::ScaleForm(int font_height) {
  const QFont window_font = WindowFont(font_height);
  window_->setFont(window_font);
  for (QWidget* control : controls_) control->setFont(window_font);
  // The rectangles scale by the measured height of the font actually found, which may be a
  // substitute, not by the height asked for.
  const int text_height = QFontMetrics(window_font).height();
  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    const ControlDescription& description = kMainWindowControls[i];
    DesignRect rect = ScaledRect(kMainWindowDescription, description.rect, text_height);
    if (KeepsOwnHeight(description.kind)) {
      rect.height = FontFollowingHeight(kMainWindowDescription, description.rect, text_height);
    }
    form_rects_[i] = rect;
  }
  // A control that takes the height its font needs may end lower than the form has it: the
  // control below it then starts where it ends, and keeps its bottom edge.
  for (std::size_t above = 0; above < kMainWindowControls.size(); ++above) {
    if (!KeepsOwnHeight(kMainWindowControls[above].kind)) continue;
    // A reference, not a copy: a control pushed down by an earlier pass is seen here at its new
    // place and can push the next one in turn.
    const DesignRect& own = form_rects_[above];
    for (DesignRect& below : form_rects_) {
      const bool same_column =
          below.left < own.left + own.width && own.left < below.left + below.width;
      const int overlap = own.top + own.height - below.top;
      // For example, a control from 10 with height 30 ends at 40; one below it from 35 with height
      // 100 overlaps by 5, so it moves to 40 with height 95 and still ends at 135.
      if (&below != &own && same_column && below.top > own.top && overlap > 0) {
        below.top += overlap;
        below.height -= overlap;
      }
    }
  }
  const DesignRect extent = FormExtent(kMainWindowDescription, text_height);
  form_extent_ = QSize(extent.width, extent.height);
  LayOutControls();
}

void WindowGeometry::LayOutControls() {
  // Larger than the form, the window grows the lists; smaller, it scrolls, and a scroll
  // bar takes its room from the other direction.
  const QSize available = scroll_area_->maximumViewportSize();
  const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_area_);
  bool scrolls_across = available.width() < form_extent_.width();
  bool scrolls_down = available.height() < form_extent_.height();
  // With a form of 600 by 400, a bar of 15 and 590 by 410 available, the width needs a bar, which
  // leaves 395 of height, so the other bar is needed too.
  if (scrolls_across && !scrolls_down)
    scrolls_down = available.height() - bar < form_extent_.height();
  if (scrolls_down && !scrolls_across)
    scrolls_across = available.width() - bar < form_extent_.width();
  const int extra_width =
      std::max(0, available.width() - (scrolls_down ? bar : 0) - form_extent_.width());
  const int extra_height =
      std::max(0, available.height() - (scrolls_across ? bar : 0) - form_extent_.height());
  canvas_->setFixedSize(form_extent_ + QSize(extra_width, extra_height));
  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    // Growth goes into a copy, so form_rects_ keeps the form's size and repeated resizes do not
    // add up.
    DesignRect rect =
        GrownRect(form_rects_[i], kMainWindowControls[i].growth, extra_width, extra_height);
    if (QLabel* label = labels_[i]) {
      // The form as drawn has no labels; a list grown by at least a line shows one.
      const int label_height = label->fontMetrics().height();
      // A list 100 high in the form with a label of 16 shows it from a grown height of 116 on.
      const bool room = rect.height - label_height >= form_rects_[i].height;
      label->setVisible(room);
      if (room) {
        label->setGeometry(rect.left, rect.top, rect.width, label_height);
        rect.top += label_height;
        rect.height -= label_height;
      }
    }
    controls_[i]->setGeometry(ToQRect(rect));
  }
}

QMargins WindowGeometry::FrameMargins() const {
  const QRect inner = window_->geometry();
  const QRect outer = window_->frameGeometry();
  // QRect's right and bottom lie one pixel inside the true edge, but on both rectangles alike, so
  // the differences are exact.
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void WindowGeometry::FitOuterGeometry() {
  const QMargins frame = FrameMargins();
  const QScreen* shown_on =
      window_->screen() != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
  const QRect available = shown_on->availableGeometry();
  // One factor for both directions keeps the proportions: an available area of 1280 by 240 gives
  // 0.5, and so an outer size of 307 by 240.
  const double fit = std::min({1.0, static_cast<double>(available.width()) / kOuterWidth,
                               static_cast<double>(available.height()) / kOuterHeight});
  const int outer_width = static_cast<int>(std::floor(kOuterWidth * fit));
  const int outer_height = static_cast<int>(std::floor(kOuterHeight * fit));
  window_->move(std::max(kOuterLeft, available.left()), std::max(kOuterTop, available.top()));
  // A frame larger than the fitted size would otherwise give a zero or negative inner size.
  const QSize inner(std::max(1, outer_width - frame.left() - frame.right()),
                    std::max(1, outer_height - frame.top() - frame.bottom()));
  window_->resize(inner);
  // Fitting starts from the screen's font height, not from the one in use, so repeated calls do
  // not shrink the form further.
  ScaleForm(fit < 1.0 ? FittingFontHeight(kMainWindowDescription, screen_font_height_,
                                          inner.width(), inner.height(), TextHeightOf)
                      : screen_font_height_);
  // Remembers the frame this size was computed for; RefitToFrame compares against it, so the
  // events that follow from this move and resize cause no new fit while the frame stays the same.
  fitted_frame_ = frame;
}

void WindowGeometry::RefitToFrame() {
  if (fitting_outer_geometry_ && FrameMargins() != fitted_frame_) FitOuterGeometry();
}

void WindowGeometry::FollowWindowEvent(const QEvent& event) {
  switch (event.type()) {
    case QEvent::Show:
      // Only the first show starts the fitting, so hiding and showing the window again keeps the
      // size the user gave it.
      if (!shown_before_) {
        shown_before_ = true;
        fitting_outer_geometry_ = true;
        RefitToFrame();
        // Looks once more when control is back in the event loop, in case the frame became known
        // without a move or resize. Both timers have this object as context and lapse if it is
        // destroyed.
        QTimer::singleShot(0, this, &WindowGeometry::RefitToFrame);
        QTimer::singleShot(kFrameSettleMs, this, [this] { fitting_outer_geometry_ = false; });
      }
      break;
    case QEvent::Move:
    case QEvent::Resize: RefitToFrame(); break;
    default: break;
  }
}

bool WindowGeometry::eventFilter(QObject* watched, QEvent* event) {
  // Only reacts to the resize and passes the event on, as the scroll area still has to handle it.
  if (watched == scroll_area_ && event->type() == QEvent::Resize) LayOutControls();
  return QObject::eventFilter(watched, event);
}

}  // namespace vellicor::ui
