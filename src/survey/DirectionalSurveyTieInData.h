#pragma once

#include "model/core/Depth.h"

// Position of the first survey station in metres: true vertical depth, north
// offset (NS) and east offset (EW). All zero by default.
struct DirectionalSurveyTieInData
{
  Depth tvd;
  Depth ns;
  Depth ew;
};
