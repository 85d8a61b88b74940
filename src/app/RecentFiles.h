#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// The last ten project files, newest first, as the entries of the "Recent
// Files" menu. The list lives in the settings ("recent_files").
class RecentFiles : public QObject
{
public:
  static constexpr int kMaxEntries = 10;

  // The entries are parented to the main window; choosing one calls onChosen
  // with its full path.
  RecentFiles(QWidget* mainWindow, std::function<void(QString const&)> onChosen);

  void CreateRecentFileActionList(QWidget* mainWindow, std::function<void(QString const&)> const& onChosen);
  // Drops the paths whose files no longer exist.
  void CullFileList();
  void UpdateRecentFileActionList();
  // Makes the path the most recent one.
  void AdjustForFileChange(QString const& path);
  void AddActionsToMenu(QMenu* menu);
  QList<QAction*> const& GetActions() const { return actions_; }

private:
  QList<QAction*> actions_;
};
