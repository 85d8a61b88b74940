#pragma once

#include "model/core/Area.h"

#include <QMetaType>
#include <QString>

// A diameter in inches. The default, -999.25, marks an unknown diameter.
class Diameter
{
public:
  static constexpr double INVALID_VALUE = -999.25;

  Diameter() = default;
  Diameter(double inches) : value_(inches) {}

  double GetInch() const { return value_; }
  QString GetString_inch(int precision, bool scientific) const;
  // Valid unless the value is exactly -999.25.
  bool isValid() const { return value_ != INVALID_VALUE; }
  // The circle's area: d * d * 0.25 * pi * 0.00064516 square metres.
  Area GetCrossSection() const;

  Diameter operator/(double divisor) const { return Diameter(value_ / divisor); }
  Diameter operator*(double factor) const { return Diameter(value_ * factor); }
  Diameter operator+(Diameter const& other) const { return Diameter(value_ + other.value_); }
  Diameter operator-(Diameter const& other) const { return Diameter(value_ - other.value_); }

private:
  double value_ = INVALID_VALUE;
};

Q_DECLARE_METATYPE(Diameter)
