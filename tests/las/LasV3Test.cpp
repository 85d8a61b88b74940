// Reading LAS 3.0 files: the conversion into the LAS 2.0 layout, the failure
// table, double-precision index, comment and blank lines, non-finite indexes.
#include "LasTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>

using namespace lastest;
using ::testing::ElementsAre;

namespace {

// Expected GR value where a row holds the NULL value -999.25, as the "NULL becomes NaN" case
// shows.
const float kV3NaN = std::numeric_limits<float>::quiet_NaN();

// Keeps the text up to and including the "~Log_Data | Log_Definition" line and appends the given
// rows in place of all the data rows. 27 is the length of that header line with its newline (9 + 3
// + 14 + 1). The text must contain that exact line.
std::string WithRows(std::string const& text, std::string const& rows)
{
  return text.substr(0, text.find("~Log_Data | Log_Definition\n") + 27) + rows;
}

}  // namespace

// The F3 fixture after conversion. The index curve DEPT is held apart from dataColumns, so only GR
// remains as a column. Log_Parameter values land in parameterInfoHeader, and STEP is read back
// from ~Well.
TEST(LasV3, LoadsIntoTheLasTwoLayout)
{
  Fixtures fixtures;
  LASFile file(fixtures.Write(F3));
  EXPECT_THAT(file.GetDepthVector(), ElementsAre(1000.0, 1000.5, 1001.0));
  EXPECT_TRUE(file.IsMetric());
  EXPECT_EQ(file.indexCurveInfo.mnemonic, "DEPT");
  EXPECT_EQ(file.indexCurveInfo.description, "Depth");
  ASSERT_EQ(file.dataColumns.size(), 1u);
  EXPECT_THAT(Column(file, 0), ElementsAre(15.0f, 20.0f, 30.0f));
  ASSERT_EQ(file.GetLASCurveInfo().size(), 1u);
  EXPECT_EQ(file.GetLASCurveInfo().at(0).mnemonic, "GR");
  EXPECT_EQ(file.GetLASCurveInfo().at(0).unit, "GAPI");
  EXPECT_EQ(file.GetLASCurveInfo().at(0).description, "Gamma ray");
  EXPECT_EQ(file.parameterInfoHeader.GetData("RUNS"), "1");
  EXPECT_EQ(file.GetLASWellInfo().GetData("STEP"), "0.5");
  EXPECT_EQ(file.GetStartDepth(), 1000.0);
  EXPECT_TRUE(file.arrayMnems.empty());
}

