/*
 * Loads LAS files, a bundled field file and small ones written on the fly, into DepthLogPass,
 * TimeLog and CombinedLogMap. The tests check what a pass takes from the file, how null values
 * turn into NaN, and lookups by mnemonic and by wildcard pattern. They also cover pen colours, how
 * a time log's recording depth is asked through the prompt hook or the real dialog, and the
 * restore constructors that rebuild passes from saved columns and header records.
 */
#include "ModelTestSupport.h"

#include "common/TestData.h"
#include "las/LASFile.h"
#include "model/CombinedLogMap.h"
#include "model/DepthLogPass.h"
#include "model/TimeLog.h"
#include "model/widgets/RecordingDepthDialog.h"
#include "project/BASE_LOGPASS_STRUCT.h"

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using modeltest::DepthLas;
using modeltest::LasSpec;
using modeltest::Samples;
using modeltest::ScopedDepthUnit;
using modeltest::ScopedPrompt;
using modeltest::TimeLas;
using modeltest::WriteLas;

// Quiet NaN placed directly in restored columns, where no null conversion happens.
float const kPassNaN = std::numeric_limits<float>::quiet_NaN();

// Every pass loaded here gets survey 0, hash "hash" and a red pen.
std::shared_ptr<DepthLogPass> LoadDepthPass(QString const& path)
{
  LASFile file(path.toStdString());
  return std::make_shared<DepthLogPass>(file, path, LogPassIdentifier(0, "hash"), QPen(Qt::red));
}

TEST(LogPassTest, FieldFileLoads)
{
  CombinedLogMap map(5);
  QString const path = cxtest::DataPath("las/1001178549.las");
  LASFile file(path.toStdString());
  // The identifier carries the survey key passed in and the hash of the path.
  auto const id = map.AddLogPass(file, path, 5);
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(*id, LogPassIdentifier(5, map.GenerateHash(path)));
  auto const pass = map.GetDepthLogPass(id->hash);
  ASSERT_TRUE(pass);

  // 26 channels, but only ACCL is listed as an array mnemonic.
  EXPECT_EQ(pass->GetDataChannelCount(), 26u);
  EXPECT_EQ(pass->GetDataChannelNames().size(), 26);
  EXPECT_EQ(pass->GetArrayMnems(), QList<QString>{"ACCL"});
  EXPECT_EQ(pass->GetProperties().pen.color(), QColor(Qt::red));
  EXPECT_EQ(pass->GetNullValue(), -999.25f);
  EXPECT_EQ(pass->GetFileName(), "1001178549.las");
  EXPECT_EQ(pass->GetFilePathAndName(), path);
  // The file is in feet, so the first depth of 1783.5 ft becomes 1783.5 × 0.30480000376701355 m.
  EXPECT_FALSE(pass->GetDepth().IsNativeDepthMetric());
  EXPECT_DOUBLE_EQ(pass->GetMinDepth().GetValue_metric(), 1783.5 * 0.30480000376701355);
  EXPECT_EQ(pass->GetParameterInfoHeader().GetData("BS"), "7.8750");
  // The pass took the columns and sections out of the file.
  EXPECT_TRUE(file.dataColumns.empty());
  EXPECT_EQ(file.curveInfoHeader.size(), 0u);

  // Channel i: pass identifier and index i, curve row i, column i shared.
  auto const& channels = pass->GetDataChannels();
  EXPECT_EQ(channels[13]->GetName(), "IDGR");
  EXPECT_EQ(channels[13]->GetDataChannelIdentifier(), DataChannelIdentifier(*id, 13));
  EXPECT_FLOAT_EQ(channels[13]->at(0), 50.6465f);
  // The channel reads straight from the pass's column, with no copy in between.
  EXPECT_EQ(channels[13]->begin(), pass->GetColumns()[13]->data());
  EXPECT_TRUE(std::isnan(channels[0]->at(0)));  // missing samples stay missing
  // Every channel refers to the pass's own properties and depth objects.
  EXPECT_EQ(&channels[0]->GetLogPassProperties(), &pass->GetProperties());
  EXPECT_EQ(&channels[0]->GetDepth(), &pass->GetDepth());
}

