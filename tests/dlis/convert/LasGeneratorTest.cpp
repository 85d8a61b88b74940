/*
 * Converts synthetic DLIS files to LAS through LasGenerator and checks the text and what LASFile
 * reads back. Each test builds a File, writes it into the fixture's temporary folder with Dlis,
 * reads it with Open, and runs one ExportToLAS overload through Mode0, Mode1 or Mode2 inside
 * Catch, so a thrown error becomes a comparable string. Mode0 writes base.<frame>.las per frame,
 * Mode1 puts every frame on one frame's index in base.<frame>.las, Mode2 resamples every frame at
 * a fixed step into base.las. Lines are checked by position or prefix; a final test covers the
 * static text helpers alone.
 */
#include "ConvertFixture.h"

#include "dlis/DLIS_File.h"
#include "dlis/convert/LasGenerator.h"
#include "las/LASFile.h"
#include "model/ProgressCounter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

using namespace converttest;
using Strings = std::vector<std::string>;

namespace {

// Returns the message of a thrown std::exception, or an empty string when f returns; other
// exception types pass through.
std::string Catch(std::function<void()> const& f) {
  try {
    f();
  } catch (std::exception const& e) {
    return e.what();
  }
  return "";
}

std::string Spaces(std::size_t n) { return std::string(n, ' '); }

// The header line "MNEM.UNIT DATA : DESCRIPTION" with the writer's field widths.
std::string Line(std::string m, std::string u, std::string d, std::string const& description) {
  // Short fields are padded, long ones kept whole: Line("VERS", "", "2.0", d) gives "VERS " + "."
  // + ten spaces + "2.0" + 37 spaces + " : " + d.
  m.resize(std::max<std::size_t>(m.size(), 5), ' ');
  u.resize(std::max<std::size_t>(u.size(), 10), ' ');
  d.resize(std::max<std::size_t>(d.size(), 40), ' ');
  return m + "." + u + d + " : " + description;
}

// The first line that starts with the prefix.
std::string Find(Strings const& lines, std::string const& prefix) {
  // rfind from position 0 is a starts-with test; the fallback names the prefix so a failed
  // comparison shows what was missing.
  for (std::string const& line : lines)
    if (line.rfind(prefix, 0) == 0) return line;
  return "(none: " + prefix + ")";
}

// Each test gets a fresh temporary folder holding both the DLIS input and the LAS output.
class LasGeneratorTest : public ::testing::Test {
 protected:
  // The default name is what the SOURCE header line shows.
  std::string Dlis(File const& file, std::string const& name = "well.dlis") {
    return WriteDlis(dir_.filePath(QString::fromStdString(name)).toStdString(), file);
  }
  // Mode0 and Mode1 append ".<frame>.las" to this, Mode2 ".las".
  std::string Base() const { return dir_.filePath("base").toStdString(); }
  std::string Out(std::string const& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

  // Reads the file and runs one conversion; every frame with all its channels
  // unless a selection is given.
  struct Run {
    std::unique_ptr<DLIS_File> file;
    // Shared with the generator; Mode0FilesNamesAndSteps reads its count after an export.
    std::shared_ptr<ProgressCounter> progress = std::make_shared<ProgressCounter>();
    LasGenerator::SelectionMap selection;
  };
  // An empty selection means all channels of every frame; the data is read with the same selection
  // that the export later uses.
  Run Open(std::string const& path, LasGenerator::SelectionMap selection = {}) {
    Run run;
    run.file = std::make_unique<DLIS_File>(path);
    if (selection.empty())
      for (std::string const& frame : run.file->GetFrameNames()) selection[frame] = run.file->GetChannelOBNAMEs(frame);
    run.selection = selection;
    run.file->ReadData(selection);
    return run;
  }
  // Per-frame export; interval and selection default to none and everything.
  std::string Mode0(std::string const& path, IntervalSelection_Struct interval = {},
                    LasGenerator::SelectionMap selection = {}) {
    Run run = Open(path, selection);
    LasGenerator generator(*run.file, run.progress);
    return Catch([&] { generator.ExportToLAS(run.selection, Base(), interval); });
  }
  // Export onto the named frame's index.
  std::string Mode1(std::string const& path, std::string const& frame, IntervalSelection_Struct interval = {}) {
    Run run = Open(path);
    LasGenerator generator(*run.file, run.progress);
    return Catch([&] { generator.ExportToLAS(run.selection, Base(), frame, interval); });
  }
  // Fixed-step export between the interval's limits.
  std::string Mode2(std::string const& path, double step, IntervalSelection_Struct interval) {
    Run run = Open(path);
    LasGenerator generator(*run.file, run.progress);
    return Catch([&] { generator.ExportToLAS(run.selection, Base(), step, interval); });
  }
  // Temporary files are listed too, so a leftover one beside a LAS file would fail an equality
  // check.
  Strings Files() const {
    Strings names;
    for (QString const& n : QDir(dir_.path()).entryList({"*.las", "*.tmp"}, QDir::Files, QDir::Name))
      names.push_back(n.toStdString());
    return names;
  }

  QTemporaryDir dir_;
};

// Header cases: a CR LF in COMPANY, a dotted mnemonic with spaced units, a 2x3 image channel, and
// parameters mapped to LAS header lines. EPD has no values, so its data is empty; the three rows
// run from 1500.25 by 49.875.
File HeaderFile() {
  File file;
  file.origin.company = "AC\r\nME";
  Frame f;
  f.name = "F";
  f.channels = {Channel{"TDEP", "m", {1}, "Depth", 7}, Channel{"GR.1", "0.1 in", {1}, "a:b\r\nc"},
                Channel{"IMG", "", {2, 3}, "Image"}};
  f.spacing = 49.875;
  f.spacing_units = "m";
  for (int i = 0; i < 3; ++i) {
    std::vector<double> row{1500.25 + 49.875 * i, 10.0 * i};
    for (int k = 0; k < 6; ++k) row.push_back(k + i);
    f.rows.push_back(row);
  }
  file.frames = {f};
  file.parameters = {Parameter{"RUN", 2, Bytes().fsingl(12.5).str(), 1, "", "Run number"},
                     Parameter{"PDAT", 20, Bytes().ascii("MSL").str(), 1, "", "Datum"},
                     Parameter{"EPD", 2, "", 0, "", "Elevation"},
                     Parameter{"ENGI", 20, Bytes().ascii("Smith").str(), 1, "", "Engineer"},
                     Parameter{"FL1", 20, Bytes().ascii("Field: 7").str(), 1, "", "Location"}};
  return file;
}

}  // namespace

TEST_F(LasGeneratorTest, HeaderSectionsOfOneFrame) {
  ASSERT_EQ(Mode0(Dlis(HeaderFile())), "");
  ASSERT_EQ(Files(), Strings{"base.F.las"});
  const Strings lines = ReadLines(Out("base.F.las"));
  const std::string rule = "#" + std::string(85, '-');
  const std::string columns = "#MNEM.UNIT" + Spaces(26) + "DATA" + Spaces(29) + "DESCRIPTION";
  // Column rule widths: mnemonic, unit, data and description.
  const std::string dashes = "#---- ----- " + std::string(44, '-') + " " + std::string(29, '-');
  ASSERT_GE(lines.size(), 50u);
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], "~VERSION INFORMATION");
  EXPECT_EQ(lines[2], columns);
  EXPECT_EQ(lines[3], dashes);
  EXPECT_EQ(lines[4], Line("VERS", "", "2.0", "CWLS Log ASCII Standard - VERSION 2.0"));
  EXPECT_EQ(lines[6], Line("PROD", "", "Producer", "LAS Producer"));
  // LAS creation time is when the test runs, so only its shape is matched.
  EXPECT_THAT(lines[8], ::testing::MatchesRegex("CREA .          20[0-9][0-9]/[01][0-9]/[0-3][0-9] [0-2][0-9]-[0-5][0-9] +"
                                                " : LAS Creation date \\{YYYY/MM/DD hh-mm\\}"));
  // Year 119 plus 1900 and month 3 give 2019-Mar.
  EXPECT_EQ(lines[9], Line("DLIS_CREA", "", "2019-Mar-05 14-07", "DLIS Creation date and time {YYYY-MMM-DD hh-mm}"));
  EXPECT_EQ(lines[10], Line("SOURCE", "", "well.dlis", "DLIS File Name"));
  EXPECT_EQ(lines[11], "FILE-ID.          FID" + Spaces(37) + " : File Identification Number");
  EXPECT_EQ(lines[12], Line("ENGI", "", "Smith", "Engineer"));
  EXPECT_EQ(lines[13], rule);
  EXPECT_EQ(lines[14], "~WELL INFORMATION");
  EXPECT_EQ(lines[17], "STRT .m         1500.25" + Spaces(33) + " : START DEPTH");
  // Last index: 1500.25 + 2 * 49.875 = 1600.
  EXPECT_EQ(lines[18], Line("STOP", "m", "1600", "STOP DEPTH"));
  EXPECT_EQ(lines[19], Line("STEP", "m", "49.875", "STEP"));
  EXPECT_EQ(lines[20], "NULL .          -999.25" + Spaces(33) + " : NULL VALUE");
  // Each of CR and LF becomes a space.
  EXPECT_EQ(lines[21], Line("COMP", "", "AC  ME", "COMPANY"));
  EXPECT_EQ(lines[23], Line("FIELD", "", "North", "FIELD"));
  // LOC takes FL1's value, colon kept; GDAT below takes PDAT's.
  EXPECT_EQ(lines[24], Line("LOC", "", "Field: 7", "LOCATION"));
  EXPECT_EQ(lines[25], Line("CNTY", "", "", "COUNTY"));
  EXPECT_EQ(lines[33], Line("GDAT", "", "MSL", "GeoDetic Datum"));
  EXPECT_EQ(lines[35], "~PARAMETER INFORMATION");
  EXPECT_EQ(lines[38], Line("RUN", "", "12.5", "Run number"));
  EXPECT_EQ(lines[39], Line("PDAT", "", "MSL", "Datum"));
  EXPECT_EQ(lines[40], Line("EPD", "", "", "Elevation"));
  EXPECT_EQ(lines[42], "~CURVE INFORMATION");
  // The index curve is named DEPTH here but keeps TDEP in the column heading below.
  EXPECT_EQ(lines[45], Line("DEPTH", "m", "", "Depth"));
  // Dot and colon become underscores, the unit's space an underscore, CR LF two spaces.
  EXPECT_EQ(lines[46], Line("GR_1", "0.1_in", "", "a_b  c"));
  EXPECT_EQ(lines[47], Line("IMG_0[0]", "", "", "Image"));
  EXPECT_EQ(lines[52], Line("IMG_2[1]", "", "", "Image"));
  EXPECT_EQ(lines[53], "#" + std::string(44, '-'));
  EXPECT_EQ(lines[54].substr(0, 31), "#TDEP           GR_1           ");
  EXPECT_EQ(lines[56], "~ASCII Log Data");
  EXPECT_EQ(lines[57].substr(0, 33), "1500.25           0.000000       ");

  // The reader takes every cleaned row field for field.
  LASFile las(Out("base.F.las"));
  EXPECT_EQ(las.GetLASWellInfo().GetData("COMP"), "AC  ME");
  EXPECT_EQ(las.GetLASWellInfo().GetData("LOC"), "Field: 7");
  // The curve section without its index row.
  ASSERT_EQ(las.GetLASCurveInfo().size(), 7u);
  EXPECT_EQ(las.GetLASCurveInfo().at(0).mnemonic, "GR_1");
  EXPECT_EQ(las.GetLASCurveInfo().at(0).unit, "0.1_in");
  EXPECT_EQ(las.GetLASCurveInfo().at(0).description, "a_b  c");
  EXPECT_EQ(las.GetDepthVector(), (std::vector<double>{1500.25, 1550.125, 1600}));
  ASSERT_EQ(las.dataColumns.size(), 7u);
  EXPECT_EQ(*las.dataColumns[0], (std::vector<float>{0, 10, 20}));
  // Image element 5 plus the row number: 5, 6, 7.
  EXPECT_EQ(*las.dataColumns[6], (std::vector<float>{5, 6, 7}));
}

