/*
 * Number work behind the caliper track: internal-diameter statistics from the finger values at the
 * cursor, the common scale and spacing of the finger traces, and colour-scale presets from
 * percentiles. Non-finite readings are skipped throughout, and where nothing usable remains the
 * result is an empty optional, zero, N/A text or a fallback interval.
 */
#include "caliper/MfcArithmetic.h"

#include "model/core/Corevantis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mfc {

namespace {

bool IsFiniteRange(Interval const& range)
{
  return std::isfinite(range.min) && std::isfinite(range.max);
}

bool IsFiniteTriple(Percentiles const& p)
{
  return std::isfinite(std::get<0>(p)) && std::isfinite(std::get<1>(p)) && std::isfinite(std::get<2>(p));
}

}  // namespace

IdStatistics CalculateIdStatistics(std::vector<float> const& valuesAtCursor)
{
  IdStatistics statistics;
  std::size_t const half = valuesAtCursor.size() / 2;
  float lowest = std::numeric_limits<float>::infinity();
  float highest = -std::numeric_limits<float>::infinity();
  // Summed in double so many pairs lose less precision before the final division.
  double sum = 0.0;
  // Finger i pairs with finger i + N/2; e.g. values 1, 2, 3, 1.5, 2.5, NaN give diameters 2.5 and
  // 4.5 (the third pair is skipped), so min 2.5, max 4.5, average 3.5 over 2 pairs.
  for (std::size_t i = 0; i < half; ++i)
  {
    float const a = valuesAtCursor[i];
    float const b = valuesAtCursor[i + half];
    if (!std::isfinite(a) || !std::isfinite(b))
      continue;
    float const diameter = a + b;
    lowest = std::min(lowest, diameter);
    highest = std::max(highest, diameter);
    sum += diameter;
    ++statistics.pairs;
  }
  // Without a finite pair the fields keep their zero defaults, not the infinite seeds.
  if (statistics.pairs > 0)
  {
    statistics.min = lowest;
    statistics.max = highest;
    statistics.average = static_cast<float>(sum / statistics.pairs);
  }
  return statistics;
}

QString FormatIdStatus(IdStatistics const& statistics)
{
  auto const text = [&statistics](float value) {
    // The pair count, not the value, decides N/A, so a real zero still prints as a number.
    return statistics.pairs > 0 ? Corevantis::FloatTypeToString(value, 2, false) : QStringLiteral("N/A");
  };
  return QStringLiteral("Min ID: ") + text(statistics.min) + QStringLiteral("  Average ID: ") +
         text(statistics.average) + QStringLiteral("  Max ID: ") + text(statistics.max);
}

Interval CalculateFingerScale(std::vector<Interval> const& fingerRanges, bool sharedTracks)
{
  if (fingerRanges.empty())
    return Interval(0.0, 1.0);
  Interval all;
  for (Interval const& range : fingerRanges)
  {
    if (!IsFiniteRange(range))
      continue;
    all.min = std::min(all.min, range.min);
    all.max = std::max(all.max, range.max);
  }
  if (!IsFiniteRange(all))
    return Interval(0.0, 1.0);

  // A finger without readings at either end is replaced by the union of all fingers, so lo and the
  // upper bound stay finite.
  Interval const first = IsFiniteRange(fingerRanges.front()) ? fingerRanges.front() : all;
  Interval const last = IsFiniteRange(fingerRanges.back()) ? fingerRanges.back() : all;
  double const lo = first.min < 0.0 ? 0.0 : first.min;
  if (sharedTracks)
  {
    // Shared example: finger 0 range (0.5, 3) gives (0.5, 0.5 + 5 x 2.5) = (0.5, 13).
    double const max = static_cast<float>(first.max);
    return Interval(lo, lo + 5.0 * (max - lo));
  }
  float const n = static_cast<float>(fingerRanges.size());
  // Side by side: the last finger's extent above lo times the finger count; e.g. first (0.5, 3),
  // last (1, 4) with two fingers give (0.5, 7).
  float const hi = n * (static_cast<float>(last.max) - static_cast<float>(lo));
  return Interval(lo, hi);
}

