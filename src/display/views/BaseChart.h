#pragma once

#include "display/views/ChartGeometry.h"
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
class BaseChart : public QWidget, public ChartGeometry
{
  Q_OBJECT

public:
  using Series = std::shared_ptr<std::vector<float> const>;

  BaseChart(QWidget* parent, Series x, Series y, QString const& title, QString const& xTitle, QString const& yTitle,
            QString const& xUnit, QString const& yUnit, bool equalScale, Qt::WindowFlags flags);

  int GetChartWidth() const;
  QString const& GetTitle() const { return title_; }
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

  // Both data ranges are finite and the plotting rectangle has room.
  bool CanDraw() const;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void UpdateDrawParameters();

  Series x_;
  Series y_;
  QString title_;
  QString x_title_;
  QString y_title_;
  QString x_unit_;
  QString y_unit_;
};
