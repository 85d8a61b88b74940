#pragma once

#include "model/core/Depth.h"
#include "model/core/Length.h"
#include "model/core/Volume.h"
#include "volumes/DisplacementCalculations.h"

#include <tuple>
#include <utility>

class DirectionalSurveyData;
class VolumeVector;

// Forward or reverse circulation of a new fluid down a pump side and up a
// return side that meet at the circulation depth. For one pumped volume it
// finds the fluid fronts on both sides, the hydrostatic heads and both
// wellhead pressures that balance the bottom-hole pressure.
class CirculationCalculations
{
public:
  // Pumped volume; pump-side front MD, TVD, head of the circulation fluid,
  // wellhead pressure; return-side front MD, TVD, head of the pump side's
  // initial fluid, head of the circulation fluid, wellhead pressure. Bar.
  using ResultRow = std::tuple<Volume, Depth, Depth, double, double, Depth, Depth, double, double, double>;

  // Bottom-hole pressure in bar; the three fluid weights in ppg. Throws
  // std::invalid_argument when the survey gives no TVD at the circulation
  // depth, std::runtime_error when a path does not reach it.
  CirculationCalculations(DirectionalSurveyData const& survey, VolumeVector const& pumpSide,
                          VolumeVector const& returnSide, Depth const& top, Depth const& circulationDepth,
                          double bottomHolePressure, double circulationWeight, double pumpSideWeight,
                          double returnSideWeight);

  ResultRow Calculate(Volume const& pumped) const;
  // (pump-side volume, return-side volume) down to the circulation depth.
  std::pair<Volume, Volume> GetCirculationVolumes() const { return {pump_volume_, return_volume_}; }

  // Head of a column: TVD (metres) x density (kg/m3) x 9.81e-5, in bar.
  static double CalculateHydrostatic_bar(Depth const& tvd, double density);

  // kg/m3 per ppg.
  static constexpr double PPG_TO_KG_PER_M3 = 119.826;

private:
  static Length CirculationTvd(DirectionalSurveyData const& survey, Depth const& circulationDepth);

  Depth circulation_depth_;
  Length circulation_tvd_;
  double bottom_hole_pressure_ = 0.0;
  Depth top_;
  double circulation_density_ = 0.0;
  double pump_initial_density_ = 0.0;
  double return_initial_density_ = 0.0;
  DisplacementCalculations pump_side_;
  DisplacementCalculations return_side_;
  Volume pump_volume_;
  Volume return_volume_;
};
