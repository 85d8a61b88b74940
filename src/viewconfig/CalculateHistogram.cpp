/*
 * Counts values into equal bins over a range and gives the centre of each bin.
 */
#include "viewconfig/CalculateHistogram.h"

#include <cmath>
#include <stdexcept>

namespace {

std::size_t BinCount(int bins)
{
  // Guards the size_t conversion: a negative count would otherwise become a huge size.
  if (bins < 0)
    throw std::length_error("A histogram needs a bin count of zero or more.");
  return static_cast<std::size_t>(bins);
}

}  // namespace

std::vector<int> CalculateHistogram(float const* values, std::size_t count, Interval const& range, int bins)
{
  std::vector<int> counts(BinCount(bins), 0);
  // Bins per unit of value. If max equals min, k is infinite and values at min give NaN, which the
  // NaN test below sends to bin 0.
  double const k = bins / (range.max - range.min);
  for (std::size_t n = 0; n < count; ++n) {
    float const v = values[n];
    if (std::isnan(v))
      continue;
    // Range 0 to 10 with 5 bins gives k = 0.5: v = 3 gives floor(1.5) = 1; v = 10 gives 5, which
    // falls in the last bin, 4; v = -1 gives -1, which falls in bin 0.
    double const f = std::floor((static_cast<double>(v) - range.min) * k);
    std::size_t i = 0;
    if (f >= bins) {
      if (bins == 0)
        throw std::out_of_range("A histogram of zero bins cannot count a value.");
      i = counts.size() - 1;
    } else if (f < 0 || std::isnan(f)) {
      i = 0;
    } else {
      i = static_cast<std::size_t>(f);
    }
    // at() checks bounds on top of the clamping above.
    counts.at(i) += 1;
  }
  return counts;
}

std::vector<int> CalculateHistogram(std::vector<float> const& values, Interval const& range, int bins)
{
  return CalculateHistogram(values.data(), values.size(), range, bins);
}

std::vector<float> GenerateCenterValueVector(Interval const& range, int bins)
{
  std::vector<float> centres(BinCount(bins));
  double const d = range.max - range.min;
  for (std::size_t i = 0; i < centres.size(); ++i)
    centres[i] = static_cast<float>(static_cast<double>(i) / (bins / d) + range.min + (d / bins) * 0.5);
  return centres;
}
