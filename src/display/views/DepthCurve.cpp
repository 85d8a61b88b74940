/*
 * Wraps a weakly held depth channel for display. The constructor records the range of finite
 * sample values, ProcessCurve builds the min/max bin pyramid once, and GetBinCurve picks from it
 * the level that suits a zoom. GetBinCurve and GetDepthDensity read only the built levels, so they
 * return null or NaN until ProcessCurve has run. The other getters lock the channel on each call
 * and fall back to empty answers when it is gone.
 */
#include "display/views/DepthCurve.h"

#include "display/views/SaturatingCast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr float kFloatInf = std::numeric_limits<float>::infinity();

// The curve's channel length in metres (last - first depth); NaN when gone.
double ChannelSpan(std::shared_ptr<BaseDepthDataChannel const> const& channel)
{
  // The NaN makes every spacing in GetBinCurve NaN, so no comparison there succeeds and it falls
  // back to level 0.
  if (!channel || channel->size() == 0)
    return std::numeric_limits<double>::quiet_NaN();
  return channel->GetMaxDepth().GetValue_metric() - channel->GetMinDepth().GetValue_metric();
}

}  // namespace

DepthCurve::DepthCurve(std::weak_ptr<BaseDepthDataChannel const> channel) : channel_(std::move(channel))
{
  // Missing samples are NaN in memory; only finite samples make up the range.
  if (auto locked = channel_.lock()) {
    float low = kFloatInf;
    float high = -kFloatInf;
    for (float const* p = locked->begin(); p != locked->end(); ++p) {
      float const v = *p;
      if (!std::isfinite(v))
        continue;
      if (v < low)
        low = v;
      if (v > high)
        high = v;
    }
    value_interval_ = Interval(static_cast<double>(low), static_cast<double>(high));
  }
}

DepthCurve::~DepthCurve() = default;

void DepthCurve::BuildLevels(float const* samples, std::size_t count, std::vector<Level>& levels)
{
  // The levels of an earlier build are overwritten in place, so rebuilding a
  // curve reuses its memory instead of allocating and clearing it again.
  std::size_t used = 0;
  // Reuses the next vector if one exists, else appends one; resize keeps its capacity across
  // rebuilds.
  auto nextLevel = [&levels, &used](std::size_t size) -> Level& {
    if (used == levels.size())
      levels.emplace_back();
    Level& level = levels[used++];
    level.resize(size);
    return level;
  };

  // Rounds up: 10 samples give 4 bins, three full ones and one holding sample 9. Zero samples give
  // a single empty level.
  Level& level0 = nextLevel((count + 2) / 3);
  std::size_t const full = count / 3;
  for (std::size_t b = 0; b < full; ++b) {
    float const a = samples[3 * b];
    float const c = samples[3 * b + 1];
    float const d = samples[3 * b + 2];
    // NaN compares false, so it never enters a bin.
    float high = -kFloatInf;
    float low = kFloatInf;
    high = a > high ? a : high;
    low = a < low ? a : low;
    high = c > high ? c : high;
    low = c < low ? c : low;
    high = d > high ? d : high;
    low = d < low ? d : low;
    level0[b] = CurveBin{high, low};
  }
  // The one or two samples left over form the last bin.
  if (full < level0.size()) {
    CurveBin bin{-kFloatInf, kFloatInf};
    for (std::size_t k = 3 * full; k < count; ++k) {
      if (samples[k] > bin.max)
        bin.max = samples[k];
      if (samples[k] < bin.min)
        bin.min = samples[k];
    }
    level0[full] = bin;
  }

  // Adds levels while the newest has more than 3000 bins: 30000 samples give 10000 bins, then
  // 3334, then 1112, and stop there.
  while (levels[used - 1].size() > MAX_COARSEST_BINS) {
    std::size_t const belowIndex = used - 1;
    Level& next = nextLevel((levels[belowIndex].size() + 2) / 3);
    // Taken only after nextLevel, because appending a level may reallocate levels and leave an
    // earlier reference dangling.
    Level const& below = levels[belowIndex];
    for (std::size_t b = 0; b < next.size(); ++b) {
      CurveBin bin{-kFloatInf, kFloatInf};
      // The last bin of a level may merge only one or two bins from the level below.
      std::size_t const end = std::min(below.size(), 3 * b + 3);
      for (std::size_t k = 3 * b; k < end; ++k) {
        if (below[k].max > bin.max)
          bin.max = below[k].max;
        if (below[k].min < bin.min)
          bin.min = below[k].min;
      }
      next[b] = bin;
    }
  }
  // Drops levels left over from an earlier, longer build.
  levels.resize(used);
}

void DepthCurve::ProcessCurve()
{
  auto channel = channel_.lock();
  if (!channel) {
    levels_.clear();
    return;
  }
  // A built pyramid stays until ClearProcessedCurves drops it: an image job may
  // be reading its levels, and a track built and then shown builds it once.
  if (!levels_.empty())
    return;
  BuildLevels(channel->begin(), channel->size(), levels_);
}

DepthCurve::Level const* DepthCurve::GetBinCurve(double depthPerPixel) const
{
  if (levels_.empty())
    return nullptr;
  double const span = ChannelSpan(channel_.lock());
  // Walks from the coarsest level down. With a 1000 m span, a level of 1112 bins spaces them about
  // 0.9 m apart, which wins at 1 m per pixel. Levels with fewer than 2 bins are skipped.
  for (std::size_t i = levels_.size(); i-- > 0;) {
    std::size_t const bins = levels_[i].size();
    if (bins < 2)
      continue;
    double const spacing = span / static_cast<double>(bins - 1);
    if (spacing < depthPerPixel)
      return &levels_[i];
  }
  // Level 0 is returned even when its own spacing is not below depthPerPixel.
  return &levels_.front();
}

