#pragma once

#include <QColor>
#include <QString>

class QLocale;

#include <tuple>
#include <utility>
#include <vector>

// Least-squares calibration of a spinner against line speed, and the
// single-phase water quick look built on it. Line speed in ft/min, spinner in
// rps. A point is positive when its spinner reading is greater than 0; zero,
// negative and not-a-number readings form the negative branch.
namespace interpretation
{
using CalibrationPoint = std::tuple<float, float, QColor>; // line speed, spinner, pass colour
using CalibrationPoints = std::vector<CalibrationPoint>;
using Fit = std::pair<float, float>; // slope (rps per ft/min), intercept (rps at 0 ft/min)

// (+inf, +inf): a branch without points.
Fit NoFit();
bool IsNoFit(Fit const& fit);
bool IsPositiveReading(float spinner);

// Least-squares line through the branch's points; NoFit() when it cannot be
// made (no point, one point, or all at one line speed). Points that all share
// one reading give the level line (0, reading), which crosses no threshold.
Fit CalculateBestFit(CalibrationPoints const& points, bool positive);
// Mean spinner reading of the branch; +inf when it is empty.
float CalculateSpinnerAverage(CalibrationPoints const& points, bool positive);
float CalculateTotalSumOfSquares(float mean, CalibrationPoints const& points, bool positive);
float CalculateSumOfSquaresOfResiduals(Fit const& fit, CalibrationPoints const& points, bool positive);
// 1 - SSR / TSS; +inf for an empty branch or a branch without spread.
float CalculateR2(Fit const& fit, CalibrationPoints const& points, bool positive);
// Line speed at which the fitted spinner reading is 0.
float CalculateXIntercept(Fit const& fit);
float CalculateYValue(Fit const& fit, float x);
// The threshold a fit publishes: its x intercept, +inf without a fit.
float ThresholdOf(Fit const& fit);

// NaN-aware minimum and maximum: a NaN argument gives the other; a kept on ties.
float NanAwareMin(float a, float b);
float NanAwareMax(float a, float b);

// Text of a result (a difference, R^2, a quick-look value): "N/A" when it is
// not finite, else 'g' with that many significant digits in the given locale.
QString ResultText(float value, QLocale const& locale, int significant = 3);

// Apparent fluid velocity from the two thresholds (+inf where a branch has no fit).
float ApparentVelocity(float positiveIntercept, float negativeIntercept);
// Reynolds number of water: (v / 60) * (928 * d) * 8.4.
float ReynoldsNumber(float velocityFtPerMin, float diameterIn);
float CalculateReynoldsNumber(float velocity, float density, float diameter, float viscosity);
// Flow in bbls/d: (v - threshold) * VPCF * area(in^2) / 144 * 0.1781076 * 60 * 24.
float QuickLookFlowRate(float velocityFtPerMin, float threshold, float vpcf, float diameterIn);
} // namespace interpretation