TEST_F(LasGeneratorTest, MissingHeaderDataAndParameterCodes) {
  File bare = HeaderFile();
  bare.parameters.clear();
  // Month 0 writes CREATION-TIME as absent.
  bare.origin.created = {119, 0, 5, 14, 7};
  ASSERT_EQ(Mode0(Dlis(bare)), "");
  const Strings lines = ReadLines(Out("base.F.las"));
  EXPECT_EQ(lines[9], Line("DLIS_CREA", "", "", "DLIS Creation date and time {YYYY-MMM-DD hh-mm}"));
  EXPECT_EQ(lines[11].substr(0, 7), "FILE-ID");
  // Without parameters there is no ENGI line, so every later line moves up by one.
  EXPECT_EQ(lines[12], "#" + std::string(85, '-'));  // no ENGI, no WITN
  EXPECT_EQ(lines[23], Line("LOC", "", "", "LOCATION"));
  EXPECT_EQ(lines[32], Line("GDAT", "", "", "GeoDetic Datum"));
  EXPECT_EQ(lines[34], "~PARAMETER INFORMATION");
  EXPECT_EQ(lines[37], "#" + std::string(85, '-'));  // an empty parameter section
  EXPECT_EQ(lines[38], "~CURVE INFORMATION");

  struct Row {
    const char* name;
    unsigned code;
    std::string value;
    std::string expected;  // the RUN line's data, or "!" + the error
  };
  // FSINGL values print with six significant digits, switching to exponent form when large or
  // small; IDENT prints as text; FDOUBL is rejected with the error text.
  const std::vector<Row> rows = {
      {"12.5", 2, Bytes().fsingl(12.5f).str(), "12.5"},
      {"1234567", 2, Bytes().fsingl(1234567.f).str(), "1.23457e+06"},
      {"0.0001", 2, Bytes().fsingl(0.0001f).str(), "0.0001"},
      {"0.00001", 2, Bytes().fsingl(0.00001f).str(), "1e-05"},
      {"ident", 19, Bytes().ident("R7").str(), "R7"},
      {"FDOUBL", 7, Bytes().fdoubl(7).str(), "!Unknown representation code in PrintLasHeaderLine"},
  };
  int n = 0;
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    File file = HeaderFile();
    file.parameters = {Parameter{"RUN", row.code, row.value, 1, "", "Run"}};
    // Each case has its own DLIS name but overwrites the same base.F.las.
    const std::string error = Mode0(Dlis(file, "p" + std::to_string(++n) + ".dlis"));
    if (row.expected[0] == '!') {
      EXPECT_EQ(error, row.expected.substr(1));
      continue;
    }
    ASSERT_EQ(error, "");
    EXPECT_EQ(Find(ReadLines(Out("base.F.las")), "RUN "), Line("RUN", "", row.expected, "Run"));
  }
}

