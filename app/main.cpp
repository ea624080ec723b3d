// Vellicor: the command line, then start-up, the event loop, and the end with exit code 0.
#include <QApplication>
#include <clocale>

#include "app/main_icon.h"
#include "cli/start_up.h"
#include "language/catalogues.h"
#include "rename/files/posix_file_services.h"
#include "rename/files/system_calls.h"
#include "rename/journal/journal_folder.h"
#include "ui/main_window.h"
#include "ui/message_boxes/message_boxes.h"

int main(int argc, char* argv[]) {
  // Before anything is said: the command line speaks the user's language too, and so do the
  // system's own words in its messages (SystemWords).
  std::setlocale(LC_MESSAGES, "");
  vellicor::language::LoadCatalogues(vellicor::language::WantedLanguages(),
                                     vellicor::language::CatalogueFolder());
  // The one place where the system is reached from: both front ends are given it.
  vellicor::SystemCalls& calls = vellicor::RealSystemCalls();
  vellicor::PosixFileServices files(calls);
  const vellicor::JournalFolder journals{calls, vellicor::StateFolderFromEnvironment()};
  if (const std::optional<int> exit_status =
          vellicor::cli::RunCommandLine(argc, argv, {calls, files, journals})) {
    return *exit_status;
  }
  // The command line has been read in full; Qt is given none of it, so a FOLDER named like
  // one of Qt's own options is still a folder.
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  vellicor::language::InstallCatalogues();
  // The application's name, not its display name: Qt would append a display
  // name to the main window's own caption.
  QApplication::setApplicationName(QString::fromLatin1(vellicor::ui::kApplicationTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral(VELLICOR_APP_ID));
  QApplication::setWindowIcon(vellicor::app::ApplicationIcon());

  vellicor::ui::MainWindow form(calls, files, vellicor::ui::StandardBoxes(), &journals);
  form.show();
  QApplication::exec();
  return 0;
}