double DepthCurve::GetDepthDensity() const
{
  if (levels_.empty() || levels_.front().size() < 2)
    return std::numeric_limits<double>::quiet_NaN();
  // For example, 300 m over 1001 bins gives 0.3 m.
  return ChannelSpan(channel_.lock()) / static_cast<double>(levels_.front().size() - 1);
}

double DepthCurve::GetRawCurveDepthDensity() const
{
  // Throws std::invalid_argument through GetDepthStep when the channel is gone.
  return GetDepthStep().GetValue_metric();
}

int DepthCurve::ConvertDepthToIndex(Depth const& depth) const
{
  auto channel = channel_.lock();
  if (!channel || channel->size() < 2)
    return 0;
  double const first = channel->GetMinDepth().GetValue_metric();
  double const last = channel->GetMaxDepth().GetValue_metric();
  double const span = last - first;
  if (span == 0.0 || !std::isfinite(span))
    return 0;
  double const d = depth.GetValue_metric();
  // Inside the channel the sample comes from its depths, whatever their spacing.
  if (first <= d && d <= last)
    return SaturatingCast::Truncate(static_cast<double>(channel->GetIndexAtDepth(depth)));
  double const count = static_cast<double>(channel->size());
  // Linear extrapolation from the end points: with first 100 m, last 200 m and 101 samples, 50 m
  // maps to -50 and 250 m maps to 150, past the last index of 100.
  return SaturatingCast::Truncate((count - 1.0) * (d - first) / span);
}

float DepthCurve::GetValueAtDepth(Depth const& depth) const
{
  auto channel = channel_.lock();
  if (!channel)
    throw std::out_of_range("The channel of this curve no longer exists.");
  int const index = ConvertDepthToIndex(depth);
  // Only a negative index is caught here; a larger one is passed on to the channel's at.
  if (index < 0)
    throw std::out_of_range("The depth lies above the first sample of the channel.");
  return channel->at(static_cast<unsigned long long>(index));
}

Interval DepthCurve::GetMinMaxValues(Depth const& from, Depth const& to) const
{
  if (from.GetValue_metric() == -1.0 && to.GetValue_metric() == -1.0)
    return value_interval_;
  auto channel = channel_.lock();
  if (!channel)
    return Interval();
  return channel->GetValueInterval(from, to);
}

DataChannelIdentifier const& DepthCurve::GetDataChannelIdentifier() const
{
  // Static, so that a gone channel still yields a reference that outlives the call.
  static DataChannelIdentifier const none;
  auto channel = channel_.lock();
  return channel ? channel->GetDataChannelIdentifier() : none;
}

HeaderRow const& DepthCurve::GetCurveInfo() const
{
  static HeaderRow const none;
  auto channel = channel_.lock();
  return channel ? channel->GetCurveInfo() : none;
}

GenericInterval<Depth> DepthCurve::GetDepthInterval() const
{
  return GenericInterval<Depth>(GetMinDepth(), GetMaxDepth());
}

Depth DepthCurve::GetMinDepth() const
{
  auto channel = channel_.lock();
  // Returns +inf here and -inf as the maximum, so in a union over curves a gone or empty curve
  // never widens the interval.
  if (!channel || channel->size() == 0)
    return Depth(std::numeric_limits<double>::infinity());
  return channel->GetMinDepth();
}

Depth DepthCurve::GetMaxDepth() const
{
  auto channel = channel_.lock();
  if (!channel || channel->size() == 0)
    return Depth(-std::numeric_limits<double>::infinity());
  return channel->GetMaxDepth();
}

Depth DepthCurve::GetDepthStep() const
{
  auto channel = channel_.lock();
  if (!channel)
    throw std::invalid_argument("The channel of this curve no longer exists, so it has no depth step.");
  return channel->GetDepthStep();
}

std::weak_ptr<std::vector<double> const> DepthCurve::GetDepth_settings_unit() const
{
  auto channel = channel_.lock();
  if (!channel)
    return {};
  return channel->GetDepth().GetDepthVector_settings_unit();
}

LogPassProperties DepthCurve::GetLogPassProperties() const
{
  auto channel = channel_.lock();
  return channel ? channel->GetLogPassProperties() : LogPassProperties();
}

bool DepthCurve::IsHidden() const
{
  auto channel = channel_.lock();
  // A gone channel counts as hidden.
  return channel ? channel->GetLogPassProperties().hidden : true;
}

QPen DepthCurve::GetLogPassPen() const
{
  auto channel = channel_.lock();
  if (!channel)
    return QPen();
  LogPassProperties const& properties = channel->GetLogPassProperties();
  return properties.highlighted ? HighlightPen() : properties.pen;
}

bool DepthCurve::IsDependentOn(DataChannelIdentifier const& identifier) const
{
  auto channel = channel_.lock();
  return channel && channel->IsDependentOn(identifier);
}

QPen const& DepthCurve::HighlightPen()
{
  // Built once: cyan, 4 px wide, solid.
  static QPen const pen(QBrush(Qt::cyan, Qt::SolidPattern), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
  return pen;
}
