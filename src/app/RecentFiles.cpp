/*
 * Keeps the recent-file list stored in the settings together with kMaxEntries actions that display
 * it. The constructor creates the actions hidden and drops listed files that no longer exist.
 * AdjustForFileChange moves a path to the front and refreshes the actions, which appear only in a
 * menu that AddActionsToMenu has filled.
 */
#include "app/RecentFiles.h"

#include "model/core/SettingsSingleton.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

RecentFiles::RecentFiles(QWidget* mainWindow, std::function<void(QString const&)> onChosen)
{
  CreateRecentFileActionList(mainWindow, onChosen);
  // Culling does not refresh the actions; they stay hidden until UpdateRecentFileActionList runs.
  CullFileList();
}

void RecentFiles::CreateRecentFileActionList(QWidget* mainWindow, std::function<void(QString const&)> const& onChosen)
{
  for (int i = 0; i < kMaxEntries; ++i)
  {
    auto* action = new QAction(mainWindow);
    action->setVisible(false);
    // The path is read from the action's data when it is triggered, so each action opens whatever
    // UpdateRecentFileActionList last assigned to it. The mainWindow context ends the connection
    // when the window is destroyed.
    QObject::connect(action, &QAction::triggered, mainWindow,
                     [onChosen, action] { onChosen(action->data().toString()); });
    actions_.append(action);
  }
}

void RecentFiles::CullFileList()
{
  QStringList files = SettingsSingleton::Instance()->GetRecentFiles();
  // The loop runs backwards so that removeAt does not shift indexes that have not yet been
  // visited.
  for (qsizetype i = files.size() - 1; i >= 0; --i)
    if (!QFileInfo::exists(files.at(i)))
      files.removeAt(i);
  SettingsSingleton::Instance()->SetRecentFiles(files);
}

void RecentFiles::UpdateRecentFileActionList()
{
  QStringList const files = SettingsSingleton::Instance()->GetRecentFiles();
  // Stored entries beyond kMaxEntries are not shown.
  qsizetype const shown = std::min<qsizetype>(files.size(), kMaxEntries);
  for (qsizetype i = 0; i < actions_.size(); ++i)
  {
    QAction* action = actions_.at(i);
    if (i < shown)
    {
      QString const& path = files.at(i);
      action->setText(QFileInfo(path).fileName());
      action->setData(path);
      action->setToolTip(path);
      action->setVisible(true);
    }
    else
      action->setVisible(false);
  }
}

void RecentFiles::AdjustForFileChange(QString const& path)
{
  QStringList files = SettingsSingleton::Instance()->GetRecentFiles();
  QFileInfo const chosen(path);
  auto const sameFile = [&chosen](QString const& listed) {
    QFileInfo const other(listed);
    // canonicalFilePath is empty for a file that does not exist, so the code falls back to
    // comparing absolute paths; a symlink and its target match through their canonical paths.
    QString const canonical = chosen.canonicalFilePath();
    if (!canonical.isEmpty() && canonical == other.canonicalFilePath())
      return true;
    return chosen.absoluteFilePath() == other.absoluteFilePath();
  };
  for (qsizetype i = files.size() - 1; i >= 0; --i)
    if (sameFile(files.at(i)))
      files.removeAt(i);
  // The path is prepended exactly as given, not in canonical form.
  files.prepend(path);
  // Entries beyond kMaxEntries drop off the end of the list, oldest first.
  while (files.size() > kMaxEntries)
    files.removeLast();
  SettingsSingleton::Instance()->SetRecentFiles(files);
  UpdateRecentFileActionList();
}

void RecentFiles::AddActionsToMenu(QMenu* menu)
{
  for (QAction* action : actions_)
    menu->addAction(action);
}
