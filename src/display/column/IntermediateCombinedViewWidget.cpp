#include "display/column/IntermediateCombinedViewWidget.h"

#include "display/column/ColumnWindow.h"
#include "display/column/DataViewScale.h"
#include "display/views/IntermediateDataView.h"

#include <QVBoxLayout>

IntermediateCombinedViewWidget::IntermediateCombinedViewWidget(QWidget* parent) : CombinedDataViewWidget(parent) {}

void IntermediateCombinedViewWidget::InitializeIntermediateCVW(ColumnWindow const* columnWindow,
                                                               IntermediateDataView* view)
{
  connect(header_, &BaseScaleView::SetSelectedCurveInfo_Signal, view, &BaseDataView::SetSelectedScaleCurveInfo);
  connect(view, &BaseDataView::HorizontalZoomEnd_Signal, this, &BaseCombinedViewWidget::HorizontalZoomEnd_Signal);
  connect(view, &BaseDataView::ApplyShift_Signal, this, &BaseCombinedViewWidget::ApplyShift_Signal);
  connect(view, &BaseDataView::ShiftStarted_Signal, this, &BaseCombinedViewWidget::ShiftStarted_Signal);
  connect(view, &BaseDataView::ApplyStretch_Signal, this, &BaseCombinedViewWidget::ApplyStretch_Signal);

  layout_->addWidget(header_);
  layout_->addWidget(view);

  QSizePolicy framePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  framePolicy.setHorizontalStretch(1);
  setSizePolicy(framePolicy);
  QSizePolicy viewPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  viewPolicy.setHorizontalStretch(1);
  viewPolicy.setVerticalStretch(1);
  view->setSizePolicy(viewPolicy);
  QSizePolicy headerPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  headerPolicy.setHorizontalStretch(1);
  headerPolicy.setVerticalStretch(0);
  header_->setSizePolicy(headerPolicy);

  ConnectSignalsSlots(columnWindow, view);

  connect(view, &BaseDataView::PushUndoObject_Signal, columnWindow, &ColumnWindow::PushUndo);
  connect(view, &BaseDataView::ShiftCompleted_Signal, columnWindow, &ColumnWindow::OnShiftCompleted);
  connect(view, &BaseDataView::DepthStretchCompleted_Signal, columnWindow, &ColumnWindow::OnDepthStretchCompleted);
  connect(view, &BaseDataView::DepthStretchStarted_Signal, columnWindow, &ColumnWindow::OnDepthStretchStarted);
  hide();
}

void IntermediateCombinedViewWidget::RenderScales(QPainter& painter, int headerHeight, QColor const& lineColour)
{
  header_->RenderScalesToPainter(painter, headerHeight, lineColour);
}

void IntermediateCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval,
                                                    double, double verticalDpi, double firstGridDepth,
                                                    double gridStep)
{
  BaseDataView::GenerateGridLines(painter, interval, firstGridDepth, gridStep);
  GetBaseDataView()->RenderToPainter(painter, interval, verticalDpi, false);
}
