#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

// Linear resampling of frame columns onto a new index, with the null value
// -999.25 of LAS files.
namespace DlisResampling {

constexpr double kNullValue = -999.25;

// Values of old_values (at old_index, increasing) at the points of new_index.
// A point on an old sample takes that sample's value (the first sample with
// that index); a point between two samples interpolates them, null when
// either is null; points before the first or after the last sample are null,
// as the log holds no reading there. A point that misses an end sample by
// rounding only (unit conversion, a step added up) counts as on it.
template <typename Value, typename Index>
std::vector<Value> UpSampleChannel(std::vector<Index> const& new_index, std::vector<Index> const& old_index,
                                   std::vector<Value> const& old_values) {
  std::vector<Value> result;
  if (old_values.empty() || new_index.empty()) return result;
  if (old_index.size() != old_values.size())
    throw std::invalid_argument("UpSampleChannel: the index has " + std::to_string(old_index.size()) +
                                " samples, the values " + std::to_string(old_values.size()));
  const std::size_t n = old_index.size();
  const Index slack = Index(1e-9) * std::max(Index(std::abs(old_index.front())), Index(std::abs(old_index.back())));
  const Index lowest = old_index.front() - slack;
  const Index highest = old_index.back() + slack;
  result.reserve(new_index.size());
  std::size_t j = 0;  // first old sample not below the point
  bool first = true;
  Index previous{};
  for (Index const& x : new_index) {
    if (!first && x < previous) j = 0;  // not increasing: search again from the start
    first = false;
    previous = x;
    while (j < n && old_index[j] < x) ++j;
    if (!(x >= lowest && x <= highest)) {
      result.push_back(Value(kNullValue));
    } else if (j < n && old_index[j] == x) {
      result.push_back(old_values[j]);
    } else if (j == 0) {
      result.push_back(old_values.front());
    } else if (j == n) {
      result.push_back(old_values.back());
    } else {
      const Value a = old_values[j - 1];
      const Value b = old_values[j];
      if (a == Value(kNullValue) || b == Value(kNullValue)) {
        result.push_back(Value(kNullValue));
      } else {
        const Index t0 = old_index[j - 1];
        const Index t1 = old_index[j];
        result.push_back(Value(a + (x - t0) / (t1 - t0) * (b - a)));
      }
    }
  }
  return result;
}

}  // namespace DlisResampling
