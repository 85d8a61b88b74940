/*
 * Runs the whole interpretation computation on projects built from generated LAS passes and checks
 * the stored channels, their curve info and the user views it adds. The fixture imports passes
 * into one survey with US units. Its helpers find results by channel name, read them by depth from
 * 1000 m, and check that a failing run reports its text while leaving the storage keys and view
 * count as they were. The expected numbers follow from the default formulas: spinner 1 rps with
 * slope 0.05 and threshold 3 puts the velocity 23 ft/min below the cable speed, and each ft/min
 * gives about 18.577 bbls/d with a 4 in diameter and VPCF 0.83.
 */
#include "app/FrameDataSupport.h"
#include "PltLasSupport.h"

#include "interpretation/InterpretationComputation.h"
#include "model/StorageDataChannel.h"
#include "well/Zone.h"

#include <muParser.h>

#include <QCryptographicHash>

#include <cmath>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace cxtest {
namespace {

// Cable speed of the fixture pass in ft/min, in three steps; with the velocity 23 below it, 100,
// 70 and 40 ft/min give the rates 1857.70, 1300.39 and 743.08 bbls/d.
double PltSpeed(int depth)
{
  return depth <= 1012 ? 123 : depth <= 1027 ? 93 : 63;
}

Zone PltZone(double top, double bottom)
{
  return Zone(GenericInterval<Depth>(top, bottom), "Z", QColor(Qt::yellow));
}

class InterpretationComputationTest : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    UseUnitAndFormat(true, US);
    survey_ = NewSurvey("S1");
  }

  // Default formulas, a fixed 4 in diameter and a surface rate of 2000, so each percentage is the
  // rate divided by 20.
  InterpretationInputs PltInputs() const
  {
    InterpretationInputs inputs;
    inputs.velocityFormula = DefaultFlowVelocityFormula();
    inputs.rateFormula = DefaultFlowRateFormula();
    inputs.slopePos = 0.05f;
    inputs.thresholdPos = 3.0f;
    inputs.vpcf = 0.83f;
    inputs.surfaceRate = 2000;
    inputs.spinnerMnem = "SPIN";
    inputs.cableSpeedMnem = "LSPD";
    inputs.useFixedId = true;
    inputs.fixedId = 4.0f;
    return inputs;
  }

  void LoadPlt()
  {
    // One sample per depth from PltLas, with SPIN at a steady 1 rps and LSPD following PltSpeed.
    Import({Write("plt.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}},
                                    [](int d) { return QList<double>{1.0, PltSpeed(d)}; }))});
  }

  // Keeps the last match in key order, or returns null when no channel in the survey has that
  // name.
  std::shared_ptr<StorageDataChannel const> Stored(QString const& name) const
  {
    std::shared_ptr<StorageDataChannel const> found;
    for (int key : frame_->GetStorageKeys(survey_))
      if (auto channel = frame_->GetStorageDataChannel(survey_, key).lock(); channel && channel->GetName() == name)
        found = channel;
    return found;
  }

  static double At(StorageDataChannel const& channel, int depth)
  {
    // Assumes the result starts at 1000 m with one sample per metre, like the PltLas passes.
    return channel.at(static_cast<unsigned long long>(depth - 1000));
  }

  // Runs the computation and gives the failure text; the project must not change.
  std::string Failure(InterpretationInputs const& inputs)
  {
    // Snapshots taken before the run; comparing them afterwards shows that a failed Generate added
    // neither channels nor views.
    auto const keys = frame_->GetStorageKeys(survey_);
    auto const views = frame_->GetUserViews(survey_).size();
    std::string message;
    try
    {
      InterpretationComputation(*frame_, survey_, inputs).Generate();
    }
    catch (mu::ParserError const& error)
    {
      // mu::ParserError is caught on its own and its text is read with GetMsg.
      message = QString::fromStdString(error.GetMsg()).toStdString();
    }
    catch (std::exception const& error)
    {
      message = error.what();
    }
    EXPECT_EQ(frame_->GetStorageKeys(survey_), keys);
    EXPECT_EQ(frame_->GetUserViews(survey_).size(), views);
    return message;
  }

  int survey_ = -1;
};

