#pragma once

#include "project/FillAreaDefinition.h"

#include <QColor>
#include <QPen>

#include <cmath>

// Whether two values are the same as far as the project file and the editors
// that change them go: a command that leaves every such value as it was has
// changed nothing to save, and marks nothing.
namespace SavedValues {

// Red, green, blue and alpha, however the colour was made; the colour editors
// change alpha too.
inline bool Same(QColor const& a, QColor const& b)
{
  return a.rgba() == b.rgba();
}

// The file keeps a pen's colour, width and style; the pen editor changes no more.
inline bool Same(QPen const& a, QPen const& b)
{
  return Same(a.color(), b.color()) && a.width() == b.width() && a.style() == b.style();
}

// Single-precision numbers, NaN being the same as NaN.
inline bool Same(float a, float b)
{
  return a == b || (std::isnan(a) && std::isnan(b));
}

inline bool Same(FillAreaDefinition const& a, FillAreaDefinition const& b)
{
  return a.name == b.name && a.curve_a == b.curve_a && a.curve_b == b.curve_b && Same(a.value, b.value) &&
         a.method == b.method && a.pattern == b.pattern && Same(a.colour, b.colour);
}

template <typename Container>
bool SameAll(Container const& a, Container const& b)
{
  if (a.size() != b.size())
    return false;
  auto other = b.begin();
  for (auto const& value : a)
    if (!Same(value, *other++))
      return false;
  return true;
}

}  // namespace SavedValues
