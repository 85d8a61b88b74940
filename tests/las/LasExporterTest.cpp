/*
 * Tests LasExporter, which writes a depth log pass as a LAS 2.0 file with fixed-width header rows
 * and data columns. Most cases export a pass built from a fixture, or restored from columns with
 * RestorePass, then compare lines of the file: in full for F1, and by the lines they contain for
 * the rest. Depth units follow the metric setting, and the STRT, STOP and STEP rows are written
 * from the pass's depths. The read-back cases parse the exported file again with LASFile and
 * compare the depth index and every column, with NaN standing for null samples.
 */
#include "ExportTestSupport.h"
#include "LasTestSupport.h"
#include "common/TestData.h"

#include "las/LasExporter.h"
#include "model/ProgressCounter.h"
#include "model/core/CoreTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

using exporttest::PassSpec;
using exporttest::ReadLines;
using exporttest::ReadPass;
using exporttest::RestorePass;
using lastest::Fixtures;
using lastest::Replace;
using lastest::SamplesAre;

// The reader gives NaN for a null sample, so expected columns use it where the file holds -999.25.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// F1 exported with metric depths.
const char* const kF1Metric = R"(
#-------------------------------------------------------------------------------------
~VERSION INFORMATION
#MNEM.UNIT                          DATA                            DESCRIPTION
#---- ----- -------------------------------------------- -----------------------------
VERS .          2.0                                      : CWLS LAS version 2.0
WRAP .          NO                                       : One line per depth step
#-------------------------------------------------------------------------------------
~WELL INFORMATION
#MNEM.UNIT                          DATA                            DESCRIPTION
#---- ----- -------------------------------------------- -----------------------------
STRT .m         1000.00000                               : Start depth
STOP .m         1001.00000                               : Stop depth
STEP .m         0.5000000                                : Step
NULL .          -999.25                                  : Null value
WELL .          TEST-1                                   : Well name
#-------------------------------------------------------------------------------------
~PAREMETER INFORMATION
#MNEM.UNIT                          DATA                            DESCRIPTION
#---- ----- -------------------------------------------- -----------------------------
BHT  .DEGC      85.0                                     : Bottom hole temperature
#-------------------------------------------------------------------------------------
~CURVE INFORMATION
#MNEM.UNIT                          DATA                            DESCRIPTION
#---- ----- -------------------------------------------- -----------------------------
DEPTH.m                                                  : Borehole Depth
GR   .GAPI                                               : Gamma ray
RES  .OHMM                                               : Resistivity
#-----------------------------------------------------------------------------
#
#DEPTH          GR             RES            #
~ASCII DATA
1000.000000    50.000000      2.500000       
1000.500000    -999.250000    3.000000       
1001.000000    70.000000      -999.250000    
)";

class LasExport : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    SettingsSingleton::Instance()->SetMetricDepth(true);
  }

  // The exporter writes the file in its constructor. The object exists only for that, and the path
  // is returned for reading back.
  QString Export(DepthLogPass const& pass, QString const& name = "out.las")
  {
    QString const path = folder_.filePath(name);
    LasExporter const exporter(path, pass, std::make_shared<ProgressCounter>());
    return path;
  }

  QStringList ExportLines(DepthLogPass const& pass) { return ReadLines(Export(pass)); }

  Fixtures fixtures_;
  QTemporaryDir folder_;
};

TEST_F(LasExport, F1InMetresGivesTheWholeLayout)
{
  QStringList const lines = ExportLines(*ReadPass(fixtures_.Write(lastest::F1)));
  // The raw string starts with a newline, which mid(1) drops, and SkipEmptyParts drops the empty
  // piece after the last newline. Data rows keep their trailing spaces: each value is printed with
  // six decimals and padded to 15 characters, so "50.000000" is followed by six spaces.
  QStringList const expected = QString(kF1Metric).mid(1).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines, expected);
  // No other-information section is written.
  EXPECT_FALSE(lines.join('\n').contains("~O"));
}

TEST_F(LasExport, FeetChangeOnlyTheDepthRowsAndTheDepthColumn)
{
  SettingsSingleton::Instance()->SetMetricDepth(false);
  QStringList const lines = ExportLines(*ReadPass(fixtures_.Write(lastest::F1)));
  QString expected = QString(kF1Metric).mid(1);
  std::pair<const char*, const char*> const changes[] = {
      {"STRT .m         1000.00000", "STRT .ft        3280.83985"},
      {"STOP .m         1001.00000", "STOP .ft        3284.12069"},
      {"STEP .m         0.5000000", "STEP .ft        1.6404199"},
      {"DEPTH.m        ", "DEPTH.ft       "},
      {"1000.000000    50", "3280.839854    50"},
      {"1000.500000    -999", "3282.480274    -999"},
      {"1001.000000    70", "3284.120694    70"},
  };
  for (auto const& [from, to] : changes)
  {
    // Asserting each pattern is present keeps a typo from turning into a replace that does nothing
    // and an expectation that no longer tests the change.
    ASSERT_TRUE(expected.contains(from)) << from;
    expected.replace(from, to);
  }
  // Curve values, the NULL row and every other header row stay as in the metric layout.
  EXPECT_EQ(lines, expected.split('\n', Qt::SkipEmptyParts));
}

