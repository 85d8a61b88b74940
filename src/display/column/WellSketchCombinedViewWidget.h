#pragma once

#include "display/column/BaseCombinedViewWidget.h"

#include <QList>

class BaseViewWidgetParameters;
class DirectionalSurveyData;
class PipeStringData;
class QAbstractScrollArea;
class WellComponent;
class WellSketchView;

// The well-sketch track: casing, tubing and components. A click on a component
// is passed on as WellComponentClicked_Signal.
class WellSketchCombinedViewWidget : public BaseCombinedViewWidget
{
  Q_OBJECT

public:
  WellSketchCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow,
                               BaseViewWidgetParameters const* parameters, PipeStringData const& pipeStrings,
                               QList<WellComponent> const& components, DirectionalSurveyData const& surveyData);

  BaseViewWidget* GetBaseViewWidget() override;
  BaseViewWidget const* GetBaseViewWidget() const override;
  // The range the pipe strings span.
  std::optional<GenericInterval<Depth>> GetDepthInterval() const override;
  // The printed sketch, in the print colours.
  void RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                      double verticalDpi, double firstGridDepth, double gridStep) override;

signals:
  void WellComponentClicked_Signal(GenericInterval<Depth> const& depth, QString const& description);

private:
  WellSketchView* view_;
};
