#pragma once

#include <string>

// One LAS 3.0 header line: "MNEM.UNIT VALUE : DESCRIPTION {FORMAT} | ASSOCIATIONS".
class ParameterDataLine
{
public:
  // Parses the raw line. Throws std::out_of_range for an empty line and for a
  // line whose dot is its last character.
  explicit ParameterDataLine(std::string const& rawLine);

  std::string GetMnem() const { return mnemonic_; }
  std::string GetUnit() const { return unit_; }
  std::string GetValue() const { return value_; }
  std::string GetDescription() const { return description_; }
  std::string GetFormat() const { return format_; }
  std::string GetAssociations() const { return associations_; }
  // Number of the line in its file; 0 when not known.
  int GetLineNumber() const { return lineNumber_; }
  void SetLineNumber(int lineNumber) { lineNumber_ = lineNumber; }

  // The byte that ends a unit, and the bytes that end a description.
  static constexpr const char* unit_delimiters = " ";
  static constexpr const char* description_delimiters = "{|";

private:
  void ParseRawLine(std::string const& line);

  std::string mnemonic_;
  std::string unit_;
  std::string value_;
  std::string description_;
  std::string format_;
  std::string associations_;
  int lineNumber_ = 0;
};
