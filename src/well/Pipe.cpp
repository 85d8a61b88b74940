/*
 * Builds a pipe row and orders rows by top depth in metres, breaking ties by bottom depth.
 */
#include "well/Pipe.h"

#include <utility>

Pipe::Pipe(GenericInterval<Depth> const& depth, Diameter const& od, Diameter const& id,
           float weight, bool isTubing, QString description)
  : is_tubing(isTubing), od(od), id(id), weight(weight), description(std::move(description)),
    depth(depth)
{
}

bool Pipe::operator<(Pipe const& other) const
{
  double const top = depth.top.GetValue_metric();
  double const otherTop = other.depth.top.GetValue_metric();
  if (top < otherTop)
    return true;
  // Ties need exactly equal tops: two rows with tops of 100 and bottoms of 200 and 150 put the
  // second first.
  return top == otherTop && depth.bottom.GetValue_metric() < other.depth.bottom.GetValue_metric();
}
