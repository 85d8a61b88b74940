#include "model/core/CorevantisWidgets.h"

#include "model/core/Corevantis.h"

#include <QWidget>

#include <climits>

namespace Corevantis {

namespace {

// The screen extent times the fraction, truncated toward zero; 0 when the
// product is not a number or does not fit in an int.
int Scaled(int extent, float fraction)
{
  const float size = static_cast<float>(extent) * fraction;
  if (!(size > static_cast<float>(INT_MIN) && size < static_cast<float>(INT_MAX)))
    return 0;
  return static_cast<int>(size);
}

}  // namespace

void SetWindowSize(QWidget* widget, float widthFraction, float heightFraction)
{
  if (!widget)
    return;
  widget->resize(Scaled(available_screen_size_pixels.width(), widthFraction),
                 Scaled(available_screen_size_pixels.height(), heightFraction));
}

}  // namespace Corevantis
