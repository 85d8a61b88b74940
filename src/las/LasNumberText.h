#pragma once

#include <string>
#include <string_view>

// Locale-independent number text for the LAS reader. The conversions behave
// like the standard stod (leading white space and one '+' allowed, exponents,
// "nan" and "inf" accepted) but never depend on LC_NUMERIC.
class LasNumberText
{
public:
  // A header value: text after the number is ignored. Throws
  // std::invalid_argument(name) when the text holds no number and
  // std::out_of_range(name) when the value does not fit.
  static double ToDouble(std::string_view text, const char* name = "stod");
  // A value of the data section, as ToDouble but in float or double and with
  // the names of stof: text after the number other than white space fails too,
  // so that "2,5", "10:15" or "2020-01-15" are never read as 2, 10 or 2020.
  static float DataFloat(std::string_view text);
  static double DataDouble(std::string_view text);
  // The value with six decimals, as printf's "%f" in the C locale.
  static std::string Fixed6(double value);
};
