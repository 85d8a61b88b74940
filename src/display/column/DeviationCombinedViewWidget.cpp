#include "display/column/DeviationCombinedViewWidget.h"

#include "display/column/ColumnWindow.h"
#include "display/column/DataViewScale.h"
#include "display/views/DeviationDataView.h"

#include <QAbstractScrollArea>
#include <QVBoxLayout>

DeviationCombinedViewWidget::DeviationCombinedViewWidget(QAbstractScrollArea* scrollArea,
                                                         ColumnWindow const* columnWindow,
                                                         BaseViewWidgetParameters const* parameters,
                                                         QList<DepthMarker> const& markersA,
                                                         QList<DepthMarker> const& markersB,
                                                         DirectionalSurveyData const& surveyData)
  : CombinedDataViewWidget(scrollArea)
{
  header_ = new DataViewScale(this);
  view_ = new DeviationDataView(this, QString::fromLatin1(DEVIATION_DATA_VIEW_NAME), parameters, markersA, markersB,
                                surveyData);

  connect(header_, &BaseScaleView::SetSelectedCurveInfo_Signal, view_, &BaseDataView::SetSelectedScaleCurveInfo);
  connect(view_, &BaseDataView::HorizontalZoomEnd_Signal, this, &BaseCombinedViewWidget::HorizontalZoomEnd_Signal);
  connect(view_, &BaseDataView::ApplyShift_Signal, this, &BaseCombinedViewWidget::ApplyShift_Signal);
  connect(view_, &BaseDataView::ShiftStarted_Signal, this, &BaseCombinedViewWidget::ShiftStarted_Signal);
  connect(view_, &BaseDataView::ApplyStretch_Signal, this, &BaseCombinedViewWidget::ApplyStretch_Signal);
  connect(columnWindow, &ColumnWindow::UpdateDeviationDataView_Signal, view_, &DeviationDataView::UpdateDeviation);

  layout_->addWidget(header_);
  layout_->addWidget(view_);

  QSizePolicy framePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  framePolicy.setHorizontalStretch(1);
  setSizePolicy(framePolicy);
  QSizePolicy viewPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  viewPolicy.setHorizontalStretch(1);
  viewPolicy.setVerticalStretch(1);
  view_->setSizePolicy(viewPolicy);
  QSizePolicy headerPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  headerPolicy.setHorizontalStretch(1);
  headerPolicy.setVerticalStretch(0);
  header_->setSizePolicy(headerPolicy);

  ConnectSignalsSlots(columnWindow, view_);

  connect(view_, &BaseDataView::PushUndoObject_Signal, columnWindow, &ColumnWindow::PushUndo);
  connect(view_, &BaseDataView::ShiftCompleted_Signal, columnWindow, &ColumnWindow::OnShiftCompleted);
  connect(view_, &BaseDataView::DepthStretchCompleted_Signal, columnWindow, &ColumnWindow::OnDepthStretchCompleted);
  connect(view_, &BaseDataView::DepthStretchStarted_Signal, columnWindow, &ColumnWindow::OnDepthStretchStarted);
  connect(view_, &QWidget::customContextMenuRequested, this, &CombinedDataViewWidget::ShowContextMenu);
  connect(header_, &QWidget::customContextMenuRequested, this, &CombinedDataViewWidget::ShowContextMenu);

  // Gives the header its scale lines and its title.
  view_->SetScales(view_->GetScales());
  hide();
}

BaseViewWidget* DeviationCombinedViewWidget::GetBaseViewWidget()
{
  return view_;
}

BaseViewWidget const* DeviationCombinedViewWidget::GetBaseViewWidget() const
{
  return view_;
}

BaseDataView const* DeviationCombinedViewWidget::GetBaseDataView() const
{
  return view_;
}

BaseDataView* DeviationCombinedViewWidget::GetBaseDataView()
{
  return view_;
}

void DeviationCombinedViewWidget::RenderScales(QPainter& painter, int headerHeight, QColor const& lineColour)
{
  header_->RenderScalesToPainter(painter, headerHeight, lineColour);
}

void DeviationCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval,
                                                 double horizontalDpi, double, double firstGridDepth, double gridStep)
{
  BaseDataView::GenerateGridLines(painter, interval, firstGridDepth, gridStep);
  view_->RenderToPainter(painter, interval, horizontalDpi, false);
}