TEST_F(LasGeneratorTest, TimeIndexInMilliseconds) {
  File file;
  Frame f;
  f.name = "T";
  f.index_type = "TIME";
  f.channels = {Channel{"TIME", "ms", {1}, "Time", 7}, Channel{"TENS", "lbf"}};
  f.spacing = 500;
  f.spacing_units = "ms";
  f.rows = {{1000, 1}, {1500, 2}, {2000, 3}};
  file.frames = {f};
  ASSERT_EQ(Mode0(Dlis(file)), "");
  const Strings lines = ReadLines(Out("base.T.las"));
  // Millisecond index values are written in seconds: 1000 ms gives 1, the 500 ms step 0.5.
  EXPECT_EQ(Find(lines, "STRT"), Line("STRT", "s", "1", "START TIME"));
  EXPECT_EQ(Find(lines, "STOP"), Line("STOP", "s", "2", "STOP TIME"));
  EXPECT_EQ(Find(lines, "STEP"), Line("STEP", "s", "0.5", "STEP"));
  // The time curve's unit is upper-case S, unlike the s on STRT, STOP and STEP.
  EXPECT_EQ(Find(lines, "TIME"), Line("TIME", "S", "", "Time"));
  LASFile las(Out("base.T.las"));
  EXPECT_TRUE(las.IsTimeLog());
  EXPECT_EQ(las.GetDepthVector(), (std::vector<double>{1, 1.5, 2}));
}

