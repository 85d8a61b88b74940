#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QPolygonF>
#include <QRect>
#include <QString>

// The area a drawn sketch item covers on the picture, its depth interval, the
// text sent with a click (details) and the text for the status bar.
struct WellComponentBoundingBox
{
  GenericInterval<Depth> depth;
  QString details;
  QString status;
  QRect rect;  // both corners included
};

// As above, for items drawn as polygons (cement, formation, bore fills).
struct PolygonBoundingBox
{
  GenericInterval<Depth> depth;
  QString details;
  QString status;
  QPolygonF polygon;  // closed implicitly
};
