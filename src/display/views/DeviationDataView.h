#pragma once

#include "display/views/BaseDataView.h"
#include "model/DataChannelIdentifier.h"

#include <QPen>

#include <memory>

class StorageDataChannel;

// Identifiers and pens of the two generated curves of the deviation track.
extern DataChannelIdentifier const DEVIATION_DCI;
extern DataChannelIdentifier const TVD_DCI;
extern QPen const DEVIATION_COLOR;
extern QPen const TVD_COLOR;

// The deviation track: inclination and true vertical depth along the well,
// generated from the directional survey, with a baseline at 90 degrees of
// inclination. The TVD curve is shown in the settings depth unit.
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
  QPen GetPen(DepthCurve const& curve) const override;

  // Generates both channels from the survey and shows those with samples.
  void SetupDataChannels();
  // Replaces the TVD channel by one converted between metres and feet.
  void ToggleTvdUnit();
  // The vertical line at 90 degrees on the deviation curve's scale.
  using BaseDataView::RenderBaseline;
  void RenderBaseline(QPainter& painter) const;

public slots:
  // Rebuilds the deviation curves from the directional survey.
  void UpdateDeviation();

protected:
  // Cursor tracking only: the generated curves cannot be shifted or stretched.
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  std::shared_ptr<StorageDataChannel> deviation_channel_;
  std::shared_ptr<StorageDataChannel> tvd_channel_;
};
