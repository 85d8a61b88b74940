#pragma once

#include <QString>

// A length in metres. The user's depth unit and number format apply only where
// a value meets text or a widget, through the *_settings_unit operations.
// Text operations take a precision (negative: the shortest exact text) and a
// flag for exponent notation.
class Length
{
public:
  Length() = default;
  Length(double metres) : value_(metres) {}

  double GetValue_metric() const { return value_; }
  double GetValue_imperial() const { return value_ * 3.2808398544653277; }
  double GetValue_settings_unit() const;

  void SetValue_settings_unit(double value);
  // Parses the text in the settings locale. Text that does not parse stores 0
  // and gives false.
  bool SetValue_settings_unit(QString const& text);

  QString GetString_metric(int precision, bool scientific) const;
  QString GetString_imperial(int precision, bool scientific) const;
  QString GetString_settings_unit(int precision, bool scientific) const;

  // "m" or "ft".
  static QString const& GetSettingsDepthUnit();
  static Length FROM_SETTINGS_UNIT(double value);
  // The text parsed in the settings locale and converted from the settings
  // unit; text that does not parse gives 0. `ok` may be null.
  static Length FROM_SETTINGS_UNIT_STRING(QString const& text, bool* ok);

  Length& operator+=(Length const& other)
  {
    value_ += other.value_;
    return *this;
  }
  Length& operator-=(Length const& other)
  {
    value_ -= other.value_;
    return *this;
  }
  Length operator+(Length const& other) const { return Length(value_ + other.value_); }
  Length operator-(Length const& other) const { return Length(value_ - other.value_); }
  Length operator-() const { return Length(-value_); }
  Length operator+(double metres) const { return Length(value_ + metres); }
  Length operator*(double factor) const { return Length(value_ * factor); }
  Length operator/(double divisor) const { return Length(value_ / divisor); }
  double operator/(Length const& other) const { return value_ / other.value_; }

  bool operator==(Length const& other) const { return value_ == other.value_; }
  bool operator!=(Length const& other) const { return value_ != other.value_; }
  bool operator<(Length const& other) const { return value_ < other.value_; }

private:
  double value_ = 0.0;
};
