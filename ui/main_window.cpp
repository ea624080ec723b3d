#include "ui/main_window.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "language/localized_text.h"
#include "listing/byte_text.h"
#include "rename/base/errors.h"
#include "ui/dropped_paths.h"
#include "ui/form_scaling.h"
#include "ui/help_text.h"

namespace vellicor::ui {

namespace {

constexpr int kOuterLeft = 0;
constexpr int kOuterTop = 0;
constexpr int kOuterWidth = 615;
constexpr int kOuterHeight = 480;
// How long after the first show a late frame from the window manager still
// corrects the outer size.
constexpr int kFrameSettleMs = 2000;

constexpr char kUriList[] = "text/uri-list";

QRect ToQRect(const DesignRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

QString Text(std::string_view ascii) {
  return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// The window's font at a height of `font_height` pixels: the design's face where it is
// installed, else one of about its widths, else the system's.
QFont WindowFont(int font_height) {
  QFont font = QGuiApplication::font();
  QStringList families = {Text(kMainWindowDescription.font_name)};
  for (std::string_view substitute : kFontSubstitutes) families.append(Text(substitute));
  families.append(font.family());
  font.setFamilies(families);
  font.setPixelSize(font_height);
  return font;
}

// A text of the form description (or the help) in the user's language; the description
// holds string literals, so each view ends in a zero byte.
QString Translated(std::string_view english) {
  return english.empty() ? QString() : QCoreApplication::translate("MainWindow", english.data());
}

int TextHeightOf(int font_height) { return QFontMetrics(WindowFont(font_height)).height(); }

// The key that joins a row's two paths, as a failure names them.
std::string RowKey(const std::string& from, const std::string& to) { return from + '\0' + to; }

}  // namespace

MainWindow::MainWindow(FileServices& files, WindowBoxes boxes, const JournalFolder* journals,
                       QWidget* parent)
    : QWidget(parent), files_(files), journals_(journals), boxes_(std::move(boxes)) {
  setWindowTitle(Translated(kMainWindowDescription.caption).arg(QStringLiteral(VELLICOR_VERSION)));
  setWindowIconText(QStringLiteral("Vellicor"));
  setGeometry(ToQRect(kMainWindowDescription.rect));
  // Folders and module files dropped from a file manager are added as Add adds them.
  setAcceptDrops(true);
  BuildControls();
  ConnectHandlers();
  SetPhase(JobPhase::kCollecting);
  UpdateUndoAction();
  Guarded([this] { PlaceAtStart(); });
}

void MainWindow::BuildControls() {
  const int screen_dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  screen_font_height_ = ScaledFontHeight(kMainWindowDescription, screen_dpi);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_area_ = new QScrollArea(this);
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  // Its size decides how far the lists grow.
  scroll_area_->installEventFilter(this);
  layout->addWidget(scroll_area_);
  canvas_ = new QWidget;
  scroll_area_->setWidget(canvas_);

  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    const ControlDescription& description = kMainWindowControls[i];
    QWidget* control = CreateControl(description, canvas_);
    control->setObjectName(Text(description.name));
    control->setEnabled(description.enabled);
    control->setAccessibleName(Translated(description.accessible_name));
    control->setAccessibleDescription(Translated(description.hint));
    if (description.shows_hint) hints_.Attach(control, Translated(description.hint));
    controls_[i] = control;
  }
  for (std::size_t i = 1; i < controls_.size(); ++i) setTabOrder(controls_[i - 1], controls_[i]);

  undo_action_ =
      new QAction(QCoreApplication::translate("MainWindow", "&Undo Rename All Files"), this);
  undo_action_->setShortcut(QKeySequence::Undo);
  addAction(undo_action_);
  for (RowListView* list : {sources_, new_names_}) {
    list->addAction(undo_action_);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
  ScaleForm(screen_font_height_);
}

QWidget* MainWindow::CreateControl(const ControlDescription& description, QWidget* canvas) {
  const auto button = [&]() {
    auto* created = new QPushButton(Translated(description.caption), canvas);
    // No default button: Enter presses the focused button alone (see eventFilter).
    created->setAutoDefault(false);
    created->setDefault(false);
    created->setFocusPolicy(Qt::StrongFocus);
    created->installEventFilter(this);
    return created;
  };
  const std::string_view name = description.name;
  if (name == "moduleFiles") return module_files_ = new ModuleFileList(canvas);
  if (name == "folderTree") {
    return folder_tree_ = new FolderTree(
               [this](const std::function<void()>& action) { Guarded(action); }, canvas);
  }
  if (name == "volumeSelector") return volume_selector_ = new VolumeSelector(canvas);
  if (name == "sources") return sources_ = new RowListView(canvas);
  if (name == "newNames") return new_names_ = new RowListView(canvas);
  if (name == "correction") {
    correction_edit_ = new QLineEdit(Translated(description.caption), canvas);
    return correction_edit_;
  }
  if (name == "add") return add_button_ = button();
  if (name == "clear") return clear_button_ = button();
  if (name == "generateList") return generate_button_ = button();
  if (name == "update") return update_button_ = button();
  if (name == "renameAll") return rename_button_ = button();
  if (name == "exit") return exit_button_ = button();
  return help_button_ = button();
}

void MainWindow::ConnectHandlers() {
  const auto bind = [this](QPushButton* control, void (*handler)(Job&)) {
    connect(control, &QPushButton::clicked, this,
            [this, handler] { Guarded([this, handler] { handler(*this); }); });
  };
  bind(add_button_, &vellicor::AddFolder);
  bind(clear_button_, &vellicor::ClearSources);
  // The run reports its progress; it ends, and the progress box goes, before an error that
  // ends it reaches the error box.
  connect(generate_button_, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      const ProgressBox::Run run(progress_);
      vellicor::GenerateList(*this);
    });
  });
  bind(update_button_, &vellicor::ApplyCorrection);
  connect(rename_button_, &QPushButton::clicked, this,
          [this] { Guarded([this] { RenameAllFiles(); }); });
  connect(exit_button_, &QPushButton::clicked, this,
          [this] { Guarded([this] { CloseWindow(); }); });
  connect(help_button_, &QPushButton::clicked, this, [this] { Guarded([this] { ShowHelp(); }); });
  // Enter in the edit box confirms the correction, as UpDate does.
  connect(correction_edit_, &QLineEdit::returnPressed, this, [this] {
    if (update_button_->isEnabled()) update_button_->click();
  });
  connect(undo_action_, &QAction::triggered, this, [this] { Guarded([this] { UndoRun(); }); });
  connect(sources_, &RowListView::rowChosen, this,
          [this] { Guarded([this] { vellicor::FollowSourceSelection(*this); }); });
  connect(new_names_, &RowListView::rowChosen, this,
          [this] { Guarded([this] { vellicor::FollowNewNameSelection(*this); }); });
  connect(volume_selector_, &VolumeSelector::volumeChanged, this,
          [this] { Guarded([this] { FollowVolume(); }); });
  connect(folder_tree_, &FolderTree::folderChanged, this,
          [this] { Guarded([this] { FollowFolder(); }); });
}

