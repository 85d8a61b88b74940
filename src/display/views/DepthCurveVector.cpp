/*
 * Keeps the curves of a track in insertion order, with at most one curve per channel identifier.
 * It adds, removes and processes curves, and unions their depth intervals and value ranges. It
 * saves the curves as a list of identifiers, which RestoreState turns back into curves from
 * matching channels.
 */
#include "display/views/DepthCurveVector.h"

#include "project/ViewRecords.h"

#include <algorithm>

// Returns (added, curve): (false, null) for a gone channel, (false, the existing curve) for an
// identifier already present, and otherwise (true, the new curve).
std::pair<bool, DepthCurve*> DepthCurveVector::AssignDataChannel(std::weak_ptr<BaseDepthDataChannel const> channel,
                                                                 QPen const& pen)
{
  auto locked = channel.lock();
  if (!locked)
    return {false, nullptr};
  DataChannelIdentifier const& identifier = locked->GetDataChannelIdentifier();
  for (DepthCurve& curve : curves_) {
    if (curve.GetDataChannelIdentifier() == identifier)
      return {false, &curve};
  }
  curves_.emplace_back(channel);
  // Only a new curve takes the pen; a duplicate keeps its own.
  curves_.back().SetCurvePen(pen);
  return {true, &curves_.back()};
}

void DepthCurveVector::RemoveDataChannel(DataChannelIdentifier const& identifier)
{
  // A curve whose channel is gone has no identifier of its own and never matches.
  curves_.erase(std::remove_if(curves_.begin(), curves_.end(),
                               [&identifier](DepthCurve const& curve) {
                                 return !curve.GetRawCurve().expired() &&
                                        curve.GetDataChannelIdentifier() == identifier;
                               }),
                curves_.end());
}

bool DepthCurveVector::DeleteDependencies(DataChannelIdentifier const& identifier)
{
  auto const end = std::remove_if(curves_.begin(), curves_.end(),
                                  [&identifier](DepthCurve const& curve) { return curve.IsDependentOn(identifier); });
  // True when at least one curve depended on the identifier and was removed.
  bool const erased = end != curves_.end();
  curves_.erase(end, curves_.end());
  return erased;
}

std::optional<GenericInterval<Depth>> DepthCurveVector::GetDepthInterval() const
{
  if (curves_.empty())
    return std::nullopt;
  GenericInterval<Depth> result;
  for (DepthCurve const& curve : curves_) {
    Depth const top = curve.GetMinDepth();
    Depth const bottom = curve.GetMaxDepth();
    // Gone or empty curves give +inf and -inf here, so they never change the result.
    if (top.GetValue_metric() < result.top.GetValue_metric())
      result.top = top;
    if (bottom.GetValue_metric() > result.bottom.GetValue_metric())
      result.bottom = bottom;
  }
  return result;
}

Interval DepthCurveVector::GetMinMaxValue() const
{
  Interval result;
  for (DepthCurve const& curve : curves_) {
    Interval const values = curve.GetValueInterval();
    if (values.min < result.min)
      result.min = values.min;
    if (values.max > result.max)
      result.max = values.max;
  }
  return result;
}

void DepthCurveVector::ProcessAllCurves()
{
  for (DepthCurve& curve : curves_)
    curve.ProcessCurve();
}

void DepthCurveVector::ClearAllProcessedCurves()
{
  for (DepthCurve& curve : curves_)
    curve.ClearProcessedCurves();
}

std::vector<DataChannelIdentifier> DepthCurveVector::WriteState() const
{
  std::vector<DataChannelIdentifier> identifiers;
  identifiers.reserve(curves_.size());
  for (DepthCurve const& curve : curves_)
    identifiers.push_back(curve.GetDataChannelIdentifier());
  return identifiers;
}

void DepthCurveVector::RestoreState(USER_DATAVIEW_STRUCT const& record,
                                    std::vector<std::weak_ptr<BaseDepthDataChannel const>> channels)
{
  std::size_t const count = record.curves.size();
  for (std::size_t i = 0; i < count; ++i) {
    // channels and record.scales are read by position with at(), which throws std::out_of_range
    // when either is shorter than record.curves.
    std::weak_ptr<BaseDepthDataChannel const> const& channel = channels.at(i);
    std::shared_ptr<ScaleItemParameters> const& scale = record.scales.at(i);
    // A null scale gives a default pen. Curves already present, or repeated in the record, are
    // kept only once through AssignDataChannel.
    AssignDataChannel(channel, scale ? scale->pen : QPen());
  }
}
