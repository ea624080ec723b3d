/*
 * Builds the main window from the form description and connects its controls to the job functions,
 * which receive the window itself as their Job. User commands run inside Guarded, which turns a
 * JobError into an error box and then publishes the rows of both lists. The current phase decides
 * which commands are enabled. A rename run passes through the progress box, the closing box and
 * the row marks, and may lead straight into an undo.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

#include "language/localized_text.h"
#include "listing/byte_text.h"
#include "rename/base/errors.h"
#include "ui/add_with_subfolders.h"
#include "ui/help_text.h"
#include "ui/row_marks.h"
#include "ui/undo_key_filter.h"
#include "ui/window_runs.h"

namespace vellicor::ui {

namespace {

// Each byte becomes one character, and the length is taken from the view, so no closing zero byte
// is needed.
QString Text(std::string_view ascii) {
  return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// A text of the form description (or the help) in the user's language; the description
// holds string literals, so each view ends in a zero byte.
QString Translated(std::string_view english) {
  return english.empty() ? QString() : QCoreApplication::translate("MainWindow", english.data());
}

}  // namespace

// The order matters: ConnectHandlers and SetPhase use the control pointers that BuildControls
// fills in, and SetPhase then overrides the enabled states taken from the description. Placement
// runs inside Guarded, so a JobError there is shown in a box and the window still gets
// constructed.
MainWindow::MainWindow(SystemCalls& calls, FileServices& files, WindowBoxes boxes,
                       const JournalFolder* journals, QWidget* parent)
    : QWidget(parent), calls_(calls), files_(files), journals_(journals), boxes_(std::move(boxes)) {
  // Translated before the version goes in, because the catalogue is searched for the text that
  // still has its %1.
  setWindowTitle(Translated(kMainWindowDescription.caption).arg(QStringLiteral(VELLICOR_VERSION)));
  setWindowIconText(QStringLiteral("Vellicor"));
  BuildControls();
  ConnectHandlers();
  SetPhase(JobPhase::kCollecting);
  Guarded([this] { PlaceAtStart(); });
}

// Creates the controls in one pass over the description, then the actions and the player, which
// need the lists, the tree and the edit box to exist already. Geometry comes last, once the array
// holds a control in each place.
void MainWindow::BuildControls() {
  WindowGeometry::Controls controls{};  // in tab order
  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    const ControlDescription& description = kMainWindowControls[i];
    QWidget* control = CreateControl(description, geometry_.Canvas());
    control->setObjectName(Text(description.name));
    control->setEnabled(description.enabled);
    control->setAccessibleName(Translated(description.accessible_name));
    // Set for controls without a pop-up hint too, so the edit box's hint text still reaches
    // assistive technology.
    control->setAccessibleDescription(Translated(description.hint));
    if (description.shows_hint) hints_.Attach(control, Translated(description.hint));
    controls[i] = control;
  }
  for (std::size_t i = 1; i < controls.size(); ++i) setTabOrder(controls[i - 1], controls[i]);

  // Delete in either list, not in the edit box, where it deletes text.
  remove_action_ =
      new QAction(QCoreApplication::translate("MainWindow", "&Delete From The Lists"), this);
  remove_action_->setShortcut(QKeySequence::Delete);
  // The shortcut works only while a widget that owns the action has the focus, which is why the
  // action is added to both lists below.
  remove_action_->setShortcutContext(Qt::WidgetShortcut);
  for (RowListView* list : {sources_, new_names_}) {
    list->addAction(remove_action_);
    list->addAction(undo_.Action());
    // The context menu is made of the list's own actions, in the order they were added.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
  add_subfolders_action_ = NewAddWithSubfoldersAction(this, {folder_tree_, module_files_});
  player_ = new PlayControl(correction_edit_, sources_, new_names_, this);
  geometry_.Place(controls);
}

// Creates the control for an id and also keeps it in its typed member, which the handlers use
// later. The switch has no default case, so a compiler that warns about unhandled enum values
// points out a new id that is missing here.
QWidget* MainWindow::CreateControl(const ControlDescription& description, QWidget* canvas) {
  switch (description.id) {
    case ControlId::kModuleFiles: return module_files_ = new ModuleFileList(calls_, canvas);
    case ControlId::kFolderTree:
      // The tree gets Guarded as a callback, so errors in the actions it runs through it end in
      // the same error box.
      return folder_tree_ = new FolderTree(
                 calls_, [this](const std::function<void()>& action) { Guarded(action); }, canvas);
    case ControlId::kVolumeSelector: return volume_selector_ = new VolumeSelector(canvas);
    case ControlId::kSources: return sources_ = new RowListView(canvas);
    case ControlId::kNewNames: return new_names_ = new RowListView(canvas);
    case ControlId::kCorrection:
      correction_edit_ = new QLineEdit(Translated(description.caption), canvas);
      new UndoKeyFilter(correction_edit_);
      drops_.AlsoOnto(correction_edit_);
      return correction_edit_;
    case ControlId::kAdd: return add_button_ = CreateButton(description, canvas);
    case ControlId::kClear: return clear_button_ = CreateButton(description, canvas);
    case ControlId::kGenerateList: return generate_button_ = CreateButton(description, canvas);
    case ControlId::kUpdate: return update_button_ = CreateButton(description, canvas);
    case ControlId::kRenameAll: return rename_button_ = CreateButton(description, canvas);
    case ControlId::kHelp: return help_button_ = CreateButton(description, canvas);
    case ControlId::kExit: return exit_button_ = CreateButton(description, canvas);
  }
  // Each id returns above; reaching this point would be undefined behaviour.
  Q_UNREACHABLE();
}

QPushButton* MainWindow::CreateButton(const ControlDescription& description, QWidget* canvas) {
  auto* button = new QPushButton(Translated(description.caption), canvas);
  // No default button: Enter presses the focused button alone (see eventFilter).
  button->setAutoDefault(false);
  button->setDefault(false);
  // Focus comes by Tab and by click on all platforms, including those whose buttons do not take it
  // by default.
  button->setFocusPolicy(Qt::StrongFocus);
  button->installEventFilter(this);
  return button;
}

void MainWindow::ConnectHandlers() {
  // For handlers that need nothing but the job. Those that also need the progress box, or steps
  // after the job function, are connected one by one below.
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
    // Goes through the button's own click, so Enter and UpDate share one guarded path, and Enter
    // does nothing in a phase that disables the button.
    if (update_button_->isEnabled()) update_button_->click();
  });
  connect(undo_.Action(), &QAction::triggered, this, [this] { Guarded([this] { UndoRun(); }); });
  connect(remove_action_, &QAction::triggered, this,
          [this] { Guarded([this] { vellicor::RemoveSelectedRow(*this); }); });
  connect(add_subfolders_action_, &QAction::triggered, this,
          [this] { Guarded([this] { AddWithSubfolders(*this, calls_, progress_); }); });
  connect(sources_, &RowListView::rowChosen, this,
          [this] { Guarded([this] { vellicor::FollowSourceSelection(*this); }); });
  connect(new_names_, &RowListView::rowChosen, this,
          [this] { Guarded([this] { vellicor::FollowNewNameSelection(*this); }); });
  // This also fires when the selector is first shown, so the tree is given its starting volume
  // without a call from the constructor.
  connect(volume_selector_, &VolumeSelector::volumeChanged, this,
          [this] { Guarded([this] { FollowVolume(); }); });
  connect(folder_tree_, &FolderTree::folderChanged, this,
          [this] { Guarded([this] { FollowFolder(); }); });
}

// Runs one user command. Only JobError is caught; other exceptions pass on to the caller. Rows are
// published before the error box opens, so that the lists behind it are current, and again on the
// way out, whether the handler succeeded or failed.
void MainWindow::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const JobError& error) {
    // A widget still holding the mouse would receive the clicks meant for the error box.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    PublishRows();
    // The file it is about goes on a line of its own.
    std::string message = language::Localized(error.Text());
    if (!error.Path().empty()) message += '\r' + error.Path();
    boxes_.error(message);
  }
  PublishRows();
}

// Called before each box opens and at the end of each guarded command, so changes made to the rows
// in between come out together.
void MainWindow::PublishRows() {
  sources_->PublishRows();
  new_names_->PublishRows();
}

void MainWindow::ShowNotice(const UserText& text) { ShowNoticeText(language::Localized(text)); }

void MainWindow::ShowNoticeText(const std::string& text) {
  // Lasts until the function returns, and so for as long as the box is open.
  const ProgressBox::NoticePause pause(progress_);
  PublishRows();
  boxes_.notice(text);
}

void MainWindow::ShowMoveFailure(const MoveFailure& failure) {
  // Once the user has chosen to skip, later failures of the run open no box; ShowRunEnd takes them
  // from the report instead.
  if (skipping_failures_) return;
  const ProgressBox::NoticePause pause(progress_);
  PublishRows();
  const std::string text = language::Localized(MoveFailureText(failure)) + '\r' +
                           language::Localized(MoveFailureReason(failure));
  skipping_failures_ = boxes_.failure(text) == FailureAnswer::kSkipTheRest;
}

// Closes a run in a fixed order: the undo state learns of the run first, the skipped failures are
// collected while the flag still says they were skipped, and only then is the flag cleared. When
// nothing was skipped the list stays empty, since each failure has had its own box.
void MainWindow::ShowRunEnd(const UserText& closing, const MoveReport& report, bool undoable) {
  undo_.RunEnded(undoable ? RunOfReport(report, *sources_, *new_names_) : std::nullopt);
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
  std::string text = language::Localized(closing);
  if (const WindowRun* undoing = undo_.Undoing()) {
    text += '\r' + language::Localized(RunWords(*undoing));
  }
  // The answer is only recorded here. RenameAllFiles acts on it after the job function has
  // returned, so an undo never starts inside the run it takes back.
  undo_.SetChosenInClosingBox(boxes_.closing(text, failures, undoable) == ClosingAnswer::kUndo);
}

void MainWindow::ReportProgress(int rows_done, int rows_total) {
  progress_.Report(rows_done, rows_total);
}

// The edit box shows escaped text while the job works with bytes, so this undoes the escaping that
// SetCorrectionText applies.
std::string MainWindow::CorrectionText() const {
  return listing::UnescapedBytes(correction_edit_->text());
}

void MainWindow::SetCorrectionText(const std::string& text) {
  // The text a job starts with is the program's own words, in the user's language; every
  // other is a path.
  correction_edit_->setText(text == kStartCorrectionText ? Translated(kStartCorrectionText)
                                                         : listing::EscapedText(text));
}

// Brings the enabled states in line with the phase, with Allows as the only rule. The Add button
// and the subfolder action share one permission. Help and Exit are not touched and stay available.
void MainWindow::SetPhase(JobPhase phase) {
  phase_ = phase;
  add_button_->setEnabled(Allows(phase, JobAction::kAddFolder));
  add_subfolders_action_->setEnabled(Allows(phase, JobAction::kAddFolder));
  clear_button_->setEnabled(Allows(phase, JobAction::kClearSources));
  generate_button_->setEnabled(Allows(phase, JobAction::kGenerateList));
  update_button_->setEnabled(Allows(phase, JobAction::kApplyCorrection));
  rename_button_->setEnabled(Allows(phase, JobAction::kRenameAll));
  remove_action_->setEnabled(Allows(phase, JobAction::kRemoveRow));
}

void MainWindow::PlaceAtStart() { geometry_.FitOuterGeometry(); }

void MainWindow::CloseWindow() { close(); }

void MainWindow::ShowHelp() {
  // Translated while it still has line feeds, since that is the form the catalogue knows.
  // Replacing bytes afterwards is sound in UTF-8, where no multi-byte character contains a line
  // feed byte.
  std::string help = Translated(kHelpText).toStdString();
  std::replace(help.begin(), help.end(), '\n', '\r');
  ShowNoticeText(help);
}

// A file system is always handed to the tree as its new root, while a place only moves the tree's
// folder. With /home/u selected, a tree at /home/u/docs stays there; at /home/u/Music/old, with
// Music an entry of its own, it moves up to /home/u.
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
  // Both flags are cleared first, because an earlier run that ended in an error may have left them
  // set.
  skipping_failures_ = false;
  undo_.SetChosenInClosingBox(false);
  {
    // The inner scope ends the progress run before an undo or a refresh begins. If RenameAll
    // throws, the marking and all that follows are skipped, and Guarded shows the error.
    const ProgressBox::Run run(progress_);
    const MoveReport report = vellicor::RenameAll(*this);
    MarkRows(report, *sources_, *new_names_);
    undo_.RowsMarkedFor(report.journal_number);
  }
  if (undo_.ChosenInClosingBox()) {
    // UndoRun refreshes the file list itself, hence the return.
    UndoRun();
    return;
  }
  // The files as they are named now.
  module_files_->Refresh();
}

// Reached from the undo action and from RenameAllFiles. The file list is refreshed whether or not
// the undo succeeded, since some files may have moved.
void MainWindow::UndoRun() {
  if (!undo_.HasRun()) return;
  // By its number: whatever other programs ran or undid meanwhile, only this window's run.
  const auto undone = vellicor::UndoRun(*this, undo_.StartUndo().number);
  const bool rows_show_the_run = undo_.Undone(undone);
  if (rows_show_the_run) ClearMarks(*sources_, *new_names_);
  // The rows show the run just taken back whole: its job can be corrected and run again.
  if (rows_show_the_run && undone.value().LeftBehind() == 0 && phase_ == JobPhase::kDone) {
    SetPhase(JobPhase::kCorrecting);
  }
  module_files_->Refresh();
}

// Watches the buttons, on which CreateButton installs it. Returning true keeps the key from the
// button itself; everything else, Enter with Ctrl or Shift included, goes on as usual.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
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

bool MainWindow::event(QEvent* event) {
  // The base class goes first, so the geometry code sees the window after the event has been
  // handled. Its answer is returned unchanged.
  const bool handled = QWidget::event(event);
  geometry_.FollowWindowEvent(*event);
  return handled;
}

}  // namespace vellicor::ui
