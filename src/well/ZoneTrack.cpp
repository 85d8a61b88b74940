/*
 * Keeps one named list of zones in the order given, sorts it on request and compares two tracks
 * field by field.
 */
#include "well/ZoneTrack.h"

#include "well/NanLastOrder.h"

#include <algorithm>

ZoneTrack::ZoneTrack(QString const& name) : name_(name) {}

void ZoneTrack::SetZones(QList<Zone> const& zones)
{
  zones_ = zones;
}

void ZoneTrack::SortZones()
{
  // Same order as Zone::operator<, with zones of an undefined depth last.
  std::sort(zones_.begin(), zones_.end(), [](Zone const& a, Zone const& b) {
    return NanLastOrder::Less(a.depth.top.GetValue_metric(), a.depth.bottom.GetValue_metric(),
                              b.depth.top.GetValue_metric(), b.depth.bottom.GetValue_metric());
  });
}

bool ZoneTrack::operator==(ZoneTrack const& other) const
{
  // QList equality compares the zones pairwise with Zone::operator==, so order, names and colours
  // all count.
  return name_ == other.name_ && zones_ == other.zones_;
}
