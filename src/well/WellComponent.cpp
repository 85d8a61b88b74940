/*
 * Orders and compares well components by their depth interval in metres. Ordering looks at depths
 * only, while equality also needs the same type and description, so two components can sort as
 * equivalent yet compare unequal.
 */
#include "well/WellComponent.h"

#include <utility>

WellComponent::WellComponent(GenericInterval<Depth> const& depth, QString description,
                             WellComponentType type)
  : depth(depth), type(type), description(std::move(description))
{
}

bool WellComponent::operator<(WellComponent const& other) const
{
  double const top = depth.top.GetValue_metric();
  double const otherTop = other.depth.top.GetValue_metric();
  if (top < otherTop)
    return true;
  // Equal tops fall back to the bottoms: (10, 20) sorts before (10, 30).
  return top == otherTop && depth.bottom.GetValue_metric() < other.depth.bottom.GetValue_metric();
}

bool WellComponent::operator==(WellComponent const& other) const
{
  return depth.top.GetValue_metric() == other.depth.top.GetValue_metric()
         && depth.bottom.GetValue_metric() == other.depth.bottom.GetValue_metric()
         && type == other.type && description == other.description;
}
