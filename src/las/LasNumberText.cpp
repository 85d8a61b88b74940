/*
 * Parses LAS number fields with std::from_chars, which ignores the locale. Leading LAS whitespace
 * is skipped and a single '+' is accepted. The data readers also require that nothing but
 * whitespace follows the number. Failures throw invalid_argument or out_of_range carrying the
 * given name as their text.
 */
#include "las/LasNumberText.h"

#include "las/Trim.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace {

template <typename T>
T Convert(std::string_view text, const char* name, bool whole = false)
{
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first != last && IsLasWhiteSpace(*first))
    ++first;
  // from_chars rejects a leading '+', so it is skipped here; "+-5" is refused instead of being
  // read as -5.
  if (first != last && *first == '+')
  {
    ++first;
    if (first != last && *first == '-')
      throw std::invalid_argument(name);
  }
  T value{};
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::invalid_argument)
    throw std::invalid_argument(name);
  if (ec == std::errc::result_out_of_range)
    throw std::out_of_range(name);
  if (whole)
  {
    const char* rest = ptr;
    while (rest != last && IsLasWhiteSpace(*rest))
      ++rest;
    if (rest != last)
      throw std::invalid_argument(name);
  }
  return value;
}

}  // namespace

double LasNumberText::ToDouble(std::string_view text, const char* name)
{
  return Convert<double>(text, name);
}

float LasNumberText::DataFloat(std::string_view text)
{
  return Convert<float>(text, "stof", true);
}

double LasNumberText::DataDouble(std::string_view text)
{
  return Convert<double>(text, "stof", true);
}

std::string LasNumberText::Fixed6(double value)
{
  // Any double in fixed form with 6 decimals fits 400 bytes.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}
