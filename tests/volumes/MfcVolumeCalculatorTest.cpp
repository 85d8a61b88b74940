// The caliper hole volume, integrated over LAS passes read by the real reader.
#include "caliper/CaliperTestSupport.h"

#include "model/DepthLogPass.h"
#include "volumes/MfcVolumeCalculator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace calitest;

namespace {

// The depth step of the standard passes, so samples lie at 1000 + k · 0.1524 m.
constexpr double kHalfFoot = 0.1524;
// One sample of 24 fingers of 3 in over half a foot, in bbls.
double const kSampleBbls = 0.5 * M_PI * 9.0 * 12.0 * 0.00010307159;
// bbls -> m3 -> bbls does not quite round-trip.
double const kRoundTrip = 0.158987 * 6.2898107704;

// Each test writes its LAS into a fresh temporary directory, with FING as the finger mnemonic.
class MfcVolumeCalculatorTest : public ::testing::Test
{
protected:
  QTemporaryDir dir_;
  ScopedMfcMnems mnems_{{QStringLiteral("FING")}};

  // All passes start at 1000 m, with the given number of rows spaced step apart.
  std::shared_ptr<DepthLogPass> Pass(std::vector<FixtureCurve> const& curves, int rows, double step)
  {
    return LoadCaliperPass(WriteCaliperLas(dir_, QStringLiteral("cal.las"), curves, rows, 1000.0, step));
  }
};

TEST_F(MfcVolumeCalculatorTest, IntegratesSamplesDownToTheDepth)
{
  auto const pass = Pass(FingerCurves(QStringLiteral("FING"), Range(1, 24), QStringLiteral("in"), 3.0), 101,
                         kHalfFoot);
  MfcVolumeCalculator const calculator(*pass);
  double const last = pass->GetMaxDepth().GetValue_metric();

  struct Case
  {
    double depth;
    int samples;
  };
  // A sample counts when it lies at or before the depth. To 1007.7 m that is k = 0 to 50 (50 ·
  // 0.1524 = 7.62 ≤ 7.7), 51 samples. To 1000 or 1000.1 m only the first counts, as the next lies
  // at 1000.1524.
  for (Case const c : {Case{last, 101}, Case{1000.0, 1}, Case{1007.7, 51}, Case{1000.1, 1}})
  {
    SCOPED_TRACE(c.depth);
    auto const volume = calculator.CalculateVolumeToDepth(Depth(c.depth));
    ASSERT_TRUE(volume.has_value());
    EXPECT_NEAR(volume->GetVolume_bbls(), c.samples * kSampleBbls * kRoundTrip, 1e-6);
  }
  // Checks kSampleBbls itself: 101 samples of about 0.01749 bbls give 1.766.
  EXPECT_NEAR(calculator.CalculateVolumeToDepth(Depth(last))->GetVolume_bbls(), 1.766, 5e-4);
}

TEST_F(MfcVolumeCalculatorTest, EachSampleStandsForItsOwnSpacing)
{
  // STEP 0.5 ft; the first 50 rows are 0.0009 m further apart than that, the
  // last 50 as much closer (each within the reader's step tolerance).
  std::vector<double> depths{1000.0};
  // Spacings are 0.1533 m for k from 1 to 50 and 0.1515 m for k from 51 to 100.
  for (int k = 1; k <= 100; ++k)
    depths.push_back(depths.back() + kHalfFoot + (k <= 50 ? 0.0009 : -0.0009));
  auto const pass = LoadCaliperPass(WriteCaliperLas(
      dir_, QStringLiteral("drift.las"), FingerCurves(QStringLiteral("FING"), Range(1, 24), QStringLiteral("in"), 3.0),
      depths, kHalfFoot));
  MfcVolumeCalculator const calculator(*pass);
  // Volume of one sample per metre of its spacing.
  double const perMetre = kSampleBbls / kHalfFoot * kRoundTrip;
  struct Case
  {
    std::size_t sample;  // the last sample taken
    double metres;       // the depth those samples stand for
  };
  // Each sample stands for the spacing to the sample after it, and the last stands for the spacing
  // before it. Sample 0 alone covers 0.1533 m. Up to sample 50, the total is fifty spacings of
  // 0.1533 m plus sample 50's own next spacing of 0.1515 m. Up to sample 100, it is the whole span
  // plus the last spacing, 0.1515 m, again.
  for (Case const c : {Case{0, kHalfFoot + 0.0009}, Case{50, 50 * (kHalfFoot + 0.0009) + kHalfFoot - 0.0009},
                       Case{100, depths[100] - depths[0] + kHalfFoot - 0.0009}})
  {
    SCOPED_TRACE(c.sample);
    auto const volume = calculator.CalculateVolumeToDepth(Depth(depths[c.sample]));
    ASSERT_TRUE(volume.has_value());
    EXPECT_NEAR(volume->GetVolume_bbls(), c.metres * perMetre, 1e-6);
  }
}

TEST_F(MfcVolumeCalculatorTest, DepthsOutsideThePassGiveNothing)
{
  auto const pass = Pass(FingerCurves(QStringLiteral("FING"), Range(1, 24), QStringLiteral("in"), 3.0), 101,
                         kHalfFoot);
  MfcVolumeCalculator const calculator(*pass);
  // Above the first sample, below the last one at 1015.24 m, and NaN all give no volume rather
  // than zero.
  for (double const depth : {999.99, 1015.3, std::nan("")})
    EXPECT_FALSE(calculator.CalculateVolumeToDepth(Depth(depth)).has_value()) << depth;
}

TEST_F(MfcVolumeCalculatorTest, OneFourInchFingerAtOneFootAddsItsCylinderPerSample)
{
  // One finger of 4 in over 11 samples a foot apart; each sample adds the same 0.0622 bbls.
  auto const pass = Pass(FingerCurves(QStringLiteral("FING"), {1}, QStringLiteral("in"), 4.0), 11, 0.3048);
  auto const volume = MfcVolumeCalculator(*pass).CalculateVolumeToDepth(pass->GetMaxDepth());
  ASSERT_TRUE(volume.has_value());
  EXPECT_NEAR(volume->GetVolume_bbls() / 11.0, 0.0622, 1e-4);
}

TEST_F(MfcVolumeCalculatorTest, OnlyTheFirstFingerSetCounts)
{
  // Two finger sets, with FING listed first. The 8 in RAD fingers would change the volume if they
  // counted, but the result is that of the FING fingers alone.
  ScopedMfcMnems const two({QStringLiteral("FING"), QStringLiteral("RAD")});
  std::vector<FixtureCurve> curves = FingerCurves(QStringLiteral("FING"), Range(1, 4), QStringLiteral("in"), 4.0);
  for (FixtureCurve const& curve : FingerCurves(QStringLiteral("RAD"), Range(1, 4), QStringLiteral("in"), 8.0))
    curves.push_back(curve);
  auto const pass = Pass(curves, 11, 0.3048);
  auto const volume = MfcVolumeCalculator(*pass).CalculateVolumeToDepth(pass->GetMaxDepth());
  ASSERT_TRUE(volume.has_value());
  EXPECT_NEAR(volume->GetVolume_bbls() / 11.0, 0.0622, 1e-4);
}

TEST_F(MfcVolumeCalculatorTest, PassesWithoutFingersOrStepAreRefused)
{
  {
    // Fingers logged in mm give no volume at all, not a converted one.
    auto const noInches = Pass(FingerCurves(QStringLiteral("FING"), Range(1, 4), QStringLiteral("mm"), 3.0), 11,
                               kHalfFoot);
    EXPECT_FALSE(MfcVolumeCalculator(*noInches).CalculateVolumeToDepth(Depth(1000.5)).has_value());
  }
  auto const single = Pass(FingerCurves(QStringLiteral("FING"), Range(1, 4), QStringLiteral("in"), 3.0), 1,
                           kHalfFoot);
  // A single row leaves no step, and this throws instead of returning nothing.
  EXPECT_THROW(MfcVolumeCalculator(*single).CalculateVolumeToDepth(Depth(1000.0)), std::invalid_argument);
}

TEST_F(MfcVolumeCalculatorTest, AMissingFingerSampleMakesTheVolumeNotANumber)
{
  std::vector<FixtureCurve> curves = FingerCurves(QStringLiteral("FING"), Range(1, 4), QStringLiteral("in"), 3.0);
  // -999.25 in row 3 of the third finger marks a missing sample.
  curves[2].value = [](int row) { return row == 3 ? -999.25 : 3.0; };
  auto const pass = Pass(curves, 11, kHalfFoot);
  MfcVolumeCalculator const calculator(*pass);
  // The missing sample makes a volume that includes row 3 not a number; there is no nullopt here.
  EXPECT_TRUE(std::isnan(calculator.CalculateVolumeToDepth(pass->GetMaxDepth())->GetVolume_m3()));
  // Above the missing sample the volume is still a number.
  EXPECT_FALSE(std::isnan(calculator.CalculateVolumeToDepth(Depth(1000.0))->GetVolume_m3()));
}

}  // namespace
