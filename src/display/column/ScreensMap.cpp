/*
 * Stores named screens by key and keeps the current screen name alongside them.
 */
#include "display/column/ScreensMap.h"

void ScreensMap::AddScreen(QString const& name, std::shared_ptr<ScreenEntries> screen)
{
  // emplace leaves an existing entry of the same key in place, so that entry is erased first to
  // make the new screen replace it.
  screens_.erase(name);
  screens_.emplace(name, std::move(screen));
}

std::size_t ScreensMap::DeleteScreen(QString const& name)
{
  return screens_.erase(name);
}

std::shared_ptr<ScreenEntries> ScreensMap::GetScreen(QString const& name) const
{
  return screens_.at(name);
}

QList<QString> ScreensMap::GetScreenNames() const
{
  QList<QString> names;
  for (auto const& entry : screens_)
    names.append(entry.first);
  return names;
}

void ScreensMap::RestoreState_SceensMap(ScreensRecord const& screens, QString const& currentScreenName)
{
  // Restoring adds to the screens already held without clearing them; a screen of the same name is
  // replaced.
  for (auto const& [name, screen] : screens)
    AddScreen(name, screen);
  currentScreenName_ = currentScreenName;
}
