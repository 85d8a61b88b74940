/*
 * Tests HeaderRow splitting a raw header line into mnemonic, unit, data and description, and
 * LASHeaderSection as an ordered, copyable list of rows with lookup by exact mnemonic. The parse
 * cases run as a value-parameterised suite, each named by CaseName and printed by PrintTo as its
 * name alone. GetData returns the data of the first row whose mnemonic matches exactly, and throws
 * UndefinedMnem, whose message carries the mnemonic in UTF-8, when none does. Deleting, indexing
 * and copying sections are checked for order, bounds and independence.
 */
#include "model/core/HeaderRow.h"
#include "model/core/LASHeaderSection.h"
#include "model/core/UndefinedMnem.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// One parse case: name labels the instantiation, line holds the raw bytes, and the other four are
// the expected fields as Latin-1 text.
struct RawLineCase
{
  const char* name;
  std::string line;
  const char* mnemonic;
  const char* unit;
  const char* data;
  const char* description;
};

// Prints only the case name in failure messages instead of the struct's raw bytes.
void PrintTo(RawLineCase const& c, std::ostream* os)
{
  *os << c.name;
}

// gtest names each instantiation by this string, so case names must be made of identifier
// characters.
std::string CaseName(::testing::TestParamInfo<RawLineCase> const& info)
{
  return info.param.name;
}

class HeaderRowParse : public ::testing::TestWithParam<RawLineCase>
{
};

TEST_P(HeaderRowParse, SplitsIntoFourTrimmedFields)
{
  RawLineCase const& c = GetParam();
  // Expectations are converted with fromLatin1, one character per byte, to match the bytes the
  // parser receives.
  HeaderRow row(c.line);
  EXPECT_EQ(row.mnemonic, QString::fromLatin1(c.mnemonic));
  EXPECT_EQ(row.unit, QString::fromLatin1(c.unit));
  EXPECT_EQ(row.data, QString::fromLatin1(c.data));
  EXPECT_EQ(row.description, QString::fromLatin1(c.description));
}

// The NUL case builds its std::string with an explicit length of 19 so the embedded NUL and the
// bytes after it reach the parser; a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, HeaderRowParse,
    ::testing::Values(
        RawLineCase{"Parameter", "STRT.M  1000.0 : START DEPTH", "STRT", "M", "1000.0", "START DEPTH"},
        RawLineCase{"BlankAfterDotMeansNoUnit", "NULL.  -999.25 : NULL VALUE", "NULL", "", "-999.25", "NULL VALUE"},
        RawLineCase{"EmptyUnitAndData", "UWI .   : UNIQUE WELL ID", "UWI", "", "", "UNIQUE WELL ID"},
        RawLineCase{"NoColon", "DEPT.M 1000", "DEPT", "M", "1000", "DEPT.M 1000"},
        RawLineCase{"NoBlankAfterDot", "DEPT.M:Depth", "DEPT", "M:Depth", "DEPT.M", "Depth"},
        RawLineCase{"NoDot", "Some free text : note", "Some free text : note", "Some free text : note",
                    "Some free text", "note"},
        RawLineCase{"EmptyLine", "", "", "", "", ""},
        // The last colon separates the description, so a time keeps its colons.
        RawLineCase{"TimeWithColons", "TIME.hh:mm:ss 12:30:45 : Start time", "TIME", "hh:mm:ss", "12:30:45",
                    "Start time"},
        // A tab ends the unit too; carriage returns of CRLF files are trimmed.
        RawLineCase{"TabsAndCrLf", " GR\t.GAPI\t45.5\t: Gamma ray\r\n", "GR", "GAPI", "45.5", "Gamma ray"},
        // Bytes are Latin-1, one character per byte.
        RawLineCase{"Latin1Bytes", "TEMP.\xB0" "C 20 : Temp\xE9rature", "TEMP", "\xB0" "C", "20",
                    "Temp\xE9rature"},
        // A NUL byte ends the field's text.
        RawLineCase{"NulEndsText", std::string("WELL.  AB\0CD : Name", 19), "WELL", "", "AB", "Name"}),
    CaseName);

