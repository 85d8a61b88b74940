/*
 * Builds depth-ordered capacity profiles for a well's fluid paths from lists of calculated pipe
 * components, and answers volume and depth lookups on them. Each constructor turns each component,
 * or each overlap of an inner and an outer string, into a (depth interval, volume) segment. Any
 * non-empty note from a component's volume calculation is appended to the caller's message list.
 * The lookups treat each segment's volume as spread linearly over its length. CalculateVolume sums
 * downward to a depth, CalculateDepth fills downward until a volume is used up, and
 * CalculateTopDepth counts upward from a bottom depth through ProcessVolumeAccumulation.
 */
#include "volumes/VolumeVector.h"

#include "well/CalculatedPipeComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

void AppendNote(QList<QString>& messages, std::string const& note)
{
  if (!note.empty())
    messages.append(QString::fromStdString(note));
}

double Metres(Depth const& depth)
{
  return depth.GetValue_metric();
}

}  // namespace

VolumeVector::VolumeVector(std::list<CalculatedPipeComponent> const& components, QList<QString>& messages)
{
  // One segment per component, in list order; no sorting or gap check is done here.
  segments_.reserve(components.size());
  for (CalculatedPipeComponent const& component : components) {
    CalculatedPipeComponent::VolumeResult const result = component.CalculateVolume();
    AppendNote(messages, result.note);
    segments_.emplace_back(component.GetDepth(), result.volume);
  }
}

VolumeVector::VolumeVector(std::list<CalculatedPipeComponent> const& first,
                           std::list<CalculatedPipeComponent> const& second, QList<QString>& messages)
{
  // The second list is appended after the first, not merged by depth, and the combined list is
  // handed to the one-list constructor.
  std::list<CalculatedPipeComponent> joined(first);
  joined.insert(joined.end(), second.begin(), second.end());
  *this = VolumeVector(joined, messages);
}

VolumeVector::VolumeVector(std::list<CalculatedPipeComponent> const& inner,
                           std::list<CalculatedPipeComponent> const& outer, Depth const& depthLimit,
                           QList<QString>& messages)
{
  // Either string missing leaves an empty profile; the common-interval call below reads front()
  // and back() and needs both lists non-empty.
  if (inner.empty() || outer.empty())
    return;
  // Only the common top is used here; the limit is applied again inside the loop.
  double top = Metres(CalculateCommonAnnulusInterval(inner, outer, depthLimit).top);
  double const limit = Metres(depthLimit);
  // A limit at or above the common top leaves no annulus (and no segment of
  // negative length); a limit that is not a number leaves none either.
  if (!(limit > top))
    return;

  // The first component of each string that reaches down to the common top, so the first segment
  // starts inside both.
  auto innerIt = std::find_if(inner.begin(), inner.end(),
                              [top](CalculatedPipeComponent const& c) { return Metres(c.GetMaxDepth()) >= top; });
  auto outerIt = std::find_if(outer.begin(), outer.end(),
                              [top](CalculatedPipeComponent const& c) { return Metres(c.GetMaxDepth()) >= top; });
  if (innerIt == inner.end() || outerIt == outer.end())
    return;

  // The sweep walks both strings together, each segment ending at the nearer component bottom.
  // Example: inner bottoms 100 and 300, outer bottoms 200 and 300, top 0 and limit 250 give the
  // segments 0-100, 100-200 and 200-250.
  double bottom = std::min(Metres(innerIt->GetMaxDepth()), Metres(outerIt->GetMaxDepth()));
  while (innerIt != inner.end() && outerIt != outer.end()) {
    if (bottom > limit)
      bottom = limit;
    Depth const length(bottom - top);
    // The annulus volume of a segment is the outer component's capacity over the length minus the
    // inner component's plugged displacement over the same length.
    CalculatedPipeComponent::VolumeResult const capacity = outerIt->CalculateVolume(length);
    AppendNote(messages, capacity.note);
    CalculatedPipeComponent::VolumeResult const displacement = innerIt->CalculatePluggedDisplacement(length);
    AppendNote(messages, displacement.note);
    segments_.emplace_back(GenericInterval<Depth>(Depth(top), Depth(bottom)),
                           capacity.volume - displacement.volume);
    if (limit <= bottom)
      break;
    // Exact equality holds because bottom was taken from one of these same values; a bottom cut to
    // the limit has already broken out above. A bottom shared by both strings advances both.
    bool const advanceOuter = Metres(outerIt->GetMaxDepth()) == bottom;
    bool const advanceInner = Metres(innerIt->GetMaxDepth()) == bottom;
    if (advanceOuter)
      ++outerIt;
    if (advanceInner)
      ++innerIt;
    if (innerIt == inner.end() || outerIt == outer.end())
      break;
    top = bottom;
    bottom = std::min(Metres(innerIt->GetMaxDepth()), Metres(outerIt->GetMaxDepth()));
  }
}

GenericInterval<Depth> VolumeVector::CalculateCommonAnnulusInterval(std::list<CalculatedPipeComponent> inner,
                                                                    std::list<CalculatedPipeComponent> outer,
                                                                    Depth const& depthLimit)
{
  // The lists are taken by value and only their ends are read: the deeper of the two tops, and the
  // shallowest of the two bottoms and the limit.
  double const top = std::max(Metres(inner.front().GetMinDepth()), Metres(outer.front().GetMinDepth()));
  double const bottom = std::min({Metres(inner.back().GetMaxDepth()), Metres(outer.back().GetMaxDepth()),
                                  Metres(depthLimit)});
  return GenericInterval<Depth>(Depth(top), Depth(bottom));
}

