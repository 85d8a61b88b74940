#pragma once

#include "display/views/BaseViewWidget.h"

#include <QList>

#include <optional>

class Zone;
class ZoneTrack;

// The zone track: perforations, zone tracks and interpretation zones beside the
// depth axis. This form paints its background only; it keeps the well's lists
// for the drawing that replaces it.
class ZoneView : public BaseViewWidget
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  ZoneView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
           QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
           QList<Zone> const& interpretationZones, DirectionalSurveyData const& surveyData);

  QString GetDescription() const override;
  // Zones are not data: the track never widens the column window's range.
  std::optional<GenericInterval<Depth>> GetDepthInterval() const { return std::nullopt; }

  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, int horizontalResolution);

signals:
  void ZoneClicked_Signal(GenericInterval<Depth> const& depth, QString const& description);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QList<Zone> const& perforations_;
  QList<ZoneTrack> const& zone_tracks_;
  QList<Zone> const& interpretation_zones_;
};