void MainWindow::ScaleForm(int font_height) {
  const QFont window_font = WindowFont(font_height);
  setFont(window_font);
  for (QWidget* control : controls_) control->setFont(window_font);
  const int text_height = QFontMetrics(window_font).height();
  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    const ControlDescription& description = kMainWindowControls[i];
    DesignRect rect = ScaledRect(kMainWindowDescription, description.rect, text_height);
    if (KeepsOwnHeight(description.kind)) {
      rect.height = FontFollowingHeight(kMainWindowDescription, description.rect, text_height);
    }
    form_rects_[i] = rect;
  }
  const DesignRect extent = FormExtent(kMainWindowDescription, text_height);
  form_extent_ = QSize(extent.width, extent.height);
  LayOutControls();
}

void MainWindow::LayOutControls() {
  // Larger than the form, the window grows the lists; smaller, it scrolls, and a scroll
  // bar takes its room from the other direction.
  const QSize available = scroll_area_->maximumViewportSize();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_area_);
  bool scrolls_across = available.width() < form_extent_.width();
  bool scrolls_down = available.height() < form_extent_.height();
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
    controls_[i]->setGeometry(ToQRect(
        GrownRect(form_rects_[i], kMainWindowControls[i].growth, extra_width, extra_height)));
  }
}

void MainWindow::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const JobError& error) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    PublishRows();
    boxes_.error(language::Localized(error.Text()));
  }
  PublishRows();
}

void MainWindow::PublishRows() {
  sources_->PublishRows();
  new_names_->PublishRows();
}

