/*
 * Imports generated constant-valued LAS files into a test frame and checks how line-speed, spinner
 * and caliper channels are found and used. ChannelFindersTest makes one survey in SetUp, and each
 * test imports its files into that survey before querying it. The line speed and spinner values
 * from each pass feed BuildCalibrationPoints per zone, and CalculateBestFit with ThresholdOf then
 * gives the fitted slope and zero crossing. CaliperData picks a caliper channel by preference and
 * averages it over a depth interval.
 */
#include "app/FrameDataSupport.h"

#include "interpretation/ChannelFinders.h"
#include "interpretation/SpinnerFit.h"
#include "model/DepthLogPass.h"
#include "model/LogPassProperties.h"
#include "well/Zone.h"

#include <cmath>
#include <stdexcept>

namespace cxtest {
namespace {

// A constant-valued LAS 2.0 file from 1000 m to `last` m, step 1 m.
QByteArray ConstantLas(QList<std::pair<QString, QString>> const& curves, QList<double> const& values, int last = 1050)
{
  // The header fixes a 1 m step and a -999.25 null value, and each curve line repeats its mnemonic
  // as the description.
  QByteArray text = "~VERSION INFORMATION\n VERS.   2.0 : CWLS\n WRAP.   NO  : ONE LINE\n"
                    "~WELL INFORMATION\n STRT.M 1000.0 : START\n STOP.M " +
                    QByteArray::number(last) +
                    ".0 : STOP\n STEP.M 1.0 : STEP\n NULL.  -999.25 : NULL\n WELL.  CAL : WELL\n"
                    "~CURVE INFORMATION\n DEPT.M : DEPTH\n";
  for (auto const& [mnemonic, unit] : curves)
    text += " " + mnemonic.toUtf8() + "." + unit.toUtf8() + " : " + mnemonic.toUtf8() + "\n";
  text += "~A\n";
  // Rows run from 1000 to last inclusive, so the default 1050 gives 51 rows, each value written
  // with four decimals.
  for (int depth = 1000; depth <= last; ++depth)
  {
    text += QByteArray::number(depth);
    for (double value : values)
      text += " " + QByteArray::number(value, 'f', 4);
    text += "\n";
  }
  return text;
}

class ChannelFindersTest : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    UseUnitAndFormat(true, US);
    survey_ = NewSurvey("S1");
  }

  LogPassIdentifier FirstPass() const
  {
    return LogPassIdentifier(survey_, frame_->GetDepthLogIdentifierHashes(survey_).front());
  }

  // Finds the pass imported from fileName; if none matches, it records a failure and falls back to
  // the first pass so the test can go on.
  LogPassIdentifier PassOf(QString const& fileName) const
  {
    for (QString const& hash : frame_->GetDepthLogIdentifierHashes(survey_))
      if (auto pass = frame_->GetDepthLogPass(LogPassIdentifier(survey_, hash)).lock();
          pass && pass->GetFileName() == fileName)
        return LogPassIdentifier(survey_, hash);
    ADD_FAILURE() << fileName.toStdString();
    return FirstPass();
  }

  int survey_ = -1;
};

TEST_F(ChannelFindersTest, FitsTheVisiblePassesOfAZone)
{
  // Pairs of (line speed in ft/min, spinner reading): three passes going one way and three going
  // the other.
  QList<std::pair<double, double>> const passes{{30, 0.4}, {60, 1.0}, {120, 2.1}, {-60, -0.5}, {-90, -1.0}, {-120, -1.6}};
  for (int i = 0; i < passes.size(); ++i)
    Import({Write(QString("p%1.las").arg(i),
                  ConstantLas({{"LSPD", "M/MIN"}, {"SPIN", "RPS"}}, {passes[i].first / 3.28084, passes[i].second}))});
  LineSpeedData const lineSpeeds(*frame_, survey_);
  ASSERT_EQ(lineSpeeds.GetLineSpeedCount(), 1u);
  // 3 is the index that the m/min spellings get in the unit table.
  EXPECT_EQ(lineSpeeds.GetLineSpeedPair(0), (std::pair<QString, int>("LSPD", 3)));
  EXPECT_THROW(lineSpeeds.GetLineSpeedPair(1), std::out_of_range);
  float const factor = LineSpeedData::ConvertionFactorToFeetPerMinute("m/min");

  QList<Zone> const zones{Zone(GenericInterval<Depth>(1000, 1010), "A", Qt::yellow),
                          Zone(GenericInterval<Depth>(1042, 1060), "B", Qt::yellow)};
  // One point list per zone; zone A lies inside every pass and yields one point per pass.
  auto points = BuildCalibrationPoints(*frame_, survey_, zones, "SPIN", "LSPD", factor);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].size(), 6u);
  EXPECT_TRUE(points[1].empty()); // reaches below every pass
  auto const positive = interpretation::CalculateBestFit(points[0], true);
  auto const negative = interpretation::CalculateBestFit(points[0], false);
  // For the positive passes (30, 0.4), (60, 1.0) and (120, 2.1), the least-squares slope is
  // 79/4200 ≈ 0.0188095 with intercept −0.15, so the fit crosses zero at 0.15/0.0188095 ≈ 7.97468.
  // The negative passes give slope 33/1800 and intercept 0.61667, crossing at −33.6364.
  EXPECT_NEAR(positive.first, 0.0188095, 1e-4 * 0.0188095);
  EXPECT_NEAR(interpretation::ThresholdOf(positive), 7.97468, 1e-3);
  EXPECT_NEAR(interpretation::ThresholdOf(negative), -33.6364, 1e-3);

  // Hiding the (30, 0.4) pass.
  LogPassIdentifier const slowest = PassOf("p0.las");
  // Marking a pass hidden in its properties removes it from later calibration points.
  LogPassProperties hidden = frame_->GetLogPassProperties(slowest);
  hidden.hidden = true;
  frame_->SetLogPassProperties(slowest, hidden);
  points = BuildCalibrationPoints(*frame_, survey_, zones, "SPIN", "LSPD", factor);
  ASSERT_EQ(points[0].size(), 5u);
  // Only (60, 1.0) and (120, 2.1) remain: the slope is 1.1/60 ≈ 0.0183333, the intercept −0.1, and
  // the crossing 0.1/0.0183333 ≈ 5.45455.
  EXPECT_NEAR(interpretation::CalculateBestFit(points[0], true).first, 0.0183333, 1e-6);
  EXPECT_NEAR(interpretation::ThresholdOf(interpretation::CalculateBestFit(points[0], true)), 5.45455, 1e-3);
}