TEST(LasV3, VariantsThatLoad)
{
  // One edit of F3 that must still load, with the index and GR column it must produce.
  struct Case
  {
    const char* name;
    std::string text;
    std::vector<double> index;
    std::vector<float> gr;
  };
  // Worked cases. Centimetres are converted to metres, so 1000.5 cm is 10.005. A descending file
  // comes back ascending. With STEP 0, rows 10, 11, 13 are resampled over three evenly spaced
  // depths, step (13 - 10) / 2 = 1.5. The value at 11.5 mixes in the null at 11, so it is NaN. In
  // the falling case, 106, 103, 100, 100 gives 100..106 in steps of 2. At 102 the value is 1 +
  // (2/3)*3 = 3.
  const std::vector<Case> cases = {
      {"extra value ignored",
       Replace(F3, "1000.5 20", "1000.5 20 99"),
       {1000, 1000.5, 1001},
       {15, 20, 30}},
      {"several blanks between values",
       Replace(F3, "1000.5 20", "1000.5     20"),
       {1000, 1000.5, 1001},
       {15, 20, 30}},
      {"blank lines at the end", F3 + "\n\n", {1000, 1000.5, 1001}, {15, 20, 30}},
      {"CR line ends", ReplaceAll(F3, "\n", "\r"), {1000, 1000.5, 1001}, {15, 20, 30}},
      {"index in centimetres", ReplaceAll(F3, "DEPT.M ", "DEPT.CM "), {10, 10.005, 10.01}, {15, 20, 30}},
      {"comment and blank lines between rows",
       Replace(F3, "1000.5 20\n", "# 12 34\n\n1000.5 20 # note\n  \n"),
       {1000, 1000.5, 1001},
       {15, 20, 30}},
      {"NULL becomes NaN",
       Replace(F3, "1000.5 20", "1000.5 -999.25"),
       {1000, 1000.5, 1001},
       {15, kV3NaN, 30}},
      {"descending",
       WithRows(Replace(Replace(Replace(F3, "STRT.M 1000.0", "STRT.M 1001.0"), "STOP.M 1001.0",
                                "STOP.M 1000.0"),
                        "STEP.M 0.5", "STEP.M -0.5"),
                "1001.0 30\n1000.5 20\n1000.0 15\n"),
       {1000, 1000.5, 1001},
       {15, 20, 30}},
      {"STEP 0 resamples",
       WithRows(Replace(F3, "STEP.M 0.5", "STEP.M 0"), "10 1\n11 -999.25\n13 5\n"),
       {10, 11.5, 13},
       {1, kV3NaN, 5}},
      {"STEP 0 with equal neighbours while falling",
       WithRows(Replace(F3, "STEP.M 0.5", "STEP.M 0"), "106 7\n103 4\n100 1\n100 1\n"),
       {100, 102, 104, 106},
       {1, 3, 5, 7}},
      {"index kept in double precision",
       WithRows(Replace(Replace(Replace(F3, "STRT.M 1000.0", "STRT.M 2500"), "STOP.M 1001.0",
                                "STOP.M 2500.2"),
                        "STEP.M 0.5", "STEP.M 0.1"),
                "2500.0 1\n2500.1 2\n2500.2 3\n"),
       {2500.0, 2500.1, 2500.2},
       {1, 2, 3}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    Fixtures fixtures;
    // A throw is turned into a failure named by SCOPED_TRACE, so the remaining cases still run.
    try
    {
      LASFile file(fixtures.Write(c.text));
      EXPECT_EQ(file.GetDepthVector(), c.index);
      EXPECT_THAT(Column(file, 0), SamplesAre(c.gr));
    }
    catch (std::exception const& e)
    {
      ADD_FAILURE() << "failed to load: " << e.what();
    }
  }
}

TEST(LasV3, FailuresTellTheUserWhatIsWrong)
{
  // Each edit of F3 must fail with exactly this user-facing message.
  struct Case
  {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {Replace(F3, "RUNS. 1", "RUNS. 2"),
       "Corevantis only supports LAS V.3 files containing one run. Actual runs in file: 2"},
      {Replace(F3, "{F10.4}", "{S}"), "String format{S} for logging data-columns not supported"},
      {Replace(F3, "{F10.4}", "{AS}"), "String format{S} for logging data-columns not supported"},
      {Replace(F3, "1000.5 20", "1000.5"),
       "Expected number of columns are: 2 Actual number of columns are: 1"},
      {Replace(F3, "1001.0 30", "1001.5 30"),
       "At depth: 1001.500000m - Expected STEP is: 0.5 Actual STEP is: 1.000000"},
      {Replace(Replace(F3, "DEPT.M : Depth", "DEPT.FT : Depth"), "1001.0 30", "1001.5 30"),
       "At depth: 1001.500000ft - Expected STEP is: 0.5 Actual STEP is: 1.000000"},
      {Replace(F3, "DLM . SPACE : Delimiter\n", ""), "Undefined Mnem: DLM"},
      {Replace(F3, "DLM . SPACE", "DLM . COMMA"),
       "\"DLM\" is not equal to \"SPACE\". Only LAS Files with \"SPACE\" delimiter are supported"},
      {Replace(F3, "1000.0 1.5E+01", "nan 1.5E+01"),
       "At depth: nanm - Expected STEP is: 0.5 Actual STEP is: nan"},
      {Replace(Replace(F3, "STEP.M 0.5", "STEP.M 0"), "1000.5 20", "nan 20"),
       "At depth: nanm - Expected STEP is: 0 Actual STEP is: nan"},
      {WithRows(Replace(F3, "STEP.M 0.5", "STEP.M 0"), "100 10\n102 30\n101 0\n103 40\n"),
       "LAS 3.0 file: index out of order in ~Log_Data: previous index 102.000000, current index "
       "101.000000 (line 18); with STEP 0 the index must rise throughout or fall throughout"},
      {Replace(F3, "1000.5 20", "1000.5 abc"), "LAS 3.0 file: value is not a number in ~Log_Data: \"abc\" (line 17)"},
      // A value that would split or lose its tail is refused, not read as its first digits.
      {Replace(F3, "1000.5 20", "1000.5 2,5"), "LAS 3.0 file: value is not a number in ~Log_Data: \"2,5\" (line 17)"},
      {Replace(F3, "1000.5 20", "1000.5 10:15"),
       "LAS 3.0 file: value is not a number in ~Log_Data: \"10:15\" (line 17)"},
      {Replace(F3, "1000.5 20", "2020-01-15 20"),
       "LAS 3.0 file: value is not a number in ~Log_Data: \"2020-01-15\" (line 17)"},
      {Replace(F3, "STEP.M 0.5", "STEP.M -0.5"),
       "Incorrect LAS File header. Check STRT, STOP and STEP parameters to confirm that they are "
       "valid"},
      {Replace(F3, "STEP.M 0.5", "STEP.M inf"),
       "Incorrect LAS File header. Check STRT, STOP and STEP parameters to confirm that they are "
       "valid"},
      {Replace(F3, "STOP.M 1001.0", "STOP.M 1002.0"),
       "Did not read expected number of rows: Expected: 5    Actual: 3"},
      {WithRows(F3, "\n# nothing\n"),
       "Reached end of LAS file before the depth/time(first) column at data-row number: 1"},
      {Replace(F3, "~Log_Data | Log_Definition", "~Log_Data | Other_Definition"),
       "LAS 3.0 file: no ~Other_Definition section for ~Log_Data (line 15)"},
      {Replace(F3, "DEPT.M : Depth {F}\nGR .GAPI : Gamma ray {F10.4}\n", ""),
       "Empty definition section in LAS v3 file: Log_Definition"},
  };
  for (Case const& c : cases)
  {
    Fixtures fixtures;
    // LoadError gives the message the load fails with. The cases have no names, so the whole text
    // is printed on a mismatch.
    EXPECT_EQ(LoadError(fixtures.Write(c.text)), c.error) << c.text;
  }
}

// These two header faults still throw standard library exception types: out_of_range for a data
// section without a definition name, and bad_optional_access for a missing STEP.
TEST(LasV3, MissingSectionsFailWithTheLibraryExceptions)
{
  Fixtures fixtures;
  const std::string noDefinitionName =
      fixtures.Write(Replace(F3, "~Log_Data | Log_Definition", "~Log_Data"), "a.las");
  EXPECT_THROW(LASFile{noDefinitionName}, std::out_of_range);
  const std::string noStep = fixtures.Write(Replace(F3, "STEP.M 0.5 : Step\n", ""), "b.las");
  EXPECT_THROW(LASFile{noStep}, std::bad_optional_access);
}

// Files seen in the field, or one edit away from them: the text names what in
// the file is wrong and where; the exception keeps its type.
TEST(LasV3, LibraryTextsNeverReachTheUser)
{
  // Kind names the exception type each case must throw. Each fragment must then occur in that
  // exception's what() text.
  enum Kind { INVALID, RANGE, OPTIONAL };
  struct Case
  {
    const char* name;
    std::string text;
    Kind kind;
    std::vector<std::string> fragments;
  };
  // Section names in capitals are not matched, so no data section is found. The message quotes the
  // unmatched section lines with their line numbers, 12 and 15.
  const std::string capitals = Replace(Replace(F3, "~Log_Definition", "~LOG_DEFINITION"),
                                       "~Log_Data | Log_Definition", "~LOG_DATA | LOG_DEFINITION");
  // In the last case the 1000-character value is quoted only up to its first 256 characters.
  const std::vector<Case> cases = {
      {"section names in capitals", capitals, RANGE,
       {"LAS 3.0 file: no data section", "\"~LOG_DEFINITION\" (line 12)", "\"~LOG_DATA | LOG_DEFINITION\" (line 15)"}},
      {"two data sections", F3 + "~Core_Data | Log_Definition\n1000.0 1\n", INVALID,
       {"LAS 3.0 file: section line after the data section ~Log_Data: \"~Core_Data | Log_Definition\" (line 19)"}},
      {"section after the data", F3 + "~Other\n", INVALID, {"\"~Other\" (line 19)"}},
      {"no STEP", Replace(F3, "STEP.M 0.5 : Step\n", ""), OPTIONAL, {"LAS 3.0 file: STEP missing in ~Well"}},
      {"STRT not a number", Replace(F3, "STRT.M 1000.0", "STRT.M abc"), INVALID,
       {"LAS 3.0 file: STRT value is not a number: \"abc\" (line 6)"}},
      {"RUNS in words", Replace(F3, "RUNS. 1", "RUNS. two"), INVALID,
       {"RUNS value is not a whole number: \"two\" (line 11)"}},
      {"header line ends in a period", Replace(F3, "NULL. -999.25 : Null value", "NULL."), RANGE,
       {"LAS 3.0 file: header line ends after its period: \"NULL.\" (line 9)"}},
      {"long value cut", Replace(F3, "1000.5 20", "1000.5 " + std::string(1000, 'x')), INVALID,
       {"\"" + std::string(256, 'x') + "\" (line 17)"}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    Fixtures fixtures;
    const std::string path = fixtures.Write(c.text);
    // Stays "<loaded>" if nothing throws, so every fragment check then fails and shows that the
    // file loaded.
    std::string text = "<loaded>";
    try
    {
      LASFile file(path);
    }
    catch (std::invalid_argument const& e)
    {
      EXPECT_EQ(c.kind, INVALID);
      text = e.what();
    }
    catch (std::out_of_range const& e)
    {
      EXPECT_EQ(c.kind, RANGE);
      text = e.what();
    }
    catch (std::bad_optional_access const& e)
    {
      EXPECT_EQ(c.kind, OPTIONAL);
      text = e.what();
    }
    // Checked whichever exception was caught, so a wrong kind also reports its text.
    for (std::string const& fragment : c.fragments)
      EXPECT_NE(text.find(fragment), std::string::npos) << text;
  }
}

// Old-style ~Curve and ~ASCII sections in a version 3 file. RAD[1] and RAD[2] are recorded once as
// "RAD" in arrayMnems. Column 1 is RAD[2] (2, 4, 6). A plain ~Parameter section is kept in
// parameterSectionsV3 but not in parameterInfoHeader, and ~ASCII is tied to ~Curve in
// dataAssociationsV3.
TEST(LasV3, LegacyCurveAndAsciiSectionsGiveAMetricIndex)
{
  const std::string text =
      "~Version\nVERS. 3.0 : v3\nDLM . SPACE : Delimiter\n"
      "~Well\nSTRT.M 1.0 : Start\nSTOP.M 2.0 : Stop\nSTEP.M 0.5 : Step\nNULL. -999.25 : Null\n"
      "~Parameter\nBHT.DEGC 85 : Temperature\n"
      "~Curve\nDEPT.M : Depth\nRAD[1].CPS : Radial {AF8.3}\nRAD[2].CPS : Radial {AF8.3}\n"
      "~ASCII\n1.0 1 2\n1.5 3 4\n2.0 5 6\n";
  Fixtures fixtures;
  LASFile file(fixtures.Write(text));
  EXPECT_TRUE(file.IsMetric());
  EXPECT_EQ(file.indexCurveInfo.mnemonic, "DEPT");
  EXPECT_EQ(file.arrayMnems, (std::set<std::string>{"RAD"}));
  EXPECT_THAT(Column(file, 1), ElementsAre(2, 4, 6));
  EXPECT_EQ(file.parameterInfoHeader.size(), 0u);  // only Log_Parameter counts
  EXPECT_EQ(file.parameterSectionsV3.count("Parameter"), 1u);
  EXPECT_EQ(file.dataAssociationsV3.at("ASCII"), "Curve");
}

TEST(LasV3, MegabyteSectionLinesNeitherCrashNorHang)
{
  // 1 << 20 is 1,048,576 characters.
  const std::string longName(1 << 20, 'X');
  Fixtures fixtures;
  // A recognised data section with a 1 MB name.
  LASFile named(fixtures.Write(
      Replace(F3, "~Log_Data | Log_Definition", "~" + longName + "_Data | Log_Definition"),
      "a.las"));
  EXPECT_EQ(named.dataSectionsV3.count(longName + "_Data"), 1u);

  // 1 MB of candidate data-section ends before an unrecognised section line.
  std::string candidates;
  // Repeats the 11-character "_Data| x y " until the line is at least 1 MiB. It forms one
  // unrecognised section line that is followed by an ignored header line.
  while (candidates.size() < (1u << 20))
    candidates += "_Data| x y ";
  const std::string text =
      Replace(F3, "~Log_Parameter", "~" + candidates + "\nIGNORED.U 1 : x\n~Log_Parameter");
  LASFile passedOver(fixtures.Write(text, "b.las"));
  EXPECT_EQ(passedOver.dataColumns.size(), 1u);

  // A 1 MB definition line.
  LASFile longLine(fixtures.Write(
      Replace(F3, "GR .GAPI : Gamma ray {F10.4}", "GR .GAPI : " + longName + " {F10.4}"), "c.las"));
  // The 1 MB description is kept whole.
  EXPECT_EQ(longLine.GetLASCurveInfo().at(0).description.size(), 1 << 20);
}
