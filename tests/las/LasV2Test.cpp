// Reading LAS 2.0 files: layout, variants of the same data, failures, the
// number parser, buffer refills, STEP 0 resampling and descending files.
#include "LasTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>

using namespace lastest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Expected null samples. They are compared through SamplesAre because NaN never equals NaN under
// ==.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Prefix of the invalid-value message. Each case appends the token the reader reports as
// offending.
const char* const INVALID_VALUE =
    " Invalid value in ASCII data-section of LAS-file. Only numeric values are allowed here. "
    "Consider replacing the invalid value with \"-999.25\" in a text editor and try again. "
    "Invalid value found: ";
// Expected when STRT, STOP and STEP cannot describe a run of rows, for example a negative STEP
// with STOP above STRT, or a STEP of nan or inf.
const char* const HEADER_ERROR =
    "Incorrect LAS File header. Check STRT, STOP and STEP parameters to confirm that they are "
    "valid";
const char* const NO_ROWS =
    "Reached end of LAS file before the depth/time(first) column at data-row number: 1";

// F1 with its data section replaced.
std::string WithData(std::string const& data)
{
  // Keeps F1 up to and including the "~A" line; the +3 covers the three characters of "~A\n". The
  // new rows are appended after it.
  return F1.substr(0, F1.find("~A\n") + 3) + data;
}

void ExpectF1(LASFile const& file)
{
  EXPECT_THAT(file.GetDepthVector(), ElementsAre(1000.0, 1000.5, 1001.0));
  EXPECT_TRUE(file.IsMetric());
  EXPECT_FALSE(file.IsTimeLog());
  EXPECT_EQ(file.indexCurveInfo.mnemonic, "DEPT");
  EXPECT_EQ(file.indexCurveInfo.unit, "M");
  ASSERT_EQ(file.GetLASCurveInfo().size(), 2u);
  EXPECT_EQ(file.GetLASCurveInfo().at(0).mnemonic, "GR");
  EXPECT_EQ(file.GetLASCurveInfo().at(1).mnemonic, "RES");
  ASSERT_EQ(file.dataColumns.size(), 2u);
  EXPECT_THAT(Column(file, 0), SamplesAre(std::vector<float>{50.0f, NaN, 70.0f}));
  EXPECT_THAT(Column(file, 1), SamplesAre(std::vector<float>{2.5f, 3.0f, NaN}));
  ASSERT_EQ(file.parameterInfoHeader.size(), 1u);
  EXPECT_EQ(file.parameterInfoHeader.at(0).mnemonic, "BHT");
  EXPECT_EQ(file.parameterInfoHeader.at(0).data, "85.0");
  EXPECT_EQ(file.GetLASWellInfo().GetData("WELL"), "TEST-1");
  EXPECT_EQ(file.GetLASVersion().GetData("VERS"), "2.0");
  EXPECT_THAT(file.arrayMnems, IsEmpty());
}

// F1 with STEP 0, the curve section's rows replaced by `curves` and the data by `data`.
std::string StepZeroFile(std::string const& curves, std::string const& data, const char* wrap = "NO")
{
  // STEP 0 gives the reader no header row count, so the rows must be found from the lines
  // themselves.
  std::string text = Replace(F1, "STEP.M   0.5", "STEP.M   0");
  text = Replace(text, "WRAP.   NO", std::string("WRAP.   ") + wrap);
  const std::string curveSection = "~Curve information\n";
  // The curve rows span from the end of the "~Curve information" line to the start of
  // "~Parameter". That span is swapped for the caller's rows.
  const std::size_t curvesStart = text.find(curveSection) + curveSection.size();
  text.replace(curvesStart, text.find("~Parameter") - curvesStart, curves);
  return text.substr(0, text.find("~A\n") + 3) + data;
}

// An index plus one curve, so every unwrapped data line must hold two values.
const std::string DEPTH_AND_GR = " DEPT.M   : Depth\n GR  .GAPI : Gamma ray\n";
// StepZeroFile's data begins on this line of the file.
constexpr int FIRST_DATA_LINE = 16;

// The STEP-0 file refuses to load with `error`, or, where `error` is empty,
// loads with this index and first column.
void ExpectStepZeroLoad(std::string const& text, std::string const& error, std::vector<double> const& index,
                        std::vector<float> const& values)
{
  // Each call writes into its own temporary folder.
  Fixtures fixtures;
  const std::string path = fixtures.Write(text);
  if (!error.empty())
  {
    EXPECT_EQ(LoadError(path), error);
    // Beyond the message text, checks that the failure is a std::logic_error, the common base of
    // std::out_of_range and std::invalid_argument.
    EXPECT_THROW(LASFile{path}, std::logic_error);
    return;
  }
  // Catching the load failure reports the reader's message as one failure, so the caller's loop
  // still runs its remaining cases.
  try
  {
    LASFile file(path);
    EXPECT_EQ(file.GetDepthVector(), index);
    EXPECT_THAT(Column(file, 0), SamplesAre(values));
  }
  catch (std::exception const& e)
  {
    ADD_FAILURE() << "failed to load: " << e.what();
  }
}

