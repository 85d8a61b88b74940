/*
 * Draws the plotting area of a multi-series chart. The constructor measures one x range and one y
 * range over all y series together, each series paired with the shared x series, and the geometry
 * base turns values into pixels for the current size. The grid and axes are drawn as in BaseChart,
 * except that y labels sit five pixels from the edge and there are no titles. XYChartArea adds the
 * series themselves, each as a polyline in its legend colour.
 */
#include "display/views/BaseChartArea.h"

#include "display/views/BaseChart.h"
#include "model/core/Corevantis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QColor const LABEL_COLOR = Qt::blue;
QColor const MAJOR_AXIS_COLOR = Qt::blue;
QColor const MINOR_AXIS_COLOR = Qt::red;

constexpr int kMaxGridLines = 10000;

// Stretches a range to include v; the float is widened to double first.
void Widen(Interval& range, float v)
{
  range.min = std::min<double>(range.min, v);
  range.max = std::max<double>(range.max, v);
}

}  // namespace

QColor const XYChartArea::DEFAULT_LINE_COLOR = Qt::blue;

// The area has no parent of its own. The geometry margins are fractions of an inch scaled by the
// DPI, and the last two are zero.
BaseChartArea::BaseChartArea(Series x, SeriesSet y, bool equalScale)
  : QWidget(nullptr),
    ChartGeometry(static_cast<float>(0.3 * Corevantis::DPI_Y), static_cast<float>(0.4 * Corevantis::DPI_X), 0.0f, 0.0f,
                  equalScale),
    x_(std::move(x)),
    y_(std::move(y))
{
  // Expanding lets the surrounding layout give the area all the room that the panels leave.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Ranges over the finite points of each series' common length with x.
  if (x_ && y_) {
    std::vector<float> const& xs = *x_;
    // Every y series widens the same pair of ranges, so all series share one scale. A null x or y
    // pointer leaves the ranges at their defaults.
    for (std::vector<float> const& series : *y_) {
      std::size_t const n = std::min(xs.size(), series.size());
      for (std::size_t k = 0; k < n; ++k) {
        // A point counts only when both its x and its y are finite.
        if (!std::isfinite(xs[k]) || !std::isfinite(series[k]))
          continue;
        Widen(x_data_range_, xs[k]);
        Widen(y_data_range_, series[k]);
      }
    }
  }
}

int BaseChartArea::GetChartWidth() const
{
  return PlotWidth(width());
}

int BaseChartArea::GetChartHeight() const
{
  return PlotHeight(height());
}

bool BaseChartArea::CanDraw() const
{
  return CanDrawIn(width(), height());
}

int BaseChartArea::ConvertValueToX(float x) const
{
  return ValueToX(x);
}

int BaseChartArea::ConvertValueToY(float y) const
{
  return ValueToY(y, height());
}

void BaseChartArea::DrawLine(QPainter& painter, float x1, float y1, float x2, float y2) const
{
  painter.drawLine(QLine(ConvertValueToX(x1), ConvertValueToY(y1), ConvertValueToX(x2), ConvertValueToY(y2)));
}

void BaseChartArea::resizeEvent(QResizeEvent*)
{
  // The steps come from the whole widget; scales and decimals from the plot.
  Layout(width(), height(), width(), height());
}

void BaseChartArea::UpdateDrawParameters()
{
  UpdatePixelsPerUnit(width(), height());
}

