#include "las/SectionLineMatcher.h"

#include "las/Trim.h"

#include <cctype>
#include <cstring>

namespace {

constexpr std::size_t kNoPosition = std::string::npos;

bool IsDigitByte(char c)
{
  return c >= '0' && c <= '9';
}

bool IsWordChar(char c)
{
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsLineBreak(char c)
{
  return c == '\n' || c == '\r';
}

// The section name ends with the suffix, optionally followed by "[d]".
bool EndsWithSuffix(std::string const& name, const char* suffix)
{
  const std::size_t len = std::strlen(suffix);
  auto endsAt = [&](std::size_t end) {
    return end >= len && name.compare(end - len, len, suffix) == 0;
  };
  if (endsAt(name.size()))
    return true;
  const std::size_t n = name.size();
  return n >= 3 && name[n - 3] == '[' && IsDigitByte(name[n - 2]) && name[n - 1] == ']' &&
         endsAt(n - 3);
}

std::optional<std::string> MatchNamedSection(std::string const& line, const char* suffix)
{
  if (line.empty() || line[0] != '~')
    return std::nullopt;
  std::string name = line.substr(1);
  for (char c : name)
    if (c == '|' || IsLasWhiteSpace(c))
      return std::nullopt;
  if (!EndsWithSuffix(name, suffix))
    return std::nullopt;
  return name;
}

// Position of the last white-space byte of the line, or kNoPosition.
std::size_t LastWhiteSpace(std::string const& line)
{
  for (std::size_t i = line.size(); i > 0; --i)
    if (IsLasWhiteSpace(line[i - 1]))
      return i - 1;
  return kNoPosition;
}

// From `pos`: optional white space, '|', optional white space, then a run of
// non-white-space bytes that reaches the end of the line (`lastWs` is the last
// white-space position of the line). The run on success.
std::optional<std::string> MatchBarAndName(std::string const& line, std::size_t pos,
                                           std::size_t lastWs)
{
  while (pos < line.size() && IsLasWhiteSpace(line[pos]))
    ++pos;
  if (pos >= line.size() || line[pos] != '|')
    return std::nullopt;
  ++pos;
  while (pos < line.size() && IsLasWhiteSpace(line[pos]))
    ++pos;
  if (lastWs != kNoPosition && lastWs >= pos)
    return std::nullopt;
  return line.substr(pos);
}

// "~(.*_Data(\[\d\])?)\s*\|\s*(\S*)$": the longest name wins, as with a greedy
// match. The name cannot cross a line break; within one stretch without line
// breaks only the first '~' needs trying, since any later one offers a subset
// of the same candidate ends.
std::optional<SectionLineMatcher::DataSection> MatchNamedData(std::string const& line)
{
  const std::size_t lastWs = LastWhiteSpace(line);
  std::size_t tilde = line.find('~');
  while (tilde != kNoPosition)
  {
    const std::size_t nameStart = tilde + 1;
    std::size_t limit = nameStart;
    while (limit < line.size() && !IsLineBreak(line[limit]))
      ++limit;
    for (std::size_t p = limit >= 5 ? line.rfind("_Data", limit - 5) : kNoPosition;
         p != kNoPosition && p >= nameStart; p = p == 0 ? kNoPosition : line.rfind("_Data", p - 1))
    {
      const std::size_t end = p + 5;
      // With the optional "[d]" first, then without it.
      if (end + 3 <= limit && line[end] == '[' && IsDigitByte(line[end + 1]) &&
          line[end + 2] == ']')
      {
        if (auto definition = MatchBarAndName(line, end + 3, lastWs))
          return SectionLineMatcher::DataSection{line.substr(nameStart, end + 3 - nameStart),
                                                 *definition};
      }
      if (auto definition = MatchBarAndName(line, end, lastWs))
        return SectionLineMatcher::DataSection{line.substr(nameStart, end - nameStart),
                                               *definition};
    }
    tilde = line.find('~', limit);
  }
  return std::nullopt;
}

std::optional<SectionLineMatcher::DataSection> MatchWordData(std::string const& line,
                                                             const char* word)
{
  const std::string pattern = std::string("~") + word;
  const std::size_t lastWs = LastWhiteSpace(line);
  for (std::size_t p = line.find(pattern); p != kNoPosition; p = line.find(pattern, p + 1))
    if (auto definition = MatchBarAndName(line, p + pattern.size(), lastWs))
      return SectionLineMatcher::DataSection{word, *definition};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SectionLineMatcher::MatchParameter(std::string const& line)
{
  return MatchNamedSection(line, "_Parameter");
}

std::optional<std::string> SectionLineMatcher::MatchDefinition(std::string const& line)
{
  return MatchNamedSection(line, "_Definition");
}

std::optional<SectionLineMatcher::DataSection> SectionLineMatcher::MatchDataWithDefinition(
    std::string const& line)
{
  if (auto match = MatchNamedData(line))
    return match;
  if (auto match = MatchWordData(line, "ASCII"))
    return match;
  return MatchWordData(line, "Ascii");
}

std::optional<std::string> SectionLineMatcher::MatchAscii(std::string const& line)
{
  for (std::size_t p = line.find('~'); p != kNoPosition; p = line.find('~', p + 1))
  {
    if (p + 6 > line.size())
      break;
    bool word = true;
    for (std::size_t i = 0; i < 5 && word; ++i)
      word = std::tolower(static_cast<unsigned char>(line[p + 1 + i])) == "ascii"[i];
    if (word && (p + 6 == line.size() || !IsWordChar(line[p + 6])))
      return line.substr(p + 1, 5);
  }
  return std::nullopt;
}
