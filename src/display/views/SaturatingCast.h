#pragma once

#include <climits>
#include <cmath>

// Conversions of computed pixel rows and sample indices to int that never
// overflow: NaN gives 0, values beyond the int range give its nearest end.
namespace SaturatingCast {

namespace Detail {

// Handles NaN and the ends of the range; convert turns the remaining values,
// which lie strictly inside the int range, into an int.
template <typename Convert>
int Saturate(double value, Convert convert)
{
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (value <= static_cast<double>(INT_MIN))
    return INT_MIN;
  return convert(value);
}

}  // namespace Detail

// Rounds half away from zero.
inline int Round(double value)
{
  return Detail::Saturate(value, [](double inRange) { return static_cast<int>(std::lround(inRange)); });
}

// Truncates toward zero.
inline int Truncate(double value)
{
  return Detail::Saturate(value, [](double inRange) { return static_cast<int>(inRange); });
}

}  // namespace SaturatingCast