void MainWindow::ShowNotice(const UserText& text) { ShowNoticeText(language::Localized(text)); }

void MainWindow::ShowNoticeText(const std::string& text) {
  const ProgressBox::NoticePause pause(progress_);
  PublishRows();
  boxes_.notice(text);
}

void MainWindow::ShowMoveFailure(const MoveFailure& failure) {
  if (skipping_failures_) return;
  const ProgressBox::NoticePause pause(progress_);
  PublishRows();
  const std::string text = language::Localized(MoveFailureText(failure)) + '\r' +
                           language::Localized(MoveFailureReason(failure));
  skipping_failures_ = boxes_.failure(text) == FailureAnswer::kSkipTheRest;
}

void MainWindow::ShowRunEnd(const UserText& closing, const MoveReport& report, bool undoable) {
  if (undoable) ++undoable_runs_;
  UpdateUndoAction();
  // After Skip the Rest, the closing box lists every failure of the run.
  std::vector<std::string> failures;
  if (skipping_failures_) {
    for (const MoveFailure& failure : report.failures) {
      failures.push_back(language::Localized(MoveFailureText(failure)) + "\r    " +
                         language::Localized(MoveFailureReason(failure)));
    }
  }
  skipping_failures_ = false;
  const ProgressBox::NoticePause pause(progress_);
  PublishRows();
  undo_chosen_ =
      boxes_.closing(language::Localized(closing), failures, undoable) == ClosingAnswer::kUndo;
}

void MainWindow::ReportProgress(int rows_done, int rows_total) {
  progress_.Report(rows_done, rows_total);
}

std::string MainWindow::CorrectionText() const {
  return listing::UnescapedBytes(correction_edit_->text());
}

void MainWindow::SetCorrectionText(const std::string& text) {
  // The text a job starts with is the program's own words, in the user's language; every
  // other is a path.
  correction_edit_->setText(text == kStartCorrectionText ? Translated(kStartCorrectionText)
                                                         : listing::EscapedText(text));
}

void MainWindow::SetPhase(JobPhase phase) {
  phase_ = phase;
  add_button_->setEnabled(Allows(phase, JobAction::kAddFolder));
  clear_button_->setEnabled(Allows(phase, JobAction::kClearSources));
  generate_button_->setEnabled(Allows(phase, JobAction::kGenerateList));
  update_button_->setEnabled(Allows(phase, JobAction::kApplyCorrection));
  rename_button_->setEnabled(Allows(phase, JobAction::kRenameAll));
}

QWidget* MainWindow::Control(std::string_view name) const {
  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    if (kMainWindowControls[i].name == name) return controls_[i];
  }
  return nullptr;
}

QPushButton* MainWindow::Button(std::string_view name) const {
  return qobject_cast<QPushButton*>(Control(name));
}

void MainWindow::PlaceAtStart() { FitOuterGeometry(); }

void MainWindow::CloseWindow() { close(); }

void MainWindow::ShowHelp() {
  std::string help = Translated(kHelpText).toStdString();
  std::replace(help.begin(), help.end(), '\n', '\r');
  ShowNoticeText(help);
}

void MainWindow::FollowVolume() {
  const std::string root = volume_selector_->VolumeRoot();
  if (!volume_selector_->SelectedIsPlace()) {
    folder_tree_->SetVolumeRoot(root);
    return;
  }
  // A place is entered unless the folder shown lies in it already (and in no place within).
  if (VolumeRootOf(folder_tree_->Folder(), volume_selector_->Entries()) != root) {
    folder_tree_->SetFolder(root);
  }
}

void MainWindow::FollowFolder() { module_files_->SetFolder(folder_tree_->Folder()); }

void MainWindow::RenameAllFiles() {
  skipping_failures_ = false;
  undo_chosen_ = false;
  {
    const ProgressBox::Run run(progress_);
    const MoveReport report = vellicor::RenameAll(*this);
    MarkRows(report);
  }
  if (undo_chosen_) {
    UndoRun();
    return;
  }
  // The files as they are named now.
  module_files_->Refresh();
}

void MainWindow::UndoRun() {
  if (undoable_runs_ == 0) return;
  const auto undone = vellicor::UndoLastRun(*this);
  if (undone) {
    // A file still there that could not go back leaves the run partly undone: the next Undo
    // tries it again, as the next --undo does.
    if (undone.value().LeftBehind() == 0) --undoable_runs_;
    sources_->ClearMarks();
    new_names_->ClearMarks();
  } else if (undone.error().kind == UndoRefusal::Kind::kNothingToUndo) {
    undoable_runs_ = 0;
  }
  UpdateUndoAction();
  module_files_->Refresh();
}