std::string ValuesPerLine(int line, int values)
{
  return "LAS file: line " + std::to_string(line) + " holds " + std::to_string(values) +
         (values == 1 ? " value" : " values") +
         ", the file has 2 curves: a time, a date or a decimal comma may have split";
}

// The text is built lazily inside the loop, so a Replace that misses its target fails under that
// variant's trace.
struct Variant
{
  const char* name;
  std::function<std::string()> text;
};

// Indents every line by three spaces except the "~A" line and the lines that start with a digit,
// which are the data rows in F1. Section lines such as "~Version information" are indented too.
std::string Indented(std::string const& text)
{
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    out += (line.rfind("~A", 0) == 0 || std::isdigit(static_cast<unsigned char>(line[0]))
                ? line
                : "   " + line) +
           "\n";
  return out;
}

}  // namespace

// Every variant encodes F1's three rows differently (wrapping, separators, line ends, comments,
// indentation, a leading byte-order mark, descending order) and must still load to the same
// content as F1.
TEST(LasV2, VariantsOfTheSameDataLoadAlike)
{
  const std::vector<Variant> variants = {
      {"plain", [] { return F1; }},
      {"wrapped",
       [] {
         // The index stands alone on its line, and each row's curve values are split over the
         // following lines in a different way.
         return Replace(WithData("1000.0\n50.0 2.5\n1000.5\n-999.25\n3.0\n1001.0\n70.0 "
                                 "-999.25\n"),
                        "WRAP.   NO", "WRAP.   YES");
       }},
      {"commas",
       [] { return WithData("1000.0,50.0,2.5\n1000.5,-999.25,3.0\n1001.0,70.0,-999.25\n"); }},
      {"tabs",
       [] { return WithData("1000.0\t50.0\t2.5\n1000.5\t-999.25\t3.0\n1001.0\t70.0\t-999.25"); }},
      {"plus sign", [] { return Replace(F1, "1000.0 50.0", "1000.0 +50.0"); }},
      {"descending",
       [] {
         // STRT and STOP swap and STEP turns negative, yet ExpectF1 still expects an ascending
         // index and columns. The reader must reverse the rows.
         std::string text = Replace(F1, "STRT.M   1000.0", "STRT.M   1001.0");
         text = Replace(text, "STOP.M   1001.0", "STOP.M   1000.0");
         text = Replace(text, "STEP.M   0.5", "STEP.M   -0.5");
         return text.substr(0, text.find("~A\n") + 3) +
                "1001.0 70.0 -999.25\n1000.5 -999.25 3.0\n1000.0 50.0 2.5\n";
       }},
      {"CRLF line ends", [] { return ReplaceAll(F1, "\n", "\r\n"); }},
      {"CR line ends", [] { return ReplaceAll(F1, "\n", "\r"); }},
      {"CR line ends and a comment before the rows",
       [] { return ReplaceAll(Replace(F1, "~A\n", "~A\n# depth gr res\n"), "\n", "\r"); }},
      {"indented header lines", [] { return Indented(F1); }},
      {"comments and blank lines",
       [] {
         // Puts a comment line and a blank line after each of the four "information" section
         // headers.
         std::string text = ReplaceAll(F1, "information\n", "information\n# comment\n\n");
         text = Replace(text, "~A\n", "~A\n# first rows follow\n\n");
         // Within the data '#' separates like a blank; blank lines between rows are nothing.
         text = Replace(text, "1000.5 -999.25", "\n\n1000.5#-999.25");
         return Replace(text, "1001.0 70.0", "1001.0 # 70.0");
       }},
      {"utf-8 byte-order mark", [] { return "\xEF\xBB\xBF" + F1; }},
  };
  // Every variant gets a fresh folder and file, so no variant reads another's text.
  for (Variant const& variant : variants)
  {
    SCOPED_TRACE(variant.name);
    Fixtures fixtures;
    const std::string path = fixtures.Write(variant.text());
    try
    {
      LASFile file(path);
      ExpectF1(file);
      // The file keeps the exact path it was opened with.
      EXPECT_EQ(file.fileInfo.filePath().toStdString(), path);
    }
    catch (std::exception const& e)
    {
      ADD_FAILURE() << "failed to load: " << e.what();
    }
  }
}

// A version written as "2.00" is accepted like "2.0". A file without a ~Parameter section loads
// with empty parameter and other sections.
TEST(LasV2, VersionTwoPointZeroZeroAndMissingOptionalSectionsLoad)
{
  Fixtures fixtures;
  std::string text = Replace(F1, "VERS.   2.0", "VERS.   2.00");
  text = Replace(text, "~Parameter information\n BHT .DEGC  85.0 : Bottom hole temperature\n", "");
  LASFile file(fixtures.Write(text));
  EXPECT_EQ(file.dataColumns.size(), 2u);
  EXPECT_EQ(file.parameterInfoHeader.size(), 0u);
  EXPECT_EQ(file.otherHeader.size(), 0u);
}

