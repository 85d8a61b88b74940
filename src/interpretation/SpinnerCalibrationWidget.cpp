/*
 * Draws the calibration cross-plot and keeps the data-to-pixel mapping behind it. A change of
 * spinner or line-speed channel runs `CalculateSpinnerCalibration`, which rebuilds the per-zone
 * points and their data range, stretched to take in each zone's fit crossings and the zero-spinner
 * axis; `SetScales` widens degenerate ranges and `Rescale` turns the range and the widget size
 * into a scale and offset per axis. A resize reruns only `Rescale`. Each paint draws the axes,
 * every zone's points and fit lines, and for the selected zone emits its slopes, intercepts and R²
 * and writes the intercept values by the axis. The static `Calculate*` members forward to
 * functions of the same name in `interpretation`.
 */
#include "interpretation/SpinnerCalibrationWidget.h"

#include "browser/DataFacade.h"
#include "interpretation/ChannelFinders.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <cmath>
#include <limits>
#include <utility>

namespace
{
QColor const LINE_COLOR = Qt::red;
QColor const UNSELECTED_COLOR = Qt::gray;

// Every value the plot shows is in ft/min, whatever the channel's own unit.
QString const PLOT_UNIT = QStringLiteral("ft/min");

// Beyond this a pixel lies far outside any screen; nothing is drawn there.
constexpr double PIXEL_LIMIT = 1.0e7;

// Non-finite values and any value beyond `PIXEL_LIMIT` are rejected before the cast, since
// converting a double outside `int`'s range, e.g. 2.5e9, is undefined behaviour.
bool ToPixel(double value, int& pixel)
{
  if (!std::isfinite(value) || std::fabs(value) > PIXEL_LIMIT)
    return false;
  // The cast truncates toward zero: 12.9 gives 12, -0.5 gives 0.
  pixel = static_cast<int>(value);
  return true;
}

// A range with a non-finite end becomes (-1, 1); a zero span widens to +-1.
void WidenDegenerate(float& low, float& high)
{
  // An inverted range is also reset, which covers the +inf/-inf start values left when there are
  // no points. A zero span such as 3..3 becomes 2..4.
  if (!std::isfinite(low) || !std::isfinite(high) || low > high)
  {
    low = -1.0f;
    high = 1.0f;
  }
  else if (high - low == 0.0f)
  {
    low -= 1.0f;
    high += 1.0f;
  }
}
} // namespace

SpinnerCalibrationWidget::SpinnerCalibrationWidget(DataFacade const& frame, int surveyKey, QList<Zone> zones,
                                                   QString spinnerMnem, QString lineSpeedMnem,
                                                   QString lineSpeedUnit, QWidget* parent)
    : QWidget(parent), frame_(frame), surveyKey_(surveyKey), zones_(std::move(zones)),
      spinnerMnem_(std::move(spinnerMnem)), lineSpeedMnem_(std::move(lineSpeedMnem)),
      lineSpeedUnit_(std::move(lineSpeedUnit))
{
  // Line speeds are multiplied by this factor to reach ft/min.
  factor_ = LineSpeedData::ConvertionFactorToFeetPerMinute(lineSpeedUnit_);
  selectedZone_ = 0;
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Mouse tracking delivers move events with no button pressed, so the cursor values follow the
  // pointer.
  setMouseTracking(true);
  QPalette palette = this->palette();
  palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black, Qt::SolidPattern));
  setPalette(palette);
  // With auto-fill, the black Window brush set above paints the background before each paint
  // event.
  setAutoFillBackground(true);
  // Computed at construction so the first paint already has points and a scale.
  CalculateSpinnerCalibration();
}

interpretation::Fit SpinnerCalibrationWidget::CalculateBestFit(interpretation::CalibrationPoints const& points,
                                                               bool positive)
{
  return interpretation::CalculateBestFit(points, positive);
}

float SpinnerCalibrationWidget::CalculateSpinnerAverage(interpretation::CalibrationPoints const& points,
                                                        bool positive)
{
  return interpretation::CalculateSpinnerAverage(points, positive);
}

float SpinnerCalibrationWidget::CalculateTotalSumOfSquares(float mean,
                                                           interpretation::CalibrationPoints const& points,
                                                           bool positive)
{
  return interpretation::CalculateTotalSumOfSquares(mean, points, positive);
}