float CalculateSpacing(float width, Interval const& lastFingerRange, Interval const& scale, int fingers)
{
  if (fingers < 2)
    return 0.0f;
  float const span = static_cast<float>(scale.max - scale.min);
  // c and d are the last finger's upper end and zero-clamped lower end as fractions of the scale
  // span; the width left over is shared by the N - 1 gaps.
  float const c = (static_cast<float>(lastFingerRange.max) - static_cast<float>(scale.min)) / span;
  float const d =
      (static_cast<float>(std::max(lastFingerRange.min, 0.0)) - static_cast<float>(scale.min)) / span;
  // Example: width 100, scale (0, 10), last finger (2, 6): c = 0.6, d = 0.2, spacing = (100 - 40)
  // / 3 = 20 for four fingers.
  float const spacing = (width - (c - d) * width) / static_cast<float>(fingers - 1);
  // A zero-width scale divides by zero; that non-finite result becomes 0.
  return std::isfinite(spacing) ? spacing : 0.0f;
}

std::optional<ColorScale> MaxContrastScale(Percentiles const& percentiles)
{
  if (!IsFiniteTriple(percentiles))
    return std::nullopt;
  float const p2 = std::get<0>(percentiles);
  float const p98 = std::get<2>(percentiles);
  // Example: p2 = 1, p98 = 3 give variation 1 and centre 2, so the band spans exactly p2 to p98.
  double const variation = (p98 - p2) * 0.5;
  return ColorScale(p2 + variation, variation);
}

std::optional<ColorScale> IdCenteredScale(Percentiles const& percentiles)
{
  if (!IsFiniteTriple(percentiles))
    return std::nullopt;
  auto const [p2, p50, p98] = percentiles;
  // The narrower side of the median sets the half-width; e.g. (1, 2.2, 3) gives (2.2, 0.8).
  return ColorScale(p50, std::min(p98 - p50, p50 - p2));
}

ColorScale InitialColorScale(Percentiles const& percentiles)
{
  auto const scale = IdCenteredScale(percentiles);
  // The percentiles are finite here, but their differences can still overflow to infinity, hence
  // the second check.
  if (!scale || !std::isfinite(scale->first) || !std::isfinite(scale->second))
    return DEFAULT_COLOR_SCALE;
  return *scale;
}

std::optional<Percentiles> VisiblePercentiles(std::vector<std::vector<float>> const& rows, std::size_t fingers,
                                              float first, float second, float third)
{
  fingers = std::min(fingers, rows.size());
  if (fingers == 0)
    return std::nullopt;
  std::size_t length = rows[0].size();
  for (std::size_t k = 0; k < fingers; ++k)
    length = std::min(length, rows[k].size());
  std::vector<float> buffer;
  buffer.reserve(fingers * length);
  for (std::size_t k = 0; k < fingers; ++k)
    for (std::size_t r = 0; r < length; ++r)
      if (std::isfinite(rows[k][r]))
        buffer.push_back(rows[k][r]);
  if (buffer.empty())
    return std::nullopt;
  Percentiles const result = Corevantis::GetPercentiles(buffer, first, second, third);
  if (!IsFiniteTriple(result))
    return std::nullopt;
  return result;
}

Interval RowValueRange(std::vector<std::vector<float>> const& rows, std::size_t fingers)
{
  Interval range;
  fingers = std::min(fingers, rows.size());
  for (std::size_t k = 0; k < fingers; ++k)
    for (float const value : rows[k])
    {
      if (!std::isfinite(value))
        continue;
      range.min = std::min<double>(range.min, value);
      range.max = std::max<double>(range.max, value);
    }
  return range;
}

}  // namespace mfc
