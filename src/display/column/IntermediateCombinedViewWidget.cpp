/*
 * Gives curve-track frames their common setup and print path. A subclass passes its view to
 * InitializeIntermediateCVW, which frames it for the column window and hides the frame. Printing
 * draws the depth grid and then the view returned by GetBaseDataView.
 */
#include "display/column/IntermediateCombinedViewWidget.h"

#include "display/views/IntermediateDataView.h"

IntermediateCombinedViewWidget::IntermediateCombinedViewWidget(QWidget* parent) : CombinedDataViewWidget(parent) {}

void IntermediateCombinedViewWidget::InitializeIntermediateCVW(ColumnWindow const* columnWindow,
                                                               IntermediateDataView* view)
{
  SetUpDataViewFrame(columnWindow, view);
  hide();
}

void IntermediateCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval,
                                                    double, double verticalDpi, double firstGridDepth,
                                                    double gridStep)
{
  BaseDataView::GenerateGridLines(painter, interval, firstGridDepth, gridStep);
  // Unlike the deviation track, the view here receives the vertical resolution, and the horizontal
  // one is ignored.
  GetBaseDataView()->RenderToPainter(painter, interval, verticalDpi, false);
}
