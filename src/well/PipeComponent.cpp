/*
 * Builds a component and compares two components by value: diameters in inches, length in metres,
 * weight and description exactly.
 */
#include "well/PipeComponent.h"

#include <utility>

PipeComponent::PipeComponent(Diameter const& od, Diameter const& id, float weight,
                             Length const& length, QString description)
  : od(od), id(id), weight(weight), description(std::move(description)), length(length)
{
}

bool operator==(PipeComponent const& a, PipeComponent const& b)
{
  // Floating values are compared with ==, so lengths that differ only by rounding count as
  // different.
  return a.od.GetInch() == b.od.GetInch() && a.id.GetInch() == b.id.GetInch()
         && a.weight == b.weight && a.description == b.description
         && a.length.GetValue_metric() == b.length.GetValue_metric();
}
