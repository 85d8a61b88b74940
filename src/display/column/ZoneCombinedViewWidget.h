/*
 * Declares the zone track's frame, a BaseCombinedViewWidget that owns one ZoneView.
 */
#pragma once

#include "display/column/BaseCombinedViewWidget.h"

#include <QList>

class BaseViewWidgetParameters;
class DirectionalSurveyData;
class QAbstractScrollArea;
class Zone;
class ZoneTrack;
class ZoneView;

// The zone track: perforations, zone tracks and interpretation zones. A click
// on a zone is passed on as ZoneClicked_Signal.
class ZoneCombinedViewWidget : public BaseCombinedViewWidget
{
  Q_OBJECT

public:
  ZoneCombinedViewWidget(QAbstractScrollArea* scrollArea, ColumnWindow const* columnWindow,
                         BaseViewWidgetParameters const* parameters, QList<Zone> const& perforations,
                         QList<ZoneTrack> const& zoneTracks, QList<Zone> const& interpretationZones,
                         DirectionalSurveyData const& surveyData);

  BaseViewWidget* GetBaseViewWidget() override;
  BaseViewWidget const* GetBaseViewWidget() const override;
  // Prints the zone view over the interval. Only the horizontal resolution is used.
  void RenderDataview(QPainter& painter, GenericInterval<Depth> const& interval, double horizontalDpi,
                      double verticalDpi, double firstGridDepth, double gridStep) override;

signals:
  // Carries the clicked zone's depth range and its description text.
  void ZoneClicked_Signal(GenericInterval<Depth> const& depth, QString const& description);

private:
  // Set once in the constructor and not null afterwards.
  ZoneView* view_;
};
