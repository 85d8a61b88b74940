/*
 * Wraps one double of cubic metres; values in other units are computed on each read, and
 * arithmetic on volumes works on the cubic metres directly. Free operators add and subtract
 * volumes and turn a depth times an area into a volume.
 */
#pragma once

#include "model/core/Area.h"
#include "model/core/Depth.h"

#include <QString>

// A volume in cubic metres, shown in barrels or litres. Barrels convert with
// 6.2898107704 one way and 0.158987 the other, so a round trip is not exact.
class Volume
{
public:
  Volume() = default;
  Volume(double cubicMetres) : value_(cubicMetres) {}

  double GetVolume_m3() const { return value_; }
  double GetVolume_bbls() const { return value_ * 6.2898107704; }
  double GetVolume_liter() const { return value_ * 1000.0; }
  QString GetVolumeString_bbls(int precision, bool scientific) const;
  QString GetVolumeString_liter(int precision, bool scientific) const;

  // For example FROM_BBLS(1) stores 0.158987 m3, which GetVolume_bbls returns as about 0.999998
  // bbl.
  static double BBLS_TO_M3(double bbls) { return bbls * 0.158987; }
  static Volume FROM_BBLS(double bbls) { return Volume(BBLS_TO_M3(bbls)); }

  Volume& operator+=(Volume const& other)
  {
    value_ += other.value_;
    return *this;
  }
  // A plain ratio of two volumes; dividing by a zero volume follows floating-point division.
  double operator/(Volume const& other) const { return value_ / other.value_; }
  Volume operator*(double factor) const { return Volume(value_ * factor); }

private:
  double value_ = 0.0;
};

inline Volume operator+(Volume const& a, Volume const& b)
{
  return Volume(a.GetVolume_m3() + b.GetVolume_m3());
}
inline Volume operator-(Volume const& a, Volume const& b)
{
  return Volume(a.GetVolume_m3() - b.GetVolume_m3());
}
// Metres times square metres; both argument orders give the same volume.
inline Volume operator*(Depth const& depth, Area const& area)
{
  return Volume(depth.GetValue_metric() * area.GetM2());
}
inline Volume operator*(Area const& area, Depth const& depth)
{
  return Volume(depth.GetValue_metric() * area.GetM2());
}
