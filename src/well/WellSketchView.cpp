#include "well/WellSketchView.h"

#include "well/ColorScheme.h"

#include <QPainter>

QString const WellSketchView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_WELL_SKETCH_VIEW");

WellSketchView::WellSketchView(BaseCombinedViewWidget* frame, QString const& name,
                               BaseViewWidgetParameters const* parameters, PipeStringData const& pipeStrings,
                               QList<WellComponent> const& components, DirectionalSurveyData const& surveyData)
  : BaseViewWidget(frame, name, parameters, surveyData), pipe_strings_(pipeStrings), components_(components)
{
  setObjectName(OBJECT_NAME_);
}

QString WellSketchView::GetDescription() const
{
  return QStringLiteral("Well sketch");
}

void WellSketchView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const&, double, double,
                                     ColorScheme const& scheme)
{
  painter.fillRect(painter.window(), scheme.sketch_background_color);
}

void WellSketchView::paintEvent(QPaintEvent*)
{
  if (PrepareCachedPicture())
    cached_picture_->fill(Qt::black);
  PaintCachedPicture();
}
