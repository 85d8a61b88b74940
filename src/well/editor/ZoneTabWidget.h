#pragma once

#include "well/ZoneTrack.h"

#include <QList>
#include <QTabWidget>

class QLineEdit;
class ZoneTable;

// One zone track: its zones in a table and its name in a line field.
class IndividualZoneTabWidget : public QTabWidget
{
public:
  explicit IndividualZoneTabWidget(ZoneTrack const& track);

  ZoneTable* GetZoneTable() { return zone_table_; }
  ZoneTable const* GetZoneTable() const { return zone_table_; }
  ZoneTrack GetZoneTrack() const;

private:
  ZoneTable* zone_table_ = nullptr;
  QLineEdit* name_le_ = nullptr;
};

// One tab per zone track. A tab keeps the title it was created with.
class MainZoneTabWidget : public QTabWidget
{
public:
  explicit MainZoneTabWidget(QList<ZoneTrack> const& tracks);

  int AddZoneTrack(ZoneTrack const& track);
  int AddZoneTrack(QString const& name);
  // Throws std::logic_error without a tab.
  ZoneTrack GetCurrentZoneTrack();
  ZoneTable* GetCurrentZoneTable();
  void DeleteCurrentZoneTrack();
  IndividualZoneTabWidget* GetCurrentTabWidget();
  QList<ZoneTrack> GetZoneTracks() const;
};
