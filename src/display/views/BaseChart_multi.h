#pragma once

#include "display/views/BaseChartArea.h"

#include <QPointer>
#include <QWidget>

// A chart assembled from panels: the title on top, the plotting area in the
// middle, the x-axis title and the legend below, the rotated y-axis title on
// the left and an empty spacer on the right. A top-level window of 800 x 600
// pixels without a parent; its creator owns it.
class BaseChart_multi : public QWidget
{
  Q_OBJECT

public:
  static QColor const CHART_TITLE_COLOR;
  static QColor const AXIS_TITLE_COLOR;

  BaseChart_multi(QString const& title, QString const& xTitle, QString const& yTitle,
                  ChartLegendEntries const& legend, QString const& xUnit, QString const& yUnit, bool equalScale,
                  Qt::WindowFlags flags);
  ~BaseChart_multi() override;

  // Lays the window out around the area; called once.
  void AddChartArea(BaseChartArea* area);

  BaseChartArea* GetChartArea() const { return chart_area_.data(); }
  TopPanel* GetTopPanel() const { return top_panel_.data(); }
  BottomPanel* GetBottomPanel() const { return bottom_panel_.data(); }
  LeftPanel* GetLeftPanel() const { return left_panel_.data(); }
  RightPanel* GetRightPanel() const { return right_panel_.data(); }

private:
  bool equal_scale_;
  QPointer<BaseChartArea> chart_area_;
  QPointer<TopPanel> top_panel_;
  QPointer<BottomPanel> bottom_panel_;
  QPointer<LeftPanel> left_panel_;
  QPointer<RightPanel> right_panel_;
};

// The ready multi-series chart: one x series, a set of y series and a legend.
class XYChart_multi : public BaseChart_multi
{
  Q_OBJECT

public:
  XYChart_multi(BaseChartArea::Series x, BaseChartArea::SeriesSet y, QString const& title, QString const& xTitle,
                QString const& yTitle, ChartLegendEntries const& legend, QString const& xUnit, QString const& yUnit,
                bool equalScale, Qt::WindowFlags flags);
};