TEST_F(LasGeneratorTest, RowLayoutAndNonFiniteValues) {
  File file;
  Frame f = DepthFrame("F", 1234.5, 1, 2, {{"A", ""}, {"B", ""}, {"C", ""}});
  // Rows are replaced to hold a large negative, an infinity and a NaN; the fourth value is channel
  // C.
  f.rows[0] = {1234.5, -1234567.5, 2, INFINITY};
  f.rows[1] = {1235.5, 1.5, NAN, -999.25};
  file.frames = {f};
  ASSERT_EQ(Mode0(Dlis(file)), "");
  const Strings lines = ReadLines(Out("base.F.las"));
  // The index is printed trimmed; values have six decimals, and infinity, NaN and -999.25 all
  // print as the null -999.250000.
  EXPECT_EQ(lines[lines.size() - 2],
            "1234.5" + Spaces(12) + "-1234567.500000 2.000000" + Spaces(7) + "-999.250000" + Spaces(4));
  EXPECT_EQ(lines.back(), "1235.5" + Spaces(12) + "1.500000" + Spaces(7) + "-999.250000" + Spaces(4) + "-999.250000" +
                              Spaces(4));
  LASFile las(Out("base.F.las"));
  EXPECT_EQ((*las.dataColumns[0])[0], -1234567.5f);
  EXPECT_EQ((*las.dataColumns[1])[0], 2.f);
  // The reader turns the null value back into NaN.
  EXPECT_TRUE(std::isnan((*las.dataColumns[2])[0]));
  EXPECT_TRUE(std::isnan((*las.dataColumns[1])[1]));
}