TEST(LasV2, FailuresTellTheUserWhatIsWrong)
{
  // With STRT 1000, STOP 900 and STEP -0.5 the header announces (1000 - 900) / 0.5 + 1 = 201 rows,
  // but only these three exist.
  const std::string descendingRows = "1000.0 50.0 2.5\n999.5 60.0 3.0\n999.0 70.0 3.5\n";
  struct Case
  {
    std::string text;
    std::string error;
  };
  // Traced cases: VERS must be 2.0 or 2.00, so "2" fails. DLM must be SPACE in upper case. With
  // STRT 100 and STEP 0.5, the third row was expected at 101.0 but 101.2 was read. In "1.5E+03"
  // the reported token is E. STEP 0.00001 over 0 to 1000000 announces 100000000001 rows, yet the
  // load must end with the count message.
  const std::vector<Case> cases = {
      {Replace(F1, "VERS.   2.0", "VERS.   1.2"), "Unknown Version: 1.2"},
      {Replace(F1, "VERS.   2.0", "VERS.   2"), "Unknown Version: 2"},
      {Replace(F1, " WRAP.", " DLM . COMMA : Delimiter\n WRAP."),
       "\"DLM\" is not equal to \"SPACE\". Only LAS Files with \"SPACE\" delimiter are supported"},
      {Replace(F1, " WRAP.", " DLM . space : Delimiter\n WRAP."),
       "\"DLM\" is not equal to \"SPACE\". Only LAS Files with \"SPACE\" delimiter are supported"},
      {Replace(F1, " VERS.   2.0 : CWLS LAS version 2.0\n", ""), "Undefined Mnem: VERS"},
      {Replace(F1, " STEP.M   0.5 : Step\n", ""), "Undefined Mnem: STEP"},
      {Replace(Replace(WithData("100.0 1 2\n100.5 1 2\n101.2 1 2\n"), "STRT.M   1000.0",
                       "STRT.M   100.0"),
               "STOP.M   1001.0", "STOP.M   101.0"),
       " Incorrect consecutive index in LAS-File. Consider opening the file in a text editor, go "
       "to the previous index time/depth and look for errors. Previous index: 100.500000   "
       "Current index: 101.200000  Expected: 101.000000"},
      {Replace(F1, "1000.0 50.0 2.5", "1000.0 50.0 1.5E+03"), std::string(INVALID_VALUE) + "E"},
      {Replace(F1, "1000.5 -999.25 3.0", "1000.5 -999.25 NaN"), std::string(INVALID_VALUE) + "NaN"},
      {F1 + "~Other\n", std::string(INVALID_VALUE) + "~Other"},
      {Replace(F1, "1000.0 50.0", "nan 50.0"), std::string(INVALID_VALUE) + "nan"},
      {Replace(Replace(F1, "STEP.M   0.5", "STEP.M   0"), "1000.5 -999.25", "nan -999.25"),
       std::string(INVALID_VALUE) + "nan"},
      {Replace(F1, "STOP.M   1001.0", "STOP.M   1002.0"),
       "Expected number of data-rows: 5   Actual rows read: 3"},
      {Replace(F1, "1001.0 70.0 -999.25", "1001.0 70.0"),
       "Reached end of LAS file in the middle of data conversion in data-row: 3 out of 3 - at "
       "column: 2 out of 2"},
      {Replace(Replace(Replace(F1, "STRT.M   1000.0", "STRT.M   100"), "STOP.M   1001.0",
                       "STOP.M   200"),
               "STEP.M   0.5", "STEP.M   -1"),
       HEADER_ERROR},
      {Replace(F1, "STEP.M   0.5", "STEP.M   nan"), HEADER_ERROR},
      {Replace(F1, "STEP.M   0.5", "STEP.M   inf"), HEADER_ERROR},
      {Replace(Replace(Replace(WithData(descendingRows), "STRT.M   1000.0", "STRT.M   1000"),
                       "STOP.M   1001.0", "STOP.M   900"),
               "STEP.M   0.5", "STEP.M   -0.5"),
       "Expected number of data-rows: 201   Actual rows read: 3"},
      // The header alone would reserve 10^11 samples per column.
      {Replace(Replace(Replace(WithData("0 1 2\n0.00001 1 2\n0.00002 1 2\n"), "STRT.M   1000.0",
                               "STRT.M   0"),
                       "STOP.M   1001.0", "STOP.M   1000000"),
               "STEP.M   0.5", "STEP.M   0.00001"),
       "Expected number of data-rows: 100000000001   Actual rows read: 3"},
      {F1.substr(0, F1.find("~A\n")), "LAS file: no ~A section (the data section) after line 15"},
      {WithData("\n  \n# nothing here\n"), "Expected number of data-rows: 3   Actual rows read: 0"},
      {WithData(""), "Expected number of data-rows: 3   Actual rows read: 0"},
      {WithData("1000.0 -1.#IND0000 2.5\n1000.5 1 2\n1001.0 3 4\n"), std::string(INVALID_VALUE) + "IND0000"},
      {WithData("# 1000.0 2 3\n1000.0 50.0 2.5\n# note\n1000.5 1 2\n1001.0 3 4\n"),
       std::string(INVALID_VALUE) + "note"},
  };
  // Each case writes its own file, and a mismatch prints the whole text to show which case it was.
  for (Case const& c : cases)
  {
    Fixtures fixtures;
    const std::string path = fixtures.Write(c.text);
    // A '#' line between rows does not hide its words: "# note" fails on note. A section header
    // after the rows ("~Other") is likewise read as a data token.
    EXPECT_EQ(LoadError(path), c.error) << c.text;
  }
}

