/*
 * Runs the DLIS-to-LAS export job on a bundled real DLIS file and checks the LAS files it writes.
 * RunJob builds a DlisExportingThread over every channel of the file, runs it to the end on its
 * own thread, and returns the success flag and message from its resultReady emission. The outputs
 * are read back in two ways: as raw text lines searched by header mnemonic, and through LASFile
 * for curves and data columns. The cases cover native resolution, a fixed step checked against
 * samples resampled straight from the decoded frame, failure messages, and agreement between
 * OutputFiles and the files actually written.
 */
#include "ConvertFixture.h"

#include "common/TestData.h"
#include "dlis/DLIS_File.h"
#include "dlis/DlisResampling.h"
#include "dlis/convert/DlisExportingThread.h"
#include "dlis/convert/LasGenerator.h"
#include "las/LASFile.h"
#include "model/core/HeaderRow.h"
#include "model/ProgressCounter.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using converttest::AllChannels;
using Strings = std::vector<std::string>;

const char* const kRealFile = "dlis/206_05a-_3_DWL_DWL_WIRE_258276498.DLIS";
const char* const kBase = "206_05a-_3_DWL_DWL_WIRE_258276498";

// A path that cannot be opened makes the first getline fail, so the result is an empty vector
// rather than an error.
Strings Lines(QString const& path) {
  std::ifstream in(path.toStdString());
  Strings lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The rfind(mnemonic, 0) test is only a cheap prefix filter. HeaderRow then parses the line so
// that the exact mnemonic must match, which keeps "RUN" from matching a longer mnemonic that
// starts with it. A hit gives "data|unit", for example "16677.259|s" for STRT. "(none)" makes a
// missing header fail the comparison with readable output.
std::string DataOf(Strings const& lines, std::string const& mnemonic) {
  for (std::string const& line : lines) {
    if (line.rfind(mnemonic, 0) != 0) continue;
    HeaderRow row(line);
    if (row.mnemonic.toStdString() == mnemonic) return row.data.toStdString() + "|" + row.unit.toStdString();
  }
  return "(none)";
}

// Runs a job to its end on its own thread.
std::pair<bool, QString> RunJob(QString const& folder, ExportResolutionSettings const& resolution,
                                IntervalSelection_Struct const& interval = {}) {
  const QString path = cxtest::DataPath(kRealFile);
  DLIS_File file(path.toStdString());
  DlisExportingThread job(nullptr, path, folder, AllChannels(file), resolution, interval);
  // The spy is attached before start() so an early emission is not lost.
  QSignalSpy spy(&job, &DlisExportingThread::resultReady);
  job.start();
  job.wait();
  // wait() only ends the thread; if the signal has not been recorded yet, spy.wait runs the event
  // loop for up to 10 s to deliver it.
  EXPECT_TRUE(spy.count() == 1 || spy.wait(10000));
  if (spy.count() != 1) return {false, "no result"};
  // Argument 0 is the success flag and argument 1 the message; argument 2, the list of written
  // files, is read in TheFilesNamedBeforehandAreTheFilesWritten.
  return {spy.at(0).at(0).toBool(), spy.at(0).at(1).toString()};
}

}  // namespace

