#pragma once

#include "project/ViewRecords.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class CX1SaveFile;

// The named screens of one column window: per name the tracks in their order
// with their widths (0: hidden), and the name of the screen last saved or
// applied.
class ScreensMap : public QObject
{
  Q_OBJECT

public:
  // Stores the screen under the name, replacing one of that name.
  void AddScreen(QString const& name, std::shared_ptr<ScreenEntries> screen);
  // The number of screens removed (0 or 1); the current name stays.
  std::size_t DeleteScreen(QString const& name);
  // Throws std::out_of_range for a name not stored.
  std::shared_ptr<ScreenEntries> GetScreen(QString const& name) const;
  QList<QString> GetScreenNames() const;
  void SetCurrentScreenName(QString const& name) { currentScreenName_ = name; }
  QString const& GetCurrentScreenName() const { return currentScreenName_; }
  ScreensRecord const& GetScreens() const { return screens_; }
  // Adds every given screen, then takes the current name.
  void RestoreState_SceensMap(ScreensRecord const& screens, QString const& currentScreenName);

private:
  ScreensRecord screens_;
  QString currentScreenName_;
};
