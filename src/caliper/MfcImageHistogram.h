#pragma once

#include "model/core/Interval.h"

#include <vector>

// The histogram the caliper colour-scale dialog shows: all fingers' row values
// counted over their common range.
struct MfcHistogram
{
  Interval range;
  std::vector<float> centres;
  std::vector<int> counts;
};

// Counts the finite row values of the first `fingers` vectors into `bins` equal
// bins over the range of all of them together. Without a finite value the
// range is empty and so are the centres and counts.
MfcHistogram CalculateMfcImageHistogram(std::vector<std::vector<float>> const& rows, std::size_t fingers, int bins);