void MainWindow::AddDropped(const std::vector<std::string>& paths) {
  if (!Allows(phase_, JobAction::kAddFolder)) return;
  AddPaths(*this, DroppedModulePaths(paths));
}

void MainWindow::MarkRows(const MoveReport& report) {
  std::unordered_map<std::string, const MoveFailure*> failed;
  for (const MoveFailure& failure : report.failures) {
    failed.emplace(RowKey(failure.from, failure.to), &failure);
  }
  const int new_name_rows = new_names_->RowCount();
  for (int row = 0; row < sources_->RowCount(); ++row) {
    // Rows that Generate List did not reach have no new name and stay as they are.
    if (row >= new_name_rows) {
      sources_->MarkLeftAlone(row);
      continue;
    }
    const std::string from = sources_->RowText(row);
    const std::string to = new_names_->RowText(row);
    if (from == to) {
      sources_->MarkLeftAlone(row);
      new_names_->MarkLeftAlone(row);
    } else if (const auto found = failed.find(RowKey(from, to)); found != failed.end()) {
      const QString note = QString::fromStdString(language::Localized(
          UserText("MainWindow", "Not renamed: %1").With(MoveFailureReason(*found->second))));
      sources_->MarkFailed(row, note);
      new_names_->MarkFailed(row, note);
    }
  }
}

void MainWindow::UpdateUndoAction() { undo_action_->setEnabled(undoable_runs_ > 0); }

QMargins MainWindow::FrameMargins() const {
  const QRect inner = geometry();
  const QRect outer = frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void MainWindow::FitOuterGeometry() {
  // Top and left edge first, then the outer width and height, frame included; never
  // larger than the screen's available area, where the form is scaled down as a whole.
  const QMargins frame = FrameMargins();
  const QScreen* shown_on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QRect available = shown_on->availableGeometry();
  const double fit = std::min({1.0, static_cast<double>(available.width()) / kOuterWidth,
                               static_cast<double>(available.height()) / kOuterHeight});
  const int outer_width = static_cast<int>(std::floor(kOuterWidth * fit));
  const int outer_height = static_cast<int>(std::floor(kOuterHeight * fit));
  move(std::max(kOuterLeft, available.left()), std::max(kOuterTop, available.top()));
  const QSize inner(std::max(1, outer_width - frame.left() - frame.right()),
                    std::max(1, outer_height - frame.top() - frame.bottom()));
  resize(inner);
  ScaleForm(fit < 1.0 ? FittingFontHeight(kMainWindowDescription, screen_font_height_,
                                          inner.width(), inner.height(), TextHeightOf)
                      : screen_font_height_);
  fitted_frame_ = frame;
}

void MainWindow::RefitToFrame() {
  if (fitting_outer_geometry_ && FrameMargins() != fitted_frame_) FitOuterGeometry();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_area_ && event->type() == QEvent::Resize) {
    LayOutControls();
  } else if (event->type() == QEvent::KeyPress) {
    // Enter presses the focused button, as Space does; no button is pressed from elsewhere.
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && key->modifiers() == Qt::NoModifier &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (Allows(phase_, JobAction::kAddFolder) && event->mimeData()->hasFormat(kUriList)) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QByteArray uris = event->mimeData()->data(kUriList);
  std::vector<std::string> paths = LocalPathsOfUriList(
      std::string_view(uris.constData(), static_cast<std::size_t>(uris.size())));
  event->acceptProposedAction();
  // Once the drop has ended: a box must not open inside the file manager's drag.
  QTimer::singleShot(0, this, [this, paths = std::move(paths)] {
    Guarded([this, &paths] { AddDropped(paths); });
  });
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
      if (!shown_before_) {
        shown_before_ = true;
        fitting_outer_geometry_ = true;
        RefitToFrame();
        QTimer::singleShot(0, this, &MainWindow::RefitToFrame);
        QTimer::singleShot(kFrameSettleMs, this, [this] { fitting_outer_geometry_ = false; });
      }
      break;
    case QEvent::Move:
    case QEvent::Resize: RefitToFrame(); break;
    default: break;
  }
  return handled;
}

}  // namespace vellicor::ui
