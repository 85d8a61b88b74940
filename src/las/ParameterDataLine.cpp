/*
 * Splits one LAS 3.0 header line into its six parts. The split uses the first dot, the first colon
 * and the last brace or bar, and Part trims each byte range.
 */
#include "las/ParameterDataLine.h"

#include "las/Trim.h"

namespace {

constexpr std::size_t npos = std::string::npos;

// Bytes [begin, end) of the line, trimmed; empty when the range is empty.
std::string Part(std::string const& line, std::size_t begin, std::size_t end)
{
  if (end > line.size())
    end = line.size();
  // An inverted range yields empty text rather than a substr failure, so a colon placed before the
  // unit still parses.
  if (begin >= end)
    return std::string();
  std::string part = line.substr(begin, end - begin);
  trim(part);
  return part;
}

}  // namespace

ParameterDataLine::ParameterDataLine(std::string const& rawLine)
{
  ParseRawLine(rawLine);
}

// Example "DEPT.M 100.0 : Depth {F} | x": the dot is at 4, so the unit is "M", the value is
// "100.0", the description is "Depth", the format is "F" and the associations are "x".
void ParameterDataLine::ParseRawLine(std::string const& line)
{
  const std::size_t dot = line.find('.');
  const std::size_t colon = line.find(':');
  // Without a dot, n is 0, so an empty line throws std::out_of_range at the at() call below.
  const std::size_t n = dot == npos ? 0 : dot + 1;

  mnemonic_ = dot == npos ? std::string() : Part(line, 0, dot);

  // The byte after the dot decides whether a unit follows.
  if (line.at(n) != ' ')
  {
    const std::size_t blank = line.find_first_of(unit_delimiters, n);
    if (blank != npos)
    {
      unit_ = Part(line, n, blank);
      const std::size_t valueEnd = (colon == npos || colon < blank) ? line.size() : colon;
      value_ = Part(line, blank + 1, valueEnd);
    }
    else
    {
      value_ = Part(line, 0, colon == npos ? line.size() : colon);
    }
  }
  else if (colon != npos)
  {
    value_ = Part(line, n, colon);
  }

  const std::size_t restStart = colon == npos ? 0 : colon + 1;
  // A brace takes precedence over a bar. The bar is searched only when no brace exists.
  std::size_t k = line.rfind('{');
  if (k == npos)
    k = line.rfind('|');

  if (k == npos)
  {
    description_ = Part(line, restStart, line.size());
  }
  else if (line[k] == '|')
  {
    description_ = Part(line, restStart, k);
    associations_ = Part(line, k + 1, line.size());
  }
  else
  {
    description_ = Part(line, restStart, k);
    const std::size_t close = line.rfind('}');
    if (close != npos && close > k)
    {
      format_ = Part(line, k + 1, close);
      // Only a bar after the closing brace starts the associations.
      const std::size_t bar = line.rfind('|');
      if (bar != npos && bar > close)
        associations_ = Part(line, bar + 1, line.size());
    }
  }
}
