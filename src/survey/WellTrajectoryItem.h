#pragma once

#include "model/core/Depth.h"
#include "survey/DirectionalSurveyItem.h"

// One computed trajectory station: the survey station with its true vertical
// depth, north and east offsets (metres; negative to the south and west),
// dogleg severity (degrees per 30 m) and vertical section (metres).
class WellTrajectoryItem
{
public:
  WellTrajectoryItem() = default;
  WellTrajectoryItem(DirectionalSurveyItem station, Depth const& tvd, Depth const& north,
                     Depth const& east, float doglegSeverity, float verticalSection);

  DirectionalSurveyItem station;
  Depth tvd;
  Depth north;
  Depth east;
  float dogleg_severity = 0.0f;
  float vertical_section = 0.0f;
};

// By measured depth only.
bool operator<(WellTrajectoryItem const& a, WellTrajectoryItem const& b);
