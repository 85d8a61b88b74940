/*
 * Builds the deviation track from a DataViewScale header and a DeviationDataView, and answers
 * every accessor of the combined widget with that view. The column window's deviation update
 * signal goes straight to the view. A right click on either the header or the view opens the
 * shared context menu. Printing draws the depth grid from the given first depth and step before
 * the view paints itself.
 */
#include "display/column/DeviationCombinedViewWidget.h"

#include "display/column/ColumnWindow.h"
#include "display/column/DataViewScale.h"
#include "display/views/DeviationDataView.h"

#include <QAbstractScrollArea>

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

  SetUpDataViewFrame(columnWindow, view_);
  connect(columnWindow, &ColumnWindow::UpdateDeviationDataView_Signal, view_, &DeviationDataView::UpdateDeviation);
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

void DeviationCombinedViewWidget::RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval,
                                                 double horizontalDpi, double, double firstGridDepth, double gridStep)
{
  // The grid goes first so that the view's curves are painted over the grid lines. The vertical
  // resolution is ignored here, and only the horizontal one reaches the view.
  BaseDataView::GenerateGridLines(painter, interval, firstGridDepth, gridStep);
  view_->RenderToPainter(painter, interval, horizontalDpi, false);
}
