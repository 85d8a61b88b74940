#include "model/core/Interval.h"

#include <cmath>
#include <utility>

void Interval::ForceInside(Interval const& other)
{
  // Each end is tested on its own: a min above other.max becomes other.min.
  if (!other.Contains(min))
    min = other.min;
  if (!other.Contains(max))
    max = other.max;
}

Interval Interval::Expand(double factor)
{
  const double d = (max - min) * factor;
  min -= d;
  max += d;
  return *this;
}

bool Interval::IsValid() const
{
  constexpr double largest = std::numeric_limits<double>::max();
  return !(std::fabs(min) > largest) && !(std::fabs(max) > largest);
}

void Interval::Sort()
{
  if (min > max)
    std::swap(min, max);
}

namespace {

const int intervalTypeRegistered = [] {
  qRegisterMetaType<Interval>("Interval");
  return 0;
}();

}  // namespace
