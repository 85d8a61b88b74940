/*
 * Tests the spinner calibration fit. CalculateBestFit fits a least-squares line of reading against
 * line speed, for either the positive or the negative readings, and ThresholdOf turns that line
 * into the speed where the reading is zero. CalculateR2 rates the line, and ResultText formats
 * these values, printing "N/A" for infinite or not-a-number results. The thresholds of both
 * branches then feed ApparentVelocity, ReynoldsNumber and QuickLookFlowRate. The cases cover empty
 * branches, points at a single speed, level lines and NaN input.
 */
#include "interpretation/SpinnerFit.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace interpretation;

namespace
{
// Stands for a branch threshold that has no fit, as the velocity cases below need.
float const kFitInf = std::numeric_limits<float>::infinity();

// Every point gets the same colour, so only the speed and reading pairs vary between cases.
CalibrationPoints FitPoints(std::vector<std::pair<float, float>> const& list)
{
  CalibrationPoints points;
  for (auto const& [speed, spin] : list)
    points.emplace_back(speed, spin, QColor(Qt::green));
  return points;
}

void ExpectRelative(float actual, double expected, char const* what)
{
  // The tolerance is relative, 1e-5 of the expected value, because the expected values are given
  // to six significant figures.
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-5) << what;
}
} // namespace

TEST(SpinnerFitTest, FitsBothBranchesOfSixPasses)
{
  CalibrationPoints const points =
      FitPoints({{30, 0.4f}, {60, 1.0f}, {120, 2.1f}, {-60, -0.5f}, {-90, -1.0f}, {-120, -1.6f}});
  Fit const positive = CalculateBestFit(points, true);
  Fit const negative = CalculateBestFit(points, false);
  // For 30, 60 and 120 the mean speed is 70 and the mean reading is 1.1667. The sum of products of
  // deviations is 79 and the sum of squared speed deviations is 4200, so the slope is 79/4200 =
  // 0.0188095 and the intercept is 1.1667 - 70·0.0188095 = -0.15.
  ExpectRelative(positive.first, 0.0188095, "slope +");
  ExpectRelative(negative.first, 0.0183333, "slope -");
  ExpectRelative(positive.second, -0.15, "intercept +");
  ExpectRelative(negative.second, 0.616667, "intercept -");
  // The threshold is -intercept/slope: 0.15/0.0188095 = 7.97468, and -0.616667/0.0183333 =
  // -33.6364.
  ExpectRelative(ThresholdOf(positive), 7.97468, "threshold +");
  ExpectRelative(ThresholdOf(negative), -33.6364, "threshold -");
  ExpectRelative(CalculateR2(positive, points, true), 0.999520, "R2 +");
  ExpectRelative(CalculateR2(negative, points, false), 0.997253, "R2 -");
  // Exact equality pins the single-precision results, not only their first six digits.
  EXPECT_EQ(positive.first, 0.0188095234f);
  EXPECT_EQ(ThresholdOf(positive), 7.97468233f);

  QLocale const c(QLocale::C);
  // R² of 0.99952 shown to three significant digits rounds to "1".
  EXPECT_EQ(ResultText(CalculateR2(positive, points, true), c), "1");
  EXPECT_EQ(ResultText(CalculateR2(negative, points, false), c), "0.997");
  // 7.97468 - (-33.6364) = 41.611, shown as "41.6".
  EXPECT_EQ(ResultText(ThresholdOf(positive) - ThresholdOf(negative), c), "41.6");

  // The result is the mean of both thresholds: (7.97468 - 33.6364)/2 = -12.8308.
  float const velocity = ApparentVelocity(ThresholdOf(positive), ThresholdOf(negative));
  EXPECT_NEAR(velocity, -12.8308, 1e-3);
  EXPECT_NEAR(ReynoldsNumber(velocity, 4.0f), -6667.93, 0.01);
  EXPECT_NEAR(QuickLookFlowRate(velocity, 0.0f, 0.83f, 4.0f), -238.349, 0.001);

  // Without the (30, 0.4) pass.
  CalibrationPoints const fewer = FitPoints({{60, 1.0f}, {120, 2.1f}, {-60, -0.5f}});
  // From (60, 1.0) and (120, 2.1) the slope is 1.1/60 = 0.018333 and the intercept is -0.1, so the
  // threshold is 0.1/0.018333 = 5.45455.
  ExpectRelative(CalculateBestFit(fewer, true).first, 0.0183333, "slope + of two");
  ExpectRelative(ThresholdOf(CalculateBestFit(fewer, true)), 5.45455, "threshold + of two");
}

