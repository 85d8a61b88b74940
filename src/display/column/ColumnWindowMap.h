#pragma once

#include <QPointer>

#include <map>

class ColumnWindow;
class DataChannelIdentifier;

// The column windows of a project, one per survey key, ordered by key. The map
// owns them: it deletes a window when its survey goes, when the project is
// cleared and when the map itself goes. Windows deleted elsewhere read as null.
class ColumnWindowMap
{
public:
  ColumnWindowMap() = default;
  ColumnWindowMap(ColumnWindowMap const&) = delete;
  ColumnWindowMap& operator=(ColumnWindowMap const&) = delete;
  ~ColumnWindowMap();

  // Stores the window under the key; a window already stored there is deleted.
  void CreateColumnWindow(int surveyKey, ColumnWindow* columnWindow);
  // std::out_of_range ("map::at") for a key without entry.
  QPointer<ColumnWindow>& GetColumnWindow(int surveyKey);
  QPointer<ColumnWindow> const& GetColumnWindow(int surveyKey) const;
  // Deletes the key's window and removes the entry; std::out_of_range
  // ("map::at") for a key without entry.
  void DeleteColumnWindow(int surveyKey);

  // Removes the curves that depend on the channel, pass or wildcard from the
  // tracks of every window, in key order.
  void DeleteDependencies(DataChannelIdentifier const& identifier);
  void HideAll();
  // Deletes every window, smallest key first, and empties the map.
  void Clear();

private:
  std::map<int, QPointer<ColumnWindow>> column_windows_;
};
