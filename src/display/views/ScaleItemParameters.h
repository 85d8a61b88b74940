#pragma once

#include "model/core/HeaderRow.h"
#include "model/core/Interval.h"

#include <QPen>

#include <cstdint>

// One curve's horizontal scale as its track header shows it. Each curve owns one
// and shares it by std::shared_ptr with the header line, the scale dialogs and
// the saved view record, so a change made through any of them is seen by all.
struct ScaleItemParameters
{
  // The channel's curve row (mnemonic, unit, value, description).
  HeaderRow header_row;
  // Position of the curve in its track's curve list.
  std::int32_t curve_index = 0;
  // min = value at the left edge, max = value at the right edge; a reversed
  // scale (min > max) is kept as it is.
  Interval scale;
  QPen pen;
  // The header line of this record is the selected one.
  bool selected = false;
};
