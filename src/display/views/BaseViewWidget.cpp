/*
 * Implements the track widget base: conversions between depth, row and sample index over the view
 * window held in the parameters object, the cross-hair overlay, and mouse handling that emits
 * signals rather than changing the view itself. PrepareCachedPicture reports whether the pixmap
 * must be drawn, and PaintCachedPicture blits it with the cursor on top and clears the stale flag.
 * ForceRedraw and showEvent mark the pixmap stale, and a size change replaces it. In vertical zoom
 * and zone definition modes, press and release become selection-begin and selection-end signals.
 */
#include "display/views/BaseViewWidget.h"

#include "display/column/BaseCombinedViewWidget.h"
#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/BaseRenderer.h"
#include "display/views/SaturatingCast.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

BaseViewWidget::BaseViewWidget(BaseCombinedViewWidget* frame, QString const& name,
                               BaseViewWidgetParameters const* parameters, DirectionalSurveyData const& surveyData)
  : QWidget(frame), parameters_(parameters), survey_data_(surveyData), name_(name)
{
  setWindowTitle(name);
  setMouseTracking(true);
  // The cross-hair drawn by RenderMouseCursor takes the place of the pointer, so the system cursor
  // is hidden; mouse tracking delivers move events with no button held.
  setCursor(Qt::BlankCursor);
}

Depth BaseViewWidget::GetTopDepthVisible() const
{
  return parameters_->GetViewDepthInterval().top;
}

Depth BaseViewWidget::GetBottomDepthVisible() const
{
  return parameters_->GetViewDepthInterval().bottom;
}

void BaseViewWidget::ResetCursorVariables()
{
  cursor_row_ = -1;
  hover_column_ = -1;
}

void BaseViewWidget::ForceRedraw()
{
  picture_stale_ = true;
  update();
}

int BaseViewWidget::ConvertDepthToYValue(Depth const& depth, int height, GenericInterval<Depth> const& interval)
{
  return BaseRenderer::ConvertDepthToYValue(depth, height, interval);
}

Depth BaseViewWidget::ConvertYValueToDepth(int y) const
{
  GenericInterval<Depth> const& view = parameters_->GetViewDepthInterval();
  double const top = view.top.GetValue_metric();
  // Guards the division by height() - 1 below.
  if (height() <= 1)
    return Depth(top);
  double const span = view.bottom.GetValue_metric() - top;
  // Inverse of ConvertDepthToYValue, without rounding: for a view from 1000 to 1100 m and 101
  // rows, row 50 gives 1050 m.
  return Depth(top + y * (span / (height() - 1)));
}

int BaseViewWidget::ConvertDepthToIndex(Depth const& depth, std::uint64_t count, Depth const& first,
                                        Depth const& last)
{
  double const span = last.GetValue_metric() - first.GetValue_metric();
  // Returns 0 instead of dividing by zero or spreading NaN; with fewer than two samples only index
  // 0 exists.
  if (count <= 1 || span == 0.0 || !std::isfinite(span))
    return 0;
  // Example: 11 samples from 100 to 200 m and depth 157 m give 10 x 57 / 100 = 5.7, truncated to
  // index 5. Depths outside first..last are not clamped to the sample range.
  return SaturatingCast::Truncate(static_cast<double>(count - 1) * (depth.GetValue_metric() - first.GetValue_metric()) /
                                  span);
}

void BaseViewWidget::RenderMouseCursor(QPainter& painter)
{
  int const w = width();
  int const h = height();
  QPen const oldPen = painter.pen();
  // With a white pen this raster operation inverts the pixels under each line, so the cursor shows
  // on any background; normal blending is restored before the translucent band is filled.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
  painter.setPen(QPen(QColor(255, 255, 255, 255)));
  painter.drawLine(0, cursor_row_, w, cursor_row_);
  painter.drawLine(hover_column_, 0, hover_column_, h);
  // Skipped when it lies on the hover line, which would be inverted twice and vanish.
  if (horizontal_drag_start_ >= 0 && horizontal_drag_start_ != hover_column_)
    painter.drawLine(horizontal_drag_start_, 0, horizontal_drag_start_, h);
  if (vertical_selection_start_ >= 0 && vertical_selection_start_ != cursor_row_)
    painter.drawLine(0, vertical_selection_start_, w, vertical_selection_start_);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(oldPen);

  QBrush const band(QColor(0, 0, 255, 100), Qt::SolidPattern);
  bool const horizontalZoom = parameters_->GetHorizontalZoomChecked();
  bool const verticalZoom = parameters_->GetVerticalZoomChecked();
  // With both zoom modes the band is the rectangle between drag start and pointer; with horizontal
  // zoom alone a full-height column strip; with vertical zoom alone and no horizontal drag a
  // full-width row strip. normalized() keeps the rectangle valid whichever way the drag went.
  if (horizontal_drag_start_ >= 0 && horizontalZoom && verticalZoom && hover_column_ != horizontal_drag_start_) {
    painter.fillRect(QRect(QPoint(horizontal_drag_start_, vertical_selection_start_), QPoint(hover_column_, cursor_row_))
                       .normalized(),
                     band);
  } else if (horizontal_drag_start_ >= 0 && horizontalZoom && !verticalZoom &&
             hover_column_ != horizontal_drag_start_) {
    painter.fillRect(QRect(QPoint(horizontal_drag_start_, 0), QPoint(hover_column_, h - 1)).normalized(), band);
  } else if (horizontal_drag_start_ < 0 && vertical_selection_start_ >= 0 && verticalZoom &&
             cursor_row_ != vertical_selection_start_) {
    painter.fillRect(QRect(QPoint(0, vertical_selection_start_), QPoint(w - 1, cursor_row_)).normalized(), band);
  }
}