// A missing file reports the system error text and the path, thrown as std::invalid_argument.
TEST(LasV2, MissingFileNamesTheSystemError)
{
  Fixtures fixtures;
  const std::string path = fixtures.Path("does-not-exist.las");
  EXPECT_EQ(LoadError(path), "Error Msg: No such file or directory\nFilepath: " + path);
  EXPECT_THROW(LASFile{path}, std::invalid_argument);
}

TEST(LasV2, CurveSectionWithoutRowsHasNoIndexCurve)
{
  Fixtures fixtures;
  const std::string path = fixtures.Write(Replace(
      F1, " DEPT.M        : Depth\n GR  .GAPI     : Gamma ray\n RES .OHMM     : Resistivity\n",
      ""));
  EXPECT_THROW(LASFile{path}, std::out_of_range);
  EXPECT_EQ(LoadError(path), "LAS file: the ~C section has no curves (line 10)");
}

// Traced cases: leading zeros and a trailing dot are fine, and a lone dot reads as 0. Decimals
// round to float, so nineteen 9s after the dot give 1.0. Nineteen integer digits are accepted but
// twenty are refused. A lone minus is an invalid value.
TEST(LasV2, NumberParserReadsPlainDecimalsAndRefusesWhatItCannotRepresent)
{
  struct Case
  {
    const char* text;
    float value;        // when error is empty
    const char* error;  // what() of the failure, or empty
  };
  const std::string tooMany = std::string(INVALID_VALUE) + "12345678901234567890";
  const Case cases[] = {
      {"07.50", 7.5f, ""},
      {"5.", 5.0f, ""},
      {"-.5", -0.5f, ""},
      {".", 0.0f, ""},
      {"-0", -0.0f, ""},
      {"1.1234567890123456789", 1.1234567890123456789f, ""},
      {".9999999999999999999", 1.0f, ""},
      {"0000000000000000000000012", 12.0f, ""},
      {"9999999999999999999", 9999999999999999999.0f, ""},
      {"1.00000000000000000001", 0,
       "Number of decimals exceed floating point converter capability. Following number failed "
       "to convert: 1.1"},
      {"-", 0,
       " Invalid value in ASCII data-section of LAS-file. Only numeric values are allowed "
       "here. Consider replacing the invalid value with \"-999.25\" in a text editor and "
       "try again. Invalid value found: -"},
      {"12345678901234567890", 0, tooMany.c_str()},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.text);
    Fixtures fixtures;
    const std::string path =
        fixtures.Write(Replace(F1, "1000.0 50.0", std::string("1000.0 ") + c.text));
    // An empty error string means the case must load; *c.error tests its first character.
    if (*c.error)
    {
      EXPECT_EQ(LoadError(path), c.error);
      continue;
    }
    LASFile file(path);
    const float got = Column(file, 0).at(0);
    EXPECT_EQ(got, c.value);
    // EXPECT_EQ holds for -0.0 == 0.0, so only signbit tells "-0" apart from a plain zero.
    EXPECT_EQ(std::signbit(got), std::signbit(c.value));
  }
}

// The final value of the file, with no line end after it, must still keep its minus sign.
TEST(LasV2, NegativeLastValueWithoutLineEndKeepsItsSign)
{
  Fixtures fixtures;
  LASFile file(fixtures.Write(Replace(F1, "1001.0 70.0 -999.25\n", "1001.0 70.0 -3.5")));
  EXPECT_EQ(Column(file, 1).back(), -3.5f);
}

