#pragma once

#include "display/views/BaseCurve.h"
#include "model/DataChannelIdentifier.h"
#include "model/core/Depth.h"
#include "model/core/HeaderRow.h"
#include "model/core/Interval.h"

#include <memory>

class TimeLogDataChannel;

// A time-log channel shown in a curve track: its value range and the average
// and population standard deviation of its finite samples, computed once. A
// curve whose channel is gone answers as an empty channel.
class TimeCurve : public BaseCurve
{
public:
  explicit TimeCurve(std::weak_ptr<TimeLogDataChannel const> const& channel);

  Interval GetMinMax() const { return value_interval_; }
  float GetAverageValue() const { return average_; }
  float GetStandardDeviation() const { return standard_deviation_; }
  std::weak_ptr<TimeLogDataChannel const> GetDataChannel() const { return channel_; }
  HeaderRow const& GetCurveInfo() const;
  DataChannelIdentifier const& GetDataChannelIdentifier() const;
  // The recording depth of the channel's time log; NaN when the channel is gone.
  Depth GetLogDepth() const;
  bool IsDependentOn(DataChannelIdentifier const& identifier) const;

private:
  void CalculateProperties(TimeLogDataChannel const& channel);

  std::weak_ptr<TimeLogDataChannel const> channel_;
  float average_;
  float standard_deviation_;
};
