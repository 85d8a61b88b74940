/*
 * Balances hydrostatic heads along one flow path against a fixed bottom-hole pressure while pumped
 * fluid displaces the initial fluid. FrontDepth turns a pumped volume into the measured depth of
 * its front through the path's VolumeVector, and TvdAt turns that depth into a vertical depth
 * through the survey. Both PumpCalculation overloads chain these two steps and then subtract each
 * fluid column's head from the bottom-hole pressure. In the two-fluid case, IsTargetDepthReached
 * decides which columns are still in the path.
 */
#include "volumes/DisplacementCalculations.h"

#include "survey/DirectionalSurveyData.h"
#include "volumes/CirculationCalculations.h"

#include <cmath>
#include <stdexcept>

DisplacementCalculations::DisplacementCalculations(DirectionalSurveyData const& survey, VolumeVector const& path,
                                                   Depth const& top, Depth const& circulationDepth,
                                                   Depth const& circulationTvd, double bottomHolePressure,
                                                   bool forward, double initialDensity)
    : survey_(survey), path_(path), top_(top), circulation_depth_(circulationDepth),
      circulation_tvd_(circulationTvd), bottom_hole_pressure_(bottomHolePressure), forward_(forward),
      initial_density_(initialDensity)
{
}

Depth DisplacementCalculations::FrontDepth(Volume const& volume) const
{
  // Forward, the front is found from the top; reverse, CalculateTopDepth is counted from the
  // circulation depth, so a larger volume puts the front higher.
  return forward_ ? path_.CalculateDepth(volume) : path_.CalculateTopDepth(circulation_depth_, volume);
}

Depth DisplacementCalculations::TvdAt(Depth const& md) const
{
  std::optional<WellTrajectoryItem> const item = survey_.InterpolateWellTrajectory(md);
  // A depth the survey cannot interpolate stops the whole calculation with std::invalid_argument;
  // no TVD is guessed.
  if (!item)
    throw std::invalid_argument("DisplacementCalculations: Unable to calculate TVD during displacement-calculations");
  return item->tvd;
}

std::tuple<double, double, Depth, Depth> DisplacementCalculations::PumpCalculation(Volume const& volume,
                                                                                   double density) const
{
  Depth const frontMd = FrontDepth(volume);
  Depth const frontTvd = TvdAt(frontMd);
  // Above the front is the pumped fluid when forward and the initial fluid when reverse; below the
  // front it is the other way round.
  double const upperDensity = forward_ ? density : initial_density_;
  double const lowerDensity = forward_ ? initial_density_ : density;
  double const upperHead =
    CirculationCalculations::CalculateHydrostatic_bar(Depth(frontTvd - top_), upperDensity);
  double const lowerHead =
    CirculationCalculations::CalculateHydrostatic_bar(Depth(circulation_tvd_ - frontTvd), lowerDensity);
  // Example: 300 bar with heads of 100 and 150 bar gives 50 bar at the top; the second value is
  // the upper head alone.
  return {bottom_hole_pressure_ - upperHead - lowerHead, upperHead, frontTvd, frontMd};
}

std::tuple<double, double, double, Depth, Depth>
DisplacementCalculations::PumpCalculation(Volume const& firstVolume, double firstDensity, Volume const& secondVolume,
                                          double secondDensity) const
{
  // The inlet is where pumped fluid enters and the outlet is where the initial fluid leaves; fabs
  // keeps each column height positive in either direction.
  double const inletTvd = forward_ ? top_.GetValue_metric() : circulation_tvd_.GetValue_metric();
  double const outletTvd = forward_ ? circulation_tvd_.GetValue_metric() : top_.GetValue_metric();

  Depth const front2Md = FrontDepth(secondVolume);
  Depth const front2Tvd = TvdAt(front2Md);
  double const h2 =
    CirculationCalculations::CalculateHydrostatic_bar(Depth(std::fabs(front2Tvd.GetValue_metric() - inletTvd)),
                                                      secondDensity);
  double h1 = 0.0;
  double h0 = 0.0;
  // Once the second front reaches the end, only the second fluid fills the path, so h1 and h0 stay
  // 0; h0 likewise stays 0 once the first front has left.
  if (!IsTargetDepthReached(front2Md)) {
    // The first fluid went in earlier, so its front lies the combined volume from the inlet, ahead
    // of the second front.
    Depth const front1Md = FrontDepth(secondVolume + firstVolume);
    Depth const front1Tvd = TvdAt(front1Md);
    h1 = CirculationCalculations::CalculateHydrostatic_bar(
      Depth(std::fabs(front1Tvd.GetValue_metric() - front2Tvd.GetValue_metric())), firstDensity);
    if (!IsTargetDepthReached(front1Md))
      h0 = CirculationCalculations::CalculateHydrostatic_bar(
        Depth(std::fabs(outletTvd - front1Tvd.GetValue_metric())), initial_density_);
  }
  // The second value, h1 + h0, is the head of everything ahead of the second front.
  return {bottom_hole_pressure_ - (h2 + h1 + h0), h1 + h0, h0, front2Tvd, front2Md};
}

bool DisplacementCalculations::IsTargetDepthReached(Depth const& md) const
{
  double const depth = md.GetValue_metric();
  if (std::isnan(depth))
    return false;
  return forward_ ? depth >= circulation_depth_.GetValue_metric() : depth <= top_.GetValue_metric();
}