TEST_F(LasGeneratorTest, Mode0FilesNamesAndSteps) {
  File file;
  file.frames = {DepthFrame("A", 1000, 0.5, 5), DepthFrame("B", 1000, 0.25, 5), DepthFrame("C", 1000, 1, 5)};
  const std::string path = Dlis(file);
  {
    Run run = Open(path);
    // Keeping only the first entry of C leaves its index alone, which writes no file but still
    // counts in the progress.
    run.selection["C"].resize(1);  // the index alone gives no file
    LasGenerator generator(*run.file, run.progress);
    ASSERT_EQ(Catch([&] { generator.ExportToLAS(run.selection, Base(), IntervalSelection_Struct{}); }), "");
    EXPECT_EQ(run.progress->GetProgress().first, "3 / 3");
  }
  EXPECT_EQ(Files(), (Strings{"base.A.las", "base.B.las"}));
  // An existing destination is replaced; nothing is left beside it.
  ASSERT_EQ(Mode0(path), "");
  EXPECT_EQ(Files(), (Strings{"base.A.las", "base.B.las", "base.C.las"}));
  for (std::string const& name : Files()) {
    LASFile las(Out(name));
    EXPECT_EQ(las.GetDepthVector().size(), 5u) << name;
  }

  struct Row {
    const char* name;
    std::optional<double> spacing;
    double off;  // added to the third index value
    std::string step;
  };
  // A negative SPACING gives its magnitude; a third index value 0.002 off the spacing gives step
  // 0, 0.0005 off keeps 0.5; no SPACING gives 0.
  const std::vector<Row> rows = {{"negative SPACING", -0.5, 0, "0.5"},
                                 {"one step off", 0.5, 0.002, "0"},
                                 {"within the reader's tolerance", 0.5, 0.0005, "0.5"},
                                 {"no SPACING", std::nullopt, 0, "0"}};
  int n = 0;
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    File one;
    Frame f = DepthFrame("S", 100, 0.5, 6);
    f.spacing = row.spacing;
    // Row 2's index, 101, is moved by the offset.
    f.rows[2][0] += row.off;
    one.frames = {f};
    ASSERT_EQ(Mode0(Dlis(one, "s" + std::to_string(++n) + ".dlis")), "");
    EXPECT_EQ(Find(ReadLines(Out("base.S.las")), "STEP"), Line("STEP", "m", row.step, "STEP"));
    EXPECT_NO_THROW(LASFile(Out("base.S.las")));
  }
}

