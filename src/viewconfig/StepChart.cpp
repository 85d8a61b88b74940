/*
 * Draws a histogram as a step outline. Each bin centre gets a horizontal run one bin wide at its
 * count, plus a vertical riser at its right edge to the next count. A translucent band then covers
 * the x range set by AddOverlay. BaseChart supplies the axes, the frame and the conversion from
 * values to pixels.
 */
#include "viewconfig/StepChart.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

QColor const StepChart::OVERLAY_COLOR(0, 0, 255, 100);

StepChart::StepChart(QWidget* parent, Series x, Series y, QString const& title, QString const& xTitle,
                     QString const& yTitle, QString const& xUnit, QString const& yUnit, bool equalScale,
                     float overlayLow, float overlayHigh, Qt::WindowFlags flags)
  : BaseChart(parent, std::move(x), std::move(y), title, xTitle, yTitle, xUnit, yUnit, equalScale, flags),
    overlay_low_(overlayLow),
    overlay_high_(overlayHigh)
{
}

void StepChart::AddOverlay(float low, float high)
{
  overlay_low_ = low;
  overlay_high_ = high;
  update();
}

void StepChart::paintEvent(QPaintEvent*)
{
  // Nothing is drawn, not even the frame, when either axis range is empty (min equal to max) or
  // BaseChart reports that it cannot draw.
  if (!CanDraw() || x_axis_.max == x_axis_.min || y_axis_.max == y_axis_.min)
    return;
  QPainter painter(this);
  DrawChartStructure(painter);
  std::vector<float> const& xs = *x_;
  std::vector<float> const& ys = *y_;
  std::size_t const n = std::min(xs.size(), ys.size());
  // With fewer than two bins there is no bin width: the structure alone.
  if (n < 2)
    return;
  QPen pen = painter.pen();
  pen.setWidth(1);
  pen.setColor(palette().brush(QPalette::Current, QPalette::WindowText).color());
  painter.setPen(pen);
  // The bin width comes from the first two centres, so the centres are taken to be evenly spaced.
  // Centres 0, 1, 2 give a half-width of 0.5, so bin 0 runs from -0.5 to 0.5 with its riser at
  // 0.5.
  float const half = (xs[1] - xs[0]) * 0.5f;
  if (std::isfinite(half)) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      float const left = xs[i] - half;
      float const right = xs[i] + half;
      // Non-finite points are skipped one at a time rather than ending the outline.
      if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(ys[i]))
        continue;
      DrawLine(painter, left, ys[i], right, ys[i]);
      if (std::isfinite(ys[i + 1]))
        DrawLine(painter, right, ys[i], right, ys[i + 1]);
    }
  }
  // The overlay is drawn last so the band tints the outline beneath it.
  DrawOverlay(painter);
}

void StepChart::DrawOverlay(QPainter& painter)
{
  if (!std::isfinite(overlay_low_) || !std::isfinite(overlay_high_) || !CanDraw())
    return;
  int const left = std::max(ConvertValueToX(overlay_low_), ConvertValueToX(static_cast<float>(x_axis_.min)));
  int const right = std::min(ConvertValueToX(overlay_high_), ConvertValueToX(static_cast<float>(x_axis_.max)));
  int const bottom = ConvertValueToY(static_cast<float>(y_axis_.min));
  int const top = ConvertValueToY(static_cast<float>(y_axis_.max));
  // Columns left ... right - 1 (or right ... left - 1 when reversed), rows top ... bottom - 1.
  QRect const band(std::min(left, right), top, std::abs(right - left), bottom - top);
  if (band.width() > 0 && band.height() > 0)
    painter.fillRect(band, OVERLAY_COLOR);
}
