#include "model/core/HeaderRow.h"

#include <cstring>

namespace {

bool IsSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Bytes [begin, end) of the line, trimmed of white space, read as Latin-1;
// a NUL byte ends the text.
QString Field(std::string const& line, std::size_t begin, std::size_t end)
{
  if (end > line.size())
    end = line.size();
  while (begin < end && IsSpace(line[begin]))
    ++begin;
  while (end > begin && IsSpace(line[end - 1]))
    --end;
  if (begin >= end)
    return QString();
  const char* text = line.data() + begin;
  const void* nul = std::memchr(text, '\0', end - begin);
  const std::size_t length = nul ? static_cast<const char*>(nul) - text : end - begin;
  return QString::fromLatin1(text, static_cast<qsizetype>(length));
}

}  // namespace

HeaderRow::HeaderRow(QString const& mnemonic_, QString const& unit_, QString const& data_,
                     QString const& description_)
    : mnemonic(mnemonic_), unit(unit_), data(data_), description(description_)
{
}

// The unit ends at the first blank or tab after the first dot; the description
// starts after the last colon, so values holding colons (times) stay whole.
// A line without a dot keeps the whole line as mnemonic and unit; a line without
// a colon keeps the whole line as description.
HeaderRow::HeaderRow(std::string const& line)
{
  constexpr std::size_t npos = std::string::npos;
  const std::size_t n = line.size();
  const std::size_t dot = line.find('.');
  const std::size_t blank = dot == npos ? npos : line.find_first_of(" \t", dot);
  const std::size_t colon = line.rfind(':');

  mnemonic = Field(line, 0, dot == npos ? n : dot);
  unit = Field(line, dot == npos ? 0 : dot + 1, blank == npos ? n : blank);

  const std::size_t dataBegin = blank == npos ? 0 : blank + 1;
  const bool colonAfterBlank = colon != npos && (blank == npos || colon > blank);
  data = Field(line, dataBegin, colonAfterBlank ? colon : n);

  description = Field(line, colon == npos ? 0 : colon + 1, n);
}
