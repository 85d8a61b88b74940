#pragma once

#include <cmath>

// Orderings for sorting lists whose keys may hold NaN (read from damaged files).
// They agree with the plain less-than for numbers and place NaN after every
// number, so a sort always receives a strict weak order.
namespace NanLastOrder {

inline bool Less(double a, double b)
{
  if (std::isnan(a))
    return false;
  if (std::isnan(b))
    return true;
  return a < b;
}

// By the first key, then by the second.
inline bool Less(double a1, double a2, double b1, double b2)
{
  if (Less(a1, b1))
    return true;
  if (Less(b1, a1))
    return false;
  return Less(a2, b2);
}

}  // namespace NanLastOrder