void BaseChartArea::DrawChartStructure(QPainter& painter)
{
  if (!CanDraw())
    return;
  int const zeroRow = ConvertValueToY(0.0f);
  int const zeroColumn = ConvertValueToX(0.0f);
  int const leftColumn = ConvertValueToX(static_cast<float>(x_axis_.min));
  int const rightColumn = ConvertValueToX(static_cast<float>(x_axis_.max));
  int const bottomRow = ConvertValueToY(static_cast<float>(y_axis_.min));
  int const topRow = ConvertValueToY(static_cast<float>(y_axis_.max));
  int const fh = painter.fontMetrics().height();

  QPen gridPen = painter.pen();
  gridPen.setColor(MINOR_AXIS_COLOR);
  gridPen.setStyle(Qt::DashDotDotLine);
  QPen const labelPen(LABEL_COLOR);

  int lines = 0;
  // As in BaseChart, the hundredth of a step keeps the last line at the maximum, and the counter
  // caps a degenerate step.
  for (double v = y_axis_.min; v < y_axis_.max + 0.01 * y_step_ && lines < kMaxGridLines; v += y_step_, ++lines) {
    int const row = ConvertValueToY(static_cast<float>(v));
    painter.setPen(gridPen);
    painter.drawLine(leftColumn, row, rightColumn, row);
    painter.setPen(labelPen);
    painter.drawText(QPoint(5, static_cast<int>(std::trunc(row + 0.5 * fh))),
                     Corevantis::FloatTypeToString(static_cast<float>(v), y_decimals_, false));
  }
  lines = 0;
  for (double v = x_axis_.min; v < x_axis_.max + 0.01 * x_step_ && lines < kMaxGridLines; v += x_step_, ++lines) {
    int const column = ConvertValueToX(static_cast<float>(v));
    painter.setPen(gridPen);
    painter.drawLine(column, topRow, column, bottomRow);
    painter.setPen(labelPen);
    // X labels sit below the zero row when that row is inside the widget, otherwise near the
    // bottom edge.
    int const baseline = (0 < zeroRow && zeroRow < height()) ? zeroRow + fh : height() - fh;
    painter.drawText(QPoint(column + 5, baseline),
                     Corevantis::FloatTypeToString(static_cast<float>(v), x_decimals_, false));
  }

  QPen axisPen = gridPen;
  axisPen.setWidth(3);
  axisPen.setStyle(Qt::SolidLine);
  axisPen.setColor(MAJOR_AXIS_COLOR);
  painter.setPen(axisPen);
  painter.drawLine(zeroColumn, topRow, zeroColumn, bottomRow);
  painter.drawLine(leftColumn, zeroRow, rightColumn, zeroRow);
}

XYChartArea::XYChartArea(Series x, SeriesSet y, ChartLegendEntries const& legend, bool equalScale)
  : BaseChartArea(std::move(x), std::move(y), equalScale), legend_(legend)
{
}

QColor XYChartArea::SeriesColour(std::size_t i) const
{
  // Series beyond the legend entries fall back to the default colour; a fourth series with a
  // three-entry legend, for example, is blue.
  return i < legend_.size() ? legend_[i].second : DEFAULT_LINE_COLOR;
}

void XYChartArea::paintEvent(QPaintEvent*)
{
  // Nothing at all is drawn, not even the grid, while either axis interval has zero width.
  if (!CanDraw() || x_axis_.max == x_axis_.min || y_axis_.max == y_axis_.min)
    return;
  QPainter painter(this);
  DrawChartStructure(painter);
  QPen pen = painter.pen();
  // Every series is drawn with width 1; only the colour changes from series to series.
  pen.setWidth(1);
  std::vector<float> const& xs = *x_;
  for (std::size_t i = 0; i < y_->size(); ++i) {
    std::vector<float> const& ys = (*y_)[i];
    pen.setColor(SeriesColour(i));
    painter.setPen(pen);
    // Each series over its common length with x, broken at points that are not finite.
    std::size_t const n = std::min(xs.size(), ys.size());
    // A segment needs both of its ends to be finite. A non-finite point therefore breaks the line,
    // and a finite point between two breaks draws nothing.
    for (std::size_t k = 0; k + 1 < n; ++k) {
      if (std::isfinite(xs[k]) && std::isfinite(ys[k]) && std::isfinite(xs[k + 1]) && std::isfinite(ys[k + 1]))
        DrawLine(painter, xs[k], ys[k], xs[k + 1], ys[k + 1]);
    }
  }
}
