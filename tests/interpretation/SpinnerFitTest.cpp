#include "interpretation/SpinnerFit.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace interpretation;

namespace
{
float const kFitInf = std::numeric_limits<float>::infinity();

CalibrationPoints FitPoints(std::vector<std::pair<float, float>> const& list)
{
  CalibrationPoints points;
  for (auto const& [speed, spin] : list)
    points.emplace_back(speed, spin, QColor(Qt::green));
  return points;
}

void ExpectRelative(float actual, double expected, char const* what)
{
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-5) << what;
}
} // namespace

TEST(SpinnerFitTest, FitsBothBranchesOfSixPasses)
{
  CalibrationPoints const points =
      FitPoints({{30, 0.4f}, {60, 1.0f}, {120, 2.1f}, {-60, -0.5f}, {-90, -1.0f}, {-120, -1.6f}});
  Fit const positive = CalculateBestFit(points, true);
  Fit const negative = CalculateBestFit(points, false);
  ExpectRelative(positive.first, 0.0188095, "slope +");
  ExpectRelative(negative.first, 0.0183333, "slope -");
  ExpectRelative(positive.second, -0.15, "intercept +");
  ExpectRelative(negative.second, 0.616667, "intercept -");
  ExpectRelative(ThresholdOf(positive), 7.97468, "threshold +");
  ExpectRelative(ThresholdOf(negative), -33.6364, "threshold -");
  ExpectRelative(CalculateR2(positive, points, true), 0.999520, "R2 +");
  ExpectRelative(CalculateR2(negative, points, false), 0.997253, "R2 -");
  EXPECT_EQ(positive.first, 0.0188095234f);
  EXPECT_EQ(ThresholdOf(positive), 7.97468233f);

  QLocale const c(QLocale::C);
  EXPECT_EQ(ResultText(CalculateR2(positive, points, true), c), "1");
  EXPECT_EQ(ResultText(CalculateR2(negative, points, false), c), "0.997");
  EXPECT_EQ(ResultText(ThresholdOf(positive) - ThresholdOf(negative), c), "41.6");

  float const velocity = ApparentVelocity(ThresholdOf(positive), ThresholdOf(negative));
  EXPECT_NEAR(velocity, -12.8308, 1e-3);
  EXPECT_NEAR(ReynoldsNumber(velocity, 4.0f), -6667.93, 0.01);
  EXPECT_NEAR(QuickLookFlowRate(velocity, 0.0f, 0.83f, 4.0f), -238.349, 0.001);

  // Without the (30, 0.4) pass.
  CalibrationPoints const fewer = FitPoints({{60, 1.0f}, {120, 2.1f}, {-60, -0.5f}});
  ExpectRelative(CalculateBestFit(fewer, true).first, 0.0183333, "slope + of two");
  ExpectRelative(ThresholdOf(CalculateBestFit(fewer, true)), 5.45455, "threshold + of two");
}

TEST(SpinnerFitTest, ABranchWithoutPointsHasNoFit)
{
  CalibrationPoints const points = FitPoints({{60, 1.0f}, {120, 2.0f}});
  Fit const positive = CalculateBestFit(points, true);
  EXPECT_NEAR(positive.first, 1.0 / 60.0, 1e-6);
  EXPECT_NEAR(positive.second, 0.0, 1e-6);
  Fit const negative = CalculateBestFit(points, false);
  EXPECT_TRUE(IsNoFit(negative));
  EXPECT_TRUE(std::isinf(ThresholdOf(negative)));
  EXPECT_TRUE(std::isinf(CalculateR2(negative, points, false)));
  EXPECT_TRUE(std::isinf(CalculateSpinnerAverage(points, false)));
  QLocale const c(QLocale::C);
  EXPECT_EQ(ResultText(CalculateR2(negative, points, false), c), "N/A");
  EXPECT_EQ(ResultText(ThresholdOf(positive) - ThresholdOf(negative), c), "N/A");
  EXPECT_TRUE(IsNoFit(CalculateBestFit({}, true)));

  // A reading of exactly 0 and a NaN reading belong to the negative branch.
  CalibrationPoints const zero = FitPoints({{10, 0.0f}, {20, -1.0f}});
  EXPECT_TRUE(IsNoFit(CalculateBestFit(zero, true)));
  EXPECT_FALSE(IsNoFit(CalculateBestFit(zero, false)));
  EXPECT_FALSE(IsPositiveReading(std::nanf("")));

  // One point, or all at one line speed: no line can be made, as with none.
  for (CalibrationPoints const& unfit : {FitPoints({{60, 1.0f}}), FitPoints({{60, 1.0f}, {60, 2.0f}})})
  {
    Fit const fit = CalculateBestFit(unfit, true);
    EXPECT_TRUE(IsNoFit(fit));
    EXPECT_TRUE(std::isinf(ThresholdOf(fit)));
    EXPECT_EQ(ResultText(CalculateR2(fit, unfit, true), c), "N/A");
  }
  // Two intercepts that are both missing differ by not-a-number: also "N/A".
  EXPECT_EQ(ResultText(ThresholdOf(NoFit()) - ThresholdOf(NoFit()), c), "N/A");
  EXPECT_EQ(ResultText(std::nanf(""), c), "N/A");
}

TEST(SpinnerFitTest, NanAwareBoundsAndQuickLook)
{
  float const nan = std::nanf("");
  EXPECT_EQ(NanAwareMin(nan, 3.0f), 3.0f);
  EXPECT_EQ(NanAwareMin(3.0f, nan), 3.0f);
  EXPECT_EQ(NanAwareMax(2.0f, 5.0f), 5.0f);
  EXPECT_EQ(NanAwareMin(2.0f, 5.0f), 2.0f);

  struct Case
  {
    float positive;
    float negative;
    float velocity;
  };
  for (Case const& c : std::vector<Case>{{110, 90, 100}, {40, kFitInf, 40}, {kFitInf, -20, -20}})
    EXPECT_EQ(ApparentVelocity(c.positive, c.negative), c.velocity);

  QLocale const english(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(english.toString(static_cast<double>(ReynoldsNumber(100, 12)), 'g', 6), "155,904");
  EXPECT_EQ(english.toString(static_cast<double>(QuickLookFlowRate(100, 0, 1, 12)), 'g', 6), "20,142.9");
  EXPECT_EQ(english.toString(static_cast<double>(ReynoldsNumber(60, 1)), 'g', 6), "7,795.2");
  EXPECT_FLOAT_EQ(CalculateReynoldsNumber(60, 8.4f, 1, 1), ReynoldsNumber(60, 1));
}
