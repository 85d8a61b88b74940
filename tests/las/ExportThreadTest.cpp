/*
 * Tests the background export of a log pass to LAS or XLSX through LogfileExporterThread, and also
 * calls the LAS and Excel exporters directly. RunThread starts the thread the way the data browser
 * does, waits for its deferred deletion and collects its resultReady signal. The fixture gives
 * each test an output folder, a separate scratch folder that TMPDIR can point at, and the F1
 * fixture pass read in metres. The failure tests check that the message comes back through the
 * result and that no file, temporary or otherwise, is left behind. The ExcelExport cases read the
 * workbook back with ReadWorkbook and check its header, sizes and cell text.
 */
#include "ExportTestSupport.h"
#include "LasTestSupport.h"
#include "common/TestData.h"

#include "las/ExcelExporter.h"
#include "las/LasExporter.h"
#include "las/LogfileExporterThread.h"
#include "model/ProgressCounter.h"
#include "model/core/CoreTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace {

using exporttest::Cell;
using exporttest::PassSpec;
using exporttest::ReadBytes;
using exporttest::ReadPass;
using exporttest::ReadWorkbook;
using exporttest::RestorePass;
using exporttest::Workbook;
using lastest::Fixtures;

// Points TMPDIR at a folder for the lifetime of the object.
class ScopedTemporaryFolder
{
public:
  // qgetenv gives a null array when TMPDIR is unset. The destructor uses this to unset it again
  // rather than set it to an empty value.
  explicit ScopedTemporaryFolder(QString const& folder) : saved_(qgetenv("TMPDIR"))
  {
    qputenv("TMPDIR", QFile::encodeName(folder));
  }
  ~ScopedTemporaryFolder()
  {
    if (saved_.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", saved_);
  }

private:
  QByteArray saved_;
};

// The two arguments of resultReady: whether the export worked, and the error message.
struct Result
{
  bool success = false;
  QString message;
};

// Runs the export thread as the data browser does: deleted after finished.
// Checks that exactly one result arrives and that the thread goes.
Result RunThread(std::weak_ptr<DepthLogPass const> pass, QString const& path, bool las)
{
  auto* thread = new LogfileExporterThread(std::move(pass), path, las);
  // The QPointer becomes null once deleteLater has run, which is how the wait below knows the
  // thread is gone.
  QPointer<LogfileExporterThread> alive(thread);
  QSignalSpy results(thread, &LogfileExporterThread::resultReady);
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
  // qWaitFor keeps processing events, which is what lets the queued deleteLater run. It gives up
  // after 20 seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 20000));
  EXPECT_EQ(results.count(), 1);
  // Without exactly one result, a default Result (failure, empty message) is returned, and the
  // expectation above has already reported the error.
  if (results.count() != 1)
    return {};
  return {results.at(0).at(0).toBool(), results.at(0).at(1).toString()};
}

class ExportThread : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    SettingsSingleton::Instance()->SetMetricDepth(true);
    // Writes the F1 fixture to a file and parses it, so each test starts from a fresh pass read in
    // metres.
    pass_ = ReadPass(fixtures_.Write(lastest::F1));
  }

  QString Path(QString const& name) const { return folder_.filePath(name); }

  Fixtures fixtures_;
  QTemporaryDir folder_;
  // A second folder, kept apart from folder_, so a test can point TMPDIR at it and then check that
  // it is empty.
  QTemporaryDir scratch_;
  std::shared_ptr<DepthLogPass> pass_;
};

