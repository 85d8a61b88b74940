#pragma once

#include "display/views/BaseDataView.h"

struct INTERMEDIATE_DATAVIEW_STRUCT;
class TimeCurveOverlay;

// The curve track that the automatic and the user tracks share: it draws the
// baseline, the curves of shown passes, the time-log overlays (on screen only)
// and the depth markers, and saves the scale list with the base record.
class IntermediateDataView : public BaseDataView
{
  Q_OBJECT

public:
  IntermediateDataView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                       QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                       DirectionalSurveyData const& surveyData);

  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, double resolution,
                       bool screen) override;
  // Places one overlay as a bar at the depth's row over its value range.
  void PaintTimeCurve(TimeCurveOverlay& overlay, Depth const& depth, GenericInterval<Depth> const& interval, int width,
                      int height, int resolution) const;

  INTERMEDIATE_DATAVIEW_STRUCT WriteState_IntermediateDataView() const;
  void RestoreState_IntermediateDataView(INTERMEDIATE_DATAVIEW_STRUCT const& record);
};