// The same file is read once with a buffer that holds it whole, as the reference, then with
// buffers of 64, 100 and 4096 bytes. Values and separators then cross refill boundaries, and the
// columns must match the reference bit for bit.
TEST(LasV2, BufferRefillsDoNotChangeTheColumns)
{
  // Values of 1 to 25 characters, mixed separators and wrapped rows.
  std::mt19937 random(7);
  auto digits = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
      s += static_cast<char>('0' + random() % 10);
    return s;
  };
  // Gives a random number text of 1 to 25 characters, starting with a minus on about a third of
  // the values longer than one character.
  auto value = [&]() {
    const int length = 1 + static_cast<int>(random() % 25);
    std::string s = (length > 1 && random() % 3 == 0) ? "-" : "";
    const int left = length - static_cast<int>(s.size());
    if (left == 1)
      return s + digits(1);
    // At most 12 integer digits and 19 decimals.
    const int fraction = std::min(19, std::max(left - 13, static_cast<int>(random() % left)));
    // The fraction is at least left - 13, so the integer part stays at 12 digits or fewer, and at
    // most 19. For example, left 25 forces a fraction of at least 12. A zero-length integer part
    // gives texts like ".123".
    const int integer = left - 1 - fraction;
    return s + digits(integer) + "." + digits(fraction);
  };
  // Newline separators put a row's later values on new lines even though the header says WRAP NO.
  // The expected columns still follow the rows.
  const char* separators[] = {" ", "  ", "\t", ",", " \r\n", "\n"};
  const int rows = 3000;
  const int curves = 4;
  std::string text =
      Replace(F1, "STOP.M   1001.0", "STOP.M   " + std::to_string(1000 + (rows - 1) * 0.5));
  // Two extra curves give four values after the index in every row.
  text = Replace(text, " RES .OHMM     : Resistivity\n",
                 " RES .OHMM     : Resistivity\n C1  .U : one\n C2  .U : two\n");
  text = text.substr(0, text.find("~A\n") + 3);
  std::vector<std::vector<double>> expected(curves);
  for (int r = 0; r < rows; ++r)
  {
    char index[32];
    std::snprintf(index, sizeof index, "%.1f", 1000 + r * 0.5);
    text += index;
    for (int c = 0; c < curves; ++c)
    {
      const std::string v = value();
      // std::strtod on the same text is the reference, compared after rounding to float.
      expected[c].push_back(std::strtod(v.c_str(), nullptr));
      text += separators[random() % 6] + v;
    }
    text += "\n";
  }
  Fixtures fixtures;
  const std::string path = fixtures.Write(text);
  const LASFile reference(path, 10'000'000);
  ASSERT_EQ(reference.GetDepthVector().size(), static_cast<std::size_t>(rows));
  for (int c = 0; c < curves; ++c)
    for (int r = 0; r < rows; ++r)
      ASSERT_FLOAT_EQ(Column(reference, c)[r], static_cast<float>(expected[c][r]))
          << "curve " << c << " row " << r;

  // The smaller sizes force many refills across the roughly 3000-row file.
  for (std::size_t size : {64, 100, 4096})
  {
    SCOPED_TRACE(size);
    const LASFile file(path, size);
    EXPECT_EQ(file.GetDepthVector(), reference.GetDepthVector());
    for (int c = 0; c < curves; ++c)
    {
      const std::vector<float> a = Column(file, c);
      const std::vector<float> b = Column(reference, c);
      ASSERT_EQ(a.size(), b.size());
      // memcmp compares the float bits, which is stricter than comparing values with ==.
      EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    }
  }
}