TEST_F(LasGeneratorTest, UnsafeFrameNamesStayInTheFolder) {
  File file;
  file.frames = {DepthFrame("A/B", 10, 1, 3), DepthFrame("A:B", 10, 1, 3), DepthFrame("../up", 10, 1, 3)};
  ASSERT_EQ(Mode0(Dlis(file)), "");
  // Slash and colon become hyphens, so A/B and A:B clash and the second gets _2; "../up" keeps its
  // dots but loses the slash.
  EXPECT_EQ(Files(), (Strings{"base...-up.las", "base.A-B.las", "base.A-B_2.las"}));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(dir_.path() + "/../up.las").absoluteFilePath()));
  EXPECT_EQ(LasGenerator::CleanFileNamePart(std::string("a*b?c\"d<e>f|g\\h\ti")), "a-b-c-d-e-f-g-h-i");
}

TEST_F(LasGeneratorTest, MergedModes) {
  File file;
  file.frames = {DepthFrame("A", 1000, 1, 11), DepthFrame("B", 1000, 0.5, 21)};
  const std::string path = Dlis(file);
  ASSERT_EQ(Mode1(path, "B"), "");
  EXPECT_EQ(Files(), Strings{"base.B.las"});
  {
    LASFile las(Out("base.B.las"));
    ASSERT_EQ(las.GetDepthVector().size(), 21u);
    EXPECT_EQ(las.GetStartDepth(), 1000);
    EXPECT_EQ(las.GetDepthStep(), 0.5);
    ASSERT_EQ(las.dataColumns.size(), 2u);
    // At 1000.5 A's GR lies between its rows 0 and 1, so it is 0.5.
    EXPECT_FLOAT_EQ((*las.dataColumns[0])[1], 0.5f);  // A's GR interpolated
    EXPECT_FLOAT_EQ((*las.dataColumns[1])[1], 1.f);   // B's GR
  }
  // An unknown frame name surfaces as the std::map::at error text.
  EXPECT_EQ(Mode1(path, "X"), "map::at");

  // A span of 10 is not a whole number of 10.5 steps, so nothing is written.
  EXPECT_EQ(Mode2(path, 10.5, {1000, 1010, false, false}),
            "Unable to convert DLIS file to LAS with fixed index-step. The difference between top-depth and "
            "bottom-depth is: 10");
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Base() + ".las")));

  struct Row {
    double top, bottom, step;
    std::size_t rows;
    double last;
    std::string step_text;
  };
  // Rows are span / step + 1, e.g. 10 / 2.5 + 1 = 5, and the last depth is the bottom.
  for (Row const& row : std::vector<Row>{{1000, 1001, 0.1, 11, 1001, "0.1"},
                                         {1000, 1010, 2.5, 5, 1010, "2.5"},
                                         {1000, 1010, 10, 2, 1010, "10"}}) {
    SCOPED_TRACE(row.step);
    ASSERT_EQ(Mode2(path, row.step, {row.top, row.bottom, false, false}), "");
    const Strings lines = ReadLines(Base() + ".las");
    EXPECT_EQ(Find(lines, "STEP"), Line("STEP", "m", row.step_text, "STEP"));
    LASFile las(Base() + ".las");
    ASSERT_EQ(las.GetDepthVector().size(), row.rows);
    EXPECT_NEAR(las.GetDepthVector().back(), row.last, 1e-9);
  }
}

