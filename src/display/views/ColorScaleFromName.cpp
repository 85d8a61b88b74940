/*
 * Turns a stored scale name into a colour scale over an interval, and lists the names the user can
 * pick.
 */
#include "display/views/ColorScaleFromName.h"

#include "display/views/BlackWhiteGradientScale.h"
#include "display/views/BlueGreenRedGradientScale.h"
#include "display/views/BrownGradientScale.h"

BaseColorScale ColorScaleFromName(QString const& name, Interval const& interval)
{
  if (name == BlackWhiteGradientScale::NAME)
    return BlackWhiteGradientScale(interval);
  if (name == BrownGradientScale::NAME)
    return BrownGradientScale(interval);
  // Reached by BlueGreenRedGradientScale::NAME and by every name that matches neither check above.
  return BlueGreenRedGradientScale(interval);
}

QStringList GetColorScaleNames()
{
  return {BlueGreenRedGradientScale::NAME, BlackWhiteGradientScale::NAME, BrownGradientScale::NAME};
}