TEST_F(LasExport, IndexInTenthsOfAnInchOrCentimetresIsShownAndWrittenInFeetOrMetres)
{
  struct Case
  {
    const char* unit;
    bool metric;
    // .1IN is tenths of an inch, 120 to a foot, so 1000 of them are 1000/120 = 8.33333 ft. 1000 CM
    // are 10 m.
    double first;  // the pass's top and bottom in its own unit
    double last;
    QStringList lines;
  };
  Case const cases[] = {
      {".1IN", false, 1000.0 / 120, 1001.0 / 120,
       {"STRT .ft        8.33333", "STOP .ft        8.34167", "DEPTH.ft", "8.333333       50", "8.341667       70"}},
      {"CM", true, 10.0, 10.01,
       {"STRT .m         10.00000", "STOP .m         10.01000", "DEPTH.m", "10.000000      50", "10.005000      -999",
        "10.010000      70"}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.unit);
    SettingsSingleton::Instance()->SetMetricDepth(c.metric);
    // Only the unit of the depth curve changes in the fixture; the stored numbers stay 1000 to
    // 1001.
    std::string const text = Replace(lastest::F1, " DEPT.M        : Depth", std::string(" DEPT.") + c.unit + " : Depth");
    std::shared_ptr<DepthLogPass> const pass = ReadPass(fixtures_.Write(text));
    // Reads the depths in the unit the setting shows, to check that the pass converted the index
    // before export.
    auto const shown = [&c](Depth const& depth) { return c.metric ? depth.GetValue_metric() : depth.GetValue_imperial(); };
    EXPECT_NEAR(shown(pass->GetMinDepth()), c.first, 1e-9);
    EXPECT_NEAR(shown(pass->GetMaxDepth()), c.last, 1e-9);
    QStringList const lines = ExportLines(*pass);
    // startsWith is enough because the rest of each line is padding and description.
    for (QString const& expected : c.lines)
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](QString const& line) { return line.startsWith(expected); }))
        << expected.toStdString() << "\n" << lines.join('\n').toStdString();
  }
}

