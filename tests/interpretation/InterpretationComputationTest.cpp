#include "app/FrameDataSupport.h"
#include "PltLasSupport.h"

#include "interpretation/InterpretationComputation.h"
#include "model/StorageDataChannel.h"
#include "well/Zone.h"

#include <muParser.h>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace cxtest {
namespace {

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
    Import({Write("plt.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}},
                                    [](int d) { return QList<double>{1.0, PltSpeed(d)}; }))});
  }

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
    return channel.at(static_cast<unsigned long long>(depth - 1000));
  }

  // Runs the computation and gives the failure text; the project must not change.
  std::string Failure(InterpretationInputs const& inputs)
  {
    auto const keys = frame_->GetStorageKeys(survey_);
    auto const views = frame_->GetUserViews(survey_).size();
    std::string message;
    try
    {
      InterpretationComputation(*frame_, survey_, inputs).Generate();
    }
    catch (mu::ParserError const& error)
    {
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
  for (int d : {1000, 1012, 1013, 1027, 1028, 1050})
  {
    double const expectedVelocity = PltSpeed(d) - 23;
    double const expectedRate = d <= 1012 ? 1857.70 : d <= 1027 ? 1300.39 : 743.08;
    EXPECT_NEAR(At(*velocity, d), expectedVelocity, 1e-3) << d;
    EXPECT_NEAR(At(*rate, d), expectedRate, 0.01) << d;
    EXPECT_NEAR(At(*percentage, d), expectedRate / 20, 0.001) << d;
  }
  for (int d = 1000; d <= 1050; ++d)
    EXPECT_NEAR(At(*perPerforation, d), d >= 1015 && d <= 1019 ? 1114.62 : 0.0, 0.01) << d;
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
  EXPECT_EQ(frame_->GetUserViews(survey_).size(), views + 4);
  EXPECT_EQ(frame_->GetStorageKeys(survey_).size(), channels + 4);
}

TEST_F(InterpretationComputationTest, FailuresLeaveTheProjectUnchanged)
{
  LoadPlt();
  InterpretationInputs noId = PltInputs();
  noId.fixedId = 0.0f;
  EXPECT_EQ(Failure(noId), "Invalid Parameter: Fixed ID is 0");

  InterpretationInputs syntax = PltInputs();
  syntax.velocityFormula = "(spinner +";
  EXPECT_FALSE(Failure(syntax).empty());

  InterpretationInputs calipers = PltInputs();
  calipers.useFixedId = false;
  calipers.firstCaliperMnem = "XCAL";
  EXPECT_EQ(Failure(calipers), "Cannot find caliper channel");

  InterpretationInputs noNegative = PltInputs();
  noNegative.velocityFormula = "cable_speed";
  Import({Write("zero.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}}, [](int) { return QList<double>{0.0, 10}; }))});
  EXPECT_EQ(Failure(noNegative), "Invalid value: Negative Slope is 0");

}

TEST_F(InterpretationComputationTest, PassesWithoutAChannelOrReadingsAndCableSpeedUnits)
{
  Import({Write("metric.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "M/MIN"}},
                                     [](int d) {
                                       return QList<double>{d >= 1020 && d <= 1030 ? -999.25 : 1.0, 18.288};
                                     }))});
  InterpretationInputs speed = PltInputs();
  speed.velocityFormula = "cable_speed";
  speed.surfaceRate = 0;
  auto const velocity = InterpretationComputation(*frame_, survey_, speed).CalculateFlowVelocity();
  EXPECT_NEAR(At(*velocity, 1000), 60.0, 1e-4);
  EXPECT_TRUE(std::isnan(At(*velocity, 1025)));

  // A second pass fills the first one's NULL run.
  Import({Write("second.las", PltLas({{"SPIN", "RPS"}, {"LSPD", "F/MN"}},
                                     [](int) { return QList<double>{1.0, 30.0}; }))});
  auto const both = InterpretationComputation(*frame_, survey_, speed).CalculateFlowVelocity();
  EXPECT_NEAR(At(*both, 1000), 45.0, 1e-3);
  EXPECT_NEAR(At(*both, 1025), 30.0, 1e-3);

  Import({Write("nolspd.las", PltLas({{"SPIN", "RPS"}}, [](int) { return QList<double>{1.0}; }))});
  EXPECT_EQ(Failure(speed), "Log pass nolspd.las has no channel LSPD");
}

TEST_F(InterpretationComputationTest, AveragesCalipersOverPasses)
{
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

  EXPECT_EQ(DefaultFlowVelocityFormula(), "(-spinner / SLOPE + cable_speed - THRESHOLD)");
  EXPECT_EQ(DefaultFlowRateFormula(), "flow_velocity * internal_diameter^2 * _pi / (4 * 144) * VPCF * CONVERT_TO_BPD");
}

} // namespace
} // namespace cxtest