TEST(LogPassTest, MissingSamplesStayMissing)
{
  QTemporaryDir const dir;
  LasSpec spec;
  // Each row holds a depth and one value; -999.25 is the file's null.
  spec.rows = {{100, 50}, {101, -999.25}, {102, 70}};
  auto const pass = LoadDepthPass(WriteLas(dir, "gap.las", spec));
  auto const samples = Samples(*pass->GetDataChannels().at(0));
  EXPECT_EQ(samples[0], 50.0f);
  EXPECT_TRUE(std::isnan(samples[1]));
  EXPECT_EQ(samples[2], 70.0f);
  EXPECT_EQ(pass->GetNullValue(), -999.25f);

  // A NULL text that is not a number converts no value, so 0 stays 0, and the pass reports NaN as
  // its null.
  spec.nullText = QString("abc");
  spec.rows = {{100, 0}, {101, 5}, {102, 0}};
  auto const notANumber = LoadDepthPass(WriteLas(dir, "abc.las", spec));
  EXPECT_EQ(Samples(*notANumber->GetDataChannels().at(0)), (std::vector<float>{0, 5, 0}));
  EXPECT_TRUE(std::isnan(notANumber->GetNullValue()));

  // A file without a NULL entry is refused with this exact message.
  spec.nullText.reset();
  QString const noNull = WriteLas(dir, "nonull.las", spec);
  try {
    LoadDepthPass(noNull);
    FAIL() << "no exception";
  } catch (std::exception const& e) {
    EXPECT_STREQ(e.what(), "Undefined Mnem: NULL");
  }
}

TEST(LogPassTest, ChannelLookupByMnemonicAndPattern)
{
  QTemporaryDir const dir;
  auto const pass =
      LoadDepthPass(WriteLas(dir, "p.las", DepthLas({1, 2}, {"GR", "PFC1", "XPFC1", "PFC12", "pfc2", "GR"})));
  // Lookup by mnemonic is exact and case-sensitive, and returns the first match: "gr" gives -1 and
  // "GR" gives 0, not 5.
  EXPECT_EQ(pass->FindDataChannelByMnem("gr"), -1);
  EXPECT_EQ(pass->FindDataChannelByMnem("GR"), 0);
  // Patterns ignore case and must match the whole name: pfc[12] takes PFC1 and pfc2 but not PFC12.
  EXPECT_EQ(pass->GetDataChannelIndeces("pfc[12]"), (std::list<int>{1, 4}));
  EXPECT_EQ(pass->GetDataChannelIndeces("*PFC1*"), (std::list<int>{1, 2, 3}));
  // ? stands for exactly one character, so G? finds both GR channels.
  EXPECT_EQ(pass->GetDataChannelIndeces("G?"), (std::list<int>{0, 5}));
}

TEST(LogPassTest, PenColoursCountPassesOfOneKind)
{
  QTemporaryDir const dir;
  // An answer of 0 keeps the time-log imports from asking anything.
  ScopedPrompt const prompt(0.0);
  CombinedLogMap map(0);
  for (int i = 0; i < 5; ++i) {
    QString const path = WriteLas(dir, QString("t%1.las").arg(i), TimeLas({0, 1}));
    LASFile file(path.toStdString());
    auto const id = map.AddLogPass(file, path, 0);
    ASSERT_TRUE(id);
    // The fourth time log is magenta, while the first depth pass below is red again, so colours
    // are counted per kind of pass.
    if (i == 3) {
      EXPECT_EQ(map.GetTimeLog(id->hash)->GetProperties().pen.color(), QColor(Qt::magenta));
    }
  }
  QString const path = WriteLas(dir, "d.las", DepthLas({1, 2}));
  LASFile file(path.toStdString());
  auto const id = map.AddLogPass(file, path, 0);
  EXPECT_EQ(map.GetDepthLogPass(id->hash)->GetProperties().pen.color(), QColor(Qt::red));
  // CalculatePenColor gives red for 6 and white for 5.
  EXPECT_EQ(CalculatePenColor(6), QColor(Qt::red));
  EXPECT_EQ(CalculatePenColor(5), QColor(Qt::white));
}