TEST_F(LasExport, HeaderRowsAndIndexEdgeCases)
{
  struct Case
  {
    const char* name;
    std::string fixture;
    std::function<void(DepthLogPass&)> change;
    QStringList expectedLines;
  };
  // F1 with both curve rows and their data values removed, so only the depth column remains.
  std::string const noChannels =
      Replace(Replace(Replace(Replace(Replace(lastest::F1, " GR  .GAPI     : Gamma ray\n", ""),
                                      " RES .OHMM     : Resistivity\n", ""),
                              "1000.0 50.0 2.5\n", "1000.0\n"),
                      "1000.5 -999.25 3.0\n", "1000.5\n"),
              "1001.0 70.0 -999.25\n", "1001.0\n");
  // COMPANY is longer than the four-character mnemonic field, so the dot follows it directly and
  // pushes the rest of the row right. The lower-case strt row is written as stored with its own
  // unit, while the real STRT row still comes from the depths. The shifted case shows STRT, STOP
  // and the data rows all following ApplyShift.
  Case const cases[] = {
      {"no channels",
       noChannels,
       {},
       {"DEPTH.m                                                  : Borehole Depth",
        "#DEPTH          #", "1000.500000    "}},
      {"long mnemonic pushes the dot",
       Replace(lastest::F1, " WELL.    TEST-1 : Well name\n", " WELL.    TEST-1 : Well name\n COMPANY.  ACME : Company\n"),
       {},
       {"COMPANY.          ACME                                     : Company"}},
      {"lower-case strt stays as stored",
       Replace(lastest::F1, " WELL.    TEST-1 : Well name\n", " WELL.    TEST-1 : Well name\n strt.M  5.0 : Lower case\n"),
       {},
       {"strt .M         5.0                                      : Lower case",
        "STRT .m         1000.00000                               : Start depth"}},
      {"shifted pass",
       lastest::F1,
       [](DepthLogPass& pass) { pass.ApplyShift(Depth(2.0)); },
       {"STRT .m         1002.00000                               : Start depth",
        "STOP .m         1003.00000                               : Stop depth",
        "1002.000000    50.000000      2.500000       "}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::shared_ptr<DepthLogPass> const pass = ReadPass(fixtures_.Write(c.fixture));
    if (c.change)
      c.change(*pass);
    QStringList const lines = ExportLines(*pass);
    for (QString const& line : c.expectedLines)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join('\n').toStdString();
  }
}

// With a single depth there is no step to measure, so STEP is written as 0.
TEST_F(LasExport, OneSampleHasAZeroStepAndNoSampleFails)
{
  PassSpec one;
  one.depths = {1000.0};
  one.curves = {{"GR", "GAPI"}};
  one.columns = {{5.0f}};
  QStringList const lines = ExportLines(*RestorePass(one));
  EXPECT_TRUE(lines.contains("STEP .m         0.0000000                                : Step"));
  EXPECT_EQ(lines.last(), "1000.000000    5.000000       ");

  PassSpec none;
  // One curve with an empty column and no depths. The exporter throws before the file exists.
  none.curves = {{"GR", "GAPI"}};
  none.columns = {{}};
  std::shared_ptr<DepthLogPass> const empty = RestorePass(none);
  QString const path = folder_.filePath("empty.las");
  try
  {
    LasExporter const exporter(path, *empty, std::make_shared<ProgressCounter>());
    ADD_FAILURE() << "no exception";
  }
  catch (std::exception const& e)
  {
    EXPECT_STREQ(e.what(), "The log pass holds no depth samples.");
  }
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(LasExport, ValuesAreWhatSixDecimalsPrint)
{
  // Ties, negative zero, rounding up into the next integer and values beyond
  // the integer path all match printf's "%.6f".
  float const values[] = {0.0f,         -0.0f,       1e-7f,        -1e-7f,        0.1f,       2.5e-7f,
                          0.9999999f,   123.4567f,   -1234567.5f,  12345678.0f,   16777216.0f, 1e12f,
                          -3.0e15f,     3.4e38f,     -999.25f,     7.62939453125e-6f};
  for (float const v : values)
  {
    std::string line;
    LasExporter::AppendDataValue(line, v);
    char expected[512];
    std::snprintf(expected, sizeof expected, "%.6f", static_cast<double>(v));
    std::string const text(expected);
    // Each value is padded with spaces to 15 characters, or gets one space when it is 15 or
    // longer: "-999.250000" gets four and "12345678.000000" gets one. The 512-byte buffer also
    // holds 3.4e38, which prints 39 digits before the point.
    EXPECT_EQ(line, text + std::string(text.size() < 15 ? 15 - text.size() : 1, ' ')) << v;
  }
}

TEST_F(LasExport, ExportedFilesReadBackAsTheyWere)
{
  PassSpec abcNull;
  abcNull.depths = {1000.0, 1000.5};
  abcNull.curves = {{"GR", "GAPI"}};
  // The NaN in the second sample is written as the null value.
  abcNull.columns = {{1.0f, kNaN}};
  // A NULL row that is not a number. The expected lines show -999.25 written instead, both in that
  // row and in the data.
  abcNull.nullData = "abc";

  PassSpec wide;
  wide.depths = {1000.0, 1000.5};
  wide.curves = {{"A", ""}, {"B", ""}};
  // Values too wide for the 15-character field, so only the single space keeps them apart.
  wide.columns = {{12345678.0f, -1234567.5f}, {1234.0f, 1.0f}};

  PassSpec overflow;  // an infinity is a missing sample too
  overflow.depths = {1000.0, 1000.5};
  overflow.curves = {{"GR", "GAPI"}};
  // Both infinities come back as NaN, so they are written as the null value.
  overflow.columns = {{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}};

  // F1 rewritten in the wrapped layout: each depth alone on one line and its values on the next.
  std::string const wrapped =
      Replace(Replace(lastest::F1, " WRAP.   NO  : One line per depth step", " WRAP.   YES : Multiple lines"),
              "1000.0 50.0 2.5\n1000.5 -999.25 3.0\n1001.0 70.0 -999.25\n",
              "1000.0\n50.0 2.5\n1000.5\n-999.25 3.0\n1001.0\n70.0\n-999.25\n");

  struct Case
  {
    const char* name;
    std::function<std::shared_ptr<DepthLogPass>()> pass;
    std::vector<double> index;
    std::vector<std::vector<float>> columns;
    QStringList expectedLines;
  };
  // expectedLines lists lines the export must contain; index and columns are what LASFile reads
  // back, with NaN for nulls. F3 is written as version 2.0 but keeps its 3.0 description. The
  // wrapped fixture is written with WRAP NO but keeps its own description.
  Case const cases[] = {
      {"F1",
       [&] { return ReadPass(fixtures_.Write(lastest::F1)); },
       {1000.0, 1000.5, 1001.0},
       {{50.0f, kNaN, 70.0f}, {2.5f, 3.0f, kNaN}},
       {}},
      {"F3 in the 2.0 layout",
       [&] { return ReadPass(fixtures_.Write(lastest::F3)); },
       {1000.0, 1000.5, 1001.0},
       {{15.0f, 20.0f, 30.0f}},
       {"VERS .          2.0                                      : CWLS LOG ASCII STANDARD - VERSION 3.0",
        "WRAP .          NO                                       : One line per depth step"}},
      {"wrapped F1 is written unwrapped",
       [&] { return ReadPass(fixtures_.Write(wrapped)); },
       {1000.0, 1000.5, 1001.0},
       {{50.0f, kNaN, 70.0f}, {2.5f, 3.0f, kNaN}},
       {"WRAP .          NO                                       : Multiple lines",
        "1000.500000    -999.250000    3.000000       "}},
      {"NULL row not a number",
       [&] { return RestorePass(abcNull); },
       {1000.0, 1000.5},
       {{1.0f, kNaN}},
       {"NULL .          -999.25                                  : Null value",
        "1000.500000    -999.250000    "}},
      {"wide values stay apart",
       [&] { return RestorePass(wide); },
       {1000.0, 1000.5},
       {{12345678.0f, -1234567.5f}, {1234.0f, 1.0f}},
       {"1000.000000    12345678.000000 1234.000000    ",
        "1000.500000    -1234567.500000 1.000000       "}},
      {"infinities",
       [&] { return RestorePass(overflow); },
       {1000.0, 1000.5},
       {{kNaN, kNaN}},
       {"1000.000000    -999.250000    "}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    // c.pass is called here, so each fixture is written and parsed only for its own case.
    QString const path = Export(*c.pass());
    QStringList const lines = ReadLines(path);
    for (QString const& line : c.expectedLines)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join('\n').toStdString();
    LASFile back(path.toStdString());
    EXPECT_EQ(back.GetDepthVector(), c.index);
    ASSERT_EQ(back.dataColumns.size(), c.columns.size());
    for (std::size_t i = 0; i < c.columns.size(); ++i)
      EXPECT_THAT(lastest::Column(back, i), SamplesAre(c.columns[i])) << i;
  }
}

TEST_F(LasExport, F3KeepsItsParametersThroughThe20Reader)
{
  QString const path = Export(*ReadPass(fixtures_.Write(lastest::F3)));
  LASFile back(path.toStdString());
  // The version row is rewritten to 2.0, while F3's RUNS parameter survives the round trip.
  EXPECT_EQ(back.GetLASVersion().GetData("VERS"), "2.0");
  EXPECT_EQ(back.parameterInfoHeader.GetData("RUNS"), "1");
}

TEST_F(LasExport, RealFileInFeetReadsBack)
{
  SettingsSingleton::Instance()->SetMetricDepth(false);
  // With imperial depths the exporter converts the real file's index before writing, and the first
  // and last depths read back check that conversion.
  QString const path = Export(*ReadPass(cxtest::DataPath("las/1001178549.las").toStdString()));
  LASFile back(path.toStdString());
  ASSERT_EQ(back.GetDepthVector().size(), 5u);
  EXPECT_NEAR(back.GetDepthVector().front(), 1783.5, 1e-6);
  EXPECT_NEAR(back.GetDepthVector().back(), 1784.5, 1e-6);
  ASSERT_EQ(back.dataColumns.size(), 26u);
  auto const names = back.curveInfoHeader;
  // -1 stays when a mnemonic is absent, which the ASSERT_GE checks below reject.
  int gsgr = -1;
  int idgr = -1;
  for (std::uint64_t i = 0; i < names.size(); ++i)
  {
    if (names.at(i).mnemonic == "GSGR")
      gsgr = static_cast<int>(i);
    if (names.at(i).mnemonic == "IDGR")
      idgr = static_cast<int>(i);
  }
  ASSERT_GE(gsgr, 0);
  ASSERT_GE(idgr, 0);
  // GSGR holds only null samples, which read back as NaN; IDGR's first value survives the
  // six-decimal print.
  for (float const v : lastest::Column(back, static_cast<std::size_t>(gsgr)))
    EXPECT_TRUE(std::isnan(v));
  EXPECT_FLOAT_EQ(lastest::Column(back, static_cast<std::size_t>(idgr)).front(), 50.6465f);
}

}  // namespace
