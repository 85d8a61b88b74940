#include "model/BaseDepthDataChannel.h"

#include "model/StorageDataChannel.h"

#include <cmath>
#include <limits>

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

BaseDepthDataChannel::BaseDepthDataChannel(DataChannelIdentifier const& identifier,
                                           std::weak_ptr<std::vector<float>> samples,
                                           HeaderRow const& curveInfo)
  : BaseDataChannel(identifier, std::move(samples), curveInfo)
{
}

BaseDepthDataChannel::BaseDepthDataChannel(std::shared_ptr<BaseDataChannel const> other)
  : BaseDataChannel(std::move(other))
{
}

Depth BaseDepthDataChannel::GetMinDepth() const
{
  return GetDepth().GetMinDepth();
}

Depth BaseDepthDataChannel::GetMaxDepth() const
{
  return GetDepth().GetMaxDepth();
}

GenericInterval<Depth> BaseDepthDataChannel::GetDepthInterval() const
{
  return GetDepth().GetDepthInterval();
}

Depth BaseDepthDataChannel::GetDepthStep() const
{
  return GetDepth().GetDepthStep();
}

std::uint64_t BaseDepthDataChannel::GetIndexAtDepth(Depth const& depth) const
{
  return GetDepth().GetIndexAtDepth(depth);
}

float BaseDepthDataChannel::GetValueAtDepth(Depth const& depth) const
{
  double const d = depth.GetValue_metric();
  std::vector<float> const& v = *samples_;
  if (v.empty() || std::isnan(d))
    return kNaN;
  std::shared_ptr<std::vector<double> const> const depths = GetDepth().GetDepthVector_metric().lock();
  if (!depths || depths->empty())
    return kNaN;
  double const first = depths->front();
  double const last = depths->back();
  if (d < first)
    return v.front();
  if (d > last)
    return v.back();
  // A depth on a sample is that sample, whatever its neighbours hold (this also
  // answers a channel of one sample at its own depth).
  if (d == first)
    return v.front();
  std::size_t const lastUsable = std::min(v.size(), depths->size()) - 1;
  // The pair of samples whose depths hold the depth, however far the even step
  // would put it; at the last depth the last sample.
  std::size_t const i = DepthChannel::LocateDepth(*depths, d);
  if (i >= lastUsable)
    return v.back();
  double const da = (*depths)[i];
  double const db = (*depths)[i + 1];
  float const va = v[i];
  float const vb = v[i + 1];
  if (d == da || db == da)
    return va;
  if (d == db)
    return vb;
  // Strictly between two samples both weigh in: a NaN neighbour gives NaN.
  float const slope = static_cast<float>((static_cast<double>(vb) - va) / (db - da));
  return static_cast<float>(va + static_cast<double>(slope) * (d - da));
}

Interval BaseDepthDataChannel::GetValueInterval(Depth const& top, Depth const& bottom) const
{
  std::vector<float> const& v = *samples_;
  std::shared_ptr<std::vector<double> const> const depths = GetDepth().GetDepthVector_metric().lock();
  if (v.empty() || !depths || depths->empty())
    return Interval();
  double const first = depths->front();
  double const last = depths->back();
  double const t = top.GetValue_metric();
  double const b = bottom.GetValue_metric();
  if (t > last || b < first)
    return Interval(kInf, kInf);

  auto const n = static_cast<long long>(v.size());
  double const span = last - first;
  long long start = 0;
  long long end = n - 1;
  if (span > 0.0) {
    // Where the two depths lie among the samples (pair index plus the fraction
    // of the way between the pair), so that the range covers the samples around
    // them on any spacing; on an even index this is (n - 1) times the depth
    // fraction.
    std::vector<double> const& m = *depths;
    double const perPosition = static_cast<double>(n) / static_cast<double>(m.size() - 1);
    double const fs = perPosition * DepthChannel::SamplePosition(m, t);
    double const fe = perPosition * DepthChannel::SamplePosition(m, b);
    // Integer parts, kept inside the samples (NaN keeps the full range).
    if (fs > 0.0)
      start = fs >= static_cast<double>(n) ? n : static_cast<long long>(fs);
    if (fe < static_cast<double>(n))
      end = fe <= -1.0 ? -1 : static_cast<long long>(fe);
  }

  float mn = std::numeric_limits<float>::infinity();
  float mx = -std::numeric_limits<float>::infinity();
  for (long long i = start; i <= end; ++i) {
    float const x = v[static_cast<std::size_t>(i)];
    if (x < mn)
      mn = x;
    if (x > mx)
      mx = x;
  }
  return Interval(mn, mx);
}

float BaseDepthDataChannel::CalculateAverageValue(GenericInterval<Depth> const& interval) const
{
  std::vector<float> const& v = *samples_;
  if (v.empty())
    return kNaN;
  std::uint64_t const i0 = GetIndexAtDepth(interval.top);
  std::uint64_t i1 = GetIndexAtDepth(interval.bottom);
  if (i1 >= v.size())
    i1 = v.size() - 1;
  double sum = 0.0;
  std::uint64_t count = 0;
  for (std::uint64_t i = i0; i <= i1 && i < v.size(); ++i) {
    if (std::isnan(v[i]))
      continue;
    sum += v[i];
    ++count;
  }
  if (count == 0)
    return kNaN;
  return static_cast<float>(sum) / static_cast<float>(count);
}

std::shared_ptr<StorageDataChannel> BaseDepthDataChannel::CopyAndResample(BaseDepthDataChannel const* target) const
{
  auto copy = std::make_shared<StorageDataChannel>(this, 0);
  copy->ResampleDepth(target);
  return copy;
}
