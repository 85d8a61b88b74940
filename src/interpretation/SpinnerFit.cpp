/*
 * Fits a least-squares line of spinner reading against line speed to one branch of the calibration
 * points, then derives from that fit its R², its zero-reading threshold and the quick-look
 * velocity, Reynolds number and flow rate. Each branch calculation filters the same vector through
 * InBranch. So a point counts in exactly one branch: positive readings in one, all other readings
 * in the other. Positive infinity is the shared "no result" value: NoFit, an empty average and an
 * undefined R² all give +inf. ResultText shows it as "N/A", and ApparentVelocity treats it as a
 * missing threshold.
 */
#include "interpretation/SpinnerFit.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace interpretation
{
namespace
{
float const kInfinity = std::numeric_limits<float>::infinity();
float const kLargest = std::numeric_limits<float>::max();

// A NaN reading compares false with 0, so it falls in the negative branch.
bool InBranch(CalibrationPoint const& point, bool positive)
{
  return IsPositiveReading(std::get<1>(point)) == positive;
}

// Whether every point of the branch has the same line speed (I = 0) or the
// same spinner reading (I = 1); true for an empty branch. The sums of squares
// of such a branch are 0, however its single-precision mean rounds.
template <std::size_t I>
bool SharesOneValue(CalibrationPoints const& points, bool positive)
{
  CalibrationPoint const* first = nullptr;
  for (auto const& point : points)
  {
    if (!InBranch(point, positive))
      continue;
    if (!first)
      first = &point;
    else if (!(std::get<I>(point) == std::get<I>(*first)))
      return false;
  }
  return true;
}
} // namespace

Fit NoFit()
{
  return {kInfinity, kInfinity};
}

bool IsNoFit(Fit const& fit)
{
  return fit.first == kInfinity && fit.second == kInfinity;
}

bool IsPositiveReading(float spinner)
{
  return spinner > 0.0f;
}

Fit CalculateBestFit(CalibrationPoints const& points, bool positive)
{
  float sumX = 0.0f;
  float sumY = 0.0f;
  // Keeps the last reading seen; it is only used when every reading of the branch is equal, so any
  // one of them is that reading.
  float reading = 0.0f;
  int n = 0;
  for (auto const& point : points)
  {
    if (!InBranch(point, positive))
      continue;
    ++n;
    sumX += std::get<0>(point);
    sumY += std::get<1>(point);
    reading = std::get<1>(point);
  }
  // No point, one point, or all at one line speed: no line can be made.
  if (n == 0 || SharesOneValue<0>(points, positive))
    return NoFit();
  // All at one reading (and every line speed a number): a level line at that reading.
  if (std::isfinite(sumX) && SharesOneValue<1>(points, positive))
    return {0.0f, reading};
  // Sums deviations from the means rather than raw squares, so that large line speeds do not
  // cancel each other away in single precision.
  float const meanX = sumX / static_cast<float>(n);
  float const meanY = sumY / static_cast<float>(n);
  float sxy = 0.0f;
  float sxx = 0.0f;
  for (auto const& point : points)
  {
    if (!InBranch(point, positive))
      continue;
    float const dx = std::get<0>(point) - meanX;
    float const dy = std::get<1>(point) - meanY;
    sxy += dy * dx;
    sxx += dx * dx;
  }
  // Example: points (1, 1) and (3, 5) give means 2 and 3, sxy = 4 and sxx = 2, so slope 2 and
  // intercept 3 - 2 * 2 = -1. Rounding or overflow can still make sxx 0 or infinite, and the check
  // below turns any non-finite result into NoFit().
  float const slope = sxy / sxx;
  float const intercept = meanY - meanX * slope;
  if (!std::isfinite(slope) || !std::isfinite(intercept))
    return NoFit();
  return {slope, intercept};
}

float CalculateSpinnerAverage(CalibrationPoints const& points, bool positive)
{
  float sum = 0.0f;
  int n = 0;
  for (auto const& point : points)
  {
    if (InBranch(point, positive))
    {
      ++n;
      sum += std::get<1>(point);
    }
  }
  // An empty branch gives +inf rather than the 0 / 0 NaN.
  return n == 0 ? kInfinity : sum / static_cast<float>(n);
}

float CalculateTotalSumOfSquares(float mean, CalibrationPoints const& points, bool positive)
{
  float sum = 0.0f;
  for (auto const& point : points)
  {
    if (InBranch(point, positive))
    {
      float const d = std::get<1>(point) - mean;
      sum += d * d;
    }
  }
  return sum;
}

float CalculateSumOfSquaresOfResiduals(Fit const& fit, CalibrationPoints const& points, bool positive)
{
  float sum = 0.0f;
  for (auto const& point : points)
  {
    if (InBranch(point, positive))
    {
      float const d = std::get<1>(point) - (fit.first * std::get<0>(point) + fit.second);
      sum += d * d;
    }
  }
  return sum;
}

float CalculateR2(Fit const& fit, CalibrationPoints const& points, bool positive)
{
  float const mean = CalculateSpinnerAverage(points, positive);
  // The negated comparison also catches NaN, which a NaN reading in the negative branch produces,
  // as well as an overflowed infinite mean.
  if (!(std::fabs(mean) <= kLargest))
    return kInfinity;
  float const tss = CalculateTotalSumOfSquares(mean, points, positive);
  // The reading check also covers equal readings whose rounded mean leaves a tiny non-zero TSS.
  if (tss == 0.0f || SharesOneValue<1>(points, positive))
    return kInfinity;
  return 1.0f - CalculateSumOfSquaresOfResiduals(fit, points, positive) / tss;
}

float CalculateXIntercept(Fit const& fit)
{
  // With the fit (2, -1) this gives 0.5 ft/min. A level line (slope 0) gives an infinite or NaN
  // threshold here.
  return -fit.second / fit.first;
}

float CalculateYValue(Fit const& fit, float x)
{
  return fit.second + x * fit.first;
}

float ThresholdOf(Fit const& fit)
{
  return IsNoFit(fit) ? kInfinity : CalculateXIntercept(fit);
}

float NanAwareMin(float a, float b)
{
  if (std::isnan(a))
    return b;
  if (std::isnan(b))
    return a;
  // Returns a on a tie; NaN has already been ruled out, so the comparison is ordered.
  return b < a ? b : a;
}

float NanAwareMax(float a, float b)
{
  if (std::isnan(a))
    return b;
  if (std::isnan(b))
    return a;
  return b > a ? b : a;
}

QString ResultText(float value, QLocale const& locale, int significant)
{
  if (!std::isfinite(value))
    return "N/A";
  return locale.toString(static_cast<double>(value), 'g', significant);
}

float ApparentVelocity(float positiveIntercept, float negativeIntercept)
{
  // Both thresholds finite gives their mean: 10 and -6 give 2. Without a positive threshold the
  // negative one is returned, which may itself be +inf.
  if (std::fabs(positiveIntercept) <= kLargest)
    return std::fabs(negativeIntercept) > kLargest ? positiveIntercept
                                                    : (negativeIntercept + positiveIntercept) * 0.5f;
  return negativeIntercept;
}

float ReynoldsNumber(float velocityFtPerMin, float diameterIn)
{
  return (velocityFtPerMin / 60.0f) * (928.0f * diameterIn) * 8.4f;
}

float CalculateReynoldsNumber(float velocity, float density, float diameter, float viscosity)
{
  return density * 928.0f * (velocity / 60.0f) * diameter / viscosity;
}

float QuickLookFlowRate(float velocityFtPerMin, float threshold, float vpcf, float diameterIn)
{
  return (velocityFtPerMin - threshold) * vpcf * (diameterIn * diameterIn * 0.25f * 3.1415f) * 0.0069444445f *
         0.1781076f * 60.0f * 24.0f;
}
} // namespace interpretation
