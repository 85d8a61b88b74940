#pragma once

#include "model/core/Diameter.h"
#include "model/core/Length.h"

#include <QString>

// One joint or section of a pipe string as entered. It carries no depth: its
// place in the string decides where it sits.
class PipeComponent
{
public:
  PipeComponent() = default;
  // Note the order: length before description.
  PipeComponent(Diameter const& od, Diameter const& id, float weight, Length const& length,
                QString description);

  Diameter od;  // inches; null (-999.25) when not entered
  Diameter id;  // inches; null (-999.25) when not entered
  float weight = 0.0f;
  QString description;
  Length length;  // metres
};

// OD, ID, weight, description and length all equal (two null diameters are equal).
bool operator==(PipeComponent const& a, PipeComponent const& b);
inline bool operator!=(PipeComponent const& a, PipeComponent const& b) { return !(a == b); }
