/*
 * Builds a chart window from separate panels placed around a plotting area. The constructor
 * creates the title, axis-title and spacer panels without parents. AddChartArea then arranges them
 * as a row of the left panel, a middle column and the right panel. The layout reparents the panels
 * to the window; until that happens, the destructor deletes them itself. XYChart_multi makes an
 * XYChartArea from the series and adds it at once.
 */
#include "display/views/BaseChart_multi.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QColor const BaseChart_multi::CHART_TITLE_COLOR = Qt::red;
QColor const BaseChart_multi::AXIS_TITLE_COLOR = Qt::blue;

BaseChart_multi::BaseChart_multi(QString const& title, QString const& xTitle, QString const& yTitle,
                                 ChartLegendEntries const& legend, QString const& xUnit, QString const& yUnit,
                                 bool equalScale, Qt::WindowFlags flags)
  : QWidget(nullptr),
    equal_scale_(equalScale),
    top_panel_(new TopPanel(title, CHART_TITLE_COLOR)),
    bottom_panel_(new BottomPanel(xTitle, xUnit, AXIS_TITLE_COLOR, legend)),
    left_panel_(new LeftPanel(yTitle, yUnit, AXIS_TITLE_COLOR)),
    right_panel_(new RightPanel(nullptr))
{
  setWindowFlags(flags);
  resize(800, 600);
  setContentsMargins(0, 0, 0, 0);
}

// QPointer turns null when Qt has already deleted a panel, and a parented panel is left to its
// parent, so no panel is deleted twice.
BaseChart_multi::~BaseChart_multi()
{
  // Panels not yet laid out have no parent to delete them.
  for (QWidget* panel : {static_cast<QWidget*>(top_panel_.data()), static_cast<QWidget*>(bottom_panel_.data()),
                         static_cast<QWidget*>(left_panel_.data()), static_cast<QWidget*>(right_panel_.data()),
                         static_cast<QWidget*>(chart_area_.data())}) {
    if (panel != nullptr && panel->parent() == nullptr)
      delete panel;
  }
}

void BaseChart_multi::AddChartArea(BaseChartArea* area)
{
  chart_area_ = area;
  // The middle column stacks the title panel, the area and the bottom panel; setLayout makes the
  // window the parent of all five widgets.
  auto* middle = new QVBoxLayout;
  middle->addWidget(top_panel_);
  middle->addWidget(area);
  middle->addWidget(bottom_panel_);
  auto* row = new QHBoxLayout;
  row->addWidget(left_panel_);
  row->addLayout(middle);
  row->addWidget(right_panel_);
  setLayout(row);
}

XYChart_multi::XYChart_multi(BaseChartArea::Series x, BaseChartArea::SeriesSet y, QString const& title,
                             QString const& xTitle, QString const& yTitle, ChartLegendEntries const& legend,
                             QString const& xUnit, QString const& yUnit, bool equalScale, Qt::WindowFlags flags)
  : BaseChart_multi(title, xTitle, yTitle, legend, xUnit, yUnit, equalScale, flags)
{
  AddChartArea(new XYChartArea(std::move(x), std::move(y), legend, equalScale));
}