float SpinnerCalibrationWidget::CalculateSumOfSquaresOfResiduals(interpretation::Fit const& fit,
                                                                 interpretation::CalibrationPoints const& points,
                                                                 bool positive)
{
  return interpretation::CalculateSumOfSquaresOfResiduals(fit, points, positive);
}

float SpinnerCalibrationWidget::CalculateR2(interpretation::Fit const& fit,
                                            interpretation::CalibrationPoints const& points, bool positive)
{
  return interpretation::CalculateR2(fit, points, positive);
}

float SpinnerCalibrationWidget::CalculateXIntercept(interpretation::Fit const& fit)
{
  return interpretation::CalculateXIntercept(fit);
}

float SpinnerCalibrationWidget::CalculateYValue(interpretation::Fit const& fit, float x)
{
  return interpretation::CalculateYValue(fit, x);
}

float SpinnerCalibrationWidget::min(float a, float b)
{
  return interpretation::NanAwareMin(a, b);
}

float SpinnerCalibrationWidget::max(float a, float b)
{
  return interpretation::NanAwareMax(a, b);
}

bool SpinnerCalibrationWidget::ConvertValuesToCoordinates(float x, float y, QPoint& pixel) const
{
  int px = 0;
  int py = 0;
  if (!ToPixel(static_cast<double>(x * scaleX_ + offsetX_), px) ||
      !ToPixel(static_cast<double>(y * scaleY_ + offsetY_), py))
    return false;
  pixel = QPoint(px, py);
  return true;
}

QPointF SpinnerCalibrationWidget::ConvertCoordinatesToValues(double px, double py) const
{
  return QPointF((px - offsetX_) / scaleX_, (py - offsetY_) / scaleY_);
}

void SpinnerCalibrationWidget::SetInterval(QList<Zone> intervals)
{
  // Only stores the zones; points, range and picture stay as they are until the next channel
  // change recomputes them.
  zones_ = std::move(intervals);
}

void SpinnerCalibrationWidget::ChangeSelectedZone(std::size_t zone)
{
  // Only repaints: the points are unchanged. An index at or beyond the number of zones matches no
  // zone, so nothing is highlighted and no labels are emitted.
  selectedZone_ = zone;
  update();
}

void SpinnerCalibrationWidget::ChangeSpinnerMnem(QString spinner_mnem)
{
  spinnerMnem_ = std::move(spinner_mnem);
  CalculateSpinnerCalibration();
  update();
}

void SpinnerCalibrationWidget::ChangeLineSpeedMnem(QString linespeed_mnem)
{
  lineSpeedMnem_ = std::move(linespeed_mnem);
  CalculateSpinnerCalibration();
  update();
}

void SpinnerCalibrationWidget::ChangeLineSpeedChannel(QString linespeed_mnem, QString unit)
{
  // The factor is read before `unit` is moved from, and before any member changes.
  float const factor = LineSpeedData::ConvertionFactorToFeetPerMinute(unit);
  lineSpeedUnit_ = std::move(unit);
  factor_ = factor;
  // Delegating recomputes the points with the new factor and repaints.
  ChangeLineSpeedMnem(std::move(linespeed_mnem));
}

void SpinnerCalibrationWidget::CalculateSpinnerCalibration()
{
  points_ = BuildCalibrationPoints(frame_, surveyKey_, zones_, spinnerMnem_, lineSpeedMnem_, factor_);
  // Starting at +inf and -inf lets the first point set both ends of each range.
  float constexpr inf = std::numeric_limits<float>::infinity();
  float xMin = inf;
  float yMin = inf;
  float xMax = -inf;
  float yMax = -inf;
  for (interpretation::CalibrationPoints const& zone : points_)
    for (auto const& [lineSpeed, spinner, color] : zone)
    {
      xMin = min(xMin, lineSpeed);
      xMax = max(xMax, lineSpeed);
      yMin = min(yMin, spinner);
      yMax = max(yMax, spinner);
    }
  // A branch without a crossing of the zero-spinner axis (no fit, or a level
  // line) leaves the range as the points set it.
  auto crossing = [](interpretation::Fit const& fit) {
    float const x = CalculateXIntercept(fit);
    return std::isfinite(x) ? x : std::numeric_limits<float>::quiet_NaN();
  };
  for (interpretation::CalibrationPoints const& zone : points_)
  {
    float low = crossing(CalculateBestFit(zone, false));
    float high = crossing(CalculateBestFit(zone, true));
    // When only one branch crosses the zero-spinner axis, its crossing serves as both ends;
    // otherwise the ends are ordered, e.g. crossings at 40 and -10 give low -10, high 40.
    if (std::isnan(low))
      low = high;
    else if (std::isnan(high))
      high = low;
    else if (high < low)
      std::swap(low, high);
    // The y range is stretched to include 0, where the fit lines end, e.g. 2..5 becomes 0..5. This
    // happens only when at least one zone exists.
    if (std::isnan(yMin) || yMin > 0.0f)
      yMin = 0.0f;
    if (std::isnan(yMax) || yMax < 0.0f)
      yMax = 0.0f;
    xMax = max(xMax, high);
    xMin = min(xMin, low);
  }
  // No zones gives 0..0, which `SetScales` widens to -1..1.
  if (points_.empty())
  {
    yMin = 0.0f;
    yMax = 0.0f;
  }
  SetScales(xMin, yMin, xMax, yMax);
}

