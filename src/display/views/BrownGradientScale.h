#pragma once

#include "display/views/BaseColorScale.h"

#include <QString>

// From dark brown to wheat. Values at or above the maximum are white.
class BrownGradientScale : public BaseColorScale
{
public:
  static QString const NAME;

  explicit BrownGradientScale(Interval const& interval);
};
