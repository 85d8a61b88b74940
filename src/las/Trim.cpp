/*
 * Removes the fixed LAS white-space set in place. Each trim erases one range found by a byte scan.
 */
#include "las/Trim.h"

bool IsLasWhiteSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void ltrim(std::string& s)
{
  std::size_t first = 0;
  while (first < s.size() && IsLasWhiteSpace(s[first]))
    ++first;
  s.erase(0, first);
}

void rtrim(std::string& s)
{
  std::size_t end = s.size();
  while (end > 0 && IsLasWhiteSpace(s[end - 1]))
    --end;
  s.erase(end);
}

void trim(std::string& s)
{
  // Right first, so ltrim scans a string that is already shorter.
  rtrim(s);
  ltrim(s);
}
