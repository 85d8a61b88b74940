/*
 * A curve track whose curves all share one horizontal scale, shared_scale_. Each per-curve getter
 * and setter reads or writes that one interval, and each change is followed by UpdateScales, which
 * sends the header one scale record and a name. Ranges come from both depth curves and time-curve
 * overlays, merged by Unite. The user-triggered methods capture the old scale and emit it with the
 * new one for undo.
 */
#include "display/views/AutomaticDataView.h"

#include "display/views/TimeCurve.h"
#include "display/views/TimeCurveOverlay.h"
#include "model/DepthLogPass.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

QString const AutomaticDataView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_AUTOMATIC_DATAVIEW");

namespace {

// Widens target to cover range and skips a NaN bound, so a curve without samples does not spoil
// the result. For example, target 2..5 with range NaN..8 becomes 2..8.
void Unite(Interval& target, Interval const& range)
{
  if (!std::isnan(range.min))
    target.min = std::min(target.min, range.min);
  if (!std::isnan(range.max))
    target.max = std::max(target.max, range.max);
}

}  // namespace

AutomaticDataView::AutomaticDataView(BaseCombinedViewWidget* frame, QString const& name,
                                     BaseViewWidgetParameters const* parameters,
                                     std::weak_ptr<DepthLogPass const> const& pass, QList<DepthMarker> const& markersA,
                                     QList<DepthMarker> const& markersB, DirectionalSurveyData const& surveyData)
  : IntermediateDataView(frame, name, parameters, markersA, markersB, surveyData), pass_(pass)
{
  setObjectName(OBJECT_NAME_);
}

QString AutomaticDataView::GetDescription() const
{
  std::shared_ptr<ScaleItemParameters> const selected = GetSelectedScaleCurveInfo();
  return selected ? selected->header_row.description : QString();
}

Interval AutomaticDataView::GetScale(BaseCurve const&) const
{
  // Every curve uses the one shared scale, so the curve argument is ignored.
  return shared_scale_;
}

void AutomaticDataView::SetScales(BaseCurve&, Interval const& scale)
{
  shared_scale_ = scale;
  UpdateScales();
}

void AutomaticDataView::SetScales(DataChannelIdentifier const&, Interval const& scale)
{
  shared_scale_ = scale;
  UpdateScales();
  ForceRedraw();
}

void AutomaticDataView::SetScales(std::vector<std::shared_ptr<ScaleItemParameters>> scales)
{
  // Only the first record counts, since the view shows a single scale. An empty list or a null
  // first record leaves the scale unchanged.
  if (scales.empty() || !scales.front())
    return;
  shared_scale_ = scales.front()->scale;
  UpdateScales();
}

void AutomaticDataView::ResetHorizontalScale()
{
  // The default scale is computed from the combined extent of the depth and time curves over all
  // depths.
  Interval values = depth_curves_.GetMinMaxValue();
  Unite(values, time_curves_.GetMinMaxValue());
  shared_scale_ = CalculateDefaultHorizontalScale(values);
  UpdateScales();
}

void AutomaticDataView::ResetHorizontalScale_Clicked()
{
  Interval const before = shared_scale_;
  ResetHorizontalScale();
  // The undo entry carries an empty channel identifier, since no single channel owns the shared
  // scale.
  emit PushUndoObject_Signal(GetName(), DataChannelIdentifier(), before, shared_scale_);
}

std::vector<Interval> AutomaticDataView::GetMinMaxInInterval(Depth const& from, Depth const& to) const
{
  Interval result;
  for (DepthCurve const& curve : depth_curves_.GetCurves()) {
    Interval const range = curve.GetMinMaxValues(from, to);
    if (std::isfinite(range.min) && std::isfinite(range.max))
      Unite(result, range);
  }
  // Both bounds at -1 in metric units select every time curve, whatever its depth.
  bool const whole = from.GetValue_metric() == -1.0 && to.GetValue_metric() == -1.0;
  for (QPointer<TimeCurveOverlay> const& overlay : time_curves_.GetEntries()) {
    if (!overlay)
      continue;
    double const d = overlay->GetTimeCurve().GetLogDepth().GetValue_metric();
    // A time curve sits at one log depth. It counts when that depth lies within from..to, ends
    // included.
    if (whole || (from.GetValue_metric() <= d && d <= to.GetValue_metric()))
      Unite(result, overlay->GetTimeCurve().GetMinMax());
  }
  return {result};
}

