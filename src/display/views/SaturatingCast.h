#pragma once

#include <climits>
#include <cmath>

// Conversions of computed pixel rows and sample indices to int that never
// overflow: NaN gives 0, values beyond the int range give its nearest end.
namespace SaturatingCast {

// Rounds half away from zero.
inline int Round(double value)
{
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (value <= static_cast<double>(INT_MIN))
    return INT_MIN;
  return static_cast<int>(std::lround(value));
}

// Truncates toward zero.
inline int Truncate(double value)
{
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (value <= static_cast<double>(INT_MIN))
    return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace SaturatingCast
