#pragma once

#include "display/views/BaseViewWidget.h"

class QColor;

// The narrow track that shows the column window's depth scale in the settings
// depth unit.
class DepthAxis : public BaseViewWidget
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  DepthAxis(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
            DirectionalSurveyData const& surveyData);

  // 0.4 inch wide.
  QSize sizeHint() const override;
  QString GetDescription() const override;

  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double dotsPerInch,
                       double inchesPerTick, QColor const& background, bool bold);
  void OnSize() {}

protected:
  void paintEvent(QPaintEvent* event) override;
};
