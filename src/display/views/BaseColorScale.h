#pragma once

#include "model/core/Interval.h"

#include <QColor>

#include <array>
#include <utility>
#include <vector>

// Maps a value inside a value interval to one of 1024 precomputed colours. A plain
// value: the derived gradients only fill the table, so they copy into this class
// without loss. Entry 0 is the colour at or below the minimum, entry 1023 the
// colour at or above the maximum.
class BaseColorScale
{
public:
  static constexpr int TABLE_SIZE = 1024;

  explicit BaseColorScale(Interval const& interval);

  // The table entry of a value, without interpolation; NaN gives entry 0.
  QColor operator()(float value) const;

  Interval const& GetInterval() const { return interval_; }

protected:
  // Fills the table from stops (position 0...1, ascending, first at 0, last at 1)
  // by linear interpolation; the end entries take the low and high colours.
  void GenerateGradient(std::vector<std::pair<double, QColor>> const& stops, QColor const& low,
                        QColor const& high);

private:
  Interval interval_;
  std::array<QColor, TABLE_SIZE> table_;
};
