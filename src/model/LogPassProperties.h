#pragma once

#include "model/LogPassIdentifier.h"

#include <QPen>

// Display properties of one log pass; one object per pass, shared by the pass
// and all its channels.
struct LogPassProperties
{
  bool highlighted = false;
  bool hidden = false;
  LogPassIdentifier identifier;
  QPen pen;
};