// With STEP 0 the index is rebuilt evenly from the first to the last row, with as many points as
// rows, and each curve is interpolated onto it.
TEST(LasV2, StepZeroResamplesOntoAnEvenIndexAndDescendingFilesEndAscending)
{
  struct Case
  {
    const char* name;
    std::string null;
    std::string data;
    std::vector<double> index;
    std::vector<float> values;
  };
  // Worked example: rows at 10, 11 and 13 become 10, 11.5 and 13. At 11.5, between 11 (value 2)
  // and 13 (value 6), the fraction is 0.25, so 2 + 0.25 * 4 = 3. A null at either neighbour makes
  // the interpolated sample NaN.
  const std::vector<Case> cases = {
      {"null sample brackets the middle",
       "-999.25",
       "10 1\n11 2\n13 -999.25\n",
       {10, 11.5, 13},
       {1, NaN, NaN}},
      {"evenly spaced stays", "-999.25", "10 1\n12 3\n14 5\n", {10, 12, 14}, {1, 3, 5}},
      {"file's own NULL value", "-9999", "10 1\n11 -9999\n13 5\n", {10, 11.5, 13}, {1, NaN, 5}},
      {"interpolates between samples", "-999.25", "10 1\n11 2\n13 6\n", {10, 11.5, 13}, {1, 3, 6}},
      {"descending", "-999.25", "14 5\n12 3\n10 1\n", {10, 12, 14}, {1, 3, 5}},
      {"single row", "-999.25", "10 1\n", {10}, {1}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Drops RES and swaps the NULL value, so each row holds an index and one curve, with nulls
    // written in the file's own NULL value.
    std::string text = Replace(F1, "STEP.M   0.5", "STEP.M   0");
    text = Replace(text, "NULL.    -999.25", "NULL.    " + c.null);
    text = Replace(text, " RES .OHMM     : Resistivity\n", "");
    text = text.substr(0, text.find("~A\n") + 3) + c.data;
    Fixtures fixtures;
    LASFile file(fixtures.Write(text));
    EXPECT_EQ(file.GetDepthVector(), c.index);
    EXPECT_THAT(Column(file, 0), SamplesAre(c.values));
  }
}

// Without a fixed STEP nothing counts the rows: a value that splits into
// several numbers (a time, a date, a decimal comma) would shift every later
// number into another column or row. In an unwrapped file every line must hold
// one value per curve; the line that does not is named, counting every line of
// the file. Each file has an index and one curve.
TEST(LasV2, StepZeroLineHoldsOneValuePerCurve)
{
  struct Case
  {
    const char* name;
    std::string curves;  // the curve section's rows
    std::string data;
    std::string error;  // empty when the file loads
    std::vector<double> index;
    std::vector<float> values;
    const char* wrap = "NO";
  };
  const int first = FIRST_DATA_LINE;
  // Line numbers count from FIRST_DATA_LINE and include comment and blank lines. In the "comment
  // and blank lines are counted" case, "101 3,5" sits four lines below the first data line. Only
  // the two final cases load.
  const std::vector<Case> cases = {
      {"decimal commas in the index", DEPTH_AND_GR, "1,0 1\n2,5 8\n5,0 6\n7,9 3\n",
       ValuesPerLine(first, 3), {}, {}},
      {"clock times as the index", " TIME.    : Clock time\n GR  .GAPI : Gamma ray\n",
       "00:00 1\n01:02 8\n03:30 4\n04:05 3\n", ValuesPerLine(first, 3), {}, {}},
      {"clock times in a curve", " DEPT.M   : Depth\n CLCK.    : Clock time\n",
       "100 10:15\n101 10:16\n102 10:17\n103 10:18\n", ValuesPerLine(first, 3), {}, {}},
      {"dates", " DEPT.M   : Depth\n DATE.    : Date\n",
       "100 2020-01-15\n101 2020-01-16\n102 2020-01-17\n103 2020-01-18\n",
       ValuesPerLine(first, 4), {}, {}},
      {"split value in the first line only", DEPTH_AND_GR, "100 2,5\n101 3\n102 4\n103 5\n",
       ValuesPerLine(first, 3), {}, {}},
      {"split index in the last line", DEPTH_AND_GR, "100 2\n101 3\n102 4\n103,5 5\n",
       ValuesPerLine(first + 3, 3), {}, {}},
      {"split value in the last line", DEPTH_AND_GR, "100 2\n101 3\n102 4\n103 5,5\n",
       ValuesPerLine(first + 3, 3), {}, {}},
      {"missing value", DEPTH_AND_GR, "100 2\n101\n102 4\n103 5\n", ValuesPerLine(first + 1, 1),
       {}, {}},
      {"missing value in the last line", DEPTH_AND_GR, "100 2\n101 3\n102 4\n103", ValuesPerLine(first + 3, 1),
       {}, {}},
      {"two rows on one line", DEPTH_AND_GR, "100 2\n101 3 102 4\n103 5\n", ValuesPerLine(first + 1, 4),
       {}, {}},
      {"comment and blank lines are counted", DEPTH_AND_GR, "# depth gr\n\n100 2\n\n101 3,5\n",
       ValuesPerLine(first + 4, 3), {}, {}},
      {"CR LF line ends", DEPTH_AND_GR, "100 2\r\n101 3\r\n102 4,5\r\n", ValuesPerLine(first + 2, 3), {},
       {}},
      {"CR line ends", DEPTH_AND_GR, "100 2\r101 3\r102 4,5\r", ValuesPerLine(first + 2, 3), {}, {}},
      {"regular lines, blank lines and tabs", DEPTH_AND_GR, "\n100\t10\n\n101 20\r\n102 30\r103 40", "",
       {100, 101, 102, 103}, {10, 20, 30, 40}},
      {"wrapped file reads rows over several lines", DEPTH_AND_GR, "100\n10 101\n20\n102\n30\n", "",
       {100, 101, 102}, {10, 20, 30}, "YES"},
  };
  // Each case builds a STEP-0 file with its own curve rows and WRAP value.
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectStepZeroLoad(StepZeroFile(c.curves, c.data, c.wrap), c.error, c.index, c.values);
  }
}

// The line named is the same wherever the read buffer is refilled, also when a
// carriage return and its line feed lie in different fills.
TEST(LasV2, StepZeroLineNumbersDoNotDependOnBufferRefills)
{
  // 400 good rows cycle through CR LF, bare CR and LF endings. Because CR LF counts as one line,
  // the faulty row lands on FIRST_DATA_LINE + 400.
  std::string data;
  for (int row = 0; row < 400; ++row)
    data += std::to_string(100 + row) + (row % 3 == 0 ? " 1\r\n" : row % 3 == 1 ? "\t22\r" : " 333\n");
  data += "500 4,5\r\n501 6\r\n";
  Fixtures fixtures;
  const std::string path = fixtures.Write(StepZeroFile(DEPTH_AND_GR, data));
  std::vector<std::size_t> sizes = {4096, 10'000'000};
  // Every size from 64 to 127 moves the fill boundaries by one byte, so some boundaries fall
  // between a CR and its LF.
  for (std::size_t size = 64; size < 128; ++size)
    sizes.push_back(size);
  for (std::size_t size : sizes)
  {
    SCOPED_TRACE(size);
    try
    {
      LASFile file(path, size);
      ADD_FAILURE() << "loaded";
    }
    catch (std::logic_error const& e)
    {
      EXPECT_EQ(e.what(), ValuesPerLine(FIRST_DATA_LINE + 400, 3));
    }
  }
}

