#pragma once

#include "model/core/Depth.h"
#include "model/core/Diameter.h"
#include "model/core/GenericInterval.h"

#include <QString>

// One row of the flat pipe list, the older form of the well completion: a
// casing or tubing section over a depth range.
class Pipe
{
public:
  Pipe() = default;
  Pipe(GenericInterval<Depth> const& depth, Diameter const& od, Diameter const& id, float weight,
       bool isTubing, QString description);

  // By top, then by bottom.
  bool operator<(Pipe const& other) const;

  bool is_tubing = false;
  Diameter od;
  Diameter id;
  float weight = 0.0f;  // as entered, no unit attached
  QString description;
  GenericInterval<Depth> depth;
};
