#pragma once

#include "model/core/Depth.h"

#include <QString>

// A text shown at a measured depth (metres).
class DepthMarker
{
public:
  DepthMarker() = default;
  DepthMarker(Depth const& depth, QString const& text);

  Depth depth;
  QString text;
};

// By depth alone.
bool operator<(DepthMarker const& a, DepthMarker const& b);
// Equal depth and equal text.
bool operator==(DepthMarker const& a, DepthMarker const& b);
inline bool operator!=(DepthMarker const& a, DepthMarker const& b) { return !(a == b); }
