// LAS 3.0 header lines, section-name recognition and trimming.
#include "las/ParameterDataLine.h"
#include "las/SectionLineMatcher.h"
#include "las/Trim.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Each case pairs a raw header line with the six parts ParameterDataLine is expected to split it
// into. An empty string means that part is absent.
TEST(LasParameterDataLine, SplitsMnemonicUnitValueDescriptionFormatAndAssociations)
{
  struct Case
  {
    const char* line;
    const char* mnemonic;
    const char* unit;
    const char* value;
    const char* description;
    const char* format;
    const char* associations;
  };
  // Traced expectations: the unit runs from the dot to the first space ("GR .gAPI 0" gives unit
  // gAPI and value 0). A line with no colon keeps the whole line as its description ("DEPT.M
  // 1000"). Only the first colon splits, so "Company : Inc" stays whole. An unclosed brace gives
  // no format and leaves only "Depth" as the description.
  const Case cases[] = {
      {"DEPT .M : Depth {F}", "DEPT", "M", "", "Depth", "F", ""},
      {"RUNS . 1 : Number of runs", "RUNS", "", "1", "Number of runs", "", ""},
      {"GR .gAPI 0 : Gamma ray {F10.4} | Run1", "GR", "gAPI", "0", "Gamma ray", "F10.4", "Run1"},
      {"NPHI .v/v 0 : Neutron porosity {F8.4} | Run1", "NPHI", "v/v", "0", "Neutron porosity",
       "F8.4", "Run1"},
      {"BHT.DEGC 85 : Temperature | Run2", "BHT", "DEGC", "85", "Temperature", "", "Run2"},
      {"DEPT.M 1000", "DEPT", "M", "1000", "DEPT.M 1000", "", ""},
      {"COMP. ANY OIL : Company : Inc", "COMP", "", "ANY OIL", "Company : Inc", "", ""},
      {"DEPT.M : Depth {F", "DEPT", "M", "", "Depth", "", ""},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.line);
    const ParameterDataLine line(c.line);
    EXPECT_EQ(line.GetMnem(), c.mnemonic);
    EXPECT_EQ(line.GetUnit(), c.unit);
    EXPECT_EQ(line.GetValue(), c.value);
    EXPECT_EQ(line.GetDescription(), c.description);
    EXPECT_EQ(line.GetFormat(), c.format);
    EXPECT_EQ(line.GetAssociations(), c.associations);
  }
  // An empty line, or one that ends right after the dot, throws std::out_of_range instead of
  // giving empty parts.
  EXPECT_THROW(ParameterDataLine(""), std::out_of_range);
  EXPECT_THROW(ParameterDataLine("STRT."), std::out_of_range);
}

TEST(LasSectionLineMatcher, RecognisesNamedSections)
{
  using M = SectionLineMatcher;
  // The name comes back without the tilde, and a one-digit bracket suffix is kept. A space, a bar,
  // a two-digit bracket or a missing prefix before _Parameter gives no match.
  EXPECT_EQ(M::MatchParameter("~Log_Parameter").value_or("-"), "Log_Parameter");
  EXPECT_EQ(M::MatchParameter("~Core_Parameter[2]").value_or("-"), "Core_Parameter[2]");
  EXPECT_FALSE(M::MatchParameter("~Log Parameter"));
  EXPECT_FALSE(M::MatchParameter("~Log|x_Parameter"));
  EXPECT_FALSE(M::MatchParameter("~Log_Parameter[12]"));
  EXPECT_FALSE(M::MatchParameter("~Parameter"));
  EXPECT_EQ(M::MatchDefinition("~Log_Definition").value_or("-"), "Log_Definition");
  EXPECT_FALSE(M::MatchDefinition("~Log_Definition | x"));

  struct DataCase
  {
    const char* line;
    const char* name;  // nullptr: no match
    const char* definition;
  };
  // The bar may have spaces around it or none. Everything after the first bar is the definition,
  // so "x|y" survives whole. ASCII and Ascii may stand in for a data name, but lowercase ascii, a
  // definition containing a space, or no bar at all gives no match.
  const DataCase cases[] = {
      {"~Log_Data | Log_Definition", "Log_Data", "Log_Definition"},
      {"~Log_Data|Log_Definition", "Log_Data", "Log_Definition"},
      {"~Core_Data[1] | Core_Definition[1]", "Core_Data[1]", "Core_Definition[1]"},
      {"~A_Data|x|y", "A_Data", "x|y"},
      {"~A_Data_Data | d", "A_Data_Data", "d"},
      {"~ASCII | Log_Definition", "ASCII", "Log_Definition"},
      {"~Ascii | Curve", "Ascii", "Curve"},
      {"~Log_Data | two words", nullptr, nullptr},
      {"~Log_Data", nullptr, nullptr},
      {"~ascii | Curve", nullptr, nullptr},
  };
  for (DataCase const& c : cases)
  {
    SCOPED_TRACE(c.line);
    const auto match = M::MatchDataWithDefinition(c.line);
    // ASSERT ends this case before match-> would be used on an empty optional.
    ASSERT_EQ(match.has_value(), c.name != nullptr);
    if (match)
    {
      EXPECT_EQ(match->name, c.name);
      EXPECT_EQ(match->definition, c.definition);
    }
  }

  // Upper, lower and mixed-case spellings match and stop at a space. A longer word or a lone A is
  // refused.
  EXPECT_EQ(M::MatchAscii("~ASCII").value_or("-"), "ASCII");
  EXPECT_EQ(M::MatchAscii("~ascii Data").value_or("-"), "ascii");
  EXPECT_EQ(M::MatchAscii("~Ascii").value_or("-"), "Ascii");
  EXPECT_FALSE(M::MatchAscii("~ASCIIDATA"));
  EXPECT_FALSE(M::MatchAscii("~A"));
}

TEST(LasTrim, RemovesTheFixedWhiteSpaceSetFromBothEnds)
{
  // Space, tab, CR, LF, VT and FF are removed from both ends. The byte before the trailing blanks
  // is outside that set, so it stays along with the space before it.
  std::string text = " \t\r\n\v\fvalue \xA0\f\v\n\r\t ";
  trim(text);
  EXPECT_EQ(text, "value \xA0");
  std::string left = "  a b  ";
  ltrim(left);
  EXPECT_EQ(left, "a b  ");
  std::string right = "  a b  ";
  rtrim(right);
  EXPECT_EQ(right, "  a b");
  // A string made only of set characters trims to empty.
  std::string blank = " \t ";
  trim(blank);
  EXPECT_EQ(blank, "");
}
