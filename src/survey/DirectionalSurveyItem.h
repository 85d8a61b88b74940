#pragma once

#include "model/core/Depth.h"

// One survey station: measured depth (metres), inclination from vertical and
// azimuth clockwise from north (degrees).
class DirectionalSurveyItem
{
public:
  DirectionalSurveyItem() = default;
  DirectionalSurveyItem(Depth const& md, float inclination, float azimuth);

  Depth md;
  float inclination = 0.0f;
  float azimuth = 0.0f;
};

// By measured depth only (false when either depth is NaN).
bool operator<(DirectionalSurveyItem const& a, DirectionalSurveyItem const& b);
// Measured depth, inclination and azimuth all exactly equal.
bool operator==(DirectionalSurveyItem const& a, DirectionalSurveyItem const& b);
inline bool operator!=(DirectionalSurveyItem const& a, DirectionalSurveyItem const& b)
{
  return !(a == b);
}
