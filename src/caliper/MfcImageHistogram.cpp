/*
 * Builds the caliper colour-scale histogram: one range over all fingers' finite values, then each
 * finger counted into the same bins and summed, so bin b covers the same values for every finger.
 */
#include "caliper/MfcImageHistogram.h"

#include "caliper/MfcArithmetic.h"
#include "viewconfig/CalculateHistogram.h"

#include <algorithm>
#include <cmath>

MfcHistogram CalculateMfcImageHistogram(std::vector<std::vector<float>> const& rows, std::size_t fingers, int bins)
{
  MfcHistogram histogram;
  fingers = std::min(fingers, rows.size());
  histogram.range = mfc::RowValueRange(rows, fingers);
  // With no finite value or no bins, the histogram has no counts and no centres.
  if (!histogram.range.IsValid() || bins <= 0)
    return histogram;
  histogram.counts.assign(static_cast<std::size_t>(bins), 0);
  std::vector<float> finite;
  for (std::size_t k = 0; k < fingers; ++k)
  {
    finite.clear();
    std::copy_if(rows[k].begin(), rows[k].end(), std::back_inserter(finite),
                 [](float value) { return std::isfinite(value); });
    std::vector<int> const counts = CalculateHistogram(finite, histogram.range, bins);
    for (std::size_t b = 0; b < counts.size() && b < histogram.counts.size(); ++b)
      histogram.counts[b] += counts[b];
  }
  histogram.centres = GenerateCenterValueVector(histogram.range, bins);
  return histogram;
}