void BaseViewWidget::mousePressEvent(QMouseEvent* event)
{
  QPointF const position = event->position();
  // In these modes the press only starts a selection and no press position is recorded.
  if (parameters_->GetVerticalZoomChecked() || parameters_->GetInterpretationZonesDefinitionChecked()) {
    emit VerticalSelectionBegin_Signal(SaturatingCast::Truncate(position.y()));
    return;
  }
  if (event->buttons() & Qt::LeftButton) {
    press_x_ = SaturatingCast::Round(position.x());
    press_y_ = SaturatingCast::Round(position.y());
  }
}

void BaseViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
  if (parameters_->GetVerticalZoomChecked() || parameters_->GetInterpretationZonesDefinitionChecked()) {
    int const y = SaturatingCast::Truncate(event->position().y());
    // Rows are sent in order, so an upward drag yields the same pair as a downward one.
    emit VerticalSelectionEnd_Signal(std::min(vertical_selection_start_, y), std::max(vertical_selection_start_, y));
  }
  // Every release ends all drags, whatever the mode.
  horizontal_drag_start_ = -1;
  vertical_selection_start_ = -1;
  press_x_ = -1;
  press_y_ = -1;
  update();
}

void BaseViewWidget::mouseMoveEvent(QMouseEvent* event)
{
  int const x = SaturatingCast::Truncate(event->position().x());
  int const y = SaturatingCast::Truncate(event->position().y());
  hover_column_ = x;
  std::pair<Depth, QString> const status = GetStatusMessage(x, y);
  // GetStatusMessage is virtual, so a derived track can supply its own text; the base gives the
  // depth at y and no text.
  emit MouseMove_Signal(y, status.first, status.second);
}

void BaseViewWidget::enterEvent(QEnterEvent*)
{
  emit MouseEnter_Signal();
}

void BaseViewWidget::leaveEvent(QEvent*)
{
  hover_column_ = -1;
  emit MouseLeave_Signal();
}

void BaseViewWidget::resizeEvent(QResizeEvent*)
{
  // Only a height that differs from the one the parameters hold is reported.
  if (parameters_->GetVisibleHeightPixels() != height())
    emit VisibleHeightChanged_Signal(height());
  update();
}

void BaseViewWidget::showEvent(QShowEvent* event)
{
  // The pixmap may be out of date after the widget was hidden, so it is redrawn on show.
  picture_stale_ = true;
  emit VisibilityChanged_Signal();
  QWidget::showEvent(event);
}

void BaseViewWidget::hideEvent(QHideEvent* event)
{
  emit VisibilityChanged_Signal();
  QWidget::hideEvent(event);
}

std::pair<Depth, QString> BaseViewWidget::GetStatusMessage(int, int y) const
{
  return {ConvertYValueToDepth(y), QString()};
}

void BaseViewWidget::PaintCachedPicture()
{
  QPainter painter(this);
  painter.drawPixmap(0, 0, *cached_picture_);
  RenderMouseCursor(painter);
  picture_stale_ = false;
}

bool BaseViewWidget::PrepareCachedPicture()
{
  // A freshly made pixmap holds no drawing yet, so it is marked stale whatever the flag was.
  if (!cached_picture_ || cached_picture_->size() != size()) {
    cached_picture_ = std::make_shared<QPixmap>(size());
    picture_stale_ = true;
  }
  return picture_stale_;
}
