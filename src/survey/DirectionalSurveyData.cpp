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

QString DirectionalSurveyData::GenerateIntervalDepthString(GenericInterval<Depth> const& interval) const
{
  QString const& unit = Length::GetSettingsDepthUnit();
  QString text = QStringLiteral("     MD[%1 - %2]%3")
                   .arg(interval.top.GetString_settings_unit(0, false),
                        interval.bottom.GetString_settings_unit(0, false), unit);
  if (stations_.empty())
    return text;
  double const first = stations_.front().md.GetValue_metric();
  double const last = stations_.back().md.GetValue_metric();
  auto const inRange = [first, last](Depth const& depth) {
    double const md = depth.GetValue_metric();
    return first <= md && md <= last;
  };
  if (!inRange(interval.top) || !inRange(interval.bottom))
    return text;
  std::optional<WellTrajectoryItem> const top = InterpolateWellTrajectory(interval.top);
  std::optional<WellTrajectoryItem> const bottom = InterpolateWellTrajectory(interval.bottom);
  if (!top || !bottom)
    return text;
  text += QStringLiteral("  /  TVD[%1 - %2]%3")
            .arg(top->tvd.GetString_settings_unit(0, false), bottom->tvd.GetString_settings_unit(0, false), unit);
  return text;
}
