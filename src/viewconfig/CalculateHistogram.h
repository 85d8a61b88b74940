#pragma once

#include "model/core/Interval.h"

#include <cstddef>
#include <vector>

// Counts values into `bins` equal bins over the range, bin 0 at its low end:
// values at or above the maximum count in the last bin, values below the
// minimum in the first; values that are not a number are left out. A negative
// bin count throws std::length_error; zero bins throw std::out_of_range for any
// value counted.
std::vector<int> CalculateHistogram(float const* values, std::size_t count, Interval const& range, int bins);
std::vector<int> CalculateHistogram(std::vector<float> const& values, Interval const& range, int bins);

// The centre value of each of `bins` equal bins over the range; a negative bin
// count throws std::length_error.
std::vector<float> GenerateCenterValueVector(Interval const& range, int bins);
