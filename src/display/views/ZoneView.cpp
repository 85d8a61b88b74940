#include "display/views/ZoneView.h"

#include <QPainter>

QString const ZoneView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_ZONE_VIEW");

ZoneView::ZoneView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                   QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
                   QList<Zone> const& interpretationZones, DirectionalSurveyData const& surveyData)
  : BaseViewWidget(frame, name, parameters, surveyData),
    perforations_(perforations),
    zone_tracks_(zoneTracks),
    interpretation_zones_(interpretationZones)
{
  setObjectName(OBJECT_NAME_);
}

QString ZoneView::GetDescription() const
{
  return QStringLiteral("Zones");
}

void ZoneView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const&, int)
{
  painter.fillRect(painter.window(), Qt::white);
}

void ZoneView::paintEvent(QPaintEvent*)
{
  if (PrepareCachedPicture())
    cached_picture_->fill(Qt::black);
  PaintCachedPicture();
}
