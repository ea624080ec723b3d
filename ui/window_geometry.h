// The window's geometry: the form scaled to the screen's font, the controls laid out on a
// canvas that scrolls where the window is smaller than the form and grows the lists where it
// is larger, and the outer size fitted to the screen's available area, frame included.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>
#include <array>

#include "ui/form_description.h"

class QEvent;
class QLabel;
class QScrollArea;
class QWidget;

namespace vellicor::ui {

class WindowGeometry final : public QObject {
  Q_OBJECT

 public:
  // The controls in the form description's order.
  using Controls = std::array<QWidget*, kMainWindowControls.size()>;

  // Gives `window` the form's rectangle and a scrolling canvas for the controls.
  explicit WindowGeometry(QWidget* window);

  // The parent of the controls.
  QWidget* Canvas() const { return canvas_; }

  // Takes the controls and scales them, and the window's font, to the screen's density. Each
  // list gets a label of its accessible name, shown above it where the window is large
  // enough that the list keeps at least its height in the form.
  void Place(const Controls& controls);

  // Top and left edge first, then the outer width and height, frame included; never larger
  // than the screen's available area, where the form is scaled down as a whole.
  void FitOuterGeometry();

  // For each event the window has handled: the window manager's frame, known only once the
  // window is shown, corrects the outer size that FitOuterGeometry gave.
  void FollowWindowEvent(const QEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives the window and its controls the font of `font_height` pixels and the form's
  // rectangles for it.
  void ScaleForm(int font_height);
  // Places the controls, grown by what the window has beyond the form.
  void LayOutControls();
  void RefitToFrame();
  QMargins FrameMargins() const;

  QWidget* window_;
  QScrollArea* scroll_area_ = nullptr;
  QWidget* canvas_ = nullptr;
  Controls controls_{};
  // The lists' labels, by the lists' places in the controls; null for the other controls.
  std::array<QLabel*, kMainWindowControls.size()> labels_{};
  // The controls' rectangles at the form's size, for the font in use, and their extent.
  std::array<DesignRect, kMainWindowControls.size()> form_rects_{};
  QSize form_extent_;
  // The font height that the screen's density gives, before any fitting to a small screen.
  int screen_font_height_ = 0;

  bool shown_before_ = false;
  // Set in the first moments after the first show, while a late frame still corrects the
  // outer size.
  bool fitting_outer_geometry_ = false;
  QMargins fitted_frame_;
};

}  // namespace vellicor::ui
