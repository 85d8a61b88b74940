#pragma once

#include "display/column/CombinedDataViewWidget.h"

#include <QList>

class BaseViewWidgetParameters;
class DepthMarker;
class DeviationDataView;
class DirectionalSurveyData;
class QAbstractScrollArea;

// The deviation track: inclination and true vertical depth along the well,
// rebuilt when the column window reports a changed directional survey.
class DeviationCombinedViewWidget : public CombinedDataViewWidget
{
  Q_OBJECT

public:
  DeviationCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow,
                              BaseViewWidgetParameters const* parameters, QList<DepthMarker> const& markersA,
                              QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData);

  BaseViewWidget* GetBaseViewWidget() override;
  BaseViewWidget const* GetBaseViewWidget() const override;
  BaseDataView const* GetBaseDataView() const override;
  BaseDataView* GetBaseDataView() override;
  // The printed body: the depth grid, then the curves in print colours.
  void RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                      double verticalDpi, double firstGridDepth, double gridStep) override;

private:
  DeviationDataView* view_;
};
