#pragma once

#include <string>
#include <string_view>

// Locale-independent number text for the LAS reader. The conversions behave
// like the standard stof/stod (leading white space and one '+' allowed, text
// after the number ignored, exponents, "nan" and "inf" accepted) but never
// depend on LC_NUMERIC.
class LasNumberText
{
public:
  // Throws std::invalid_argument("stof") when the text holds no number and
  // std::out_of_range("stof") when the value does not fit a float.
  static float ToFloat(std::string_view text);
  // As ToFloat, in double precision; `name` is the text of the exceptions.
  static double ToDouble(std::string_view text, const char* name = "stod");
  // The value with six decimals, as printf's "%f" in the C locale.
  static std::string Fixed6(double value);
};
