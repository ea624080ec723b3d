// Vellicor: start-up, the event loop, and the end with exit code 0.
#include <QApplication>

#include "app/main_icon.h"
#include "app/message_boxes.h"
#include "app/undo_command.h"
#include "rename/journal_store.h"
#include "rename/posix_file_services.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
  // The journal's commands need no display: no application object is made.
  if (const auto status = vellicor::app::RunJournalCommand(argc, argv)) return *status;

  QApplication application(argc, argv);
  // The application's name, not its display name: Qt would append a display
  // name to the main window's own caption.
  QApplication::setApplicationName(QString::fromLatin1(vellicor::app::kApplicationTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral("vellicor"));
  QApplication::setWindowIcon(vellicor::app::MainIcon());

  const vellicor::JournalFolder journals{vellicor::RealSystemCalls(),
                                         vellicor::StateFolderFromEnvironment()};
  vellicor::ui::TForm1 form(vellicor::SystemFileServices(), vellicor::app::ShowNoticeBox,
                            vellicor::app::ShowErrorBox, &journals);
  form.show();
  QApplication::exec();
  return 0;
}