TEST(RealFileConversion, NativeResolution) {
  QTemporaryDir dir;
  // Mode 0 with empty text is native resolution: one file per frame, named base.frame.las. The
  // name sort puts 2000T before 800T because '2' sorts before '8'.
  const auto [ok, message] = RunJob(dir.path(), {0, QString()});
  ASSERT_TRUE(ok) << message.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{QString(kBase) + ".2000T.las", QString(kBase) + ".800T.las"}));
  struct Row {
    const char* frame;
    std::size_t rows;
    std::size_t curves;  // without the index
  };
  // Both frames share the same header range, but they differ in row count (921 against 2301) and
  // in curve count (3 against 42).
  for (Row const& row : {Row{"2000T", 921, 3}, Row{"800T", 2301, 42}}) {
    SCOPED_TRACE(row.frame);
    const QString path = dir.filePath(QString(kBase) + "." + row.frame + ".las");
    const Strings lines = Lines(path);
    EXPECT_EQ(DataOf(lines, "VERS"), "2.0|");
    EXPECT_EQ(DataOf(lines, "STRT"), "16677.259|s");
    EXPECT_EQ(DataOf(lines, "STOP"), "17597.26|s");
    // Native export writes a step of 0 in the header.
    EXPECT_EQ(DataOf(lines, "STEP"), "0|s");
    EXPECT_EQ(DataOf(lines, "DLIS_CREA"), "2011-Aug-20 22-48|");
    EXPECT_EQ(DataOf(lines, "RUN"), "7|");
    EXPECT_EQ(DataOf(lines, "PDAT"), "MSL|");
    EXPECT_EQ(DataOf(lines, "LMF"), "DF|");
    EXPECT_EQ(DataOf(lines, "EPD"), "|");
    EXPECT_EQ(DataOf(lines, "APD"), "|");
    LASFile las(path.toStdString());
    EXPECT_TRUE(las.IsTimeLog());
    EXPECT_EQ(las.GetDepthVector().size(), row.rows);
    EXPECT_EQ(las.GetLASCurveInfo().size(), row.curves);
  }
  // TDEP and DEPT_SL carry the same values, so columns 0 and 2 agree at both ends.
  LASFile las(dir.filePath(QString(kBase) + ".2000T.las").toStdString());
  ASSERT_EQ(las.GetLASCurveInfo().size(), 3u);
  EXPECT_EQ(las.GetLASCurveInfo().at(0).mnemonic, "TDEP");
  EXPECT_EQ(las.GetLASCurveInfo().at(0).unit, "0.1_in");
  EXPECT_EQ(las.GetLASCurveInfo().at(1).mnemonic, "TENS_SL");
  EXPECT_EQ(las.GetLASCurveInfo().at(1).unit, "lbf");
  EXPECT_EQ(las.GetLASCurveInfo().at(2).mnemonic, "DEPT_SL");
  EXPECT_EQ(las.GetLASCurveInfo().at(2).unit, "0.1_in");
  ASSERT_EQ(las.dataColumns.size(), 3u);
  EXPECT_EQ(las.dataColumns[0]->front(), 852606.f);
  EXPECT_EQ(las.dataColumns[1]->front(), 2233.f);
  EXPECT_EQ(las.dataColumns[2]->front(), 852606.f);
  EXPECT_EQ(las.dataColumns[0]->back(), 891961.f);
  EXPECT_EQ(las.dataColumns[1]->back(), 2363.f);
  EXPECT_EQ(las.dataColumns[2]->back(), 891961.f);
}

TEST(RealFileConversion, FixedStepMatchesTheDecodedSamples) {
  QTemporaryDir dir;
  // The selector fills in the file's own range.
  IntervalSelection_Struct range;
  {
    DLIS_File file(cxtest::DataPath(kRealFile).toStdString());
    range = {file.GetMinIndex_PreferredUnit(), file.GetMaxIndex_PreferredUnit(), false, false};
  }
  // Mode 2 with text "1" is a fixed step of 1 in the preferred index unit. It merges every frame
  // into a single base.las, so the index runs 16677.259, 16678.259, and so on.
  const auto [ok, message] = RunJob(dir.path(), {2, QStringLiteral("1")}, range);
  ASSERT_TRUE(ok) << message.toStdString();
  const QString path = dir.filePath(QString(kBase) + ".las");
  EXPECT_EQ(DataOf(Lines(path), "STEP"), "1|s");
  LASFile las(path.toStdString());
  ASSERT_EQ(las.GetDepthVector().size(), 921u);
  // Checks rows 0, 230, 460, 690 and 920, so the last row is included.
  for (std::size_t i = 0; i < 921; i += 230) EXPECT_NEAR(las.GetDepthVector()[i], 16677.259 + double(i), 1e-6);

  // The expected values: the decoded samples interpolated onto the same grid.
  DLIS_File file(cxtest::DataPath(kRealFile).toStdString());
  const auto selection = AllChannels(file);
  file.ReadData(selection);
  const double factor = file.GetIndexConversionFactor();
  std::vector<double> grid;
  // The grid is built in the preferred unit and divided by the conversion factor so it lies in the
  // frame's own index unit, the unit UpSampleChannel compares against frame[0].
  for (std::size_t i = 0; i < 921; ++i) grid.push_back((16677.259 + double(i)) / factor);
  std::vector<std::vector<double>> const& frame = file.GetLogData().at("2000T");
  const std::vector<double> tens = DlisResampling::UpSampleChannel(grid, frame[0], frame[2]);
  // Columns: 2000T's TDEP, TENS_SL, DEPT_SL, then 800T's channels.
  std::vector<float> const& read = *las.dataColumns.at(1);
  // The grid's ends, converted between units, still lie on the first frame's ends.
  EXPECT_EQ(read.front(), 2233.f);
  // -999.25 is the LAS null value. A non-null last sample shows that the grid's end, after the
  // unit round trip, is not treated as beyond the frame.
  EXPECT_NE(read.back(), -999.25f);
  for (std::size_t i = 0; i < 921; ++i) {
    const float expected = float(tens[i]);
    // The tolerance is one float step above |expected| plus a relative 1e-6. For expected 2233
    // that is about 0.000244 + 0.002233.
    EXPECT_LE(std::fabs(read[i] - expected), std::nextafter(std::fabs(expected), INFINITY) - std::fabs(expected) +
                                                 1e-6 * std::fabs(expected))
        << i;
  }
}