void SpinnerCalibrationWidget::SetScales(float xMin, float yMin, float xMax, float yMax)
{
  WidenDegenerate(xMin, xMax);
  WidenDegenerate(yMin, yMax);
  minX_ = xMin;
  minY_ = yMin;
  maxX_ = xMax;
  maxY_ = yMax;
  Rescale();
}

void SpinnerCalibrationWidget::Rescale()
{
  // 20% of each span is added as margin on both sides. For x 0..100 on a 700-pixel width: mx = 20,
  // sx = 140, scaleX_ = 5, offsetX_ = 350 - 5 * (70 - 20) = 100, so x = -20 maps to pixel 0 and x
  // = 120 to 700.
  float const mx = 0.2f * (maxX_ - minX_);
  float const my = 0.2f * (maxY_ - minY_);
  float const sx = (maxX_ - minX_) + 2.0f * mx;
  float const sy = (maxY_ - minY_) + 2.0f * my;
  scaleX_ = static_cast<float>(width()) / sx;
  // The negative scale puts larger spinner readings higher, as pixel rows grow downward.
  scaleY_ = -static_cast<float>(height()) / sy;
  offsetX_ = static_cast<float>(width() / 2) - scaleX_ * (sx * 0.5f + (minX_ - mx));
  offsetY_ = static_cast<float>(height() / 2) - scaleY_ * (sy * 0.5f + (minY_ - my));
}

void SpinnerCalibrationWidget::resizeEvent(QResizeEvent* event)
{
  // A resize changes only the mapping; the points stay as they are.
  Rescale();
  QWidget::resizeEvent(event);
}

void SpinnerCalibrationWidget::DrawAxis(QPainter& painter) const
{
  int row = 0;
  // `offsetY_` is the pixel row of spinner 0 and `offsetX_` the column of line speed 0; each axis
  // is drawn only when its pixel is usable.
  if (ToPixel(offsetY_, row))
    painter.drawLine(0, row, width(), row);
  int column = 0;
  if (ToPixel(offsetX_, column))
    painter.drawLine(column, 0, column, height());
}

void SpinnerCalibrationWidget::DrawFitLine(QPainter& painter, interpretation::Fit const& fit, double edgePixel) const
{
  // The line runs from the plot edge (left for the negative fit, right for the positive) to where
  // the fit crosses the zero-spinner axis; `edgePixel` is turned back into a line speed to
  // evaluate the fit there.
  float const edgeX = static_cast<float>(ConvertCoordinatesToValues(edgePixel, 0.0).x());
  QPoint from;
  QPoint to;
  // If either end has no usable pixel, for example a fit with no crossing, no line is drawn.
  if (ConvertValuesToCoordinates(edgeX, CalculateYValue(fit, edgeX), from) &&
      ConvertValuesToCoordinates(CalculateXIntercept(fit), 0.0f, to))
    painter.drawLine(from, to);
}

