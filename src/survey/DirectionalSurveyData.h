#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "survey/DirectionalSurveyItem.h"
#include "survey/DirectionalSurveyTieInData.h"
#include "survey/WellTrajectoryItem.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DataChannelIdentifier;
class StorageDataChannel;

// Number text of the survey: settings number format, no group separators.
QString SurveyNumberText(double value, int precision);

// The well's directional survey: its stations, sorted by measured depth, and the
// tie-in, with the well trajectory computed from them by minimum curvature.
// Built once and then only read; a changed survey is a new object.
// The stations are kept as given (however few), so a survey read back always
// holds what was entered; below two usable stations there is no trajectory and
// interpolation answers nothing.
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
  // The trajectory station at a measured depth, on the minimum-curvature path
  // between the two stations around it; nothing outside the trajectory.
  std::optional<WellTrajectoryItem> InterpolateWellTrajectory(Depth const& md) const;

  // "     MD[top - bottom]unit", followed by "  /  TVD[top - bottom]unit" when the
  // survey has stations and both ends lie within their measured-depth range and
  // the trajectory answers for them. Depths in the settings unit, no decimals.
  QString GenerateIntervalDepthString(GenericInterval<Depth> const& interval) const;

  // Deviation (degrees) and TVD (metres) channels sampled every foot of measured
  // depth from the first to the last station; both empty without a trajectory.
  // Defined in the data model (it builds model channels), which links this one.
  std::pair<std::shared_ptr<StorageDataChannel>, std::shared_ptr<StorageDataChannel>>
  GenerateWellSurveyStorageDataChannels(DataChannelIdentifier const& deviationId,
                                        DataChannelIdentifier const& tvdId) const;

  // Increments of one segment: north, east and TVD (metres) and dogleg severity
  // (degrees per 30 m); angles in radians.
  struct DeltaValues
  {
    Depth north;
    Depth east;
    Depth tvd;
    double dogleg_severity = 0.0;
  };
  DeltaValues CalculateDeltaValues(Depth const& md1, Depth const& md2, float inclination1, float inclination2,
                                   float azimuth1, float azimuth2) const;
  // The same from two stations in degrees.
  static DeltaValues CalculateWellTrajectoryItem(DirectionalSurveyItem const& from, DirectionalSurveyItem const& to);

  static double CalculateBeta(double inclination1, double inclination2, double azimuth1, double azimuth2);
  static double CalculateRatioFactor(Depth const& md1, Depth const& md2, double beta);
  static double CalculateDeltaTVD(double inclination1, double inclination2, double factor);
  static double CalculateDeltaNorth(double inclination1, double inclination2, double azimuth1, double azimuth2,
                                    double factor);
  static double CalculateDeltaEast(double inclination1, double inclination2, double azimuth1, double azimuth2,
                                   double factor);
  static double CalculateDoglegSeverity(Depth const& md1, Depth const& md2, double beta);
  // Direction of a horizontal offset clockwise from north, in [0, 2 pi).
  static double CalculateAzimuth(Depth const& north, Depth const& east);
  static double CalculateVerticalSection(Depth const& north, Depth const& east, double sectionAzimuth);

private:
  void SetSurveyData(std::vector<DirectionalSurveyItem> const& stations);
  void GenerateWellTrajectory(std::vector<DirectionalSurveyItem> stations);

  std::vector<DirectionalSurveyItem> stations_;
  std::vector<WellTrajectoryItem> trajectory_;
  DirectionalSurveyTieInData tie_in_;
};
