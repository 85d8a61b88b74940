#pragma once

#include <ostream>
#include <string>

enum DlisIndexUnits {
  Meter = 0,
  Feet = 1,
  PointOneInch = 2,
  Second = 3,
  PointFiveMilliSecond = 4,
  MilliSecond = 5,
};

// The unit of a DLIS frame index: three depth and three time units.
class DLIS_IndexUnit {
 public:
  explicit DLIS_IndexUnit(DlisIndexUnits unit) : unit_(unit) {}
  // Accepts "m"/"M", "ft"/"FT", "0.1 in"/"0.1 IN", "s"/"S", "0.5 ms"/"0.5 MS", "ms"/"MS".
  explicit DLIS_IndexUnit(std::string const& text);

  DlisIndexUnits GetUnit() const { return unit_; }
  bool IsDepthUnit() const { return unit_ >= Meter && unit_ <= PointOneInch; }
  bool IsTimeUnit() const { return unit_ >= Second && unit_ <= MilliSecond; }
  std::string ToString() const;

  double ConvertToMeter(double value) const;
  double ConvertToFeet(double value) const;
  double ConvertToPointOneInch(double value) const;
  double ConvertToSecond(double value) const;
  double ConvertToMilliSecond(double value) const;
  double ConvertToPointFiveMilliSecond(double value) const;
  double ConvertTo(DLIS_IndexUnit const& target, double value) const;

  // True when text is one of the accepted unit texts.
  static bool IsUnitText(std::string const& text);
  // The accepted units for a message: "m, ft, 0.1 in, s, 0.5 ms and ms".
  static std::string KnownUnitsText();

 private:
  DlisIndexUnits unit_;
};

std::ostream& operator<<(std::ostream& os, DLIS_IndexUnit const& unit);
