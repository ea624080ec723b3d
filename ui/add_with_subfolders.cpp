/*
 * Sets up the action that adds a whole folder tree, and does the adding. The walk runs to its end
 * or is cancelled before the job is touched, so a cancelled walk leaves the job as it was. The
 * files found are then handed over folder by folder, and the folders that failed are gathered into
 * one notice.
 */
#include "ui/add_with_subfolders.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

#include "listing/folder_walk.h"
#include "rename/base/system_words.h"

namespace vellicor::ui {

QAction* NewAddWithSubfoldersAction(QWidget* window, std::initializer_list<QWidget*> lists) {
  auto* action =
      new QAction(QCoreApplication::translate("MainWindow", "Add With &Subfolders"), window);
  action->setObjectName(QStringLiteral("addWithSubfolders"));
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  action->setToolTip(QCoreApplication::translate(
      "MainWindow", "Adds the module files of this folder and of every folder below it."));
  window->addAction(action);
  for (QWidget* list : lists) {
    list->addAction(action);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
  return action;
}

void AddWithSubfolders(Job& job, SystemCalls& calls, ProgressBox& progress) {
  // Checked here too, because the action itself is not tied to the job's phase.
  if (!Allows(job.Phase(), JobAction::kAddFolder)) return;
  const std::string root = job.CurrentFolderText();
  auto walked = [&] {
    const ProgressBox::Run run(progress, /*cancellable=*/true);
    // The callback's result steers the walk: false, once Cancel is pressed, ends it with no
    // listing.
    return listing::ListTree(calls, root, [&progress](std::size_t folders, std::size_t files) {
      progress.ReportFound(folders, files);
      return !progress.CancelRequested();
    });
  }();
  if (!walked) return;  // cancelled: nothing added
  const listing::TreeListing& tree = walked.value();
  for (const listing::TreeFolder& folder : tree.folders) {
    // All folders share one list of names; each owns a run of it. With first_file 5 and file_count
    // 3, a folder has names 5 to 7.
    AddFolderFiles(job, folder.folder, tree.file_names, folder.first_file, folder.file_count);
  }
  if (tree.unreadable.empty()) return;
  std::string folders;
  for (const listing::UnreadableFolder& folder : tree.unreadable) {
    // Each entry starts with its separator, the first too, since the message puts %1 right after
    // its colon.
    folders += '\r' + folder.folder + ": " + SystemWords(folder.error);
  }
  job.ShowNotice(
      UserText("MainWindow", "These folders could not be read, so their files were not added:%1")
          .With(folders));
}

}  // namespace vellicor::ui
