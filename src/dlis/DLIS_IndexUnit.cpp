/*
 * Maps DLIS index unit texts to six units and converts index values between units of the same
 * kind, either depth or time. The unit is fixed once by either constructor. Every conversion
 * multiplies by a factor from the depth or time table, chosen by source row and target column. A
 * source of the other kind throws std::invalid_argument carrying the message of the method that
 * was called.
 */
#include "dlis/DLIS_IndexUnit.h"

#include <stdexcept>

namespace {

// One accepted unit. Only its exact lower-case or upper-case spelling matches, so mixed case such
// as "Ft" is rejected.
struct Spelling {
  const char* lower;
  const char* upper;
  DlisIndexUnits unit;
};

// Order matters: KnownUnitsText lists the units in this order, and ToString returns the first
// entry whose unit matches.
const Spelling kSpellings[] = {
    {"m", "M", Meter},           {"ft", "FT", Feet},        {"0.1 in", "0.1 IN", PointOneInch},
    {"s", "S", Second},          {"0.5 ms", "0.5 MS", PointFiveMilliSecond},
    {"ms", "MS", MilliSecond},
};

// Factors from (row) into (column), within each kind.
const double kDepth[3][3] = {{1.0, 3.280839895013123, 393.70078740157476},
                             {0.3048, 1.0, 120.0},
                             {0.00254, 0.008333333333333333, 1.0}};
// Rows and columns in the order s, 0.5 ms, ms.
const double kTime[3][3] = {{1.0, 2000.0, 1000.0}, {0.0005, 1.0, 0.5}, {0.001, 2.0, 1.0}};

double Depth(DlisIndexUnits from, int to, double value, const char* error) {
  if (from < Meter || from > PointOneInch) throw std::invalid_argument(error);
  return value * kDepth[from][to];
}

// The time enum values 3 to 5 are mapped to rows 0 to 2. Example: 10 ms to 0.5 ms is 10 ×
// kTime[2][1] = 20.
double Time(DlisIndexUnits from, int to, double value, const char* error) {
  if (from < Second || from > MilliSecond) throw std::invalid_argument(error);
  const int row = from == Second ? 0 : (from == PointFiveMilliSecond ? 1 : 2);
  return value * kTime[row][to];
}

}  // namespace

// Keeps the first entry whose spelling equals the text exactly; nothing is trimmed, so " m"
// throws.
DLIS_IndexUnit::DLIS_IndexUnit(std::string const& text) {
  for (Spelling const& s : kSpellings) {
    if (text == s.lower || text == s.upper) {
      unit_ = s.unit;
      return;
    }
  }
  throw std::invalid_argument("Unknown unit provided to Unit constructor: " + text);
}

bool DLIS_IndexUnit::IsUnitText(std::string const& text) {
  for (Spelling const& s : kSpellings)
    if (text == s.lower || text == s.upper) return true;
  return false;
}

std::string DLIS_IndexUnit::KnownUnitsText() {
  const std::size_t n = sizeof kSpellings / sizeof kSpellings[0];
  std::string text;
  for (std::size_t k = 0; k < n; ++k) {
    // The last of n entries (k + 1 == n) is joined with " and ", every earlier one with ", ".
    if (k > 0) text += k + 1 == n ? " and " : ", ";
    text += kSpellings[k].lower;
  }
  return text;
}

std::string DLIS_IndexUnit::ToString() const {
  for (Spelling const& s : kSpellings)
    if (s.unit == unit_) return s.lower;
  // Empty when unit_ holds an enum value outside the table.
  return std::string();
}

double DLIS_IndexUnit::ConvertToMeter(double v) const { return Depth(unit_, 0, v, "Cannot convert unit to meter"); }
double DLIS_IndexUnit::ConvertToFeet(double v) const { return Depth(unit_, 1, v, "Cannot convert unit to ft"); }
double DLIS_IndexUnit::ConvertToPointOneInch(double v) const { return Depth(unit_, 2, v, "Cannot convert unit to 0.1 in"); }
double DLIS_IndexUnit::ConvertToSecond(double v) const { return Time(unit_, 0, v, "Cannot convert unit to second"); }
double DLIS_IndexUnit::ConvertToPointFiveMilliSecond(double v) const {
  return Time(unit_, 1, v, "Cannot convert unit to 0.5 millisecond");
}
double DLIS_IndexUnit::ConvertToMilliSecond(double v) const {
  return Time(unit_, 2, v, "Cannot convert unit to millisecond");
}

// The target only chooses the method. The source's own range check in Depth or Time throws for a
// cross-kind pair, so m into ms fails with "Cannot convert unit to millisecond".
double DLIS_IndexUnit::ConvertTo(DLIS_IndexUnit const& target, double value) const {
  switch (target.unit_) {
    case Meter: return ConvertToMeter(value);
    case Feet: return ConvertToFeet(value);
    case PointOneInch: return ConvertToPointOneInch(value);
    case Second: return ConvertToSecond(value);
    case PointFiveMilliSecond: return ConvertToPointFiveMilliSecond(value);
    case MilliSecond: return ConvertToMilliSecond(value);
    default: throw std::invalid_argument("ConvertTo: Unknown target unit(not m, ft or S, 0.1 in, ms, 0.5 ms)");
  }
}

std::ostream& operator<<(std::ostream& os, DLIS_IndexUnit const& unit) { return os << unit.ToString(); }
