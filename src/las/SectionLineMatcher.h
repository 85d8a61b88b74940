#pragma once

#include <optional>
#include <string>

// Recognises the named section lines of a LAS 3.0 file. Hand-written matchers
// that run in linear time and constant stack depth, whatever the line length.
class SectionLineMatcher
{
public:
  struct DataSection
  {
    std::string name;        // the data section, e.g. "Log_Data"
    std::string definition;  // the definition section that describes it
  };

  // "~NAME_Parameter" or "~NAME_Parameter[d]" as the whole line, NAME without
  // '|' or white space; the name without the '~'.
  static std::optional<std::string> MatchParameter(std::string const& line);
  // As MatchParameter for "_Definition".
  static std::optional<std::string> MatchDefinition(std::string const& line);
  // "~NAME_Data | DEFINITION" (also "_Data[d]"), "~ASCII | DEFINITION" or
  // "~Ascii | DEFINITION", anywhere in the line, ending the line.
  static std::optional<DataSection> MatchDataWithDefinition(std::string const& line);
  // "~ascii" in any letter case as a whole word, without a definition name;
  // the word as written.
  static std::optional<std::string> MatchAscii(std::string const& line);
};
