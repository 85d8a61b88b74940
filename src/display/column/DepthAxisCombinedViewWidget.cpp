#include "display/column/DepthAxisCombinedViewWidget.h"

#include "display/column/ColumnWindow.h"
#include "display/column/DepthAxisScale.h"
#include "display/views/DepthAxis.h"

#include <QAbstractScrollArea>
#include <QVBoxLayout>

DepthAxisCombinedViewWidget::DepthAxisCombinedViewWidget(QAbstractScrollArea* scrollArea,
                                                         ColumnWindow const* columnWindow, QString const& name,
                                                         BaseViewWidgetParameters const* parameters,
                                                         DirectionalSurveyData const& surveyData)
  : BaseCombinedViewWidget(scrollArea)
{
  auto* header = new DepthAxisScale(this);
  header_ = header;
  view_ = new DepthAxis(this, name, parameters, surveyData);

  connect(columnWindow, &ColumnWindow::DepthUnitChanged_Signal, header, &DepthAxisScale::DepthUnitChanged_Signal);

  layout_->addWidget(header_);
  layout_->addWidget(view_);

  QSizePolicy framePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
  framePolicy.setHorizontalStretch(0);
  framePolicy.setVerticalStretch(1);
  setSizePolicy(framePolicy);
  view_->setSizePolicy(framePolicy);
  QSizePolicy headerPolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  headerPolicy.setHorizontalStretch(0);
  headerPolicy.setVerticalStretch(0);
  header_->setSizePolicy(headerPolicy);

  ConnectSignalsSlots(columnWindow, view_);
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

void DepthAxisCombinedViewWidget::RenderScales(QPainter& painter, int headerHeight, QColor const& lineColour)
{
  header_->RenderScalesToPainter(painter, headerHeight, lineColour);
}

void DepthAxisCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double,
                                                 double verticalDpi, double, double)
{
  view_->RenderToPainter(painter, interval, verticalDpi, 2.5, Qt::white, false);
}
