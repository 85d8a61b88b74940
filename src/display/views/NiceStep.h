#pragma once

#include <cmath>

// Rounds a positive, finite raw spacing to 1, 2, 5 or 10 times its power of
// ten, as axis ticks and chart grids are spaced.
inline double NiceStep(double raw)
{
  double const base = std::pow(10.0, std::floor(std::log10(raw)));
  double const r = raw / base;
  if (r > 7.5)
    return 10.0 * base;
  if (r > 3.5)
    return 5.0 * base;
  if (r > 1.5)
    return 2.0 * base;
  return base;
}