TEST(SpinnerFitTest, ABranchWithoutPointsHasNoFit)
{
  CalibrationPoints const points = FitPoints({{60, 1.0f}, {120, 2.0f}});
  Fit const positive = CalculateBestFit(points, true);
  // Both points lie on reading = speed/60, so the intercept is zero.
  EXPECT_NEAR(positive.first, 1.0 / 60.0, 1e-6);
  EXPECT_NEAR(positive.second, 0.0, 1e-6);
  Fit const negative = CalculateBestFit(points, false);
  EXPECT_TRUE(IsNoFit(negative));
  EXPECT_TRUE(std::isinf(ThresholdOf(negative)));
  EXPECT_TRUE(std::isinf(CalculateR2(negative, points, false)));
  // The average of a branch with no points is infinite, like its threshold.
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

  // One point, or all at one line speed: no line can be made, as with none,
  // also where the single-precision mean of the speeds is not the speed itself
  // (three times 0.9 averages 0.8999999).
  struct Unfit
  {
    const char* name;
    std::vector<std::pair<float, float>> points;
    bool positive;
  };
  std::vector<Unfit> const unfits{
      {"one point", {{60, 1.0f}}, true},
      {"two at 60", {{60, 1.0f}, {60, 2.0f}}, true},
      {"three at 0.9", {{0.9f, 1.0f}, {0.9f, 2.0f}, {0.9f, 4.0f}}, true},
      {"three at 1.7", {{1.7f, 1.0f}, {1.7f, 2.0f}, {1.7f, 4.0f}}, true},
      {"three at 1.8", {{1.8f, 1.0f}, {1.8f, 2.0f}, {1.8f, 4.0f}}, true},
      {"three at -0.9, negative branch", {{-0.9f, -1.0f}, {-0.9f, -2.0f}, {-0.9f, -4.0f}, {60, 1.0f}}, false},
  };
  // Each case must give no fit, even where the rounded mean of the speeds differs from the speed
  // itself.
  for (Unfit const& unfit : unfits)
  {
    SCOPED_TRACE(unfit.name);
    CalibrationPoints const points = FitPoints(unfit.points);
    Fit const fit = CalculateBestFit(points, unfit.positive);
    EXPECT_TRUE(IsNoFit(fit)) << fit.first << " " << fit.second;
    EXPECT_TRUE(std::isinf(ThresholdOf(fit)));
    EXPECT_EQ(ResultText(CalculateR2(fit, points, unfit.positive), c), "N/A");
  }
  // Two intercepts that are both missing differ by not-a-number: also "N/A".
  EXPECT_EQ(ResultText(ThresholdOf(NoFit()) - ThresholdOf(NoFit()), c), "N/A");
  EXPECT_EQ(ResultText(std::nanf(""), c), "N/A");
}

// Points that all share one reading lie on a level line: slope 0 and that
// reading, however the single-precision mean of the readings rounds. A level
// line crosses no threshold, and without spread in the readings R² is not
// defined.
TEST(SpinnerFitTest, PointsAtOneReadingGiveALevelLine)
{
  QLocale const c(QLocale::C);
  struct Level
  {
    const char* name;
    std::vector<std::pair<float, float>> points;
    bool positive;
    float reading;
  };
  std::vector<Level> const levels{
      {"0.9 rps", {{60, 0.9f}, {70, 0.9f}, {120, 0.9f}}, true, 0.9f},
      {"1.7 rps", {{10, 1.7f}, {25, 1.7f}, {26, 1.7f}, {90, 1.7f}}, true, 1.7f},
      {"-0.3 rps", {{-60, -0.3f}, {-70, -0.3f}, {-130, -0.3f}}, false, -0.3f},
  };
  for (Level const& level : levels)
  {
    SCOPED_TRACE(level.name);
    CalibrationPoints const points = FitPoints(level.points);
    Fit const fit = CalculateBestFit(points, level.positive);
    // The slope must be exactly 0 and the intercept exactly the shared reading, with no rounding
    // residue.
    EXPECT_EQ(fit.first, 0.0f);
    EXPECT_EQ(fit.second, level.reading);
    EXPECT_FALSE(std::isfinite(ThresholdOf(fit))) << ThresholdOf(fit);
    EXPECT_EQ(ResultText(CalculateR2(fit, points, level.positive), c), "N/A");
  }
  // A line speed that is not a number gives no line, level or not.
  EXPECT_TRUE(IsNoFit(CalculateBestFit(FitPoints({{std::nanf(""), 0.9f}, {60, 0.9f}}), true)));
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
  // When one threshold is infinite, the velocity is the other threshold; when both are finite it
  // is their mean, so 110 and 90 give 100.
  for (Case const& c : std::vector<Case>{{110, 90, 100}, {40, kFitInf, 40}, {kFitInf, -20, -20}})
    EXPECT_EQ(ApparentVelocity(c.positive, c.negative), c.velocity);

  QLocale const english(QLocale::English, QLocale::UnitedStates);
  // The English locale with 'g' and six digits adds group separators, so the strings check both
  // the value and its rounding.
  EXPECT_EQ(english.toString(static_cast<double>(ReynoldsNumber(100, 12)), 'g', 6), "155,904");
  EXPECT_EQ(english.toString(static_cast<double>(QuickLookFlowRate(100, 0, 1, 12)), 'g', 6), "20,142.9");
  EXPECT_EQ(english.toString(static_cast<double>(ReynoldsNumber(60, 1)), 'g', 6), "7,795.2");
  EXPECT_FLOAT_EQ(CalculateReynoldsNumber(60, 8.4f, 1, 1), ReynoldsNumber(60, 1));
}
