/*
 * Measures a painter's window and maps depths to pixel rows with the same rounding and guards the
 * track views use.
 */
#include "display/views/BaseRenderer.h"

#include "display/views/SaturatingCast.h"

#include <QPainter>

#include <cmath>

void BaseRenderer::ResetRenderer(QPainter const& painter)
{
  QRect const window = painter.window();
  // QRect right() and bottom() are inclusive, so one is added: a window from column 0 to 99 is 100
  // wide.
  width_ = window.right() - window.left() + 1;
  height_ = window.bottom() - window.top() + 1;
}

int BaseRenderer::ConvertDepthToYValue(Depth const& depth, int height, GenericInterval<Depth> const& interval)
{
  double const top = interval.top.GetValue_metric();
  double const span = interval.bottom.GetValue_metric() - top;
  if (span == 0.0 || !std::isfinite(span))
    return 0;
  return SaturatingCast::Round((height - 1) * (depth.GetValue_metric() - top) / span);
}
