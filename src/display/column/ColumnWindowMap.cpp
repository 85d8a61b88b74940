/*
 * Keeps the column windows by survey key as guarded pointers and deletes them itself when a key's
 * window is replaced, when an entry is removed, on Clear and on destruction. A window destroyed
 * elsewhere reads as null through QPointer::data(), and deleting that null pointer does nothing,
 * so those deletes need no check. Loops over the map run in ascending key order.
 */
#include "display/column/ColumnWindowMap.h"

#include "display/column/ColumnWindow.h"

ColumnWindowMap::~ColumnWindowMap()
{
  Clear();
}

void ColumnWindowMap::CreateColumnWindow(int surveyKey, ColumnWindow* columnWindow)
{
  // An overwritten window would otherwise stay on screen with nobody owning it.
  auto const found = column_windows_.find(surveyKey);
  // Storing the same window again under its key must not delete it, so only a different live
  // window is deleted.
  if (found != column_windows_.end() && !found->second.isNull() && found->second.data() != columnWindow)
    delete found->second.data();
  column_windows_[surveyKey] = columnWindow;
}

QPointer<ColumnWindow>& ColumnWindowMap::GetColumnWindow(int surveyKey)
{
  return column_windows_.at(surveyKey);
}

QPointer<ColumnWindow> const& ColumnWindowMap::GetColumnWindow(int surveyKey) const
{
  return column_windows_.at(surveyKey);
}

void ColumnWindowMap::DeleteColumnWindow(int surveyKey)
{
  // The pointer is copied before the entry is erased because erasing destroys the stored QPointer;
  // at() throws before anything is erased.
  QPointer<ColumnWindow> const window = column_windows_.at(surveyKey);
  column_windows_.erase(surveyKey);
  delete window.data();
}

void ColumnWindowMap::DeleteDependencies(DataChannelIdentifier const& identifier)
{
  for (auto& entry : column_windows_)
    if (!entry.second.isNull())
      entry.second->DeleteDependencies(identifier);
}

void ColumnWindowMap::HideAll()
{
  for (auto& entry : column_windows_)
    if (!entry.second.isNull())
      entry.second->hide();
}

void ColumnWindowMap::Clear()
{
  // A window already destroyed elsewhere gives null here, so its delete is a no-op.
  for (auto& entry : column_windows_)
    delete entry.second.data();
  column_windows_.clear();
}
