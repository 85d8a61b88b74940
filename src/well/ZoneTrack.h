#pragma once

#include "well/Zone.h"

#include <QList>
#include <QString>

// One named column of zones in the zone track. The zones keep the order in
// which they were set until SortZones is called.
class ZoneTrack
{
public:
  ZoneTrack() = default;
  explicit ZoneTrack(QString const& name);

  QString GetName() const { return name_; }
  void SetZones(QList<Zone> const& zones);
  QList<Zone> const& GetZones() const { return zones_; }
  // Orders the zones by top, then bottom (zones with equal top and bottom in no
  // particular order).
  void SortZones();

  // Equal names and the same zones in the same order.
  bool operator==(ZoneTrack const& other) const;
  bool operator!=(ZoneTrack const& other) const { return !(*this == other); }

private:
  QString name_;
  QList<Zone> zones_;
};
