/*
 * Draws a curve track in layers: an optional zero baseline, each visible depth curve, then, on
 * screen only, the time-log overlays placed as child widgets, and finally the two marker sets. It
 * saves and restores its state as the base record plus the scale list.
 */
#include "display/views/IntermediateDataView.h"

#include "display/views/TimeCurveOverlay.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"
#include "project/ViewRecords.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

IntermediateDataView::IntermediateDataView(BaseCombinedViewWidget* frame, QString const& name,
                                           BaseViewWidgetParameters const* parameters,
                                           QList<DepthMarker> const& markersA, QList<DepthMarker> const& markersB,
                                           DirectionalSurveyData const& surveyData)
  : BaseDataView(frame, name, parameters, markersA, markersB, surveyData)
{
}

void IntermediateDataView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval,
                                           double resolution, bool screen)
{
  int const W = painter.window().width();
  int const H = painter.window().height();

  // The baseline is drawn only when the selected curve's scale spans zero, so a scale of -10 ...
  // 10 gets one and 0 ... 10 does not.
  if ((!depth_curves_.empty() || !time_curves_.empty()) && show_baseline_) {
    if (std::shared_ptr<ScaleItemParameters> const selected = GetSelectedScaleCurveInfo()) {
      // The baseline is drawn against the scale of the selected curve, which
      // RenderBaseline looks up itself; here only whether it spans zero.
      Interval scale;
      // A negative index is clamped only for the lookup; the check below still needs curve_index
      // to be at least 0 before drawing.
      auto const index = static_cast<std::size_t>(std::max(selected->curve_index, 0));
      // Time curves supply the scale only when the track has no depth curves.
      if (!depth_curves_.empty() && index < depth_curves_.size())
        scale = GetScale(depth_curves_.GetCurves()[index]);
      else if (depth_curves_.empty() && time_curves_.CurveAt(index) != nullptr)
        scale = GetScale(*time_curves_.CurveAt(index));
      if (selected->curve_index >= 0 && scale.min < 0.0 && 0.0 < scale.max)
        RenderBaseline(painter, W);
    }
  }

  for (DepthCurve const& curve : depth_curves_.GetCurves()) {
    if (curve.IsHidden())
      continue;
    // Negative window sizes are clamped to 0 before the unsigned conversion; the count that
    // RenderCurve returns is passed to DrawCurve.
    int const n = RenderCurve(curve, static_cast<unsigned>(std::max(W, 0)), static_cast<unsigned>(std::max(H, 0)),
                              interval);
    painter.setPen(GetPen(curve));
    DrawCurve(painter, n, 0);
  }

  QColor markerColour = Qt::black;
  if (screen) {
    QPen const kept = painter.pen();
    for (QPointer<TimeCurveOverlay> const& overlay : time_curves_.GetEntries()) {
      if (!overlay)
        continue;
      Depth const d = overlay->GetTimeCurve().GetLogDepth();
      // Only overlays whose depth lies strictly inside the interval are placed; the rest are
      // hidden so none stays at a stale position.
      if (interval.top.GetValue_metric() < d.GetValue_metric() &&
          d.GetValue_metric() < interval.bottom.GetValue_metric())
        PaintTimeCurve(*overlay, d, interval, W, H, static_cast<int>(resolution));
      else
        overlay->hide();
    }
    painter.setPen(kept);
    // Markers take the settings text colour on screen and black on a printed page.
    markerColour = SettingsSingleton::Instance()->GetViewWidgetTextColor();
  }

  if (show_markers_a_)
    RenderDepthMarkers(painter, markers_a_, interval, markerColour);
  if (show_markers_b_)
    RenderDepthMarkers(painter, markers_b_, interval, markerColour);
}

void IntermediateDataView::PaintTimeCurve(TimeCurveOverlay& overlay, Depth const& depth,
                                          GenericInterval<Depth> const& interval, int width, int height,
                                          int resolution) const
{
  static int const THICKNESS_PX = static_cast<int>(static_cast<float>(resolution) * 0.07f);
  int const y = ConvertDepthToYValue(depth, height, interval);
  Interval const range = overlay.GetTimeCurve().GetMinMax();
  Interval const scale = GetScale(overlay.GetTimeCurve());
  // The overlay's value range is mapped through its own scale to the two x ends of the bar.
  float const x1 = ConvertCurveValueToX(static_cast<float>(range.min), scale, width);
  float const x2 = ConvertCurveValueToX(static_cast<float>(range.max), scale, width);
  // A range or scale without finite ends has no place in the track.
  constexpr float limit = 1.0e6f;
  // The limit keeps the float-to-int conversions below within range.
  if (!std::isfinite(x1) || !std::isfinite(x2) || std::fabs(x1) > limit || std::fabs(x2) > limit) {
    overlay.hide();
    return;
  }
  // A reversed scale puts the low end on the right.
  int const left = static_cast<int>(std::min(x1, x2));
  int const right = static_cast<int>(std::max(x1, x2));
  // QRect built from two points includes both corners, hence the -1 on the right and bottom edges.
  overlay.setGeometry(QRect(QPoint(left, y - THICKNESS_PX), QPoint(right - 1, y + THICKNESS_PX - 1)));
  overlay.show();
}

INTERMEDIATE_DATAVIEW_STRUCT IntermediateDataView::WriteState_IntermediateDataView() const
{
  INTERMEDIATE_DATAVIEW_STRUCT record;
  // Only the base part of the record is assigned from the base state; the scale list is added
  // after it.
  static_cast<BASE_DATAVIEW_STRUCT&>(record) = WriteState_BaseDataView();
  record.scales = GetScales();
  return record;
}

void IntermediateDataView::RestoreState_IntermediateDataView(INTERMEDIATE_DATAVIEW_STRUCT const& record)
{
  RestoreState_BaseDataView(record);
  // A copy is passed because SetScales takes the list by value.
  SetScales(std::vector<std::shared_ptr<ScaleItemParameters>>(record.scales));
}
