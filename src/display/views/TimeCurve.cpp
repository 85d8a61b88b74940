/*
 * Computes, once at construction, the value range, average and population standard deviation of a
 * time-log channel's finite samples. Identity and depth queries are forwarded to the channel
 * through a weak pointer that each query locks anew. A curve therefore outlives its channel and
 * then answers with empty or NaN values, while its statistics stay as first computed.
 */
#include "display/views/TimeCurve.h"

#include "model/TimeLogDataChannel.h"

#include <cmath>
#include <limits>

TimeCurve::TimeCurve(std::weak_ptr<TimeLogDataChannel const> const& channel)
  : channel_(channel),
    average_(std::numeric_limits<float>::quiet_NaN()),
    standard_deviation_(std::numeric_limits<float>::quiet_NaN())
{
  // A channel already gone leaves the header row untouched and both statistics NaN, as the
  // initializers set them.
  if (auto locked = channel_.lock()) {
    scale_item_parameters_->header_row = locked->GetCurveInfo();
    CalculateProperties(*locked);
  }
}

void TimeCurve::CalculateProperties(TimeLogDataChannel const& channel)
{
  // Missing samples are NaN in memory: the statistics and the range are those
  // of the finite samples, and n counts only them.
  value_interval_ = Interval();
  float sum = 0.0f;
  std::size_t n = 0;
  for (float const* p = channel.begin(); p != channel.end(); ++p) {
    float const x = *p;
    if (!std::isfinite(x))
      continue;
    sum += x;
    ++n;
    if (x < value_interval_.min)
      value_interval_.min = x;
    if (x > value_interval_.max)
      value_interval_.max = x;
  }
  if (n == 0) {
    average_ = std::numeric_limits<float>::quiet_NaN();
    standard_deviation_ = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  average_ = sum / static_cast<float>(n);
  // The second pass sums the squared deviations in double around the float average, and dividing
  // by n rather than n - 1 gives the population deviation; e.g. samples 1, 2 and 3 give average 2,
  // squares 2 and deviation sqrt(2/3) ≈ 0.816.
  double squares = 0.0;
  for (float const* p = channel.begin(); p != channel.end(); ++p) {
    if (!std::isfinite(*p))
      continue;
    double const d = static_cast<double>(*p) - static_cast<double>(average_);
    squares += d * d;
  }
  standard_deviation_ = std::sqrt(static_cast<float>(squares) / static_cast<float>(n));
}

HeaderRow const& TimeCurve::GetCurveInfo() const
{
  // The result is returned by reference, so the fallbacks are function statics that outlive every
  // call.
  static HeaderRow const none;
  auto channel = channel_.lock();
  return channel ? channel->GetCurveInfo() : none;
}

DataChannelIdentifier const& TimeCurve::GetDataChannelIdentifier() const
{
  static DataChannelIdentifier const none;
  auto channel = channel_.lock();
  return channel ? channel->GetDataChannelIdentifier() : none;
}

Depth TimeCurve::GetLogDepth() const
{
  auto channel = channel_.lock();
  return channel ? channel->GetLogDepth() : Depth(std::numeric_limits<double>::quiet_NaN());
}

bool TimeCurve::IsDependentOn(DataChannelIdentifier const& identifier) const
{
  auto channel = channel_.lock();
  return channel && channel->IsDependentOn(identifier);
}