TEST_F(LasGeneratorTest, IntervalLimitsEachFrameToItsOwnData) {
  File file;
  // B spans 900 to 2100; each limit applies only when its flag is set.
  file.frames = {DepthFrame("A", 1000, 100, 11), DepthFrame("B", 900, 100, 13)};
  const std::string path = Dlis(file);
  struct Row {
    const char* name;
    IntervalSelection_Struct interval;
    double first, last;
  };
  for (Row const& row : std::vector<Row>{{"top only", {1500, 0, true, false}, 1500, 2100},
                                         {"bottom only", {0, 1000, false, true}, 900, 1000},
                                         {"both", {1200, 1300, true, true}, 1200, 1300}}) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Mode0(path, row.interval), "");
    LASFile las(Out("base.B.las"));
    EXPECT_EQ(las.GetDepthVector().front(), row.first);
    EXPECT_EQ(las.GetDepthVector().back(), row.last);
  }
}

TEST_F(LasGeneratorTest, FramesWithoutDataInTheInterval) {
  File file;
  file.frames = {DepthFrame("A", 1000, 1, 11), DepthFrame("B", 2000, 1, 5)};
  const std::string path = Dlis(file);
  // B lies at 2000 to 2004, outside this interval.
  const IntervalSelection_Struct interval{1000, 1010, true, true};
  ASSERT_EQ(Mode0(path, interval), "");
  EXPECT_EQ(Files(), Strings{"base.A.las"});

  ASSERT_EQ(Mode2(path, 1, interval), "");
  LASFile las(Base() + ".las");
  ASSERT_EQ(las.dataColumns.size(), 2u);
  EXPECT_EQ(las.GetDepthVector().size(), 11u);
  // On the fixed-step grid B has no values, so its column is all null, read as NaN.
  for (float v : *las.dataColumns[1]) EXPECT_TRUE(std::isnan(v));
  EXPECT_FLOAT_EQ((*las.dataColumns[0])[10], 10.f);

  // Both B alone and an interval beyond every frame end with kNoDataText as the error.
  EXPECT_EQ(Mode1(path, "B", interval), LasGenerator::kNoDataText);
  EXPECT_EQ(Mode0(path, {3000, 4000, true, true}), LasGenerator::kNoDataText);
}

TEST_F(LasGeneratorTest, UnwritableOutputFails) {
  File file;
  file.frames = {DepthFrame("A", 1000, 1, 3)};
  const std::string path = Dlis(file);
  Run run = Open(path);
  LasGenerator generator(*run.file, run.progress);
  // The output folder does not exist, so writing the first frame's file fails with this message.
  const std::string base = dir_.filePath("gone/base").toStdString();
  EXPECT_EQ(Catch([&] { generator.ExportToLAS(run.selection, base, IntervalSelection_Struct{}); }),
            "Unable to write LAS file: " + base + ".A.las: the folder " + dir_.filePath("gone").toStdString() +
                " does not exist");
}

TEST(LasGeneratorText, Rules) {
  EXPECT_EQ(LasGenerator::TrimTrailingZeros("1500.2500000000"), "1500.25");
  EXPECT_EQ(LasGenerator::TrimTrailingZeros("100.0000000000"), "100");
  EXPECT_EQ(LasGenerator::TrimTrailingZeros("-0.5000000000"), "-0.5");
  EXPECT_EQ(LasGenerator::GetFilenameFromPath("a/b\\c.dlis"), "c.dlis");
  EXPECT_EQ(LasGenerator::GetFilenameFromPath("c.dlis"), "c.dlis");
  EXPECT_EQ(LasGenerator::CleanUnit(" 0.1 in "), "0.1_in");
  EXPECT_EQ(LasGenerator::CleanMnemonic("GR.1: x"), "GR_1__x");
  EXPECT_EQ(LasGenerator::CleanDescription("a:b\r\nc   "), "a_b  c");
  // Leading and trailing spaces and the control byte are removed; the colon stays, unlike in
  // CleanMnemonic and CleanDescription.
  EXPECT_EQ(LasGenerator::CleanText(std::string(" x:y\x01") + std::string(120, ' ')), "x:y");
}
