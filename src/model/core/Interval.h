#pragma once

#include <QMetaType>

#include <limits>

// A (min, max) pair of plain numbers, stored in the order passed and never
// sorted implicitly. The default (+infinity, -infinity) is the empty interval.
class Interval
{
public:
  Interval() = default;
  Interval(double min_, double max_) : min(min_), max(max_) {}

  // min <= x <= max.
  bool Contains(double x) const { return min <= x && x <= max; }
  // This interval lies within the other (ends included).
  bool IsInside(Interval const& other) const { return other.min <= min && max <= other.max; }
  // Moves an end that lies outside the other interval to the other's same end.
  void ForceInside(Interval const& other);
  double Delta() const { return max - min; }
  double Center() const { return (min + max) * 0.5; }
  // Widens both ends by (max - min) * factor; changes this interval and returns it.
  Interval Expand(double factor);
  // Neither end is infinite (the empty interval is not valid).
  bool IsValid() const;
  void Sort();

  // By min, then by max.
  bool operator<(Interval const& other) const
  {
    return min < other.min || (min == other.min && max < other.max);
  }
  Interval& operator+=(double shift)
  {
    min += shift;
    max += shift;
    return *this;
  }
  Interval& operator-=(double shift)
  {
    min -= shift;
    max -= shift;
    return *this;
  }
  Interval operator+(double shift) const { return Interval(min + shift, max + shift); }
  Interval operator-(double shift) const { return Interval(min - shift, max - shift); }

  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
};

inline bool operator==(Interval const& a, Interval const& b)
{
  return a.min == b.min && a.max == b.max;
}
inline bool operator!=(Interval const& a, Interval const& b)
{
  return !(a == b);
}

Q_DECLARE_METATYPE(Interval)
