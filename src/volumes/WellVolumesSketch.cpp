/*
 * Draws the completion over the strings' whole depth range and paints the bore and annulus
 * highlights on top of it. The renderer is built with references to this widget's survey and
 * bounding-box vectors, which are declared before it and so exist when it is constructed. The
 * sketch interval is the strings' depth interval, or a default interval when they have none. Each
 * Add call copies its component lists, replaces the previous highlight of its kind and, with the
 * flag, resets the other highlight; paintEvent then draws background, completion, bore fill and
 * annulus fill in that order.
 */
#include "volumes/WellVolumesSketch.h"

#include "model/core/Corevantis.h"
#include "well/ColorScheme.h"
#include "well/PipeStringData.h"
#include "well/WellComponent.h"
#include "well/WellSketchRenderer.h"

#include <QPainter>

#include <cmath>

QColor const WellVolumesSketch::INNER_VOLUME_FILL_COLOR = QColor(240, 140, 240);
QColor const WellVolumesSketch::ANNULUS_VOLUME_FILL_COLOR = QColor(146, 247, 175);

namespace {

// Both ends must be finite; top 1200 m with bottom +infinity does not count, so that fill is
// skipped.
bool IsFinite(GenericInterval<Depth> const& interval)
{
  return std::isfinite(interval.top.GetValue_metric()) && std::isfinite(interval.bottom.GetValue_metric());
}

}  // namespace

WellVolumesSketch::WellVolumesSketch(QWidget* parent, PipeStringData const& pipeStrings,
                                     QList<WellComponent> const& components)
  : QWidget(parent),
    pipe_strings_(pipeStrings),
    components_(components),
    renderer_(std::make_unique<WellSketchRenderer>(pipeStrings, components, survey_, rect_boxes_, polygon_boxes_)),
    interval_(pipeStrings.GetDepthInterval().value_or(GenericInterval<Depth>()))
{
}

WellVolumesSketch::~WellVolumesSketch() = default;

void WellVolumesSketch::AddInnterPipeFill(std::list<CalculatedPipeComponent> const& components,
                                          GenericInterval<Depth> const& interval, bool clearOther)
{
  if (clearOther)
    annulus_fill_interval_ = GenericInterval<Depth>();
  // The lists are copied, so the sketch keeps drawing them after the caller's lists change; update
  // only schedules a repaint.
  inner_components_ = components;
  inner_fill_interval_ = interval;
  update();
}

void WellVolumesSketch::AddAnnulusFill(std::list<CalculatedPipeComponent> const& outer,
                                       std::list<CalculatedPipeComponent> const& inner,
                                       GenericInterval<Depth> const& interval, bool clearOther)
{
  if (clearOther)
    inner_fill_interval_ = GenericInterval<Depth>();
  annulus_inner_components_ = inner;
  annulus_outer_components_ = outer;
  annulus_fill_interval_ = interval;
  update();
}

void WellVolumesSketch::ClearFill()
{
  inner_fill_interval_ = GenericInterval<Depth>();
  annulus_fill_interval_ = GenericInterval<Depth>();
  update();
}

void WellVolumesSketch::paintEvent(QPaintEvent*)
{
  ColorScheme const& scheme = ScreenSketchColorScheme();
  QPainter painter(this);
  // The background is filled first, so the widget is cleared even when nothing else can be drawn.
  painter.fillRect(rect(), scheme.sketch_background_color);
  if (!IsFinite(interval_))
    return;
  // A fill is painted only while its interval has finite ends; the annulus fill comes last and
  // lies over the bore fill where they overlap.
  renderer_->RenderToPainter(painter, interval_, Corevantis::DPI_X, Corevantis::DPI_Y, scheme);
  if (IsFinite(inner_fill_interval_))
    renderer_->FillInnerArea(painter, inner_components_, interval_, inner_fill_interval_,
                             QBrush(INNER_VOLUME_FILL_COLOR, Qt::SolidPattern));
  // The renderer needs an outer list for the annulus.
  if (IsFinite(annulus_fill_interval_) && !annulus_outer_components_.empty())
    renderer_->FillAnnulusArea(painter, annulus_inner_components_, annulus_outer_components_, interval_,
                               annulus_fill_interval_, Corevantis::DPI_X,
                               QBrush(ANNULUS_VOLUME_FILL_COLOR, Qt::SolidPattern));
}
