#pragma once

#include "model/core/Interval.h"

#include <QString>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// The GUI-free arithmetic of the multi-finger caliper track: internal
// diameters at the cursor, the finger scale layout, and the colour-scale
// presets. Missing readings (NaN) and infinities never enter a result.
namespace mfc {

// A colour scale of the caliper imaging: (centre, variation).
using ColorScale = std::pair<double, double>;
using Percentiles = std::tuple<float, float, float>;

// Minimum, average and maximum internal diameter from the values at the cursor:
// the sums v[i] + v[i + N/2] of opposite fingers, i < N/2 (an odd N leaves the
// last finger out). Only pairs with both fingers finite count; `pairs` is 0
// when none does (and then the three numbers mean nothing).
struct IdStatistics
{
  float min = 0.0f;
  float average = 0.0f;
  float max = 0.0f;
  int pairs = 0;
};
IdStatistics CalculateIdStatistics(std::vector<float> const& valuesAtCursor);

// "Min ID: a  Average ID: b  Max ID: c", two decimals in the settings locale;
// "N/A" for each number without a finite pair.
QString FormatIdStatus(IdStatistics const& statistics);

// The one scale interval of all finger traces, from each finger's value range
// (one entry per finger, an empty or non-finite range for a finger without
// readings). Shared tracks: (lo, lo + 5 x (max0 - lo)); side by side:
// (lo, N x (max(N-1) - lo)), where lo is finger 0's minimum or 0 when negative.
// A finger 0 or N-1 without readings takes the union of all fingers instead;
// no finite reading at all gives (0, 1).
Interval CalculateFingerScale(std::vector<Interval> const& fingerRanges, bool sharedTracks);

// The horizontal step between neighbouring finger traces in a picture of the
// width, so that the last finger's range (drawn on the scale) ends at the right
// edge. 0 for a single finger or a non-finite result.
float CalculateSpacing(float width, Interval const& lastFingerRange, Interval const& scale, int fingers);

// (centre, variation) from percentiles (p2, p50, p98). Max Contrast:
// variation = (p98 - p2) / 2 and centre = p2 + variation. ID Centered:
// centre = p50 and variation = min(p98 - p50, p50 - p2). Empty when a
// percentile is not finite.
std::optional<ColorScale> MaxContrastScale(Percentiles const& percentiles);
std::optional<ColorScale> IdCenteredScale(Percentiles const& percentiles);
// The colour scale of a new track from finger 0's percentiles, as ID Centered;
// (2.0, 0.5) when that cannot be computed.
ColorScale InitialColorScale(Percentiles const& percentiles);
inline constexpr ColorScale DEFAULT_COLOR_SCALE{2.0, 0.5};

// Percentiles of the row values of the first `fingers` vectors together. Rows
// of unequal length count up to the shortest. Empty without any finite value.
std::optional<Percentiles> VisiblePercentiles(std::vector<std::vector<float>> const& rows, std::size_t fingers,
                                              float first, float second, float third);

// The range of the finite row values of the first `fingers` vectors; the empty
// interval when there is none.
Interval RowValueRange(std::vector<std::vector<float>> const& rows, std::size_t fingers);

}  // namespace mfc
