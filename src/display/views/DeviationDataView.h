#pragma once

#include "display/views/BaseDataView.h"

// The deviation track: inclination and true vertical depth along the well. This
// form draws its background only; it takes curves like every curve track.
class DeviationDataView : public BaseDataView
{
  Q_OBJECT

public:
  static QString const OBJECT_NAME_;

  DeviationDataView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                    QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                    DirectionalSurveyData const& surveyData);

  QString GetDescription() const override;
  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double resolution,
                       bool screen) override;

public slots:
  // Rebuilds the deviation curves from the directional survey.
  void UpdateDeviation();
};
