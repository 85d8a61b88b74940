#pragma once

#include "display/column/BaseCombinedViewWidget.h"

class BaseViewWidgetParameters;
class DepthAxis;
class DepthAxisScale;
class DirectionalSurveyData;
class QAbstractScrollArea;

// The depth-axis track: the depth scale under a header that shows the unit.
class DepthAxisCombinedViewWidget : public BaseCombinedViewWidget
{
  Q_OBJECT

public:
  DepthAxisCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow, QString const& name,
                              BaseViewWidgetParameters const* parameters, DirectionalSurveyData const& surveyData);

  BaseViewWidget* GetBaseViewWidget() override;
  BaseViewWidget const* GetBaseViewWidget() const override;
  // The printed axis: ticks every 2.5 inches, black on white, labels not bold.
  void RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                      double verticalDpi, double firstGridDepth, double gridStep) override;

  // Wide enough for the header and for the printed depth labels.
  int MinimumPrintWidth(QPaintDevice* device, GenericInterval<Depth> const& interval, int bodyHeight,
                        int dotsPerInch) const override;

private:
  DepthAxis* view_;
};
