#pragma once

#include "model/core/Depth.h"
#include "model/core/Volume.h"
#include "volumes/VolumeVector.h"

#include <tuple>

class DirectionalSurveyData;

// One flow path between the top of the well and the circulation depth: places
// the front of a pumped volume and balances the hydrostatic pressures along the
// path against the bottom-hole pressure. Pressures in bar, densities in kg/m3,
// depths in metres.
class DisplacementCalculations
{
public:
  // forward: the fluid enters at the top and its front moves down; otherwise it
  // enters at the circulation depth and moves up.
  DisplacementCalculations(DirectionalSurveyData const& survey, VolumeVector const& path, Depth const& top,
                           Depth const& circulationDepth, Depth const& circulationTvd,
                           double bottomHolePressure, bool forward, double initialDensity);

  // One volume of the given density behind its front: (pressure at the top,
  // head of the column between the top and the front, front TVD, front MD).
  std::tuple<double, double, Depth, Depth> PumpCalculation(Volume const& volume, double density) const;
  // Two fluids behind the initial one, the second pumped last: (pressure at the
  // top, head of everything ahead of the second fluid's front, head of the
  // initial fluid still in the path, second front's TVD, second front's MD).
  std::tuple<double, double, double, Depth, Depth> PumpCalculation(Volume const& firstVolume, double firstDensity,
                                                                   Volume const& secondVolume,
                                                                   double secondDensity) const;
  // Forward: md at or below the circulation depth; reverse: md at or above the
  // top. A depth that is not a number is not at the end.
  bool IsTargetDepthReached(Depth const& md) const;

private:
  Depth FrontDepth(Volume const& volume) const;
  Depth TvdAt(Depth const& md) const;

  DirectionalSurveyData const& survey_;
  VolumeVector path_;
  Depth top_;
  Depth circulation_depth_;
  Depth circulation_tvd_;
  double bottom_hole_pressure_ = 0.0;
  bool forward_ = true;
  double initial_density_ = 0.0;
};
