#pragma once

#include "display/views/BaseViewWidget.h"

#include <QList>

#include <optional>

class PipeStringData;
class WellComponent;
struct ColorScheme;

// The well-sketch track: casing, tubing and downhole components along the well.
// This form paints its background only and spans no depth; it keeps the well's
// strings and components for the drawing that replaces it.
class WellSketchView : public BaseViewWidget
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  WellSketchView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                 PipeStringData const& pipeStrings, QList<WellComponent> const& components,
                 DirectionalSurveyData const& surveyData);

  QString GetDescription() const override;
  std::optional<GenericInterval<Depth>> GetDepthInterval() const { return std::nullopt; }

  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                       double verticalDpi, ColorScheme const& scheme);

signals:
  void WellComponentClicked_Signal(GenericInterval<Depth> const& depth, QString const& description);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  PipeStringData const& pipe_strings_;
  QList<WellComponent> const& components_;
};
