/*
 * Lays out a chart's plot area inside fixed margins and maps data values to widget pixels. Layout
 * picks axis ranges and tick steps through BaseChart, can force equal units on both axes, and sets
 * the pixels-per-unit factors that ValueToX and ValueToY use; CanDrawIn tells whether the
 * resulting layout is usable.
 */
#include "display/views/ChartGeometry.h"

#include "display/views/BaseChart.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

bool IsFinite(Interval const& i)
{
  return std::isfinite(i.min) && std::isfinite(i.max);
}

}  // namespace

ChartGeometry::ChartGeometry(float bottomMargin, float leftMargin, float topMargin, float rightMargin,
                             bool equalScale)
  : bottom_margin_(bottomMargin),
    left_margin_(leftMargin),
    top_margin_(topMargin),
    right_margin_(rightMargin),
    equal_scale_(equalScale)
{
}

int ChartGeometry::PlotWidth(int widgetWidth) const
{
  return static_cast<int>(static_cast<float>(widgetWidth) - left_margin_ - right_margin_);
}

int ChartGeometry::PlotHeight(int widgetHeight) const
{
  return static_cast<int>(static_cast<float>(widgetHeight) - top_margin_ - bottom_margin_);
}

bool ChartGeometry::CanDrawIn(int widgetWidth, int widgetHeight) const
{
  return IsFinite(x_data_range_) && IsFinite(y_data_range_) && PlotWidth(widgetWidth) > 0 &&
         PlotHeight(widgetHeight) > 0 && IsFinite(x_axis_) && IsFinite(y_axis_) && x_step_ > 0.0 &&
         y_step_ > 0.0 && std::isfinite(x_step_) && std::isfinite(y_step_);
}

int ChartGeometry::ValueToX(float x) const
{
  double const v = (x - x_axis_.min) * x_pixels_per_unit_ + left_margin_;
  // Clamping to a million pixels keeps the int conversion defined for values far off the axis.
  return static_cast<int>(std::clamp(std::trunc(v), -1.0e6, 1.0e6));
}

int ChartGeometry::ValueToY(float y, int widgetHeight) const
{
  // Rows grow downwards, so the value is measured up from the bottom margin.
  double const v = widgetHeight - (y - y_axis_.min) * y_pixels_per_unit_ - bottom_margin_;
  return static_cast<int>(std::clamp(std::trunc(v), -1.0e6, 1.0e6));
}

void ChartGeometry::Layout(int widgetWidth, int widgetHeight, int xStepPixels, int yStepPixels)
{
  int const chartWidth = PlotWidth(widgetWidth);
  int const chartHeight = PlotHeight(widgetHeight);
  if (chartWidth <= 0 || chartHeight <= 0 || !IsFinite(x_data_range_) || !IsFinite(y_data_range_)) {
    // Zero steps make CanDrawIn false until a later layout succeeds.
    x_step_ = y_step_ = 0.0;
    return;
  }
  std::tie(y_step_, y_axis_) = BaseChart::CalculateAxis(y_data_range_, yStepPixels);
  std::tie(x_step_, x_axis_) = BaseChart::CalculateAxis(x_data_range_, xStepPixels);
  if (equal_scale_ && x_step_ > 0.0 && y_step_ > 0.0) {
    double const xppu = chartWidth / (x_axis_.max - x_axis_.min);
    double const yppu = chartHeight / (y_axis_.max - y_axis_.min);
    // Equal scale keeps the axis with fewer pixels per unit and stretches the other to match: with
    // x at 2 px per unit and y at 5, y takes x's step and spans chartHeight / 2 units from a
    // step-aligned minimum.
    if (yppu >= xppu) {
      y_step_ = x_step_;
      y_axis_.min = std::floor(y_data_range_.min / y_step_) * y_step_;
      y_axis_.max = y_axis_.min + chartHeight / xppu;
    } else {
      x_step_ = y_step_;
      x_axis_.min = std::floor(x_data_range_.min / x_step_) * x_step_;
      x_axis_.max = x_axis_.min + chartWidth / yppu;
    }
  }
  x_decimals_ = BaseChart::CalculateDecimals(x_step_);
  y_decimals_ = BaseChart::CalculateDecimals(y_step_);
  // Runs last because the axis ends may have changed above.
  UpdatePixelsPerUnit(widgetWidth, widgetHeight);
}

void ChartGeometry::UpdatePixelsPerUnit(int widgetWidth, int widgetHeight)
{
  x_pixels_per_unit_ = PlotWidth(widgetWidth) / (x_axis_.max - x_axis_.min);
  y_pixels_per_unit_ = PlotHeight(widgetHeight) / (y_axis_.max - y_axis_.min);
}