void SpinnerCalibrationWidget::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::white);
  DrawAxis(painter);
  for (std::size_t zone = 0; zone < points_.size(); ++zone)
  {
    bool const selected = zone == selectedZone_;
    interpretation::CalibrationPoints const& points = points_[zone];
    for (auto const& [lineSpeed, spinner, color] : points)
    {
      QPoint pixel;
      if (!ConvertValuesToCoordinates(lineSpeed, spinner, pixel))
        continue;
      painter.setPen(selected ? color : UNSELECTED_COLOR);
      // The two corners are inclusive, giving a 10 by 10 pixel circle around the point.
      painter.drawEllipse(QRect(QPoint(pixel.x() - 5, pixel.y() - 5), QPoint(pixel.x() + 4, pixel.y() + 4)));
    }
    // Fits are recomputed on every paint; only the points are cached.
    interpretation::Fit const negative = CalculateBestFit(points, false);
    interpretation::Fit const positive = CalculateBestFit(points, true);
    painter.setPen(selected ? LINE_COLOR : UNSELECTED_COLOR);
    if (!interpretation::IsNoFit(negative))
      DrawFitLine(painter, negative, 0.0);
    if (!interpretation::IsNoFit(positive))
      DrawFitLine(painter, positive, static_cast<double>(width()));
    // Labels are published only for the selected zone, and on every paint of it, so a repaint
    // alone refreshes the dialog's texts.
    if (selected)
    {
      float const positiveIntercept = interpretation::ThresholdOf(positive);
      float const negativeIntercept = interpretation::ThresholdOf(negative);
      UpdateLabels(negative, positive, points, positiveIntercept, negativeIntercept);
      WriteInterceptLabel(painter, positiveIntercept, negativeIntercept);
    }
  }
}

void SpinnerCalibrationWidget::UpdateLabels(interpretation::Fit const& negative, interpretation::Fit const& positive,
                                            interpretation::CalibrationPoints const& points,
                                            float positiveIntercept, float negativeIntercept)
{
  float constexpr inf = std::numeric_limits<float>::infinity();
  float constexpr nan = std::numeric_limits<float>::quiet_NaN();
  QString const slopeUnit = "rps / (" + PLOT_UNIT + ")";
  // Infinity marks a missing value and is sent on as NaN with no unit, which the dialog shows as
  // "N/A".
  if (positive.first != inf)
    emit UpdateSlopePos_Signal(positive.first, slopeUnit);
  else
    emit UpdateSlopePos_Signal(nan, QString());
  if (negative.first != inf)
    emit UpdateSlopeNeg_Signal(negative.first, slopeUnit);
  else
    emit UpdateSlopeNeg_Signal(nan, QString());
  if (negativeIntercept != inf)
    emit UpdateIntNeg_Signal(negativeIntercept, PLOT_UNIT);
  else
    emit UpdateIntNeg_Signal(nan, QString());
  if (positiveIntercept != inf)
    emit UpdateIntPos_Signal(positiveIntercept, PLOT_UNIT);
  else
    emit UpdateIntPos_Signal(nan, QString());
  // The pair is sent unchanged, infinities included.
  emit NewInterceptPair_Signal(positiveIntercept, negativeIntercept);
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  emit UpdateDeltaInt_Signal(interpretation::ResultText(positiveIntercept - negativeIntercept, locale));
  emit UpdateR2Neg_Signal(interpretation::ResultText(CalculateR2(negative, points, false), locale));
  emit UpdateR2Pos_Signal(interpretation::ResultText(CalculateR2(positive, points, true), locale));
}

void SpinnerCalibrationWidget::WriteInterceptLabel(QPainter& painter, float positiveIntercept,
                                                   float negativeIntercept) const
{
  // The previous font is restored at the end so later drawing does not inherit the 12-point size.
  QFont const previous = painter.font();
  QFont font = previous;
  font.setPointSize(12);
  painter.setFont(font);
  int axis = 0;
  // Both texts are placed relative to the zero-spinner row, so nothing is written when that row
  // has no usable pixel.
  if (ToPixel(offsetY_, axis))
  {
    auto write = [&](float value, int rowOffset) {
      int column = 0;
      if (!std::isfinite(value) || !ToPixel(static_cast<double>(value * scaleX_ + offsetX_), column))
        return;
      painter.drawText(QPoint(column, axis + rowOffset),
                       Corevantis::FloatTypeToString(value, 0, false) + " " + PLOT_UNIT);
    };
    // Pixel rows grow downward, so the positive intercept's text sits 30 pixels below the axis and
    // the negative one's 8 pixels above it.
    write(positiveIntercept, 30);
    write(negativeIntercept, -8);
  }
  painter.setFont(previous);
}

void SpinnerCalibrationWidget::mouseMoveEvent(QMouseEvent* event)
{
  QPointF const position = event->position();
  // The position is rounded to a whole pixel before conversion, e.g. 100.6 becomes 101.
  emit MouseMove_Signal(ConvertCoordinatesToValues(std::round(position.x()), std::round(position.y())));
  QWidget::mouseMoveEvent(event);
}
