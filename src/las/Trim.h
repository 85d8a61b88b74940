#pragma once

#include <string>

// White space for LAS text is a fixed set, independent of the locale:
// blank, tab, line feed, vertical tab, form feed and carriage return.
bool IsLasWhiteSpace(char c);

// Removes leading white space in place.
void ltrim(std::string& s);
// Removes trailing white space in place.
void rtrim(std::string& s);
// Removes white space from both ends in place.
void trim(std::string& s);