TEST_F(ChannelFindersTest, FindsChannelsAndChoosesTheCaliper)
{
  Import({Write("cal.las", ConstantLas({{"LSPD", "F/HR"}, {"SPIN", "rev/s"}, {"SPI1", "C/S"}, {"CVEL", "ft/s"},
                                        {"CALA", "IN"}, {"XCAL", "IN"}, {"YCAL", "in"}},
                                       {60, 1, 1, 1, 100, 8.0, 8.5}, 1040))});
  // SPIN is left out because "rev/s" is not a spinner unit; SPI1 in C/S gets index 1.
  auto const spinners = SpinnerData::FindSpinnerDataChannels(*frame_, FirstPass());
  ASSERT_EQ(spinners.size(), 1u);
  EXPECT_EQ(spinners[0], (std::pair<QString, int>("SPI1", 1)));

  LineSpeedData const lineSpeeds(*frame_, survey_);
  ASSERT_EQ(lineSpeeds.GetLineSpeedCount(), 2u);
  // CVEL in ft/s is kept with index −1, and CVEL comes before LSPD.
  EXPECT_EQ(lineSpeeds.GetLineSpeedPair(0), (std::pair<QString, int>("CVEL", -1)));
  EXPECT_EQ(lineSpeeds.GetLineSpeedPair(1), (std::pair<QString, int>("LSPD", 0)));

  auto const calipers = CaliperData::FindCaliperDataChannels(*frame_, FirstPass());
  ASSERT_EQ(calipers.size(), 3u);
  EXPECT_EQ(calipers[0], (std::pair<QString, int>("CALA", 0)));
  EXPECT_EQ(calipers[1].first, "XCAL");
  EXPECT_EQ(calipers[2].first, "YCAL");

  // CALA comes first by preference.
  CaliperData const caliper(*frame_, survey_);
  EXPECT_EQ(caliper.GetMnem(), "CALA");
  EXPECT_TRUE(caliper.CaliperDataExist());
  // Every CALA row is 100, so the average over 1000–1010 is 100; the file stops at 1040, so an
  // interval of 1042–1048 has no samples and gives NaN.
  EXPECT_NEAR(caliper.CalculateAverageCaliperValue(GenericInterval<Depth>(1000, 1010)), 100.0, 1e-4);
  EXPECT_TRUE(std::isnan(caliper.CalculateAverageCaliperValue(GenericInterval<Depth>(1042, 1048))));
}

TEST_F(ChannelFindersTest, AveragesAnXYPairAndReportsNoCaliper)
{
  Import({Write("xy.las", ConstantLas({{"XCAL", "in"}, {"YCAL", "in"}}, {8.0, 8.5}))});
  CaliperData const pair(*frame_, survey_);
  // With no single caliper, the X and Y pair is averaged under its own label.
  EXPECT_EQ(pair.GetMnem(), "XYCAL_Avg");
  // The interval is given upside down and still averages to (8 + 8.5)/2 = 8.25.
  EXPECT_NEAR(pair.CalculateAverageCaliperValue(GenericInterval<Depth>(1010, 1000)), 8.25, 1e-6);

  // A second survey with nothing imported has no caliper to choose.
  int const other = NewSurvey("S2");
  CaliperData const none(*frame_, other);
  EXPECT_FALSE(none.CaliperDataExist());
  EXPECT_EQ(none.GetMnem(), "No caliper data available");
}

} // namespace
} // namespace cxtest
