#include "survey/DirectionalSurveyData.h"

#include <algorithm>
#include <cmath>

DirectionalSurveyData::DirectionalSurveyData(std::vector<DirectionalSurveyItem> const& stations,
                                             DirectionalSurveyTieInData const& tieIn)
  : stations_(stations), tie_in_(tieIn)
{
  // Ascending measured depth; a station of undefined depth (damaged file) goes
  // last so that the sort always sees a strict weak order.
  std::sort(stations_.begin(), stations_.end(),
            [](DirectionalSurveyItem const& a, DirectionalSurveyItem const& b) {
              double const mdA = a.md.GetValue_metric();
              double const mdB = b.md.GetValue_metric();
              if (std::isnan(mdA))
                return false;
              if (std::isnan(mdB))
                return true;
              return mdA < mdB;
            });
}

std::optional<WellTrajectoryItem> DirectionalSurveyData::InterpolateWellTrajectory(Depth const&) const
{
  return std::nullopt;
}
