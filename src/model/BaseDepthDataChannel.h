#pragma once

#include "model/BaseDataChannel.h"
#include "model/DepthChannel.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/Interval.h"

#include <cstdint>
#include <memory>

class StorageDataChannel;

// A channel indexed by depth. All depth queries work on the metric copy of the
// channel's depth index and answer in metres.
class BaseDepthDataChannel : public BaseDataChannel
{
public:
  BaseDepthDataChannel() = default;
  BaseDepthDataChannel(DataChannelIdentifier const& identifier, std::weak_ptr<std::vector<float>> samples,
                       HeaderRow const& curveInfo);
  explicit BaseDepthDataChannel(std::shared_ptr<BaseDataChannel const> other);

  virtual DepthChannel const& GetDepth() const = 0;

  Depth GetMinDepth() const;
  Depth GetMaxDepth() const;
  GenericInterval<Depth> GetDepthInterval() const;
  Depth GetDepthStep() const;
  std::uint64_t GetIndexAtDepth(Depth const& depth) const;

  // The sample itself at a sample's own depth; strictly between two samples the
  // linear interpolation between them (NaN when either is NaN); the first or
  // last sample outside the index; NaN for a NaN depth or an empty channel.
  float GetValueAtDepth(Depth const& depth) const;
  // (minimum, maximum) of the samples between the two depths, NaN skipped;
  // (+inf, +inf) when the interval lies outside the channel, the empty interval
  // when it holds no sample.
  Interval GetValueInterval(Depth const& top, Depth const& bottom) const;
  // Mean of the samples between the two depths, NaN samples left out; NaN when
  // no sample remains.
  float CalculateAverageValue(GenericInterval<Depth> const& interval) const;
  // A storage copy of this channel resampled onto the depths of the target:
  // NaN at the target depths outside this channel's own depth range.
  std::shared_ptr<StorageDataChannel> CopyAndResample(BaseDepthDataChannel const* target) const;
};
