#include "ui/main_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "listing/byte_text.h"
#include "rename/base/errors.h"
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

QRect ToQRect(const DesignRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

QString Text(std::string_view ascii) {
  return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

}  // namespace

MainWindow::MainWindow(FileServices& files, NoticeBox notice_box, ErrorBox error_box,
                       const JournalFolder* journals, QWidget* parent)
    : QWidget(parent),
      files_(files),
      journals_(journals),
      notice_box_(std::move(notice_box)),
      error_box_(std::move(error_box)) {
  setWindowTitle(Text(kMainWindowDescription.caption));
  setWindowIconText(QStringLiteral("Vellicor"));
  setGeometry(ToQRect(kMainWindowDescription.rect));
  BuildControls();
  ConnectHandlers();
  SetPhase(JobPhase::kCollecting);
  Guarded([this] { PlaceAtStart(); });
}

void MainWindow::BuildControls() {
  const int screen_dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  QFont window_font = QGuiApplication::font();
  QStringList families = {Text(kMainWindowDescription.font_name)};
  for (std::string_view substitute : kFontSubstitutes) families.append(Text(substitute));
  families.append(window_font.family());
  window_font.setFamilies(families);
  window_font.setPixelSize(ScaledFontHeight(kMainWindowDescription, screen_dpi));
  setFont(window_font);
  const int text_height = QFontMetrics(window_font).height();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_area_ = new QScrollArea(this);
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(scroll_area_);
  auto* canvas = new QWidget;
  scroll_area_->setWidget(canvas);

  QRect extent;
  for (std::size_t i = 0; i < kMainWindowControls.size(); ++i) {
    const ControlDescription& description = kMainWindowControls[i];
    QWidget* control = CreateControl(description, canvas);
    control->setObjectName(Text(description.name));
    control->setFont(window_font);
    QRect rect = ToQRect(ScaledRect(kMainWindowDescription, description.rect, text_height));
    if (KeepsOwnHeight(description.kind)) {
      rect.setHeight(FontFollowingHeight(kMainWindowDescription, description.rect, text_height));
    }
    control->setGeometry(rect);
    control->setEnabled(description.enabled);
    control->setAccessibleName(Text(description.accessible_name));
    control->setAccessibleDescription(Text(description.hint));
    if (description.shows_hint) hints_.Attach(control, Text(description.hint));
    extent = extent.united(rect);
    controls_[i] = control;
  }
  canvas->setFixedSize(extent.right() + 1, extent.bottom() + 1);
  for (std::size_t i = 1; i < controls_.size(); ++i) setTabOrder(controls_[i - 1], controls_[i]);
}

QWidget* MainWindow::CreateControl(const ControlDescription& description, QWidget* canvas) {
  const auto button = [&]() {
    auto* created = new QPushButton(Text(description.caption), canvas);
    // No default button: Enter presses none of them; Space presses the focused one.
    created->setAutoDefault(false);
    created->setDefault(false);
    created->setFocusPolicy(Qt::StrongFocus);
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
    correction_edit_ = new QLineEdit(Text(description.caption), canvas);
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
  // The two runs over every row report their progress; the run ends, and the
  // progress box goes, before an error that ends it reaches the error box.
  const auto bind_run = [this](QPushButton* control, void (*handler)(Job&)) {
    connect(control, &QPushButton::clicked, this, [this, handler] {
      Guarded([this, handler] {
        const ProgressBox::Run run(progress_);
        handler(*this);
      });
    });
  };
  bind(add_button_, &vellicor::AddFolder);
  bind(clear_button_, &vellicor::ClearSources);
  bind_run(generate_button_, &vellicor::GenerateList);
  bind(update_button_, &vellicor::ApplyCorrection);
  // Each failure has been shown in a notice as the run went on.
  bind_run(rename_button_, [](Job& job) { (void)vellicor::RenameAll(job); });
  connect(exit_button_, &QPushButton::clicked, this,
          [this] { Guarded([this] { CloseWindow(); }); });
  connect(help_button_, &QPushButton::clicked, this, [this] { Guarded([this] { ShowHelp(); }); });
  connect(sources_, &RowListView::rowChosen, this,
          [this] { Guarded([this] { vellicor::FollowSourceSelection(*this); }); });
  connect(new_names_, &RowListView::rowChosen, this,
          [this] { Guarded([this] { vellicor::FollowNewNameSelection(*this); }); });
  connect(volume_selector_, &VolumeSelector::volumeChanged, this,
          [this] { Guarded([this] { FollowVolume(); }); });
  connect(folder_tree_, &FolderTree::folderChanged, this,
          [this] { Guarded([this] { FollowFolder(); }); });
}

void MainWindow::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const JobError& error) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    PublishRows();
    error_box_(error.Message());
  }
  PublishRows();
}

void MainWindow::PublishRows() {
  sources_->PublishRows();
  new_names_->PublishRows();
}

void MainWindow::ShowNotice(const std::string& text) {
  const ProgressBox::NoticePause pause(progress_);
  PublishRows();
  notice_box_(text);
}

void MainWindow::ReportProgress(int rows_done, int rows_total) {
  progress_.Report(rows_done, rows_total);
}

std::string MainWindow::CorrectionText() const {
  return listing::UnescapedBytes(correction_edit_->text());
}

void MainWindow::SetCorrectionText(const std::string& text) {
  correction_edit_->setText(listing::EscapedText(text));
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

void MainWindow::ShowHelp() { ShowNotice(std::string(kHelpText)); }

void MainWindow::FollowVolume() { folder_tree_->SetVolumeRoot(volume_selector_->VolumeRoot()); }

void MainWindow::FollowFolder() { module_files_->SetFolder(folder_tree_->Folder()); }

QMargins MainWindow::FrameMargins() const {
  const QRect inner = geometry();
  const QRect outer = frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void MainWindow::FitOuterGeometry() {
  // Top and left edge first, then the outer width and height, frame included.
  const QMargins frame = FrameMargins();
  move(kOuterLeft, kOuterTop);
  resize(std::max(1, kOuterWidth - frame.left() - frame.right()),
         std::max(1, kOuterHeight - frame.top() - frame.bottom()));
  fitted_frame_ = frame;
}

void MainWindow::RefitToFrame() {
  if (fitting_outer_geometry_ && FrameMargins() != fitted_frame_) FitOuterGeometry();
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
