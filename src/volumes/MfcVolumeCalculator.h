#pragma once

#include "model/core/Depth.h"
#include "model/core/Volume.h"

#include <optional>

class DepthLogPass;

// The hole volume enclosed by the finger radii of a multi-finger caliper pass,
// from the pass's first sample down to a depth. Each sample contributes the
// cross-section pi * (mean squared radius) over its own spacing: the depth down
// to the next sample (the last sample: the spacing above it).
class MfcVolumeCalculator
{
public:
  // Keeps a reference to the pass; it must outlive the calculator.
  explicit MfcVolumeCalculator(DepthLogPass const& pass);

  // Nothing for a depth outside the pass (both ends belong to it) or a pass
  // without finger channels in inches. A pass with fewer than two depths has no
  // depth step: std::invalid_argument.
  std::optional<Volume> CalculateVolumeToDepth(Depth const& depth) const;

private:
  DepthLogPass const* pass_;
};
