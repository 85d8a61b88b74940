/*
 * Computes, for one pumped volume, where the circulated fluid's front stands on the pump side and
 * on the return side, and which wellhead pressures balance the bottom-hole pressure. The
 * constructor takes the circulation TVD from the survey, turns the three weights into densities
 * and builds one DisplacementCalculations per side. Calculate then compares the pumped volume with
 * the two path volumes to decide whether each side is still being displaced or is already full of
 * circulation fluid.
 */
#include "volumes/CirculationCalculations.h"

#include "survey/DirectionalSurveyData.h"
#include "volumes/VolumeVector.h"

#include <stdexcept>

namespace {

// 9.81 x 0.00001 evaluated in double precision, as every head is computed.
double const kHeadFactor = 9.81 * 0.00001;

}  // namespace

// Example: 1000 m TVD of 1000 kg/m3 fluid gives 1000 x 1000 x 9.81e-5 = 98.1 bar.
double CirculationCalculations::CalculateHydrostatic_bar(Depth const& tvd, double density)
{
  return tvd.GetValue_metric() * density * kHeadFactor;
}

// Interpolation yields no item when the survey cannot place the depth; that becomes
// std::invalid_argument, so construction fails before either side is built.
Length CirculationCalculations::CirculationTvd(DirectionalSurveyData const& survey, Depth const& circulationDepth)
{
  std::optional<WellTrajectoryItem> const item = survey.InterpolateWellTrajectory(circulationDepth);
  if (!item)
    throw std::invalid_argument("CirculationCalculations: Unable to calculate TVD depth");
  return item->tvd;
}

// pump_side_ and return_side_ read circulation_tvd_ and the initial densities, which the class
// declares earlier, so those are already set when the sides are built; a 10 ppg weight becomes
// 1198.26 kg/m3.
CirculationCalculations::CirculationCalculations(DirectionalSurveyData const& survey, VolumeVector const& pumpSide,
                                                 VolumeVector const& returnSide, Depth const& top,
                                                 Depth const& circulationDepth, double bottomHolePressure,
                                                 double circulationWeight, double pumpSideWeight,
                                                 double returnSideWeight)
    : circulation_depth_(circulationDepth), circulation_tvd_(CirculationTvd(survey, circulationDepth)),
      bottom_hole_pressure_(bottomHolePressure), top_(top),
      circulation_density_(circulationWeight * PPG_TO_KG_PER_M3),
      pump_initial_density_(pumpSideWeight * PPG_TO_KG_PER_M3),
      return_initial_density_(returnSideWeight * PPG_TO_KG_PER_M3),
      pump_side_(survey, pumpSide, top, circulationDepth, Depth(circulation_tvd_), bottomHolePressure, true,
                 pump_initial_density_),
      return_side_(survey, returnSide, top, circulationDepth, Depth(circulation_tvd_), bottomHolePressure, false,
                   return_initial_density_),
      pump_volume_(pumpSide.CalculateVolume(circulationDepth)),
      return_volume_(returnSide.CalculateVolume(circulationDepth))
{
}

// With pump volume 50 m3 and return volume 80 m3: at 30 m3 pumped, the front is still on the pump
// side and the return side is displaced by 30 m3. At 60 m3 the pump side is full and 10 m3 of
// circulation fluid is in the return side. At 130 m3 both sides are full. At exactly 50 m3 the
// pump side counts as full, while the return side still takes the last branch.
CirculationCalculations::ResultRow CirculationCalculations::Calculate(Volume const& pumped) const
{
  double const p = pumped.GetVolume_m3();
  double const v1 = pump_volume_.GetVolume_m3();
  double const v2 = return_volume_.GetVolume_m3();
  Depth const circulationTvd(circulation_tvd_);
  double const fullHead = CalculateHydrostatic_bar(Depth(circulation_tvd_ - top_), circulation_density_);

  ResultRow row;
  std::get<0>(row) = pumped;

  // Pump side.
  if (v1 > p) {
    auto const [topPressure, head, frontTvd, frontMd] = pump_side_.PumpCalculation(pumped, circulation_density_);
    std::get<1>(row) = frontMd;
    std::get<2>(row) = frontTvd;
    std::get<3>(row) = head;
    std::get<4>(row) = topPressure;
  } else {
    std::get<1>(row) = circulation_depth_;
    std::get<2>(row) = circulationTvd;
    std::get<3>(row) = fullHead;
    std::get<4>(row) = bottom_hole_pressure_ - fullHead;
  }

  // Return side.
  if (!(p < v1 + v2)) {
    std::get<5>(row) = top_;
    std::get<6>(row) = top_;
    std::get<7>(row) = 0.0;
    std::get<8>(row) = 0.0;
    std::get<9>(row) = bottom_hole_pressure_ - fullHead;
  } else if (p > v1) {
    auto const [topPressure, aheadHead, initialHead, frontTvd, frontMd] =
      return_side_.PumpCalculation(pump_volume_, pump_initial_density_, Volume(p - v1), circulation_density_);
    std::get<5>(row) = frontMd;
    std::get<6>(row) = frontTvd;
    std::get<7>(row) = initialHead;
    std::get<8>(row) = aheadHead;
    std::get<9>(row) = topPressure;
  } else {
    auto const [topPressure, head, frontTvd, frontMd] = return_side_.PumpCalculation(pumped, pump_initial_density_);
    std::get<5>(row) = circulation_depth_;
    std::get<6>(row) = circulationTvd;
    std::get<7>(row) = head;
    std::get<8>(row) = head + CalculateHydrostatic_bar(Depth(circulation_tvd_ - frontTvd), pump_initial_density_);
    std::get<9>(row) = topPressure;
  }
  return row;
}