TEST(HeaderRow, FourTextsAreStoredInOrder)
{
  HeaderRow row("GR", "GAPI", "1", "Gamma");
  EXPECT_EQ(row.mnemonic, "GR");
  EXPECT_EQ(row.unit, "GAPI");
  EXPECT_EQ(row.data, "1");
  EXPECT_EQ(row.description, "Gamma");

  HeaderRow empty;
  EXPECT_TRUE(empty.mnemonic.isEmpty() && empty.unit.isEmpty() && empty.data.isEmpty() &&
              empty.description.isEmpty());
}

LASHeaderSection WellSection()
{
  LASHeaderSection section;
  section.push_back(HeaderRow("STRT", "M", "1000", "START"));
  section.push_back(HeaderRow("STEP", "M", "0.5", "STEP"));
  // Two NULL rows make the first-match rule visible.
  section.push_back(HeaderRow("NULL", "", "-999.25", "first"));
  section.push_back(HeaderRow("NULL", "", "-1", "second"));
  return section;
}

TEST(LASHeaderSection, GetDataTakesTheFirstExactMatch)
{
  const LASHeaderSection section = WellSection();
  EXPECT_EQ(section.GetData("STEP"), "0.5");
  EXPECT_EQ(section.GetData("NULL"), "-999.25");
}

TEST(LASHeaderSection, GetDataOfAMissingMnemonicThrowsUndefinedMnem)
{
  const LASHeaderSection section = WellSection();
  // Lookup is exact: a different case, a trailing blank, an empty text or an absent mnemonic all
  // throw.
  for (const char* missing : {"step", "STEP ", "", "STOP"})
  {
    SCOPED_TRACE(missing);
    try
    {
      section.GetData(QString::fromUtf8(missing));
      FAIL() << "no exception";
    }
    catch (UndefinedMnem const& e)
    {
      // The message is the fixed prefix followed by the requested mnemonic.
      EXPECT_EQ(std::string(e.what()), std::string("Undefined Mnem: ") + missing);
    }
  }
  // Caught as a plain std::exception too, with the mnemonic in UTF-8.
  try
  {
    // A non-ASCII mnemonic must appear in the message as its UTF-8 bytes.
    section.GetData(QString::fromUtf8("T\u00C9MP"));
    FAIL() << "no exception";
  }
  catch (std::exception const& e)
  {
    EXPECT_STREQ(e.what(), "Undefined Mnem: T\xC3\x89MP");
  }
}

TEST(LASHeaderSection, RowsKeepFileOrderThroughDeleteAndAreBoundsChecked)
{
  LASHeaderSection section;
  for (const char* m : {"A", "B", "C"})
    section.push_back(HeaderRow(m, "", "", ""));
  // Deleting index 0 shifts the later rows down, keeping their order.
  section.delete_element(0);
  ASSERT_EQ(section.size(), 2u);
  EXPECT_EQ(section.at(0).mnemonic, "B");
  EXPECT_EQ(section.at(1).mnemonic, "C");

  QString walked;
  for (HeaderRow const& row : section)
    walked += row.mnemonic;
  EXPECT_EQ(walked, "BC");

  EXPECT_THROW(section.at(2), std::out_of_range);
  // A bad index throws for both at and delete_element, and the failed delete removes nothing.
  EXPECT_THROW(section.delete_element(2), std::out_of_range);
  EXPECT_EQ(section.size(), 2u);

  // A copy is independent: deleting from it leaves the original's two rows.
  LASHeaderSection copy = section;
  copy.delete_element(1);
  EXPECT_EQ(section.size(), 2u);  // sections are values
  EXPECT_EQ(copy.size(), 1u);
}

}  // namespace
