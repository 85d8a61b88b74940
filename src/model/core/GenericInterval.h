#pragma once

#include "model/core/Depth.h"

#include <QMetaType>

#include <limits>

// A pair of values (top, bottom), stored as passed and never sorted. By
// convention top is the smaller depth. The default (+infinity, -infinity) is
// the empty interval.
template <typename T>
class GenericInterval
{
public:
  GenericInterval()
      : top(std::numeric_limits<double>::infinity()),
        bottom(-std::numeric_limits<double>::infinity())
  {
  }
  GenericInterval(T const& top_, T const& bottom_) : top(top_), bottom(bottom_) {}

  bool operator==(GenericInterval const& other) const
  {
    return top == other.top && bottom == other.bottom;
  }
  bool operator!=(GenericInterval const& other) const { return !(*this == other); }
  // By top, then by bottom.
  bool operator<(GenericInterval const& other) const
  {
    if (top < other.top)
      return true;
    if (other.top < top)
      return false;
    return bottom < other.bottom;
  }

  T top;
  T bottom;
};

Q_DECLARE_METATYPE(GenericInterval<Depth>)