void AutomaticDataView::ResetScalesToVisibleDepth()
{
  Interval values;
  for (Interval const& range : GetMinMaxInVisibleInterval())
    Unite(values, range);
  // Without any sample in view the scale stays as it is.
  if (std::isfinite(values.min) && std::isfinite(values.max))
    shared_scale_ = CalculateDefaultHorizontalScale(values);
  UpdateScales();
  ForceRedraw();
}

void AutomaticDataView::ResetScalesToVisibleDepth_Clicked()
{
  Interval const before = shared_scale_;
  ResetScalesToVisibleDepth();
  emit PushUndoObject_Signal(GetName(), DataChannelIdentifier(), before, shared_scale_);
}

QPen AutomaticDataView::GetPen(DepthCurve const& curve) const
{
  return curve.GetLogPassPen();
}

void AutomaticDataView::HorizontalZoom(int x1, int x2)
{
  Interval const before = shared_scale_;
  shared_scale_ = Interval(ConvertXtoCurveValue(static_cast<float>(x1), before),
                           ConvertXtoCurveValue(static_cast<float>(x2), before));
  UpdateScales();
  emit PushUndoObject_Signal(GetName(), DataChannelIdentifier(), before, shared_scale_);
}

std::vector<std::shared_ptr<ScaleItemParameters>> AutomaticDataView::GetScales() const
{
  if (depth_curves_.empty() && time_curves_.empty())
    return {};
  auto record = std::make_shared<ScaleItemParameters>();
  if (!depth_curves_.empty()) {
    record->header_row = depth_curves_.GetCurves().front().GetCurveInfo();
  } else if (TimeCurve const* curve = time_curves_.CurveAt(0)) {
    record->header_row = curve->GetCurveInfo();
  }
  record->curve_index = 0;
  record->scale = shared_scale_;
  // The header pen uses the palette's text colour rather than a curve's pen, since the record
  // stands for all the curves.
  record->pen = QPen(palette().color(QPalette::Current, QPalette::WindowText));
  record->selected = false;
  return {record};
}

void AutomaticDataView::UpdateScales()
{
  emit SetScale_Signal(GetScales());
  if (!depth_curves_.empty()) {
    // The scale name comes from the last curve, while GetScales takes the header row from the
    // first.
    emit SetScaleName_Signal(depth_curves_.GetCurves().back().GetCurveInfo().mnemonic);
  } else if (!time_curves_.empty()) {
    if (TimeCurve const* curve = time_curves_.CurveAt(time_curves_.size() - 1))
      emit SetScaleName_Signal(curve->GetCurveInfo().mnemonic);
  }
}

DepthCurve const* AutomaticDataView::RenderCurveTracker(QPainter& painter)
{
  std::shared_ptr<DepthLogPass const> const pass = pass_.lock();
  if (!pass)
    return nullptr;
  Depth const depth = ConvertYValueToDepth(cursor_row_);
  double const d = depth.GetValue_metric();
  // The tracker is drawn only strictly inside the pass's depth range, so a cursor exactly at
  // either end draws nothing.
  if (!(pass->GetMinDepth().GetValue_metric() < d && d < pass->GetMaxDepth().GetValue_metric()))
    return nullptr;
  for (DepthCurve const& curve : depth_curves_.GetCurves()) {
    // The first depth curve belonging to this pass gets the tracker. Its returned address points
    // into depth_curves_.
    if (curve.GetLogPassProperties().identifier == pass->GetLogPassIdentifier()) {
      RenderCurveTracker_common(painter, depth, curve, QString(), 0);
      return &curve;
    }
  }
  return nullptr;
}
