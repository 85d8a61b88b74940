#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CX1SaveFile;

// The depth index of a depth log pass or of a storage channel.
//
// The raw depths stay as read, in the file's unit. Shift and stretch are applied
// to them (corrected = stretch * raw + shift, in the native unit) into two ready
// copies, one in metres and one in feet. The copies are replaced, never edited,
// after every change and handed out only as weak pointers: a holder that kept one
// across a change finds it expired.
class DepthChannel
{
public:
  DepthChannel(std::vector<double> const& rawDepths, bool nativeIsMetric);
  // Restore: takes the raw depths over (the argument is left empty).
  DepthChannel(bool nativeIsMetric, Depth const& shift, float stretch, std::vector<double>& rawDepths);
  // Copies raw depths, unit, shift and stretch, and computes copies of its own.
  explicit DepthChannel(std::shared_ptr<DepthChannel const> other);

  std::weak_ptr<std::vector<double> const> GetDepthVector_metric() const;
  std::weak_ptr<std::vector<double> const> GetDepthVector_imperial() const;
  // The metric or the feet copy, as the settings say at the time of the call.
  std::weak_ptr<std::vector<double> const> GetDepthVector_settings_unit() const;

  // First and last metric depth; NaN for an empty index.
  Depth GetMinDepth() const;
  Depth GetMaxDepth() const;
  // (first, last); (+inf, -inf) for an empty index.
  GenericInterval<Depth> GetDepthInterval() const;
  // (last - first) / (n - 1); throws std::invalid_argument below two depths.
  Depth GetDepthStep() const;
  // The sample at or above the depth: the last one whose depth is not deeper
  // (LocateDepth on the metric copy); 0 above the first depth and for NaN, n - 1
  // at and below the last. Throws the step exception for an empty index and for
  // the depth of a one-depth index. On a flat index its depth is sample 0; on a
  // decreasing one depths above the first give 0, the others n - 1.
  std::uint64_t GetIndexAtDepth(Depth const& depth) const;

  // The one lookup of a depth in an increasing depth vector: the index i with
  // depths[i] <= depth < depths[i + 1], so samples i and i + 1 hold the depth
  // between them and a depth on a sample gives that sample. 0 above the first
  // depth, for NaN and for fewer than two depths; n - 1 at and below the last.
  // The search starts where an even step puts the depth and gallops from there to
  // the pair that holds it: one or two reads on an evenly spaced index, a
  // logarithmic search however far the spacing drifts or wherever a gap lies. On
  // a vector that is not increasing the answer is some index inside it.
  static std::size_t LocateDepth(std::vector<double> const& depths, double depth);
  // The same over depths of any kind, each read in metres through `metres`.
  template <typename Depths, typename Metres>
  static std::size_t LocateDepth(Depths const& depths, double depth, Metres metres);

  // Where a depth lies among the samples, counted in samples from the first: the
  // index of the pair that holds it plus the fraction of the way from the one to
  // the other; on an even index (n - 1) times the depth's fraction of the span.
  // Above the first depth the first pair's spacing carries on (negative), at and
  // below the last depth n - 1; NaN for NaN; 0 for fewer than two depths.
  static double SamplePosition(std::vector<double> const& depths, double depth);
  template <typename Depths, typename Metres>
  static double SamplePosition(Depths const& depths, double depth, Metres metres);

  bool IsNativeDepthMetric() const { return nativeIsMetric_; }
  Depth GetShift() const { return shift_; }
  double GetStretch() const { return stretch_; }
  std::vector<double> const& GetRawDepths() const { return raw_; }
  // Writes this object to the project file (defined with the project files).
  void WriteState_DepthChannel(CX1SaveFile& file) const;

  void ApplyShift(Depth const& shift);
  // Stretches about the anchor so that the source depth lands on the target depth.
  // A factor that is zero or not finite (source or target on the anchor) changes nothing.
  void ApplyStretch(Depth const& from, Depth const& to, Depth const& anchor);
  void SetDepthStretchShift(double stretch, Depth const& shift);
  void RecalculateDepth();
  // Applies the correction, in place, to native-unit depths.
  void ApplyDepthShiftAndStretch(std::shared_ptr<std::vector<double>> const& depths) const;

  static std::shared_ptr<std::vector<double>> ConvertToMetric(std::shared_ptr<std::vector<double> const> feet);
  static std::shared_ptr<std::vector<double>> ConvertToImperial(std::shared_ptr<std::vector<double> const> metres);

private:
  std::shared_ptr<std::vector<double>> imperial_;
  std::shared_ptr<std::vector<double>> metric_;
  std::vector<double> raw_;
  bool nativeIsMetric_;
  Depth shift_;
  double stretch_;
};

template <typename Depths, typename Metres>
std::size_t DepthChannel::LocateDepth(Depths const& depths, double depth, Metres metres)
{
  std::size_t const n = depths.size();
  if (n < 2 || !(depth >= metres(depths[0])))
    return 0;
  double const first = metres(depths[0]);
  double const last = metres(depths[n - 1]);
  if (!(depth < last))
    return n - 1;
  // Here first <= depth < last, so the span is positive and the estimate finite.
  double const estimate = (depth - first) / (last - first) * static_cast<double>(n - 1);
  // Signed conversion: the estimate is not negative, and it converts faster.
  std::size_t const i =
    estimate < static_cast<double>(n - 2) ? static_cast<std::size_t>(static_cast<std::ptrdiff_t>(estimate)) : n - 2;
  // Bracket the depth between lo (at or above it) and hi (deeper than it),
  // doubling the stride away from the estimate; the ends bound the search since
  // the first depth is at or above the depth and the last deeper.
  std::size_t lo = 0;
  std::size_t hi = n - 1;
  if (metres(depths[i]) <= depth) {
    if (depth < metres(depths[i + 1]))
      return i;
    lo = i + 1;
    for (std::size_t stride = 1; lo + stride < n - 1; stride *= 2) {
      if (depth < metres(depths[lo + stride])) {
        hi = lo + stride;
        break;
      }
      lo += stride;
    }
  } else {
    hi = i;
    for (std::size_t stride = 1; stride < hi; stride *= 2) {
      if (metres(depths[hi - stride]) <= depth) {
        lo = hi - stride;
        break;
      }
      hi -= stride;
    }
  }
  // depths[lo] <= depth < depths[hi]: halve until the two are neighbours.
  while (hi - lo > 1) {
    std::size_t const mid = lo + (hi - lo) / 2;
    if (metres(depths[mid]) <= depth)
      lo = mid;
    else
      hi = mid;
  }
  return lo;
}

template <typename Depths, typename Metres>
double DepthChannel::SamplePosition(Depths const& depths, double depth, Metres metres)
{
  std::size_t const n = depths.size();
  if (n < 2)
    return 0.0;
  std::size_t const i = LocateDepth(depths, depth, metres);
  if (i + 1 >= n)
    return static_cast<double>(n - 1);
  double const a = metres(depths[i]);
  return static_cast<double>(i) + (depth - a) / (metres(depths[i + 1]) - a);
}
