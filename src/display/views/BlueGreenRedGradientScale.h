#pragma once

#include "display/views/BaseColorScale.h"

#include <QString>

// From blue through cyan, green and yellow to red. Values at or above the maximum are white.
class BlueGreenRedGradientScale : public BaseColorScale
{
public:
  static QString const NAME;

  explicit BlueGreenRedGradientScale(Interval const& interval);
};