TEST_F(InterpretationComputationTest, GeneratesTheFlowChannelsAndViews)
{
  LoadPlt();
  // The lower zone is given first; the perforation at 1015-1020 m lies between the two zones.
  frame_->SetInterpretationZones(survey_, {PltZone(1030, 1040), PltZone(1000, 1010)});
  frame_->SetPerforationZones({PltZone(1015, 1020)});
  InterpretationComputation(*frame_, survey_, PltInputs()).Generate();

  auto const velocity = Stored("Flow Velocity");
  auto const rate = Stored("Flow Rate");
  auto const percentage = Stored("Flow Percentage");
  auto const perPerforation = Stored("Q per Perforation");
  auto const profile = Stored("Flow Profile");
  ASSERT_TRUE(velocity && rate && percentage && perPerforation && profile);
  EXPECT_EQ(velocity->GetCurveInfo().mnemonic, "Vflo");
  EXPECT_EQ(velocity->GetCurveInfo().unit, "ft / min");
  EXPECT_EQ(rate->GetCurveInfo().unit, "bbls/d");
  EXPECT_EQ(perPerforation->GetCurveInfo().mnemonic, "Qperf");
  // Depths on both sides of each step of PltSpeed, plus the last sample.
  for (int d : {1000, 1012, 1013, 1027, 1028, 1050})
  {
    double const expectedVelocity = PltSpeed(d) - 23;
    double const expectedRate = d <= 1012 ? 1857.70 : d <= 1027 ? 1300.39 : 743.08;
    EXPECT_NEAR(At(*velocity, d), expectedVelocity, 1e-3) << d;
    EXPECT_NEAR(At(*rate, d), expectedRate, 0.01) << d;
    // Percentage of the 2000 surface rate: rate × 100 / 2000 = rate / 20.
    EXPECT_NEAR(At(*percentage, d), expectedRate / 20, 0.001) << d;
  }
  for (int d = 1000; d <= 1050; ++d)
    EXPECT_NEAR(At(*perPerforation, d), d >= 1015 && d <= 1019 ? 1114.62 : 0.0, 0.01) << d;
  // Same profile as in the flow-profile test: constant inside the upper zone, the ramp values
  // 1326.93 and 796.16 between the zones, and 0 below the lower zone.
  EXPECT_NEAR(At(*profile, 1005), 1857.70, 0.01);
  EXPECT_NEAR(At(*profile, 1020), 1326.93, 0.01);
  EXPECT_NEAR(At(*profile, 1030), 796.16, 0.01);
  EXPECT_NEAR(At(*profile, 1035), 743.08, 0.01);
  EXPECT_EQ(At(*profile, 1045), 0.0);

  for (QString const& view : QStringList{"Flow Velocity", "Flow Rate", "Flow Percentage", "Zone Flow", "Flow Profile"})
    EXPECT_NE(frame_->FindUserView(survey_, view), nullptr) << view.toStdString();
  auto const views = frame_->GetUserViews(survey_).size();
  auto const channels = frame_->GetStorageKeys(survey_).size();

  // A second run adds a second set; without a surface rate there is no percentage.
  InterpretationInputs noRate = PltInputs();
  noRate.surfaceRate = 0;
  InterpretationComputation(*frame_, survey_, noRate).Generate();
  // The second run adds its own set next to the first: four views and four channels, one fewer
  // than before because a surface rate of 0 gives no percentage.
  EXPECT_EQ(frame_->GetUserViews(survey_).size(), views + 4);
  EXPECT_EQ(frame_->GetStorageKeys(survey_).size(), channels + 4);
}

