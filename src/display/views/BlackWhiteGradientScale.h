#pragma once

#include "display/views/BaseColorScale.h"

#include <QString>

// From black through grey to near white. Values at or above the maximum are white.
class BlackWhiteGradientScale : public BaseColorScale
{
public:
  static QString const NAME;

  explicit BlackWhiteGradientScale(Interval const& interval);
};
