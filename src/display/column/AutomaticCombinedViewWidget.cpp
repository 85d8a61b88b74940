/*
 * Builds the automatic track by creating its DataViewScale header and its AutomaticDataView body,
 * then passing the view to the intermediate base for setup. Every getter returns the same view
 * under a different base type.
 */
#include "display/column/AutomaticCombinedViewWidget.h"

#include "display/column/DataViewScale.h"
#include "display/views/AutomaticDataView.h"

#include <QAbstractScrollArea>

AutomaticCombinedViewWidget::AutomaticCombinedViewWidget(QAbstractScrollArea* scrollArea,
                                                         ColumnWindow const* columnWindow, QString const& name,
                                                         BaseViewWidgetParameters const* parameters,
                                                         std::weak_ptr<DepthLogPass const> const& pass,
                                                         QList<DepthMarker> const& markersA,
                                                         QList<DepthMarker> const& markersB,
                                                         DirectionalSurveyData const& surveyData)
  : IntermediateCombinedViewWidget(scrollArea)
{
  // header_ is the base's member, so the header exists before the view and the shared setup that
  // follows.
  header_ = new DataViewScale(this);
  view_ = new AutomaticDataView(this, name, parameters, pass, markersA, markersB, surveyData);
  InitializeIntermediateCVW(columnWindow, view_);
  // A right-click on either the body or the header opens the frame's one context menu.
  connect(view_, &QWidget::customContextMenuRequested, this, &CombinedDataViewWidget::ShowContextMenu);
  connect(header_, &QWidget::customContextMenuRequested, this, &CombinedDataViewWidget::ShowContextMenu);
}

BaseViewWidget* AutomaticCombinedViewWidget::GetBaseViewWidget()
{
  return view_;
}

BaseViewWidget const* AutomaticCombinedViewWidget::GetBaseViewWidget() const
{
  return view_;
}

BaseDataView const* AutomaticCombinedViewWidget::GetBaseDataView() const
{
  return view_;
}

BaseDataView* AutomaticCombinedViewWidget::GetBaseDataView()
{
  return view_;
}
