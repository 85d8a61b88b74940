#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "survey/DirectionalSurveyItem.h"
#include "survey/DirectionalSurveyTieInData.h"
#include "survey/WellTrajectoryItem.h"

#include <QString>

#include <optional>
#include <vector>

// The well's directional survey: its stations, sorted by measured depth, and the
// tie-in. Built once and then only read; a changed survey is a new object.
// The stations are kept as given (however few), so a survey read back always
// holds what was entered. The trajectory is not computed by this holder: it
// stays empty and interpolation answers nothing.
class DirectionalSurveyData
{
public:
  DirectionalSurveyData() = default;
  DirectionalSurveyData(std::vector<DirectionalSurveyItem> const& stations,
                        DirectionalSurveyTieInData const& tieIn);

  std::vector<WellTrajectoryItem> const& GetWellTrajectoryData() const { return trajectory_; }
  DirectionalSurveyTieInData GetDirectionalSurveyTieInData() const { return tie_in_; }
  // The stations sorted by measured depth.
  std::vector<DirectionalSurveyItem> GetDirectionalSurveyVector() const { return stations_; }
  // The trajectory station at a measured depth; nothing outside the trajectory.
  std::optional<WellTrajectoryItem> InterpolateWellTrajectory(Depth const& md) const;

  // "     MD[top - bottom]unit", followed by "  /  TVD[top - bottom]unit" when the
  // survey has stations and both ends lie within their measured-depth range and
  // the trajectory answers for them. Depths in the settings unit, no decimals.
  QString GenerateIntervalDepthString(GenericInterval<Depth> const& interval) const;

private:
  std::vector<DirectionalSurveyItem> stations_;
  std::vector<WellTrajectoryItem> trajectory_;
  DirectionalSurveyTieInData tie_in_;
};