GenericInterval<Depth> VolumeVector::GetTotalDepthInterval() const
{
  // Empty profile: the default interval, which the header gives as (+inf, -inf), so every lookup
  // that checks the interval throws.
  if (segments_.empty())
    return GenericInterval<Depth>();
  // The ends come from the first and last segments, not from a min/max scan, so segments must be
  // in depth order.
  return GenericInterval<Depth>(segments_.front().first.top, segments_.back().first.bottom);
}

Volume VolumeVector::CalculateVolume(Depth const& to_depth) const
{
  GenericInterval<Depth> const total = GetTotalDepthInterval();
  double const depth = Metres(to_depth);
  // Written so that a depth that is not a number is outside as well.
  if (!(depth >= Metres(total.top) && depth <= Metres(total.bottom)))
    throw std::runtime_error("VolumeVector::CalculateVolume: \"to_depth\" outside volume-vector depth interval");

  // Example: segments 0-100 holding 10 and 100-200 holding 20. Depth 150 adds the first 10 whole,
  // then 20 × (150-100)/100 = 10, and returns 20.
  Volume sum;
  for (auto const& [interval, volume] : segments_) {
    double const top = Metres(interval.top);
    double const bottom = Metres(interval.bottom);
    // Segments ending above the depth count whole; the first one reaching it adds its share and
    // ends the sum.
    if (bottom < depth) {
      sum += volume;
      continue;
    }
    // A segment of zero length holds nothing: no share of it, never 0/0.
    if (bottom > top)
      sum += volume * ((depth - top) / (bottom - top));
    return sum;
  }
  return sum;
}

Volume VolumeVector::CalculateVolume(GenericInterval<Depth> const& interval) const
{
  // The difference of two top-down sums; each end must lie in the profile interval or the call
  // throws.
  return CalculateVolume(interval.bottom) - CalculateVolume(interval.top);
}

Depth VolumeVector::CalculateDepth(Volume const& volume) const
{
  double const target = volume.GetVolume_m3();
  if (segments_.empty() || std::isnan(target))
    return Depth(std::numeric_limits<double>::quiet_NaN());

  // Nothing (or less than nothing) fills to the start of the first segment
  // that holds volume, never above the profile.
  double const wanted = std::max(target, 0.0);
  // Segments holding zero, negative or NaN volume are skipped, so a filled depth never lands
  // inside them.
  double accumulated = 0.0;
  for (auto const& [interval, segmentVolume] : segments_) {
    double const v = segmentVolume.GetVolume_m3();
    if (!(v > 0.0))
      continue;
    if (accumulated + v >= wanted) {
      // f is the share of the segment that is used. With accumulated 10, v 20 and wanted 15: f = 1
      // - 15/20 = 0.25, so a 100-200 segment gives 125.
      double const f = 1.0 - (accumulated + v - wanted) / v;
      double const top = Metres(interval.top);
      return Depth(top + (Metres(interval.bottom) - top) * f);
    }
    accumulated += v;
  }
  // The whole profile holds less than wanted: the bottom of the last segment.
  return segments_.back().first.bottom;
}

std::optional<Depth> VolumeVector::ProcessVolumeAccumulation(Volume& accumulated, Volume const& segmentVolume,
                                                             Volume const& added,
                                                             GenericInterval<Depth> const& segment,
                                                             Volume const& target)
{
  // accumulated is updated in place, so the caller's running sum carries on to the next segment
  // even when no answer comes back.
  accumulated += added;
  if (accumulated.GetVolume_m3() < target.GetVolume_m3())
    return std::nullopt;
  double const top = Metres(segment.top);
  double const length = Metres(segment.bottom) - top;
  double const v = segmentVolume.GetVolume_m3();
  // Only reachable with nothing to count in a segment that holds nothing.
  if (v == 0.0)
    return Depth(top + length);
  // (accumulated - target)/v is the share of the segment above the answer, measured from the top
  // because counting runs upward. Example: segment 100-200, v 20, accumulated 25, target 15 gives
  // 100 + 100 × 0.5 = 150.
  return Depth(top + length * ((accumulated.GetVolume_m3() - target.GetVolume_m3()) / v));
}

Depth VolumeVector::CalculateTopDepth(Depth const& bottom_depth, Volume const& volume) const
{
  GenericInterval<Depth> const total = GetTotalDepthInterval();
  double const depth = Metres(bottom_depth);
  // bottom_depth must be strictly below the top: at the top nothing lies above it to count.
  if (!(depth > Metres(total.top) && depth <= Metres(total.bottom)))
    throw std::runtime_error(
      "VolumeVector::CalculateTopDepth_metric: bottom_depth is outside volume-vector depth interval");
  if (std::isnan(volume.GetVolume_m3()))
    return Depth(std::numeric_limits<double>::quiet_NaN());
  // Nothing to count: the answer is the start, without dividing by a segment
  // volume that may be 0.
  if (volume.GetVolume_m3() == 0.0)
    return bottom_depth;

  Volume accumulated;
  // Walks the segments bottom-up. Segments starting at or below bottom_depth are skipped, and the
  // one containing it adds only its part above.
  for (auto it = segments_.rbegin(); it != segments_.rend(); ++it) {
    GenericInterval<Depth> const& interval = it->first;
    Volume const& v = it->second;
    double const top = Metres(interval.top);
    double const bottom = Metres(interval.bottom);
    if (top >= depth)
      continue;
    // For the containing segment top < depth <= bottom, so the length is positive and (depth -
    // top)/(bottom - top) is its share above bottom_depth.
    Volume const added = bottom < depth ? v : v * ((depth - top) / (bottom - top));
    if (std::optional<Depth> const answer = ProcessVolumeAccumulation(accumulated, v, added, interval, volume))
      return *answer;
  }
  // Less volume lies above bottom_depth than requested: the profile's top.
  return segments_.front().first.top;
}