TEST(RealFileConversion, JobFailuresInWords) {
  QTemporaryDir dir;
  // Each case checks the exact message, so a change in its wording breaks these expectations.
  EXPECT_EQ(RunJob(dir.path(), {2, QStringLiteral("abc")}), std::make_pair(false, QString("Invalid index step: abc")));
  EXPECT_EQ(RunJob(dir.path(), {7, QString()}), std::make_pair(false, QString("Unknown conversion mode: 7")));
  // Mode 1 names a frame the file lacks; the reported message is the text std::map::at throws
  // under libstdc++.
  EXPECT_EQ(RunJob(dir.path(), {1, QStringLiteral("nope")}), std::make_pair(false, QString("map::at")));
  const QString gone = dir.filePath("gone");
  // The folder is never created, so the job fails on its first output file, the 2000T one.
  const auto [ok, message] = RunJob(gone, {0, QString()});
  EXPECT_FALSE(ok);
  EXPECT_EQ(message, "Unable to write LAS file: " + gone + "/" + kBase + ".2000T.las: the folder " + gone +
                         " does not exist");
  // Confirms the failing runs leave no files in the parent folder.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// OutputFiles predicts the paths before any run. Each row compares that prediction with
// resultReady's third argument and with the folder listing, which includes hidden files so no
// stray temporary file goes unnoticed.
TEST(RealFileConversion, TheFilesNamedBeforehandAreTheFilesWritten) {
  struct Row {
    ExportResolutionSettings resolution;
    QStringList names;
  };
  const std::vector<Row> rows = {
      {{0, QString()}, {QString(kBase) + ".2000T.las", QString(kBase) + ".800T.las"}},
      {{1, QStringLiteral("800T")}, {QString(kBase) + ".800T.las"}},
      {{2, QStringLiteral("1")}, {QString(kBase) + ".las"}},
  };
  const QString path = cxtest::DataPath(kRealFile);
  const DLIS_File file(path.toStdString());
  const auto selection = AllChannels(file);
  // The selector fills in the file's own range.
  const IntervalSelection_Struct range = {file.GetMinIndex_PreferredUnit(), file.GetMaxIndex_PreferredUnit(), false,
                                          false};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.resolution.mode);
    // A fresh folder per row keeps the listings of different modes apart.
    QTemporaryDir dir;
    QStringList expected;
    for (QString const& name : row.names) expected << dir.filePath(name);
    EXPECT_EQ(DlisExportingThread::OutputFiles(path, dir.path(), selection, row.resolution), expected);
    DlisExportingThread job(nullptr, path, dir.path(), selection, row.resolution, range);
    QSignalSpy spy(&job, &DlisExportingThread::resultReady);
    job.start();
    job.wait();
    ASSERT_TRUE(spy.count() == 1 || spy.wait(10000));
    EXPECT_TRUE(spy.at(0).at(0).toBool()) << spy.at(0).at(1).toString().toStdString();
    EXPECT_EQ(spy.at(0).at(2).toStringList(), expected);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), row.names);
  }
  // A mode that converts nothing names nothing.
  EXPECT_TRUE(DlisExportingThread::OutputFiles(path, QStringLiteral("/tmp"), selection, {7, QString()}).isEmpty());
}
