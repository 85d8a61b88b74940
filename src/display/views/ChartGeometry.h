#pragma once

#include "model/core/Interval.h"

// The plotting rectangle that the chart widgets share: the margins around it,
// the finite ranges of the data, the axes at whole grid steps and the mapping
// from values to pixels. The widgets keep their own drawing and pass their
// size in.
class ChartGeometry
{
public:
  Interval const& GetXAxis() const { return x_axis_; }
  Interval const& GetYAxis() const { return y_axis_; }
  double GetXStep() const { return x_step_; }
  double GetYStep() const { return y_step_; }
  int GetXDecimals() const { return x_decimals_; }
  int GetYDecimals() const { return y_decimals_; }
  Interval const& GetXDataRange() const { return x_data_range_; }
  Interval const& GetYDataRange() const { return y_data_range_; }

protected:
  ChartGeometry(float bottomMargin, float leftMargin, float topMargin, float rightMargin, bool equalScale);
  ~ChartGeometry() = default;

  int PlotWidth(int widgetWidth) const;
  int PlotHeight(int widgetHeight) const;
  // Both data ranges and axes are finite, the steps positive and the plotting
  // rectangle has room.
  bool CanDrawIn(int widgetWidth, int widgetHeight) const;
  int ValueToX(float x) const;
  int ValueToY(float y, int widgetHeight) const;
  // Axes, steps and decimals for a widget of this size. The grid steps are
  // chosen for the given pixel counts (the plot's or the whole widget's).
  void Layout(int widgetWidth, int widgetHeight, int xStepPixels, int yStepPixels);
  void UpdatePixelsPerUnit(int widgetWidth, int widgetHeight);

  Interval y_axis_;
  Interval x_axis_;
  float bottom_margin_;
  float left_margin_;
  float top_margin_;
  float right_margin_;
  Interval x_data_range_;
  Interval y_data_range_;
  double x_pixels_per_unit_ = 0.0;
  double y_pixels_per_unit_ = 0.0;
  double x_step_ = 0.0;
  double y_step_ = 0.0;
  bool equal_scale_;
  int x_decimals_ = 0;
  int y_decimals_ = 0;
};