// With one value per curve on every line, rows out of order still show as the
// index turning back.
TEST(LasV2, StepZeroIndexRisesOrFallsThroughout)
{
  // Builds the message expected when the index turns back at the given 1-based row.
  const auto outOfOrder = [](int row, std::string const& previous, std::string const& current) {
    return "Index out of order in LAS-File at data-row: " + std::to_string(row) +
           ". With STEP 0 the index must rise throughout or fall throughout. A value may have "
           "split into several numbers (for example a time, a date or a decimal comma). Consider "
           "opening the file in a text editor, go to the previous index time/depth and look for "
           "errors. Previous index: " +
           previous + "   Current index: " + current;
  };
  struct Case
  {
    const char* name;
    std::string data;
    std::string error;  // empty when the file loads
    std::vector<double> index;
    std::vector<float> values;
  };
  // In "equal neighbours while falling", rows 106, 103, 100 and 100 are reversed and resampled
  // onto 100, 102, 104 and 106. At 102, between 100 (value 1) and 103 (value 4), the value is 3.
  // In "equal neighbours, then turning back", equal values pass, but 100.5 after 101 does not.
  const std::vector<Case> cases = {
      {"rows out of order", "100 10\n102 30\n101 0\n103 40\n",
       outOfOrder(3, "102.000000", "101.000000"), {}, {}},
      {"equal neighbours, then turning back", "100 1\n100 2\n101 3\n100.5 4\n",
       outOfOrder(4, "101.000000", "100.500000"), {}, {}},
      {"regular ascending", "100 10\n101 20\n102 30\n103 40\n", "", {100, 101, 102, 103},
       {10, 20, 30, 40}},
      {"regular descending, read reversed", "103 40\n102 30\n101 20\n100 10\n", "",
       {100, 101, 102, 103}, {10, 20, 30, 40}},
      {"equal neighbours while falling", "106 7\n103 4\n100 1\n100 1\n", "", {100, 102, 104, 106},
       {1, 3, 5, 7}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Order is checked the same way whether the rows are on single lines or wrapped.
    for (const char* wrap : {"NO", "YES"})
    {
      SCOPED_TRACE(wrap);
      ExpectStepZeroLoad(StepZeroFile(DEPTH_AND_GR, c.data, wrap), c.error, c.index, c.values);
    }
  }
}

// With STEP -0.5 the rows arrive from 1001 down to 1000. Every curve column is reversed together
// with the index.
TEST(LasV2, DescendingFileReversesEveryColumnWithTheIndex)
{
  std::string text = Replace(F1, "STRT.M   1000.0", "STRT.M   1001.0");
  text = Replace(text, "STOP.M   1001.0", "STOP.M   1000.0");
  text = Replace(text, "STEP.M   0.5", "STEP.M   -0.5");
  text = text.substr(0, text.find("~A\n") + 3) + "1001.0 1 4\n1000.5 2 5\n1000.0 3 6\n";
  Fixtures fixtures;
  LASFile file(fixtures.Write(text));
  EXPECT_THAT(file.GetDepthVector(), ElementsAre(1000.0, 1000.5, 1001.0));
  EXPECT_THAT(Column(file, 0), ElementsAre(3, 2, 1));
  EXPECT_THAT(Column(file, 1), ElementsAre(6, 5, 4));
}

// The index values are divided by the unit's divisor: 120 for .1IN, 12 for IN, 100 for cm and 1000
// for MM. TIME in either case makes a time log, and TIME.MM keeps its values. A missing unit is
// not metric.
TEST(LasV2, IndexKindFollowsTheIndexCurve)
{
  // Inches and tenths of an inch are read as feet, centimetres and millimetres
  // as metres; other units keep their values.
  struct Case
  {
    const char* row;
    bool time;
    bool metric;
    double divisor;
  };
  const Case cases[] = {{" TIME.S : Time", true, false, 1},
                        {" time.s : Time", true, false, 1},
                        {" DEPT.m : Depth", false, true, 1},
                        {" DEPT.FT : Depth", false, false, 1},
                        {" DEPT. : Depth", false, false, 1},
                        {" DEPT.F : Depth", false, false, 1},
                        {" DEPT..1IN : Depth", false, false, 120},
                        {" DEPT.IN : Depth", false, false, 12},
                        {" DEPT.cm : Depth", false, true, 100},
                        {" DEPT.MM : Depth", false, true, 1000},
                        {" TIME.MM : Time", true, false, 1}};
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.row);
    Fixtures fixtures;
    LASFile file(fixtures.Write(Replace(F1, " DEPT.M        : Depth", c.row)));
    EXPECT_EQ(file.IsTimeLog(), c.time);
    EXPECT_EQ(file.IsMetric(), c.metric);
    EXPECT_EQ(file.GetDepthVector(), (std::vector<double>{1000.0 / c.divisor, 1000.5 / c.divisor, 1001.0 / c.divisor}));
  }
}

