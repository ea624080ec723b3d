#include "ui/main_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "rename/base/errors.h"
#include "listing/byte_text.h"
#include "ui/form_scaling.h"
#include "ui/help_text.h"

namespace vellicor::ui {

TForm1* Form1 = nullptr;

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

TForm1::TForm1(FileServices& files, NoticeBox notice_box, ErrorBox error_box,
               const JournalFolder* journals, QWidget* parent)
    : QWidget(parent),
      files_(files),
      journals_(journals),
      notice_box_(std::move(notice_box)),
      error_box_(std::move(error_box)) {
  Form1 = this;
  setWindowTitle(Text(kForm1Description.caption));
  setWindowIconText(QStringLiteral("Vellicor"));
  setGeometry(ToQRect(kForm1Description.rect));
  BuildControls();
  ConnectHandlers();
  Guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildControls() {
  const int screen_dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  QFont window_font = QGuiApplication::font();
  QStringList families = {Text(kForm1Description.font_name)};
  for (std::string_view substitute : kFontSubstitutes) families.append(Text(substitute));
  families.append(window_font.family());
  window_font.setFamilies(families);
  window_font.setPixelSize(ScaledFontHeight(kForm1Description, screen_dpi));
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
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlDescription& description = kForm1Controls[i];
    QWidget* control = CreateControl(description, canvas);
    control->setObjectName(Text(description.name));
    control->setFont(window_font);
    QRect rect = ToQRect(ScaledRect(kForm1Description, description.rect, text_height));
    if (KeepsOwnHeight(description.kind)) {
      rect.setHeight(FontFollowingHeight(kForm1Description, description.rect, text_height));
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

QWidget* TForm1::CreateControl(const ControlDescription& description, QWidget* canvas) {
  const auto button = [&]() {
    auto* created = new QPushButton(Text(description.caption), canvas);
    // No default button: Enter presses none of them; Space presses the focused one.
    created->setAutoDefault(false);
    created->setDefault(false);
    created->setFocusPolicy(Qt::StrongFocus);
    return created;
  };
  const std::string_view name = description.name;
  if (name == "FileBox") return FileBox_ = new TFileListBox(canvas);
  if (name == "DirBox") {
    return DirBox_ = new TDirectoryListBox(
               [this](const std::function<void()>& action) { Guarded(action); }, canvas);
  }
  if (name == "DriveBox") return DriveBox_ = new TDriveComboBox(canvas);
  if (name == "ListBox1") return ListBox1_ = new TListBox(canvas);
  if (name == "ListBox2") return ListBox2_ = new TListBox(canvas);
  if (name == "Edit1") {
    Edit1_ = new QLineEdit(Text(description.caption), canvas);
    return Edit1_;
  }
  if (name == "Button1") return Button1_ = button();
  if (name == "Button2") return Button2_ = button();
  if (name == "Button4") return Button4_ = button();
  if (name == "Button5") return Button5_ = button();
  if (name == "Button6") return Button6_ = button();
  if (name == "Button7") return Button7_ = button();
  return Button3_ = button();
}

void TForm1::ConnectHandlers() {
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
  bind(Button1_, &vellicor::Button1Click);
  bind(Button2_, &vellicor::Button2Click);
  bind_run(Button4_, &vellicor::Button4Click);
  bind(Button5_, &vellicor::Button5Click);
  bind_run(Button6_, &vellicor::Button6Click);
  connect(Button7_, &QPushButton::clicked, this, [this] { Guarded([this] { Button7Click(); }); });
  connect(Button3_, &QPushButton::clicked, this, [this] { Guarded([this] { Button3Click(); }); });
  connect(ListBox1_, &TListBox::Click, this,
          [this] { Guarded([this] { vellicor::ListBox1Click(*this); }); });
  connect(ListBox2_, &TListBox::Click, this,
          [this] { Guarded([this] { vellicor::ListBox2Click(*this); }); });
  connect(DriveBox_, &TDriveComboBox::Change, this,
          [this] { Guarded([this] { DriveBoxChange(); }); });
  connect(DirBox_, &TDirectoryListBox::Change, this,
          [this] { Guarded([this] { DirBoxChange(); }); });
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& error) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    PublishRows();
    error_box_(error.Message());
  }
  PublishRows();
}

void TForm1::PublishRows() {
  ListBox1_->PublishRows();
  ListBox2_->PublishRows();
}

void TForm1::ShowNotice(const std::string& text) {
  const ProgressBox::NoticePause pause(progress_);
  PublishRows();
  notice_box_(text);
}

void TForm1::ReportProgress(int rows_done, int rows_total) {
  progress_.Report(rows_done, rows_total);
}

std::string TForm1::Edit1Text() const { return listing::UnescapedBytes(Edit1_->text()); }

void TForm1::SetEdit1Text(const std::string& text) { Edit1_->setText(listing::EscapedText(text)); }

QPushButton* TForm1::JobButtonControl(JobButton button) const {
  switch (button) {
    case JobButton::Button1:
      return Button1_;
    case JobButton::Button2:
      return Button2_;
    case JobButton::Button4:
      return Button4_;
    case JobButton::Button5:
      return Button5_;
    case JobButton::Button6:
      return Button6_;
  }
  return nullptr;
}

bool TForm1::ButtonEnabled(JobButton button) const { return JobButtonControl(button)->isEnabled(); }

void TForm1::SetButtonEnabled(JobButton button, bool enabled) {
  JobButtonControl(button)->setEnabled(enabled);
}

QWidget* TForm1::Control(std::string_view name) const {
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    if (kForm1Controls[i].name == name) return controls_[i];
  }
  return nullptr;
}

QPushButton* TForm1::Button(std::string_view name) const {
  return qobject_cast<QPushButton*>(Control(name));
}

void TForm1::FormCreate() { Form1->FitOuterGeometry(); }

void TForm1::Button7Click() { Form1->close(); }

void TForm1::Button3Click() { ShowNotice(std::string(kHelpText)); }

void TForm1::DriveBoxChange() { DirBox_->SetDrive(DriveBox_->Drive()); }

void TForm1::DirBoxChange() { FileBox_->SetDirectory(DirBox_->Directory()); }

QMargins TForm1::FrameMargins() const {
  const QRect inner = geometry();
  const QRect outer = frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void TForm1::FitOuterGeometry() {
  // Top and left edge first, then the outer width and height, frame included.
  const QMargins frame = FrameMargins();
  move(kOuterLeft, kOuterTop);
  resize(std::max(1, kOuterWidth - frame.left() - frame.right()),
         std::max(1, kOuterHeight - frame.top() - frame.bottom()));
  fitted_frame_ = frame;
}

void TForm1::RefitToFrame() {
  if (fitting_outer_geometry_ && FrameMargins() != fitted_frame_) FitOuterGeometry();
}

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
      if (!shown_before_) {
        shown_before_ = true;
        fitting_outer_geometry_ = true;
        RefitToFrame();
        QTimer::singleShot(0, this, &TForm1::RefitToFrame);
        QTimer::singleShot(kFrameSettleMs, this, [this] { fitting_outer_geometry_ = false; });
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
      RefitToFrame();
      break;
    default:
      break;
  }
  return handled;
}

}  // namespace vellicor::ui
