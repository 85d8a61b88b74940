#pragma once

#include "display/views/BaseChart.h"

// A chart that draws its series as a one-pixel polyline, broken at points that
// are not finite.
class XYChart : public BaseChart
{
  Q_OBJECT

public:
  XYChart(QWidget* parent, Series x, Series y, QString const& title, QString const& xTitle, QString const& yTitle,
          QString const& xUnit, QString const& yUnit, bool equalScale, Qt::WindowFlags flags);

protected:
  void paintEvent(QPaintEvent* event) override;
};
