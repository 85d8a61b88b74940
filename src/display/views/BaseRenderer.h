#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

class QPainter;

// Base of the classes that draw a track into any painter: remembers the
// painter window's size and converts depths to rows like the track views do.
class BaseRenderer
{
public:
  // Width and height of the painter's window.
  void ResetRenderer(QPainter const& painter);

  // Row of a depth: lround((height - 1) x (depth - top) / (bottom - top)); 0 for
  // an interval of zero or non-finite length, saturated to the int range.
  static int ConvertDepthToYValue(Depth const& depth, int height, GenericInterval<Depth> const& interval);

protected:
  int width_ = 0;
  int height_ = 0;
};
