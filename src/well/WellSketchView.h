#pragma once

#include "display/views/BaseViewWidget.h"
#include "well/WellSketchBoundingBox.h"
#include "well/WellSketchRenderer.h"

#include <QList>

#include <optional>
#include <vector>

class PipeStringData;
class WellComponent;
struct ColorScheme;

// The well-sketch track: casing, tubing and downhole components along the well.
// The picture is cached and re-rendered only on a size change or a forced
// redraw; hovering outlines the item under the mouse from the cached picture,
// names it in the status bar, and a click on it is reported upward.
class WellSketchView : public BaseViewWidget
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  WellSketchView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                 PipeStringData const& pipeStrings, QList<WellComponent> const& components,
                 DirectionalSurveyData const& surveyData);
  ~WellSketchView() override;

  QString GetDescription() const override;
  std::pair<Depth, QString> GetStatusMessage(int x, int y) const override;
  // Empty without pipe strings.
  std::optional<GenericInterval<Depth>> GetDepthInterval() const;

  // Paints the sketch onto any painter (the PDF page). It draws with a renderer
  // of its own, so the boxes of the screen picture and the hovered item stay.
  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                       double verticalDpi, ColorScheme const& scheme);
  // Outlines the hovered box.
  void RenderBoundingBox(QPainter& painter) const;

  std::vector<WellComponentBoundingBox> const& GetRectangleBoxes() const { return rect_boxes_; }
  std::vector<PolygonBoundingBox> const& GetPolygonBoxes() const { return polygon_boxes_; }

signals:
  void WellComponentClicked_Signal(GenericInterval<Depth> const& depth, QString const& description);

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void ForgetHoveredBoxes();

  PipeStringData const& pipe_strings_;
  QList<WellComponent> const& components_;
  std::vector<WellComponentBoundingBox> rect_boxes_;
  std::vector<PolygonBoundingBox> polygon_boxes_;
  WellComponentBoundingBox const* hovered_rect_ = nullptr;
  PolygonBoundingBox const* hovered_polygon_ = nullptr;
  WellSketchRenderer renderer_;
};
