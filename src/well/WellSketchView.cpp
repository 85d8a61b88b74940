/*
 * Implements the well-sketch track widget. paintEvent renders into a cached pixmap through the
 * member renderer, which refills the view's two box vectors, and mouse moves then search those
 * vectors for the item under the cursor. Hover state is two raw pointers into the vectors, so it
 * must be cleared whenever a rendering rebuilds them, and at most one pointer is set, with
 * rectangles checked first. A release over a hovered item is reported instead of passed on.
 * Printing uses a separate renderer, so the screen boxes survive it.
 */
#include "well/WellSketchView.h"

#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/SaturatingCast.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"
#include "well/ColorScheme.h"
#include "well/PipeStringData.h"

#include <QMouseEvent>
#include <QPainter>


QString const WellSketchView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_WELL_SKETCH_VIEW");

WellSketchView::WellSketchView(BaseCombinedViewWidget* frame, QString const& name,
                               BaseViewWidgetParameters const* parameters, PipeStringData const& pipeStrings,
                               QList<WellComponent> const& components, DirectionalSurveyData const& surveyData)
  : BaseViewWidget(frame, name, parameters, surveyData),
    pipe_strings_(pipeStrings),
    components_(components),
    renderer_(pipeStrings, components, surveyData, rect_boxes_, polygon_boxes_)
{
  setObjectName(OBJECT_NAME_);
}

WellSketchView::~WellSketchView() = default;

QString WellSketchView::GetDescription() const
{
  return QStringLiteral("Well Sketch");
}

std::pair<Depth, QString> WellSketchView::GetStatusMessage(int, int y) const
{
  QString text = QStringLiteral("Well Sketch");
  // mouseMoveEvent sets at most one of the two pointers, so this order only matters as a guard.
  if (hovered_rect_)
    text = hovered_rect_->status;
  else if (hovered_polygon_)
    text = hovered_polygon_->status;
  return {ConvertYValueToDepth(y), text};
}

std::optional<GenericInterval<Depth>> WellSketchView::GetDepthInterval() const
{
  return pipe_strings_.GetDepthInterval();
}

void WellSketchView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                                     double verticalDpi, ColorScheme const& scheme)
{
  // Local vectors take the printed rendering's boxes and vanish on return, leaving the screen
  // boxes and hover pointers valid.
  std::vector<WellComponentBoundingBox> rectBoxes;
  std::vector<PolygonBoundingBox> polygonBoxes;
  WellSketchRenderer renderer(pipe_strings_, components_, survey_data_, rectBoxes, polygonBoxes);
  renderer.RenderToPainter(painter, interval, horizontalDpi, verticalDpi, scheme);
}

void WellSketchView::RenderBoundingBox(QPainter& painter) const
{
  QPen const previous = painter.pen();
  // Alpha 127 of 255 draws a roughly half-transparent orange outline, 7 wide, over the item.
  painter.setPen(QPen(QColor(255, 165, 0, 127), 7));
  if (hovered_rect_)
    painter.drawRect(hovered_rect_->rect);
  else if (hovered_polygon_)
    painter.drawPolygon(hovered_polygon_->polygon, Qt::OddEvenFill);
  painter.setPen(previous);
}

void WellSketchView::ForgetHoveredBoxes()
{
  hovered_rect_ = nullptr;
  hovered_polygon_ = nullptr;
}

void WellSketchView::paintEvent(QPaintEvent*)
{
  // When PrepareCachedPicture returns true, the picture is redrawn from scratch; otherwise the
  // cached pixmap is reused as is.
  if (PrepareCachedPicture())
  {
    // The rendering rebuilds the vectors the hovered pointers point into.
    ForgetHoveredBoxes();
    cached_picture_->fill(SettingsSingleton::Instance()->GetBackgroundColor());
    QPainter picturePainter(cached_picture_.get());
    renderer_.RenderToPainter(picturePainter, parameters_->GetViewDepthInterval(), Corevantis::DPI_X,
                              Corevantis::DPI_Y, ScreenSketchColorScheme());
  }
  QPainter painter(this);
  // The hover outline goes over the pixmap, so a hover change repaints without rendering the
  // sketch again.
  painter.drawPixmap(0, 0, *cached_picture_);
  RenderMouseCursor(painter);
  if (hovered_rect_ || hovered_polygon_)
    RenderBoundingBox(painter);
  picture_stale_ = false;
}

void WellSketchView::mouseMoveEvent(QMouseEvent* event)
{
  // Hover tracking pauses while zooming or defining zones, but the base handler below still sees
  // every move.
  if (!parameters_->GetVerticalZoomChecked() && !parameters_->GetInterpretationZonesDefinitionChecked())
  {
    int const x = SaturatingCast::Truncate(event->position().x());
    int const y = SaturatingCast::Truncate(event->position().y());
    // Addresses are compared, so a repaint is requested only when the hovered item actually
    // changes.
    void const* before = hovered_rect_ ? static_cast<void const*>(hovered_rect_) : hovered_polygon_;
    ForgetHoveredBoxes();
    QPoint const point(x, y);
    // Scanning backwards lets the box recorded last win where boxes overlap.
    for (auto it = rect_boxes_.crbegin(); it != rect_boxes_.crend(); ++it)
      if (it->rect.contains(point))
      {
        hovered_rect_ = &*it;
        break;
      }
    if (!hovered_rect_)
      for (auto it = polygon_boxes_.crbegin(); it != polygon_boxes_.crend(); ++it)
        if (it->polygon.containsPoint(QPointF(point), Qt::OddEvenFill))
        {
          hovered_polygon_ = &*it;
          break;
        }
    void const* after = hovered_rect_ ? static_cast<void const*>(hovered_rect_) : hovered_polygon_;
    if (before != after)
      update();
  }
  BaseViewWidget::mouseMoveEvent(event);
}

void WellSketchView::mouseReleaseEvent(QMouseEvent* event)
{
  // A click on an item is consumed here, so the base handler never sees it.
  if (hovered_rect_)
  {
    emit WellComponentClicked_Signal(hovered_rect_->depth, hovered_rect_->details);
    return;
  }
  if (hovered_polygon_)
  {
    emit WellComponentClicked_Signal(hovered_polygon_->depth, hovered_polygon_->details);
    return;
  }
  BaseViewWidget::mouseReleaseEvent(event);
}

void WellSketchView::leaveEvent(QEvent* event)
{
  ForgetHoveredBoxes();
  BaseViewWidget::leaveEvent(event);
}
