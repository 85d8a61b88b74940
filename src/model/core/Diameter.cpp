/*
 * Formats a diameter's inch value as text, computes its circular cross-section in square metres,
 * and registers Diameter by name with Qt's meta-type system.
 */
#include "model/core/Diameter.h"

#include "model/core/Corevantis.h"

#include <QtMath>

QString Diameter::GetString_inch(int precision, bool scientific) const
{
  return Corevantis::DoubleToString(value_, precision, scientific);
}

Area Diameter::GetCrossSection() const
{
  // Square inches to square metres: 0.0254 * 0.0254 = 0.00064516.
  return Area(value_ * value_ * 0.25 * M_PI * 0.00064516);
}

namespace {

// Runs during static initialisation, before main.
const int diameterTypeRegistered = [] {
  qRegisterMetaType<Diameter>("Diameter");
  return 0;
}();

}  // namespace
