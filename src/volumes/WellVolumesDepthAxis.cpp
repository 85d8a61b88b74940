/*
 * Draws a depth scale for an interval fixed at construction, handing all the painting to a shared
 * depth-axis renderer.
 */
#include "volumes/WellVolumesDepthAxis.h"

#include "display/views/DepthAxisRenderer.h"
#include "model/core/Corevantis.h"

#include <QPainter>

WellVolumesDepthAxis::WellVolumesDepthAxis(GenericInterval<Depth> const& interval) : QWidget(nullptr), interval_(interval)
{
}

void WellVolumesDepthAxis::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  DepthAxisRenderer::RenderToPainter(painter, interval_, Corevantis::DPI_Y, 1.0, QColor(Qt::lightGray), true);
}
