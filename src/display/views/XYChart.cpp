/*
 * Paints the chart frame, then draws the series as one-pixel segments in the current palette's
 * window text colour, pairing x and y by index up to the shorter series.
 */
#include "display/views/XYChart.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

XYChart::XYChart(QWidget* parent, Series x, Series y, QString const& title, QString const& xTitle,
                 QString const& yTitle, QString const& xUnit, QString const& yUnit, bool equalScale,
                 Qt::WindowFlags flags)
  : BaseChart(parent, std::move(x), std::move(y), title, xTitle, yTitle, xUnit, yUnit, equalScale, flags)
{
}

void XYChart::paintEvent(QPaintEvent*)
{
  // With either axis range empty, neither the frame nor the series is drawn.
  if (!CanDraw() || x_axis_.max == x_axis_.min || y_axis_.max == y_axis_.min)
    return;
  QPainter painter(this);
  DrawChartStructure(painter);
  QPen pen = painter.pen();
  pen.setWidth(1);
  pen.setColor(palette().brush(QPalette::Current, QPalette::WindowText).color());
  painter.setPen(pen);
  std::vector<float> const& xs = *x_;
  std::vector<float> const& ys = *y_;
  std::size_t const n = std::min(xs.size(), ys.size());
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // A segment needs both of its ends finite, so one NaN sample removes the segment on each side
    // of it.
    if (std::isfinite(xs[i]) && std::isfinite(ys[i]) && std::isfinite(xs[i + 1]) && std::isfinite(ys[i + 1]))
      DrawLine(painter, xs[i], ys[i], xs[i + 1], ys[i + 1]);
  }
}