TEST_F(InterpretationComputationTest, FailuresLeaveTheProjectUnchanged)
{
  LoadPlt();
  // Each case changes one input of the working set and expects the run to stop before it stores
  // anything.
  InterpretationInputs noId = PltInputs();
  noId.fixedId = 0.0f;
  EXPECT_EQ(Failure(noId), "Invalid Parameter: Fixed ID is 0");

  InterpretationInputs syntax = PltInputs();
  syntax.velocityFormula = "(spinner +";
  // An unfinished formula; only a non-empty parser message is required.
  EXPECT_FALSE(Failure(syntax).empty());

  InterpretationInputs calipers = PltInputs();
  calipers.useFixedId = false;
  calipers.firstCaliperMnem = "XCAL";
  // The fixture pass has no XCAL curve.
  EXPECT_EQ(Failure(calipers), "Cannot find caliper channel");

  InterpretationInputs noNegative = PltInputs();
  noNegative.velocityFormula = "cable_speed";
  // A second pass with the spinner at 0 everywhere; zero readings need slope (-), which PltInputs
  // leaves at its default, so the run fails even though the formula uses only the cable speed.
  Import({Write("zero.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}}, [](int) { return QList<double>{0.0, 10}; }))});
  EXPECT_EQ(Failure(noNegative), "Invalid value: Negative Slope is 0");

}

TEST_F(InterpretationComputationTest, PassesWithoutAChannelOrReadingsAndCableSpeedUnits)
{
  // The spinner is null (-999.25) from 1020 to 1030 m, and the line speed of 18.288 is in m/min,
  // so it must be converted to ft/min.
  Import({Write("metric.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "M/MIN"}},
                                     [](int d) {
                                       return QList<double>{d >= 1020 && d <= 1030 ? -999.25 : 1.0, 18.288};
                                     }))});
  InterpretationInputs speed = PltInputs();
  speed.velocityFormula = "cable_speed";
  speed.surfaceRate = 0;
  auto const velocity = InterpretationComputation(*frame_, survey_, speed).CalculateFlowVelocity();
  // 18.288 m/min × 3.28084 = 60 ft/min.
  EXPECT_NEAR(At(*velocity, 1000), 60.0, 1e-4);
  // NaN where the spinner is null, even though the formula ignores the spinner: a pass counts only
  // where its readings exist.
  EXPECT_TRUE(std::isnan(At(*velocity, 1025)));

  // A second pass fills the first one's NULL run.
  Import({Write("second.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}},
                                     [](int) { return QList<double>{1.0, 30.0}; }))});
  auto const both = InterpretationComputation(*frame_, survey_, speed).CalculateFlowVelocity();
  // The mean of the two passes is (60 + 30) / 2 = 45; at 1025 m only the second pass has readings,
  // so the result is 30.
  EXPECT_NEAR(At(*both, 1000), 45.0, 1e-3);
  EXPECT_NEAR(At(*both, 1025), 30.0, 1e-3);

  Import({Write("nolspd.las", PltLas({{"SPIN", "RPS"}}, [](int) { return QList<double>{1.0}; }))});
  // The message names the pass by its file name and gives the missing mnemonic.
  EXPECT_EQ(Failure(speed), "Log pass nolspd.las has no channel LSPD");
}

TEST_F(InterpretationComputationTest, AveragesCalipersOverPasses)
{
  // Two identical passes with both calipers at 4 in, so the average diameter equals the fixed 4 in
  // and the rates match the fixed-diameter ones.
  for (QString const name : {"a.las", "b.las"})
    Import({Write(name, PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}, {"XCAL", "IN"}, {"YCAL", "IN"}},
                               [](int d) { return QList<double>{1.0, PltSpeed(d), 4.0, 4.0}; }))});
  InterpretationInputs inputs = PltInputs();
  inputs.useFixedId = false;
  inputs.firstCaliperMnem = "XCAL";
  inputs.secondCaliperMnem = "YCAL";
  InterpretationComputation computation(*frame_, survey_, inputs);
  auto const diameter = computation.CalculateAverageDiameterDataChannel();
  EXPECT_EQ(diameter->GetCurveInfo().mnemonic, "Dia");
  EXPECT_NEAR(At(*diameter, 1010), 4.0, 1e-5);
  auto const rate = computation.CalculateFlowRate(computation.CalculateFlowVelocity());
  EXPECT_NEAR(At(*rate, 1000), 1857.70, 0.01);
  EXPECT_NEAR(At(*rate, 1040), 743.08, 0.01);

  // The rate formula divides by 4 × 144, the same 576 used for perVelocity below.
  EXPECT_EQ(DefaultFlowVelocityFormula(), "(-spinner / SLOPE + cable_speed - THRESHOLD)");
  EXPECT_EQ(DefaultFlowRateFormula(), "flow_velocity * internal_diameter^2 * _pi / (4 * 144) * VPCF * CONVERT_TO_BPD");
}

