// What every list of the window shows besides its rows: a frame in the highlight colour
// while it has the keyboard focus, so the focus can be seen also on an empty list, and
// the whole text of a row that is cut at the right edge, with the row's note, as its tip.
#pragma once

#include <QListView>

namespace vellicor::ui {

class ListView : public QListView {
  Q_OBJECT
 public:
  explicit ListView(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
};

}  // namespace vellicor::ui
