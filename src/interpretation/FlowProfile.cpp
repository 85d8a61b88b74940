/*
 * Turns depth channels and zone lists into the values and channels of a flow profile. Every
 * interval is put top-first by Ordered and checked against the channel's depth range before
 * averaging, so partial coverage never feeds a mean. Zone averages give calibration points, and
 * per-sample velocities come from a supplied formula, with slope and threshold chosen by the
 * spinner's sign. Flows per zone, and their differences across perforated gaps, feed the two
 * generators. Each generator starts from a zero channel on a given depth track and writes values
 * by depth index: one as steps joined by ramps, the other as flat blocks.
 */
#include "interpretation/FlowProfile.h"

#include "model/BaseDepthDataChannel.h"
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"
#include "well/Zone.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace interpretation
{
DepthInterval Ordered(DepthInterval const& interval)
{
  // Afterwards top holds the smaller metric value, so (1200, 1100) becomes (1100, 1200). Equal or
  // already ordered intervals are returned unchanged.
  if (interval.bottom.GetValue_metric() < interval.top.GetValue_metric())
    return {interval.bottom, interval.top};
  return interval;
}

QList<Zone> SortedZones(QList<Zone> zones)
{
  for (Zone& zone : zones)
    zone.depth = Ordered(zone.depth);
  // Sorting uses Zone's own ordering, after every interval has been put top-first.
  std::sort(zones.begin(), zones.end());
  return zones;
}

bool IntervalInsideChannel(BaseDepthDataChannel const& channel, DepthInterval const& interval)
{
  double const min = channel.GetMinDepth().GetValue_metric();
  double const max = channel.GetMaxDepth().GetValue_metric();
  double const top = interval.top.GetValue_metric();
  double const bottom = interval.bottom.GetValue_metric();
  // Inclusive at both ends. It compares top with the minimum and bottom with the maximum, so
  // callers pass top-first intervals.
  return min <= top && bottom <= max;
}

bool ZoneAveragePoint(BaseDepthDataChannel const& spinner, BaseDepthDataChannel const& lineSpeed,
                      DepthInterval const& zone, float factor, std::pair<float, float>& point)
{
  DepthInterval const ordered = Ordered(zone);
  if (!IntervalInsideChannel(spinner, ordered) || !IntervalInsideChannel(lineSpeed, ordered))
    return false;
  float const spin = spinner.CalculateAverageValue(ordered);
  // The factor scales only the line speed. The point is stored as (speed, spinner).
  float const speed = lineSpeed.CalculateAverageValue(ordered) * factor;
  // A zone without a finite mean gives no point rather than a NaN one.
  if (!std::isfinite(spin) || !std::isfinite(speed))
    return false;
  point = {speed, spin};
  return true;
}

float FlowVelocitySample(std::vector<std::pair<float, float>> const& spinnerAndCable, SlopeThreshold const& calibration,
                         VelocityFormula const& formula)
{
  double sum = 0.0;
  int count = 0;
  for (auto const& [spinner, cable] : spinnerAndCable)
  {
    if (!std::isfinite(spinner) || !std::isfinite(cable))
      continue;
    double slope = 0.0;
    double threshold = 0.0;
    // A spinner reading of exactly zero takes the negative branch.
    if (spinner > 0.0f)
    {
      // Only the slope of the branch in use is checked, so a zero slope on the unused side never
      // throws.
      if (calibration.slopePos == 0.0f)
        throw std::invalid_argument("Invalid value: Positive Slope is 0");
      slope = calibration.slopePos;
      threshold = calibration.thresholdPos;
    }
    else
    {
      if (calibration.slopeNeg == 0.0f)
        throw std::invalid_argument("Invalid value: Negative Slope is 0");
      slope = calibration.slopeNeg;
      threshold = calibration.thresholdNeg;
    }
    // The formula receives spinner, slope, cable and threshold in that order, and its results are
    // summed in double. Two valid samples giving 10 and 20 return 15.
    sum += formula(spinner, slope, cable, threshold);
    ++count;
  }
  // No input, or only non-finite samples, gives NaN.
  if (count == 0)
    return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sum / count);
}

float MeanOfReadings(std::vector<float> const& readings)
{
  double sum = 0.0;
  int count = 0;
  for (float const reading : readings)
  {
    if (!std::isfinite(reading))
      continue;
    sum += reading;
    ++count;
  }
  if (count == 0)
    return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sum / count);
}

QList<float> FlowPerZone(BaseDepthDataChannel const& flowRate, QList<Zone> const& sortedZones)
{
  QList<float> flows;
  for (Zone const& zone : sortedZones)
  {
    DepthInterval const interval = Ordered(zone.depth);
    // A zone the channel does not fully cover contributes 0, which keeps exactly one flow per zone
    // in sortedZones order.
    flows.append(IntervalInsideChannel(flowRate, interval) ? flowRate.CalculateAverageValue(interval) : 0.0f);
  }
  return flows;
}

