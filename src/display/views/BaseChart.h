#pragma once

#include "model/core/Interval.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QPainter;

// A small chart widget: one plotting rectangle with a dashed grid at round
// steps, value labels, two thick axes through the data origin, axis titles with
// units and a title. It draws from two shared, constant float series that its
// creator filled; the subclasses draw the series themselves.
class BaseChart : public QWidget
{
  Q_OBJECT

public:
  using Series = std::shared_ptr<std::vector<float> const>;

  BaseChart(QWidget* parent, Series x, Series y, QString const& title, QString const& xTitle, QString const& yTitle,
            QString const& xUnit, QString const& yUnit, bool equalScale, Qt::WindowFlags flags);

  int GetChartWidth() const;
  int GetChartHeight() const;
  int ConvertValueToX(float x) const;
  int ConvertValueToY(float y) const;
  void DrawLine(QPainter& painter, float x1, float y1, float x2, float y2) const;

  // The grid step for a range drawn over a number of pixels, about one step per
  // inch, and the axis interval at whole steps around the range.
  static std::pair<double, Interval> CalculateAxis(Interval const& range, int pixels);
  static Interval AdjustInterval(Interval const& range);
  static int CalculateDecimals(double step);

  void DrawChartStructure(QPainter& painter);
  void DrawAxesTitles(QPainter& painter);
  void DrawChartTitle(QPainter& painter);

  Interval const& GetXAxis() const { return x_axis_; }
  Interval const& GetYAxis() const { return y_axis_; }
  double GetXStep() const { return x_step_; }
  double GetYStep() const { return y_step_; }
  int GetXDecimals() const { return x_decimals_; }
  int GetYDecimals() const { return y_decimals_; }
  Interval const& GetXDataRange() const { return x_data_range_; }
  Interval const& GetYDataRange() const { return y_data_range_; }
  // Both data ranges are finite and the plotting rectangle has room.
  bool CanDraw() const;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void UpdateDrawParameters();

  Series x_;
  Series y_;
  Interval y_axis_;
  Interval x_axis_;
  float bottom_margin_;
  float left_margin_;
  float top_margin_;
  float right_margin_;
  QString title_;
  QString x_title_;
  QString y_title_;
  QString x_unit_;
  QString y_unit_;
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
