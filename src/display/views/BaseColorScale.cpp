/*
 * Looks up colours for values in a table of TABLE_SIZE entries, which derived scales fill through
 * GenerateGradient.
 */
#include "display/views/BaseColorScale.h"

#include <cmath>

BaseColorScale::BaseColorScale(Interval const& interval) : interval_(interval) {}

QColor BaseColorScale::operator()(float value) const
{
  // Scales the value to a table position: with the interval [0, 100], a value of 50 gives 511.5
  // and so entry 511.
  double position = (static_cast<double>(value) - interval_.min) / (interval_.max - interval_.min) * (TABLE_SIZE - 1);
  // Out-of-range values clamp to the end entries, and NaN clamps to entry 0.
  if (std::isnan(position) || position < 0.0)
    position = 0.0;
  else if (position > TABLE_SIZE - 1)
    position = TABLE_SIZE - 1;
  return table_[static_cast<std::size_t>(position)];
}

void BaseColorScale::GenerateGradient(std::vector<std::pair<double, QColor>> const& stops, QColor const& low,
                                      QColor const& high)
{
  table_[0] = low;
  table_[TABLE_SIZE - 1] = high;
  // With fewer than two stops, only the two end entries are set.
  if (stops.size() < 2)
    return;

  std::size_t upper = 1;
  for (int i = 1; i < TABLE_SIZE - 1; ++i) {
    double const t = static_cast<double>(i) / (TABLE_SIZE - 1);
    // The upper stop advances at most once per entry, moving on once t has passed it.
    if (t > stops[upper].first && upper + 1 < stops.size())
      ++upper;
    auto const& from = stops[upper - 1];
    auto const& to = stops[upper];
    // f is the fraction of the way from the lower stop to the upper one; each colour channel is
    // then interpolated and truncated.
    double const f = (t - from.first) / (to.first - from.first);
    auto channel = [f](int a, int b) { return static_cast<int>(a + (b - a) * f); };
    table_[i] = QColor(channel(from.second.red(), to.second.red()), channel(from.second.green(), to.second.green()),
                       channel(from.second.blue(), to.second.blue()));
  }
}