// Seven passes over 5000-5200 ft, one of them a station pass that stops at
// 5140 ft. With slope (+) 0.05, threshold (+) 3, slope (-) 0.04 and threshold
// (-) -2 the default formula gives per pass (ft/min):
//   spinner 2, 3, 4 rps at 60, 90, 120 ft/min:       60-40-3 = 17, 27, 37
//   spinner -1, -2, -3 rps at -60, -90, -120 ft/min: -60+25+2 = -33, -38, -43
//   station: spinner 0.5 rps at 0 ft/min:            0-10-3 = -13
// so the velocity is (17+27+37-33-38-43)/6 = -5.5 below the station and
// (-33-13)/7 = -46/7 where all seven have readings.
TEST_F(InterpretationComputationTest, AShortPassCountsOnlyWhereItHasReadings)
{
  struct Pass
  {
    double spinner;
    double cable;
  };
  QList<std::pair<QString, QString>> const curves{{"SPIN", "RPS"}, {"LSPD", "F/MN"}, {"XCAL", "IN"}};
  Pass const full[] = {{2, 60}, {3, 90}, {4, 120}, {-1, -60}, {-2, -90}, {-3, -120}};
  for (std::size_t p = 0; p < std::size(full); ++p)
  {
    Pass const pass = full[p];
    Import({Write(QString("full%1.las").arg(p), PltLasOver(5000, 5200, "F", curves, [pass](int) {
                    return QList<double>{pass.spinner, pass.cable, 4.0};
                  }))});
  }
  // The first pass in the survey's order gives the depth index of the results;
  // the station pass is given a file name that keeps it from being that one.
  QString const reference = frame_->GetDepthLogIdentifierHashes(survey_).front();
  QString station;
  // Tries station0.las, station1.las and so on until the MD5 hex of the file path compares greater
  // than the reference; the asserts after the import check that the reference stays first.
  for (int i = 0; station.isEmpty(); ++i)
  {
    QString const name = QString("station%1.las").arg(i);
    QString const hash = QString::fromLatin1(QCryptographicHash::hash(Path(name).toUtf8(), QCryptographicHash::Md5).toHex());
    if (hash > reference)
      station = name;
  }
  Import({Write(station, PltLasOver(5000, 5140, "F", curves, [](int) { return QList<double>{0.5, 0.0, 3.0}; }))});
  ASSERT_EQ(frame_->GetDepthLogIdentifierHashes(survey_).size(), 7);
  ASSERT_EQ(frame_->GetDepthLogIdentifierHashes(survey_).front(), reference);

  // Converts zone limits given in feet into the metres PltZone takes.
  double const feet = 0.30480000376701355;
  frame_->SetInterpretationZones(survey_, {PltZone(5050 * feet, 5100 * feet), PltZone(5170 * feet, 5190 * feet)});
  InterpretationInputs inputs = PltInputs();
  inputs.slopeNeg = 0.04f;
  inputs.thresholdNeg = -2.0f;
  InterpretationComputation(*frame_, survey_, inputs).Generate();
  auto const velocity = Stored("Flow Velocity");
  auto const rate = Stored("Flow Rate");
  auto const percentage = Stored("Flow Percentage");
  auto const profile = Stored("Flow Profile");
  ASSERT_TRUE(velocity && rate && percentage && profile);
  // 201 samples from 5000 to 5200 ft, set by the reference pass; the station pass stops at 5140 ft
  // and does not shorten the result.
  ASSERT_EQ(velocity->size(), 201u);

  // bbls/d per ft/min with a 4 in ID and VPCF 0.83.
  double const perVelocity = 4.0 * 4.0 * M_PI / 576.0 * 0.83 * 256.478;
  auto at = [](StorageDataChannel const& channel, int depth) {
    return channel.at(static_cast<unsigned long long>(depth - 5000));
  };
  struct Expected
  {
    int depth;
    double velocity;
  };
  // 5140 ft is the station's last sample, where all seven passes count; from 5141 ft on, only the
  // six full passes do.
  for (Expected const& e : {Expected{5000, -46.0 / 7}, Expected{5100, -46.0 / 7}, Expected{5140, -46.0 / 7},
                            Expected{5141, -5.5}, Expected{5180, -5.5}, Expected{5200, -5.5}})
  {
    SCOPED_TRACE(e.depth);
    EXPECT_NEAR(at(*velocity, e.depth), e.velocity, 1e-4);
    // perVelocity works out to 16 × π / 576 × 0.83 × 256.478 ≈ 18.577 bbls/d for each ft/min.
    EXPECT_NEAR(at(*rate, e.depth), e.velocity * perVelocity, 1e-3);
    EXPECT_NEAR(at(*percentage, e.depth), e.velocity * perVelocity / 2000 * 100, 1e-4);
  }
  // The zone below the station flows as the six passes with data say.
  EXPECT_NEAR(at(*profile, 5060), -46.0 / 7 * perVelocity, 1e-3);
  // 5180 ft lies in the lower zone, below the station's last sample, so only the six full passes
  // give its -5.5.
  EXPECT_NEAR(at(*profile, 5180), -5.5 * perVelocity, 1e-3);

  // The average caliper counts the station's 3 in only where it has readings.
  inputs.useFixedId = false;
  inputs.useSecondCaliper = false;
  inputs.firstCaliperMnem = "XCAL";
  InterpretationComputation computation(*frame_, survey_, inputs);
  auto const diameter = computation.CalculateAverageDiameterDataChannel();
  ASSERT_EQ(diameter->size(), 201u);
  EXPECT_EQ(diameter->GetCurveInfo().unit, "in");
  // (6 × 4 + 3) / 7 = 27/7 in while the station has readings.
  EXPECT_NEAR(at(*diameter, 5100), 27.0 / 7, 1e-5);
  EXPECT_NEAR(at(*diameter, 5140), 27.0 / 7, 1e-5);
  EXPECT_NEAR(at(*diameter, 5141), 4.0, 1e-5);
  EXPECT_NEAR(at(*diameter, 5200), 4.0, 1e-5);
  auto const caliperRate = computation.CalculateFlowRate(computation.CalculateFlowVelocity());
  // The rate grows with the square of the diameter, so it is the fixed-4 in rate times (27/7 /
  // 4)².
  EXPECT_NEAR(at(*caliperRate, 5100), -46.0 / 7 * perVelocity * (27.0 / 7 / 4) * (27.0 / 7 / 4), 1e-3);
  EXPECT_NEAR(at(*caliperRate, 5180), -5.5 * perVelocity, 1e-3);
}