TEST_F(ExportThread, FailuresReachTheResultAndLeaveOldFilesAndNoTemporaryFile)
{
  // folder_ and scratch_ already exist at this point, so only temporary files the export makes
  // from now on land in scratch_.
  ScopedTemporaryFolder const temporary(scratch_.path());
  ASSERT_TRUE(QDir(folder_.path()).mkdir("sub"));
  for (QString const& extension : {QStringLiteral(".las"), QStringLiteral(".xlsx")})
  {
    bool const las = extension == ".las";
    QString const target = Path("well" + extension);
    QString const missing = Path("missing/well" + extension);
    struct Case
    {
      QString name;
      QString path;
      std::shared_ptr<DepthLogPass> pass;
      QString message;
    };
    // A null shared_ptr becomes an expired weak_ptr, which is how the thread is shown a pass that
    // has gone. The other cases are paths that cannot be written: a missing parent folder, an
    // empty name, a name ending in a separator, and an existing folder.
    Case const cases[] = {
        {"expired pass", target, nullptr, "The log pass no longer exists. Nothing was exported."},
        {"missing folder", missing, pass_,
         "Unable to write file: " + missing + ": the folder " + Path("missing") + " does not exist"},
        {"empty name", "", pass_, "Unable to write file: : no file name given"},
        {"folder name", Path("sub/"), pass_, "Unable to write file: " + Path("sub/") + ": no file name given"},
        {"existing folder", Path("sub"), pass_,
         "Unable to write file: " + Path("sub") + ": " + Path("sub") + " is a folder"},
    };
    for (Case const& c : cases)
    {
      SCOPED_TRACE((extension + " " + c.name).toStdString());
      std::weak_ptr<DepthLogPass const> pass = c.pass;
      Result const result = RunThread(pass, c.path, las);
      EXPECT_FALSE(result.success);
      EXPECT_EQ(result.message, c.message);
      EXPECT_FALSE(QFileInfo(c.path).isFile());
      if (c.name == "existing folder")
      {
        EXPECT_TRUE(QFileInfo(c.path).isDir());
      }
      // After every case the output folder must still hold only sub, so no partial or temporary
      // file is left next to the target. The scratch folder must be empty as well.
      EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                QStringList{"sub"});
      EXPECT_TRUE(QDir(scratch_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
  }
}

// Passes everything up to the data block's caption to the file, then refuses.
class RefusingAfterHeader : public std::streambuf
{
public:
  // Wraps the stream buffer the exporter writes the file through.
  explicit RefusingAfterHeader(std::streambuf& file) : file_(file) {}

protected:
  std::streamsize xsputn(char const* s, std::streamsize n) override
  {
    // Once the caption has passed, each bulk write reports zero characters written. This is a
    // short write the exporter has to notice.
    if (headerDone_)
      return 0;
    // The caption only counts when it arrives inside one bulk write. The chunk that holds it is
    // still passed through.
    if (std::string_view(s, static_cast<std::size_t>(n)).find("~ASCII DATA") != std::string_view::npos)
      headerDone_ = true;
    return file_.sputn(s, n);
  }
  int_type overflow(int_type c) override
  {
    // After the caption, single characters are refused the same way.
    if (headerDone_ || traits_type::eq_int_type(c, traits_type::eof()))
      return traits_type::eof();
    return file_.sputc(traits_type::to_char_type(c));
  }

private:
  std::streambuf& file_;
  bool headerDone_ = false;
};

TEST_F(ExportThread, AFailedWriteKeepsTheOldFile)
{
  QString const target = Path("well.las");
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old content");
  old.close();
  try
  {
    // The factory gets the file's stream buffer and returns the wrapper the exporter writes
    // through instead, so the failure comes after the header has gone out.
    LasExporter const exporter(target, *pass_, std::make_shared<ProgressCounter>(), [](std::streambuf& file) {
      return std::unique_ptr<std::streambuf>(new RefusingAfterHeader(file));
    });
    ADD_FAILURE() << "no exception";
  }
  catch (std::exception const& e)
  {
    QString const message = QString::fromUtf8(e.what());
    EXPECT_TRUE(message.startsWith("Unable to write file: " + target + ": ")) << e.what();
    EXPECT_TRUE(message.endsWith(". The previous file is unchanged.")) << e.what();
  }
  // The unchanged old content, and a folder holding only well.las, show that the failed export
  // left the target alone and no temporary file behind.
  EXPECT_EQ(ReadBytes(target), "old content");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{"well.las"});
}

TEST_F(ExportThread, SheetLimitsFailBeforeAnythingIsWritten)
{
  PassSpec tall;
  // One depth over the limit. The expected message shows this is 1048576 samples, so kMaxSamples
  // is 1048575.
  tall.depths.resize(ExcelExporter::kMaxSamples + 1);
  for (std::size_t i = 0; i < tall.depths.size(); ++i)
    tall.depths[i] = 1000.0 + 0.1 * static_cast<double>(i);
  tall.curves = {{"GR", "GAPI"}};
  tall.columns = {std::vector<float>(tall.depths.size(), 1.0f)};

  PassSpec wide;
  wide.depths = {1000.0};
  // Runs kMaxChannels+1 times, one channel over the limit: 16384 per the message.
  for (unsigned long long c = 0; c <= ExcelExporter::kMaxChannels; ++c)
  {
    wide.curves.push_back({QString("C%1").arg(c), ""});
    wide.columns.push_back({1.0f});
  }
  std::pair<PassSpec const*, QString> const cases[] = {
      {&tall, "Too many depth samples for an XLSX sheet: 1048576 (at most 1048575). Export to LAS instead."},
      {&wide, "Too many channels for an XLSX sheet: 16384 (at most 16383). Export to LAS instead."},
  };
  for (auto const& [spec, message] : cases)
  {
    SCOPED_TRACE(message.toStdString());
    std::shared_ptr<DepthLogPass> const pass = RestorePass(*spec);
    QString const target = Path("big.xlsx");
    Result const result = RunThread(pass, target, false);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message, message);
    // The limit is checked before the file is created, so no file appears.
    EXPECT_FALSE(QFile::exists(target));
  }
}

