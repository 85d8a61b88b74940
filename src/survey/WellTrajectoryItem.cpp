/*
 * Builds a trajectory item from a survey station and its computed values, and orders items by
 * comparing their stations.
 */
#include "survey/WellTrajectoryItem.h"

#include <utility>

WellTrajectoryItem::WellTrajectoryItem(DirectionalSurveyItem station, Depth const& tvd,
                                       Depth const& north, Depth const& east,
                                       float doglegSeverity, float verticalSection)
  : station(std::move(station)), tvd(tvd), north(north), east(east),
    dogleg_severity(doglegSeverity), vertical_section(verticalSection)
{
}

bool operator<(WellTrajectoryItem const& a, WellTrajectoryItem const& b)
{
  // Delegates entirely to the station comparison; the computed values play no part.
  return a.station < b.station;
}