TEST_F(InterpretationComputationTest, TheAverageCaliperSkipsNullReadings)
{
  // Two passes, each with its calipers null over a different run: the average
  // takes the one with readings, and is null where neither has one.
  Import({Write("a.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}, {"XCAL", "IN"}},
                                [](int d) { return QList<double>{1.0, 50.0, d >= 1010 && d < 1030 ? -999.25 : 4.0}; }))});
  Import({Write("b.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}, {"XCAL", "IN"}},
                                [](int d) { return QList<double>{1.0, 50.0, d >= 1020 && d < 1040 ? -999.25 : 5.0}; }))});
  InterpretationInputs inputs = PltInputs();
  inputs.useFixedId = false;
  inputs.useSecondCaliper = false;
  inputs.firstCaliperMnem = "XCAL";
  auto const diameter = InterpretationComputation(*frame_, survey_, inputs).CalculateAverageDiameterDataChannel();
  // At 1005 m both passes read, giving (4 + 5) / 2 = 4.5; at 1015 m a is null and b gives 5; at
  // 1025 m both are null, giving NaN; at 1035 m b is null and a gives 4.
  EXPECT_NEAR(At(*diameter, 1005), 4.5, 1e-6);
  EXPECT_NEAR(At(*diameter, 1015), 5.0, 1e-6);
  EXPECT_TRUE(std::isnan(At(*diameter, 1025)));
  EXPECT_NEAR(At(*diameter, 1035), 4.0, 1e-6);
}

} // namespace
} // namespace cxtest
