#pragma once

#include "display/views/GenericCurveVector.h"
#include "model/DataChannelIdentifier.h"
#include "model/core/Interval.h"

#include <QPointer>

#include <memory>
#include <utility>

class BaseDataView;
class TimeCurve;
class TimeCurveOverlay;
class TimeLogDataChannel;

// The time-log overlays of one curve track, in order of assignment. The
// overlays are child widgets of the track; the list deletes those it removes.
class TimeCurveVector : public GenericCurveVector<QPointer<TimeCurveOverlay>>
{
public:
  TimeCurveVector() = default;
  ~TimeCurveVector() override;
  TimeCurveVector(TimeCurveVector const&) = delete;
  TimeCurveVector& operator=(TimeCurveVector const&) = delete;

  // (true, new curve) for a new channel; (false, the existing curve) when an
  // overlay shows that channel already; (false, null) when it no longer exists.
  std::pair<bool, TimeCurve*> AssignDataChannel(BaseDataView* track, std::weak_ptr<TimeLogDataChannel const> channel);
  bool DeleteDependencies(DataChannelIdentifier const& identifier);
  std::optional<GenericInterval<Depth>> GetDepthInterval() const override;
  Interval GetMinMaxValue() const;
  // The curve at a position, or null when the position or its overlay is gone.
  TimeCurve* CurveAt(std::size_t index) const;
};
