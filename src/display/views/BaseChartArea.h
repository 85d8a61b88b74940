#pragma once

#include "display/views/ChartGeometry.h"
#include "display/views/ChartPanels.h"
#include "model/core/Interval.h"

#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

// The plotting area of a multi-series chart: several y series against one
// shared x series, with a dashed grid at round steps, value labels and two
// thick axes through the origin. It uses the line chart's axis arithmetic
// (BaseChart::CalculateAxis, AdjustInterval, CalculateDecimals), with the
// axis steps computed over the whole widget and no titles of its own.
class BaseChartArea : public QWidget, public ChartGeometry
{
  Q_OBJECT

public:
  using Series = std::shared_ptr<std::vector<float> const>;
  using SeriesSet = std::shared_ptr<std::vector<std::vector<float>> const>;

  BaseChartArea(Series x, SeriesSet y, bool equalScale);

  int GetChartWidth() const;
  int GetChartHeight() const;
  int ConvertValueToX(float x) const;
  int ConvertValueToY(float y) const;
  void DrawLine(QPainter& painter, float x1, float y1, float x2, float y2) const;
  void DrawChartStructure(QPainter& painter);

  // Both data ranges are finite and the plotting rectangle has room.
  bool CanDraw() const;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void UpdateDrawParameters();

  Series x_;
  SeriesSet y_;
};

// The area that draws each y series as a polyline in its legend colour (blue
// for series beyond the legend).
class XYChartArea : public BaseChartArea
{
  Q_OBJECT

public:
  static QColor const DEFAULT_LINE_COLOR;

  XYChartArea(Series x, SeriesSet y, ChartLegendEntries const& legend, bool equalScale);

  // The colour of series i.
  QColor SeriesColour(std::size_t i) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  ChartLegendEntries legend_;
};
