/*
 * Builds the depth-axis track from a DepthAxisScale header that shows the depth unit and a
 * DepthAxis view, which the base class lays out. The track starts hidden. For printing, it renders
 * the axis with labels 2.5 inches apart on white. It asks for enough width to fit both the header
 * and the widest printed depth label.
 */
#include "display/column/DepthAxisCombinedViewWidget.h"

#include "display/column/ColumnWindow.h"
#include "display/column/DepthAxisScale.h"
#include "display/views/DepthAxis.h"
#include "display/views/DepthAxisRenderer.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>

#include <algorithm>

DepthAxisCombinedViewWidget::DepthAxisCombinedViewWidget(QAbstractScrollArea* scrollArea,
                                                         ColumnWindow const* columnWindow, QString const& name,
                                                         BaseViewWidgetParameters const* parameters,
                                                         DirectionalSurveyData const& surveyData)
  : BaseCombinedViewWidget(scrollArea)
{
  auto* header = new DepthAxisScale(this);
  // The header is stored in the base's header_, and the typed pointer is kept for the unit
  // connection below.
  header_ = header;
  view_ = new DepthAxis(this, name, parameters, surveyData);

  // A depth unit change on the window reaches the header's signal, which repaints the unit label.
  connect(columnWindow, &ColumnWindow::DepthUnitChanged_Signal, header, &DepthAxisScale::DepthUnitChanged_Signal);

  AddHeaderAndView(view_);

  // Zero horizontal stretch keeps the axis from taking extra width when the splitter grows.
  // MinimumExpanding keeps it from shrinking below its size hint.
  QSizePolicy framePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
  framePolicy.setHorizontalStretch(0);
  framePolicy.setVerticalStretch(1);
  setSizePolicy(framePolicy);
  view_->setSizePolicy(framePolicy);
  SetNarrowHeaderSizePolicy();

  ConnectSignalsSlots(columnWindow, view_);
  // The axis starts hidden and is shown elsewhere.
  hide();
}

BaseViewWidget* DepthAxisCombinedViewWidget::GetBaseViewWidget()
{
  return view_;
}

BaseViewWidget const* DepthAxisCombinedViewWidget::GetBaseViewWidget() const
{
  return view_;
}

void DepthAxisCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double,
                                                 double verticalDpi, double, double)
{
  // The horizontal DPI and the grid arguments are ignored; the axis uses only the vertical DPI.
  view_->RenderToPainter(painter, interval, verticalDpi, 2.5, Qt::white, false);
}

int DepthAxisCombinedViewWidget::MinimumPrintWidth(QPaintDevice* device, GenericInterval<Depth> const& interval,
                                                   int bodyHeight, int dotsPerInch) const
{
  // The labels as RenderDataview writes them (2.5 inches apart, not bold),
  // with a little room on each side.
  int const labels =
    DepthAxisRenderer::WidestLabelWidth(QFontMetrics(QFont(), device), interval, bodyHeight, dotsPerInch, 2.5);
  // The 8 pixels leave about 4 on each side of the label. For example, a widest label of 40 asks
  // for 48, unless the base class needs more.
  return std::max(BaseCombinedViewWidget::MinimumPrintWidth(device, interval, bodyHeight, dotsPerInch),
                  labels + 8);
}
