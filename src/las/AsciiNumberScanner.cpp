#include "las/AsciiNumberScanner.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

const char* const INVALID_VALUE_TEXT =
    " Invalid value in ASCII data-section of LAS-file. Only numeric values are allowed here. "
    "Consider replacing the invalid value with \"-999.25\" in a text editor and try again. "
    "Invalid value found: ";

// Longest text of an invalid value or number quoted in an error message.
constexpr std::size_t MAX_QUOTED = 256;

// fracMult[k] = 10^-k; entry 0 is 0 (no digits after the point add nothing).
constexpr double fracMult[AsciiNumberScanner::MAX_DIGITS + 1] = {
    0.0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,
    1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19};

// How the number search treats each byte.
enum ByteClass : unsigned char
{
  SEPARATOR,
  LINE_END,
  NUMBER_START,
  COMMENT,
  WORD
};

struct ByteClasses
{
  ByteClass of[256];
  constexpr ByteClasses() : of()
  {
    for (int b = 0; b < 256; ++b)
    {
      if ((b >= '0' && b <= '9') || b == '-' || b == '.')
        of[b] = NUMBER_START;
      else if (b == '\n' || b == '\r')
        of[b] = LINE_END;
      else if (b == '#')
        of[b] = COMMENT;
      else if (b >= 'A' && b < 0x80)
        of[b] = WORD;
      else
        of[b] = SEPARATOR;
    }
  }
};

constexpr ByteClasses byteClasses;

inline ByteClass ClassOf(char c)
{
  return byteClasses.of[static_cast<unsigned char>(c)];
}

inline bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

inline bool IsWordByte(char c)
{
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u < 0x80;
}

}  // namespace

AsciiNumberScanner::AsciiNumberScanner(std::istream& stream, std::size_t bufferSize)
    : buffer_(stream, cursor_, end_, bufferSize)
{}

void AsciiNumberScanner::FindEol()
{
  while (Available())
  {
    // A carriage return alone ends a line too (old Mac files).
    const char* const eol = std::find_if(cursor_, end_, [](char c) { return c == '\n' || c == '\r'; });
    cursor_ = eol;
    if (eol != end_)
      return;
  }
}

bool AsciiNumberScanner::FindFirstNumber()
{
  return FindNumber(true);
}

bool AsciiNumberScanner::FindNextNumber()
{
  return FindNumber(false);
}

bool AsciiNumberScanner::FindNumber(bool skipComments)
{
  for (;;)
  {
    const char* p = cursor_;
    while (p != end_ && ClassOf(*p) == SEPARATOR)
      ++p;
    cursor_ = p;
    if (p == end_)
    {
      if (!buffer_.CheckElements(cursor_, end_))
        return false;
      continue;
    }
    switch (ClassOf(*p))
    {
      case NUMBER_START:
        return true;
      case LINE_END:
        PassLineEnd();
        continue;
      case COMMENT:
        // Before the first row a '#' starts a comment line; within the data it
        // separates like a blank.
        if (skipComments)
          FindEol();
        else
          cursor_ = p + 1;
        continue;
      default:
        break;
    }
    std::string word;
    // The word as written, digits that follow its letters included (IND0000).
    while (word.size() < MAX_QUOTED && Available() && (IsWordByte(*cursor_) || IsDigit(*cursor_)))
      word += *cursor_++;
    throw std::logic_error(INVALID_VALUE_TEXT + word);
  }
}

void AsciiNumberScanner::PassLineEnd()
{
  if (*cursor_ == '\r')
  {
    // The line feed of a CR LF pair may lie beyond the end of the buffer.
    if (cursor_ + 1 == end_)
      buffer_.CheckElements(cursor_, end_);
    if (cursor_ + 1 != end_ && cursor_[1] == '\n')
    {
      ++cursor_;
      return;
    }
  }
  ++lineEnds_;
  ++cursor_;
}

void AsciiNumberScanner::ThrowInvalidNumber(std::string text)
{
  // Quote the rest of the number as written.
  while (text.size() < MAX_QUOTED && Available() && (IsDigit(*cursor_) || *cursor_ == '.'))
    text += *cursor_++;
  throw std::logic_error(INVALID_VALUE_TEXT + text);
}

std::uint64_t AsciiNumberScanner::StringToLong(int& digits, std::string& overflow)
{
  std::uint64_t value = 0;
  digits = 0;
  while (Available() && IsDigit(*cursor_))
  {
    if (digits < MAX_DIGITS)
      value = value * 10 + static_cast<std::uint64_t>(*cursor_ - '0');
    else if (overflow.size() < MAX_QUOTED)
      overflow += *cursor_;
    ++digits;
    ++cursor_;
  }
  return value;
}

double AsciiNumberScanner::ParseFloat()
{
  // Fast path: a number that ends inside the buffer and within the digit
  // limits. Anything else (the buffer end, too many digits, a lone '-') is left
  // to the general parser below, which refills and reports errors.
  const char* p = cursor_;
  const bool negative = *p == '-';
  if (negative)
    ++p;
  if (p != end_ && (IsDigit(*p) || *p == '.'))
  {
    std::uint64_t integer = 0;
    int significant = 0;
    while (p != end_ && IsDigit(*p) && significant < MAX_DIGITS)
    {
      integer = integer * 10 + static_cast<std::uint64_t>(*p - '0');
      significant += integer != 0;
      ++p;
    }
    if (p != end_ && !IsDigit(*p))
    {
      double value = static_cast<double>(integer);
      bool complete = true;
      if (*p == '.')
      {
        ++p;
        std::uint64_t fraction = 0;
        int digits = 0;
        while (p != end_ && IsDigit(*p) && digits < MAX_DIGITS)
        {
          fraction = fraction * 10 + static_cast<std::uint64_t>(*p - '0');
          ++digits;
          ++p;
        }
        complete = p != end_ && !IsDigit(*p);
        value += static_cast<double>(fraction) * fracMult[digits];
      }
      if (complete)
      {
        cursor_ = p;
        return negative ? -value : value;
      }
    }
  }
  return ParseFloatSlowly();
}

double AsciiNumberScanner::ParseFloatSlowly()
{
  bool negative = false;
  if (*cursor_ == '-')
  {
    negative = true;
    ++cursor_;
    if (!Available() || !(IsDigit(*cursor_) || *cursor_ == '.'))
      ThrowInvalidNumber("-");
  }

  // Integer part: at most MAX_DIGITS significant digits, which always fit.
  std::uint64_t integer = 0;
  int significant = 0;
  while (Available() && IsDigit(*cursor_))
  {
    if (significant == MAX_DIGITS)
      ThrowInvalidNumber((negative ? "-" : "") + std::to_string(integer));
    integer = integer * 10 + static_cast<std::uint64_t>(*cursor_ - '0');
    if (integer != 0)
      ++significant;
    ++cursor_;
  }

  double value = static_cast<double>(integer);
  if (Available() && *cursor_ == '.')
  {
    ++cursor_;
    int digits = 0;
    std::string overflow;
    const std::uint64_t fraction = StringToLong(digits, overflow);
    if (digits > MAX_DIGITS)
    {
      std::string shown = (fraction == 0 ? std::string() : std::to_string(fraction)) + overflow;
      const std::size_t firstNonZero = shown.find_first_not_of('0');
      shown = firstNonZero == std::string::npos ? "0" : shown.substr(firstNonZero);
      throw std::invalid_argument(
          "Number of decimals exceed floating point converter capability. Following number "
          "failed to convert: " +
          std::to_string(integer) + "." + shown);
    }
    value += static_cast<double>(fraction) * fracMult[digits];
  }
  return negative ? -value : value;
}
