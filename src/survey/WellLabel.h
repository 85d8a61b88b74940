#pragma once

#include "gl/GlMath.h"

#include <QRect>
#include <QString>

// A text drawn over the 3D trajectory at a screen point (pixels, y downwards).
// The rectangle is null until the label pass has placed it.
class WellLabel
{
public:
  WellLabel() = default;
  WellLabel(Vector2 const& position_, QString text_) : position(position_), text(std::move(text_)) {}

  // The label higher on the screen comes first.
  bool operator<(WellLabel const& other) const { return position.y() < other.position.y(); }

  Vector2 position;
  QRect rect;
  QString text;
};