std::pair<QList<DepthInterval>, QList<float>> FlowDifferenceBetweenZones(QList<float> const& zoneFlows,
                                                                         QList<DepthInterval> const& zoneIntervals,
                                                                         QList<Zone> const& perforations)
{
  std::pair<QList<DepthInterval>, QList<float>> result;
  QList<Zone> const sorted = SortedZones(perforations);
  if (sorted.isEmpty() || zoneIntervals.isEmpty())
    return result;
  qsizetype pos = 0;
  // Perforations whose top lies above the bottom of the first zone are skipped before any gap is
  // searched.
  double const firstBottom = Ordered(zoneIntervals.front()).bottom.GetValue_metric();
  while (pos < sorted.size() && sorted[pos].depth.top.GetValue_metric() < firstBottom)
    ++pos;
  // Gives one entry per adjacent pair of zones, limited by the shorter of the two lists. The loop
  // stops once perforations run out, so later gaps get no entry.
  for (qsizetype j = 0; j + 1 < zoneIntervals.size() && j + 1 < zoneFlows.size(); ++j)
  {
    if (pos >= sorted.size())
      break;
    Depth const gapTop = Ordered(zoneIntervals[j]).bottom;
    Depth const gapBottom = Ordered(zoneIntervals[j + 1]).top;
    auto const inside = [&](Zone const& zone) {
      return zone.depth.top.GetValue_metric() >= gapTop.GetValue_metric() &&
             zone.depth.bottom.GetValue_metric() <= gapBottom.GetValue_metric();
    };
    DepthInterval interval(gapTop, gapBottom);
    // If the next perforation lies wholly within the gap, the interval becomes that perforation,
    // stretched over any following ones also inside. Otherwise the whole gap is used. A gap of
    // 1000 to 1100 holding perforations 1010-1020 and 1030-1040 gives 1010-1040.
    if (inside(sorted[pos]))
    {
      interval = sorted[pos].depth;
      ++pos;
      while (pos < sorted.size() && inside(sorted[pos]))
      {
        interval.bottom = sorted[pos].depth.bottom;
        ++pos;
      }
    }
    result.first.append(interval);
    // The upper zone's flow minus the lower one's, so 120 and 80 give 40.
    result.second.append(zoneFlows[j] - zoneFlows[j + 1]);
  }
  return result;
}

namespace
{
std::shared_ptr<StorageDataChannel> ZeroChannel(QString const& name, HeaderRow const& header,
                                                DepthChannel const& depth)
{
  auto channel = std::make_shared<StorageDataChannel>(name);
  channel->SetCurveInfo(header);
  // One zero per raw depth, so sample k lines up with depth index k.
  std::size_t const count = depth.GetRawDepths().size();
  channel->reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    channel->push_back(0.0f);
  channel->AddDepth(depth);
  return channel;
}

std::uint64_t IndexAt(DepthChannel const& depth, Depth const& at)
{
  return depth.GetIndexAtDepth(at);
}
} // namespace

std::shared_ptr<StorageDataChannel> GenerateProcessedFlowChannel(QString const& name, HeaderRow const& header,
                                                                 DepthChannel const& depth,
                                                                 QList<DepthInterval> const& intervals,
                                                                 QList<float> const& values)
{
  auto channel = ZeroChannel(name, header, depth);
  std::size_t const count = channel->size();
  // An empty depth track returns the empty channel, so the writes below can rely on count being
  // above zero.
  if (count == 0)
    return channel;
  qsizetype const n = std::min(intervals.size(), values.size());
  for (qsizetype i = 0; i < n; ++i)
  {
    DepthInterval const interval = Ordered(intervals[i]);
    std::uint64_t const a = IndexAt(depth, interval.top);
    std::uint64_t const b = IndexAt(depth, interval.bottom);
    // Fills from the top's index up to, but not including, the bottom's index, clipped to the
    // channel length.
    for (std::uint64_t k = a; k < b && k < count; ++k)
      channel->at(k) = values[i];
  }
  // Ramps are written after the steps, so they overwrite the samples from each zone's bottom index
  // through the next zone's top index.
  for (qsizetype j = 0; j + 1 < n; ++j)
  {
    std::uint64_t const a = IndexAt(depth, Ordered(intervals[j]).bottom);
    std::uint64_t const b = IndexAt(depth, Ordered(intervals[j + 1]).top);
    if (b < a)
      continue; // overlapping zones: no ramp
    // With a = 10, b = 13 and values 4 and 8, g is 4 and step is 1, so samples 10 to 13 become 4,
    // 5, 6 and 7. Sample 14 keeps 8 from the step fill.
    float const g = static_cast<float>(b - a + 1);
    float const step = (values[j + 1] - values[j]) / g;
    for (std::uint64_t l = 0; a + l <= b && a + l < count; ++l)
      channel->at(a + l) = values[j] + static_cast<float>(l) * step;
  }
  return channel;
}

std::shared_ptr<StorageDataChannel> GeneratePerZoneChannel(QString const& name, HeaderRow const& header,
                                                           DepthChannel const& depth,
                                                           QList<DepthInterval> const& intervals,
                                                           QList<float> const& values)
{
  auto channel = ZeroChannel(name, header, depth);
  std::size_t const count = channel->size();
  if (count == 0)
    return channel;
  qsizetype const n = std::min(intervals.size(), values.size());
  for (qsizetype i = 0; i < n; ++i)
  {
    DepthInterval const interval = Ordered(intervals[i]);
    std::uint64_t a = IndexAt(depth, interval.top);
    std::uint64_t b = IndexAt(depth, interval.bottom);
    // A zone too thin to span two indices still gets one sample: the block becomes [a, a+1), or
    // [a-1, a) near the end. With count 5 and a = b = 4, sample 3 takes the value. With a = b = 0
    // and fewer than three samples, nothing is written.
    if (a == b)
    {
      if (a + 2 < count)
        b = a + 1;
      else if (a != 0)
        a = a - 1;
    }
    for (std::uint64_t k = a; k < b && k < count; ++k)
      channel->at(k) = values[i];
  }
  return channel;
}
} // namespace interpretation