TEST_F(ExportThread, SuccessReportsOnceAndLeavesTheCounterAtTheLastSample)
{
  for (bool const las : {true, false})
  {
    SCOPED_TRACE(las ? "LAS" : "XLSX");
    QString const target = Path(las ? "ok.las" : "ok.xlsx");
    // An older file is replaced.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    auto* thread = new LogfileExporterThread(pass_, target, las);
    // The counter is taken before start so that it outlives the thread, which deletes itself when
    // finished.
    std::shared_ptr<ProgressCounter const> const counter = thread->GetProgressCounter().lock();
    QPointer<LogfileExporterThread> alive(thread);
    QSignalSpy results(thread, &LogfileExporterThread::resultReady);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 20000));
    ASSERT_EQ(results.count(), 1);
    EXPECT_TRUE(results.at(0).at(0).toBool());
    // Success comes with an empty message.
    EXPECT_EQ(results.at(0).at(1).toString(), "");

    ASSERT_NE(counter, nullptr);
    // Three samples: the last progress, 2, is 66 percent.
    auto const [description, percent] = counter->GetProgress();
    EXPECT_EQ(description, las ? "Exporting Logfile to LAS" : "Saving generated XLS document.\nThis may take a while");
    EXPECT_EQ(percent, 66);
    EXPECT_NE(ReadBytes(target), "old");
    // The old file has been replaced, and no .tmp file is left beside the target.
    EXPECT_FALSE(QFile::exists(target + ".tmp"));
  }
}

// Even when the width check throws, the counter already carries the Excel description. A
// successful thread run ends with a different description.
TEST_F(ExportThread, ExcelSetsItsDescriptionBeforeAnyCheck)
{
  auto counter = std::make_shared<ProgressCounter>();
  PassSpec wide;
  wide.depths = {1000.0};
  for (unsigned long long c = 0; c <= ExcelExporter::kMaxChannels; ++c)
  {
    wide.curves.push_back({QString("C%1").arg(c), ""});
    wide.columns.push_back({1.0f});
  }
  // The pass has one channel over kMaxChannels, the same shape as in the sheet-limit test.
  EXPECT_THROW(ExcelExporter::Export(Path("x.xlsx"), *RestorePass(wide), counter), std::runtime_error);
  EXPECT_EQ(counter->GetProgress().first, "Exporting Logfile to Excel");
}

class ExcelExport : public ExportThread
{
protected:
  // Exports to out.xlsx in the test folder, overwriting any earlier export, and reads the file
  // back.
  Workbook Export(DepthLogPass const& pass)
  {
    QString const path = Path("out.xlsx");
    ExcelExporter::Export(path, pass, std::make_shared<ProgressCounter>());
    return ReadWorkbook(path);
  }
};

TEST_F(ExcelExport, F1GivesOneSheetWithHeaderAndNumbers)
{
  Workbook const book = Export(*pass_);
  ASSERT_TRUE(book.opened);
  EXPECT_EQ(book.sheetNames, QStringList{"Logfile Export"});
  EXPECT_EQ(book.creator, "Corevantis Export");
  // One header row plus the three F1 depth samples; the depth column plus GR and RES.
  EXPECT_EQ(book.rowCount, 4);
  EXPECT_EQ(book.columnCount, 3);
  QStringList const header = {"DEPTH [m]", "GR [GAPI]", "RES [OHMM]"};
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_FALSE(book.At(0, c).isNumber);
    EXPECT_EQ(book.At(0, c).text, header[c]);
  }
  // Null samples come out as the number -999.25, not as empty cells.
  double const rows[3][3] = {{1000, 50, 2.5}, {1000.5, -999.25, 3}, {1001, 70, -999.25}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
    {
      // The trace value encodes the position as r*10+c, so 12 means row 1, column 2.
      SCOPED_TRACE(r * 10 + c);
      Cell const cell = book.At(r + 1, c);
      EXPECT_TRUE(cell.isNumber);
      EXPECT_EQ(cell.text.toDouble(), rows[r][c]);
    }
}

TEST_F(ExcelExport, UnitsChannelsAndShortestFloats)
{
  SettingsSingleton::Instance()->SetMetricDepth(false);
  Workbook const feet = Export(*pass_);
  EXPECT_EQ(feet.At(0, 0).text, "DEPTH [ft]");
  // Depths follow the metric setting, so the 1000 m top is shown in feet.
  EXPECT_EQ(feet.At(1, 0).text, "3280.839854465328");

  SettingsSingleton::Instance()->SetMetricDepth(true);
  PassSpec spec;
  spec.depths = {1000.0};
  spec.curves = {{"X", ""}};
  // 0.1f widened to double prints with many digits. The expected "0.1" is the shortest text that
  // reads back as the same float.
  spec.columns = {{0.1f}};
  Workbook const unitless = Export(*RestorePass(spec));
  EXPECT_EQ(unitless.At(0, 1).text, "X []");
  EXPECT_EQ(unitless.At(1, 1).text, "0.1");

  PassSpec none;
  none.depths = {1000.0, 1000.5};
  // With no curves the sheet holds only the depth column: one header row and two samples.
  Workbook const single = Export(*RestorePass(none));
  EXPECT_EQ(single.columnCount, 1);
  EXPECT_EQ(single.rowCount, 3);

  Workbook const real = Export(*ReadPass(cxtest::DataPath("las/1001178549.las").toStdString()));
  // Five depth samples plus the header, and 26 channels plus depth. This matches what
  // RealFileInFeetReadsBack reads from the LAS export of the same file.
  EXPECT_EQ(real.rowCount, 6);
  EXPECT_EQ(real.columnCount, 27);
}

}  // namespace