TEST(LogPassTest, RecordingDepthIsAsked)
{
  QTemporaryDir const dir;
  ScopedDepthUnit const feet(false);
  QString const path = WriteLas(dir, "tool.las", TimeLas({0, 10, 20}));
  {
    // Feet unit: the prompt's 100.25 is read as feet.
    ScopedPrompt const prompt(100.25);
    LASFile file(path.toStdString());
    TimeLog const log(file, path, LogPassIdentifier(1, "h"), QPen());
    EXPECT_EQ(prompt.calls, 1);
    // Asked once, with the unit in the title and the file name as the label.
    EXPECT_EQ(prompt.lastTitle, "Log Depth[ft]");
    EXPECT_EQ(prompt.lastLabel, "tool.las");
    // 100.25 ft × 0.30480000376701355 gives 30.55620037764311 m.
    EXPECT_EQ(log.GetLogDepth().GetValue_metric(), 30.55620037764311);
    EXPECT_EQ(log.GetTime(), (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(log.GetDataChannels().at(0)->GetLogDepth().GetValue_metric(), 30.55620037764311);
    // Channels share the log's time vector and log depth rather than holding copies.
    EXPECT_EQ(&log.GetDataChannels().at(0)->GetTime(), &log.GetTime());
  }
  {
    // A cancelled prompt still adds the log, with log depth 0.
    ScopedPrompt const cancel(std::nullopt);
    CombinedLogMap map(1);
    LASFile file(path.toStdString());
    auto const id = map.AddLogPass(file, path, 1);
    ASSERT_TRUE(id);
    EXPECT_EQ(map.GetTimeLog(id->hash)->GetLogDepth().GetValue_metric(), 0.0);
  }
}

// Fills the first modal input dialog that appears with the value, or cancels it.
class DialogAnswer
{
public:
  // Must be constructed before the code that opens the dialog; a modal dialog runs its own event
  // loop, in which the 10 ms timer keeps firing until it finds a QInputDialog.
  explicit DialogAnswer(std::optional<double> value)
  {
    QObject::connect(&timer_, &QTimer::timeout, [this, value] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!dialog)
        return;
      // Stopped at once so that only the first dialog gets answered.
      timer_.stop();
      title = dialog->windowTitle();
      label = dialog->labelText();
      if (value) {
        dialog->setDoubleValue(*value);
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    timer_.start(10);
  }

  // Filled when the dialog is seen; empty if none appeared.
  QString title;
  QString label;

private:
  QTimer timer_;
};

TEST(LogPassTest, TheRealDialogAsks)
{
  QTemporaryDir const dir;
  ScopedDepthUnit const metric(true);
  QString const path = WriteLas(dir, "dialog.las", TimeLas({0, 10}));
  // Set returns the hook that was active, which is put back at the end so later tests keep it.
  auto const previous = RecordingDepthPrompt::Set(nullptr);
  // With no hook installed, asking throws logic_error.
  EXPECT_THROW(RecordingDepthPrompt::Ask("t", "l"), std::logic_error);
  RecordingDepthDialog::Install();

  {
    // The answer has to exist before TimeLog's constructor opens the dialog.
    DialogAnswer const answer(1234.5);
    LASFile file(path.toStdString());
    TimeLog const log(file, path, LogPassIdentifier(1, "h"), QPen());
    EXPECT_EQ(log.GetLogDepth().GetValue_metric(), 1234.5);
    EXPECT_EQ(answer.title, "Log Depth[m]");
    EXPECT_EQ(answer.label, "dialog.las");
  }
  {
    DialogAnswer const cancel(std::nullopt);
    // Rejecting the dialog gives an empty optional.
    EXPECT_FALSE(RecordingDepthDialog::Ask("Log Depth[m]", "x.las").has_value());
  }
  RecordingDepthPrompt::Set(previous);
}

// Builds a saved header record: VERS 2.0, an optional NULL of -999.25, and one curve row with unit
// API for each name.
BASE_LOGPASS_STRUCT MakeRecord(LogPassIdentifier const& id, QStringList const& curves, bool withNull = true)
{
  BASE_LOGPASS_STRUCT record;
  record.properties.highlighted = true;
  record.properties.identifier = id;
  record.properties.pen = QPen(Qt::blue);
  record.version.push_back(HeaderRow("VERS", "", "2.0", ""));
  if (withNull)
    record.well_information.push_back(HeaderRow("NULL", "", "-999.25", ""));
  for (QString const& curve : curves)
    record.curve.push_back(HeaderRow(curve, "API", "", ""));
  return record;
}

TEST(LogPassTest, RestoreConstructorsAskNothingAndFillNoGaps)
{
  ScopedPrompt const prompt(5.0);
  LogPassIdentifier const id(2, "0123456789abcdef0123456789abcdef");
  BASE_LOGPASS_STRUCT const record = MakeRecord(id, {"GR", "NPHI"});

  std::vector<std::shared_ptr<std::vector<float>>> columns{
      std::make_shared<std::vector<float>>(std::vector<float>{kPassNaN, -999.25f, 3}),
      std::make_shared<std::vector<float>>(std::vector<float>{1, 2, 3})};
  std::vector<double> raw{100, 101, 102};
  // Arguments: columns, path, array mnemonics, record, native metric, shift 1, stretch 1 and raw
  // depths; columns and raw are moved out.
  DepthLogPass const pass(columns, "/data/r.las", {"GR"}, record, true, Depth(1.0), 1.0f, raw);
  EXPECT_TRUE(columns.empty());
  EXPECT_TRUE(raw.empty());
  EXPECT_EQ(pass.GetLogPassIdentifier(), id);
  EXPECT_TRUE(pass.GetProperties().highlighted);
  EXPECT_EQ(pass.GetProperties().pen.color(), QColor(Qt::blue));
  EXPECT_EQ(pass.GetFilePathAndName(), "/data/r.las");
  EXPECT_EQ(pass.GetArrayMnems(), QList<QString>{"GR"});
  ASSERT_EQ(pass.GetDataChannelCount(), 2u);
  EXPECT_EQ(pass.GetDataChannels()[1]->GetDataChannelIdentifier(), DataChannelIdentifier(id, 1));
  auto const gr = Samples(*pass.GetDataChannels()[0]);
  EXPECT_TRUE(std::isnan(gr[0]));
  // Restored columns are taken as they are: -999.25 stays and NaN stays, with no null conversion.
  EXPECT_EQ(gr[1], -999.25f);
  // The first raw depth of 100 plus the 1 m shift gives 101.
  EXPECT_DOUBLE_EQ(pass.GetMinDepth().GetValue_metric(), 101.0);

  std::vector<std::shared_ptr<std::vector<float>>> timeColumns{
      std::make_shared<std::vector<float>>(std::vector<float>{1, 2})};
  std::vector<double> times{0, 1};
  // A restored time log takes the log depth given and never asks the prompt.
  TimeLog const log(timeColumns, Depth(1500.0), times, "/data/t.las", {}, MakeRecord(id, {"TEN"}));
  EXPECT_EQ(prompt.calls, 0);
  EXPECT_TRUE(times.empty());
  EXPECT_EQ(log.GetTime(), (std::vector<double>{0, 1}));
  EXPECT_EQ(log.GetLogDepth().GetValue_metric(), 1500.0);
  EXPECT_EQ(log.GetDataChannels()[0]->GetName(), "TEN");

  // Damaged records: fewer curve rows than columns, a column of the wrong length.
  std::vector<std::shared_ptr<std::vector<float>>> three{std::make_shared<std::vector<float>>(2),
                                                         std::make_shared<std::vector<float>>(2),
                                                         std::make_shared<std::vector<float>>(2)};
  std::vector<double> two{1, 2};
  // Three columns but two curve rows throw out_of_range.
  EXPECT_THROW(DepthLogPass(three, "x", {}, record, true, Depth(), 1.0f, two), std::out_of_range);
  std::vector<std::shared_ptr<std::vector<float>>> ragged{std::make_shared<std::vector<float>>(2),
                                                          std::make_shared<std::vector<float>>(5)};
  std::vector<double> again{1, 2};
  // A column of 5 values against 2 depths throws invalid_argument.
  EXPECT_THROW(DepthLogPass(ragged, "x", {}, record, true, Depth(), 1.0f, again), std::invalid_argument);
}

}  // namespace
