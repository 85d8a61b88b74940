/*
 * A fixed-width depth track. It draws its scale through DepthAxisRenderer into a cached picture
 * and paints that picture. The scale is redrawn only when PrepareCachedPicture reports that the
 * picture needs it.
 */
#include "display/views/DepthAxis.h"

#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/DepthAxisRenderer.h"
#include "model/core/Corevantis.h"

#include <QPainter>

QString const DepthAxis::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_DEPTHAXIS");

DepthAxis::DepthAxis(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                     DirectionalSurveyData const& surveyData)
  : BaseViewWidget(frame, name, parameters, surveyData)
{
  setObjectName(OBJECT_NAME_);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QSize DepthAxis::sizeHint() const
{
  // At 96 dpi this is 38 px (0.4 x 96 = 38.4, truncated); the height expands, so the hint's height
  // of 50 is only a starting point.
  return QSize(static_cast<int>(0.4 * Corevantis::DPI_Y), 50);
}

QString DepthAxis::GetDescription() const
{
  return QStringLiteral("Depth axis");
}

void DepthAxis::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double dotsPerInch,
                                double inchesPerTick, QColor const& background, bool bold)
{
  DepthAxisRenderer::RenderToPainter(painter, interval, dotsPerInch, inchesPerTick, background, bold);
}

void DepthAxis::paintEvent(QPaintEvent*)
{
  if (PrepareCachedPicture()) {
    // The renderer leaves the picture untouched for an empty column window.
    cached_picture_->fill(Qt::lightGray);
    QPainter picturePainter(cached_picture_.get());
    // One major tick per inch at the vertical resolution, with bold labels on the same grey as the
    // fill.
    DepthAxisRenderer::RenderToPainter(picturePainter, parameters_->GetViewDepthInterval(), Corevantis::DPI_Y, 1.0,
                                       Qt::lightGray, true);
  }
  PaintCachedPicture();
}
