#pragma once

#include "display/views/BaseCurve.h"
#include "display/views/CurveBin.h"
#include "model/BaseDepthDataChannel.h"
#include "model/DataChannelIdentifier.h"
#include "model/LogPassProperties.h"
#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "model/core/HeaderRow.h"

#include <QPen>

#include <cstddef>
#include <memory>
#include <vector>

// One depth-indexed channel shown in a track. It holds the channel weakly and
// keeps a pyramid of min/max bins: level 0 merges every 3 samples, each further
// level 3 bins of the level below, until a level has at most 3000 bins, so a
// track draws any number of samples by reading a few thousand bins.
//
// A curve whose channel is gone answers as an empty channel: no samples, depth
// interval (+inf, -inf), hidden, default pen, identifier and curve row, and it
// depends on nothing.
class DepthCurve : public BaseCurve
{
public:
  using Level = std::vector<CurveBin>;

  static constexpr int BIN_FACTOR = 3;
  static constexpr std::size_t MAX_COARSEST_BINS = 3000;

  explicit DepthCurve(std::weak_ptr<BaseDepthDataChannel const> channel);
  virtual ~DepthCurve();
  DepthCurve(DepthCurve const&) = default;
  DepthCurve(DepthCurve&&) noexcept = default;
  DepthCurve& operator=(DepthCurve const&) = default;
  DepthCurve& operator=(DepthCurve&&) noexcept = default;

  // Builds the bin levels from the channel when there are none; none when the
  // channel is gone. A built pyramid is kept (ClearProcessedCurves drops it).
  void ProcessCurve();
  void ClearProcessedCurves() { levels_.clear(); }
  std::vector<Level> const& GetLevels() const { return levels_; }

  // The coarsest level whose bin spacing is strictly below the given depth per
  // pixel (metres), else level 0; null without levels.
  Level const* GetBinCurve(double depthPerPixel) const;
  int GetBinFactor() const { return BIN_FACTOR; }
  // Metres per bin of level 0; NaN without at least two bins there.
  double GetDepthDensity() const;
  double GetRawCurveDepthDensity() const;

  // Sample index of a depth: inside the channel the sample at or above it (the
  // channel's GetIndexAtDepth); outside, the even-step index, not clamped.
  int ConvertDepthToIndex(Depth const& depth) const;
  // The sample at that index, not interpolated; std::out_of_range outside the
  // channel.
  float GetValueAtDepth(Depth const& depth) const;
  // Both depths exactly -1 m: the value range found at construction; otherwise
  // the channel's value range between the depths.
  Interval GetMinMaxValues(Depth const& from, Depth const& to) const;

  std::weak_ptr<BaseDepthDataChannel const> GetRawCurve() const { return channel_; }
  DataChannelIdentifier const& GetDataChannelIdentifier() const;
  HeaderRow const& GetCurveInfo() const;
  GenericInterval<Depth> GetDepthInterval() const;
  Depth GetMinDepth() const;
  Depth GetMaxDepth() const;
  Depth GetDepthStep() const;
  std::weak_ptr<std::vector<double> const> GetDepth_settings_unit() const;
  LogPassProperties GetLogPassProperties() const;
  bool IsHidden() const;
  // The cyan highlight pen when the pass is highlighted, else the pass's pen.
  QPen GetLogPassPen() const;
  bool IsDependentOn(DataChannelIdentifier const& identifier) const;

  static QPen const& HighlightPen();

private:
  // Builds the levels into `levels`, reusing the vectors it already holds.
  static void BuildLevels(float const* samples, std::size_t count, std::vector<Level>& levels);

  std::vector<Level> levels_;
  std::weak_ptr<BaseDepthDataChannel const> channel_;
};
