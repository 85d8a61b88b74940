#pragma once

// An area in square metres.
class Area
{
public:
  explicit Area(double squareMetres) : value_(squareMetres) {}

  double GetM2() const { return value_; }
  double GetIn2() const { return value_ * 1550.0031000062; }

private:
  double value_;
};
