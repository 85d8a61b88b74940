/*
 * Keeps the overlays of one track as guarded pointers, so an overlay that Qt deletes with the
 * track reads as null rather than dangling. Lookups skip null entries. The list adds one overlay
 * per distinct channel identifier and removes overlays by dependency, deleting each one it
 * removes.
 */
#include "display/views/TimeCurveVector.h"

#include "display/views/BaseDataView.h"
#include "display/views/TimeCurveOverlay.h"
#include "model/TimeLogDataChannel.h"

#include <algorithm>
#include <cmath>

TimeCurveVector::~TimeCurveVector()
{
  // Deleting through a null guarded pointer deletes nothing, so overlays already gone do no harm
  // here.
  for (QPointer<TimeCurveOverlay> const& overlay : entries_)
    delete overlay.data();
}

std::pair<bool, TimeCurve*> TimeCurveVector::AssignDataChannel(BaseDataView* track,
                                                               std::weak_ptr<TimeLogDataChannel const> channel)
{
  auto locked = channel.lock();
  if (!locked)
    return {false, nullptr};
  for (QPointer<TimeCurveOverlay> const& overlay : entries_) {
    if (overlay && overlay->GetTimeCurve().GetDataChannelIdentifier() == locked->GetDataChannelIdentifier())
      return {false, &overlay->GetTimeCurve()};
  }
  auto* overlay = new TimeCurveOverlay(track, channel);
  entries_.emplace_back(overlay);
  return {true, &overlay->GetTimeCurve()};
}

bool TimeCurveVector::DeleteDependencies(DataChannelIdentifier const& identifier)
{
  bool removed = false;
  auto it = entries_.begin();
  while (it != entries_.end()) {
    // Entries whose overlay is gone are dropped as well, and they count as a removal.
    if (!*it || (*it)->GetTimeCurve().IsDependentOn(identifier)) {
      delete it->data();
      it = entries_.erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  return removed;
}

std::optional<GenericInterval<Depth>> TimeCurveVector::GetDepthInterval() const
{
  std::optional<GenericInterval<Depth>> result;
  for (QPointer<TimeCurveOverlay> const& overlay : entries_) {
    if (!overlay)
      continue;
    double const d = overlay->GetTimeCurve().GetLogDepth().GetValue_metric();
    if (!std::isfinite(d))
      continue;
    // The interval runs from the smallest to the largest finite log depth; overlays of gone
    // channels report NaN and are skipped, and with none left the result is empty.
    if (!result)
      result = GenericInterval<Depth>(d, d);
    else
      result = GenericInterval<Depth>(std::min(result->top.GetValue_metric(), d),
                                      std::max(result->bottom.GetValue_metric(), d));
  }
  return result;
}

Interval TimeCurveVector::GetMinMaxValue() const
{
  Interval result;
  for (QPointer<TimeCurveOverlay> const& overlay : entries_) {
    if (!overlay)
      continue;
    Interval const range = overlay->GetTimeCurve().GetMinMax();
    result.min = std::min(result.min, range.min);
    result.max = std::max(result.max, range.max);
  }
  return result;
}

TimeCurve* TimeCurveVector::CurveAt(std::size_t index) const
{
  // Positions count null entries too, so they follow assignment order until DeleteDependencies
  // compacts the list.
  if (index >= entries_.size() || !entries_[index])
    return nullptr;
  return &entries_[index]->GetTimeCurve();
}
