#pragma once

#include "model/DataChannelIdentifier.h"

#include <QColor>
#include <QString>

// How an area fill of a user track is drawn: where curve A lies right of curve B
// (or of a fixed value), left of it, or on either side.
enum FILL_AREA_METHODS : int
{
  A_RIGHT_OF_B = 0,
  A_LEFT_OF_B = 1,
  ALWAYS_BETWEEN_A_AND_B = 2,
  A_RIGHT_OF_VALUE = 3,
  A_LEFT_OF_VALUE = 4,
  ALWAYS_BETWEEN_A_AND_VALUE = 5,
};

// One area fill of a user track, as the properties dialog edits it and the
// project file keeps it.
struct FillAreaDefinition
{
  // The user's label; not used in drawing.
  QString name;
  DataChannelIdentifier curve_a;
  // Ignored by the value methods.
  DataChannelIdentifier curve_b;
  // In the units of curve A; used only by the value methods.
  float value = 0.0f;
  FILL_AREA_METHODS method = A_RIGHT_OF_B;
  Qt::BrushStyle pattern = Qt::SolidPattern;
  QColor colour;
};