TEST(LasV2, SectionsAreRecognisedByTheirFirstTwoCharacters)
{
  // ~O is kept, ~c is not a curve section, unknown sections are passed over,
  // a later section of one letter replaces the earlier one.
  std::string text = Replace(F1, "~Parameter information\n",
                             "~Other\n Note one\n~Xtra\n IGNORED.U 1 : ignored\n"
                             "~curve lower case\n LOW.U : ignored\n"
                             "~Parameter information\n OLD.U 1 : replaced\n"
                             "~Parameter information\n");
  Fixtures fixtures;
  // ExpectF1 shows that LOW and IGNORED joined no section, and that the second ~Parameter replaced
  // the one holding OLD, leaving only BHT.
  LASFile file(fixtures.Write(text));
  ExpectF1(file);
  ASSERT_EQ(file.otherHeader.size(), 1u);
  EXPECT_EQ(file.otherHeader.at(0).description, "Note one");
}

TEST(LasV2, ArrayMnemonicsAreSharedPrefixesBeforeTheFirstDigit)
{
  struct Case
  {
    std::vector<const char*> mnemonics;
    std::set<std::string> arrays;
  };
  // A prefix counts as an array only when two or more mnemonics share it, so a lone CAL1 is not
  // one. A bracketed index ends the prefix like a digit. Mnemonics that start with a digit share
  // the empty prefix.
  const std::vector<Case> cases = {
      {{"RAD1", "RAD2", "RAD3"}, {"RAD"}},
      {{"RAD[0]", "RAD[1]"}, {"RAD"}},
      {{"GR", "CCL"}, {}},
      {{"CAL1"}, {}},
      {{"T1", "T2P"}, {"T"}},
      {{"GR", "RAD1", "RAD2", "1A", "2B", "CAL1"}, {"", "RAD"}},
  };
  for (Case const& c : cases)
  {
    LASHeaderSection section;
    for (const char* m : c.mnemonics)
      section.push_back(HeaderRow(m, "", "", ""));
    // A static call on a hand-built curve section, so no file is read.
    EXPECT_EQ(LASFile::FindArrayMnemsV2(section), c.arrays);
  }

  // RAD1 and RAD2 replace RES, giving three data columns with RAD reported as the array prefix.
  std::string text = Replace(F1, " RES .OHMM     : Resistivity\n", " RAD1.U : r1\n RAD2.U : r2\n");
  text = text.substr(0, text.find("~A\n") + 3) + "1000.0 1 2 3\n1000.5 1 2 3\n1001.0 1 2 3\n";
  Fixtures fixtures;
  LASFile file(fixtures.Write(text));
  EXPECT_EQ(file.dataColumns.size(), 3u);
  EXPECT_EQ(file.arrayMnems, (std::set<std::string>{"RAD"}));
}

TEST(LasV2, HugeHeaderLinesLoadWithoutExhaustingTheStack)
{
  // A curve line of 1 MB: its mnemonic is searched for digits.
  const std::string longName(1 << 20, 'X');
  // The huge mnemonic ends in a digit, but no other mnemonic shares its prefix, so no array is
  // reported.
  std::string text = Replace(F1, " RES .OHMM     : Resistivity\n",
                             " RES .OHMM     : Resistivity\n " + longName + "7 no dot at all\n");
  text = text.substr(0, text.find("~A\n") + 3) + "1000.0 1 2 3\n1000.5 1 2 3\n1001.0 1 2 3\n";
  Fixtures fixtures;
  LASFile file(fixtures.Write(text));
  EXPECT_EQ(file.dataColumns.size(), 3u);
  EXPECT_THAT(file.arrayMnems, IsEmpty());
}

TEST(LasV2, UniformIndexAddsTheSpacingValueByValue)
{
  // Count points run evenly from start to stop, so 3 points over 10 to 13 step by 1.5. One point
  // gives only the start, and zero points give an empty vector.
  EXPECT_THAT(LASFile::GenerateUniformDepthVector(10, 13, 3), ElementsAre(10, 11.5, 13));
  EXPECT_THAT(LASFile::GenerateUniformDepthVector(10, 13, 1), ElementsAre(10));
  EXPECT_THAT(LASFile::GenerateUniformDepthVector(10, 13, 0), IsEmpty());
  // Only a number inside brackets is read; a bare trailing number throws std::invalid_argument.
  EXPECT_EQ(LASFile::GetIndexNumberFromString("RAD[12]"), 12);
  EXPECT_THROW(LASFile::GetIndexNumberFromString("RAD12"), std::invalid_argument);
  // Returns the position of the first non-delimiter at or after the start, so "a   b" from 1 gives
  // 4. A start past the end comes back unchanged.
  EXPECT_EQ(LASFile::SkipToNextNonDelimiter("a   b", 1, ' '), 4u);
  EXPECT_EQ(LASFile::SkipToNextNonDelimiter("a", 5, ' '), 5u);
}
