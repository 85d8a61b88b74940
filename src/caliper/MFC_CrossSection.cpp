/*
 * Draws the polar plot of the caliper fingers at the cursor and computes its diameter read-outs.
 * The slots store the cursor's bearing, depth text and pipe diameters, or the nominal diameters
 * and scale, and each one schedules a repaint. paintEvent then reads the shared finger vector
 * again. Every computed coordinate passes through ToPixel or ToPoint, so a NaN, infinite or huge
 * value drops the point instead of reaching an int conversion.
 */
#include "caliper/MFC_CrossSection.h"

#include "model/core/Corevantis.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Pixel coordinates beyond this are not drawn (and never converted to int).
constexpr double kPixelLimit = 1.0e7;

// A pixel coordinate, or nothing for a value that is not finite or lies far
// outside any screen.
std::optional<int> ToPixel(double value)
{
  // The check comes before the cast, because converting a non-finite or out-of-range double to int
  // is undefined behaviour.
  if (!std::isfinite(value) || std::abs(value) > kPixelLimit)
    return std::nullopt;
  return static_cast<int>(value);
}

std::optional<QPoint> ToPoint(double x, double y)
{
  std::optional<int> const px = ToPixel(x);
  std::optional<int> const py = ToPixel(y);
  if (!px || !py)
    return std::nullopt;
  return QPoint(*px, *py);
}

QString Readout(QString const& caption, float value)
{
  if (!std::isfinite(value))
    return caption + QStringLiteral("N/A");
  // The result is the caption, the value at two decimals, and "in"; any non-finite value,
  // including ±infinity, reads "N/A".
  return caption + Corevantis::FloatTypeToString(value, 2, false) + QStringLiteral("in");
}

// The circle of a diameter (inches) at k pixels per inch about the centre.
void DrawCircle(QPainter& painter, int cx, int cy, Diameter const& diameter, float k)
{
  // The negated comparison also rejects a NaN inch value.
  if (!diameter.isValid() || !(diameter.GetInch() > 0.0))
    return;
  // The pixel radius is half the diameter times k: a 4.5 in OD at 40 px per inch gives 90 px.
  std::optional<int> const a = ToPixel(diameter.GetInch() * 0.5 * static_cast<double>(k));
  if (!a)
    return;
  // The bottom-right corner is one less, so the rectangle spans exactly 2a pixels each way.
  painter.drawEllipse(QRect(QPoint(cx - *a, cy - *a), QPoint(cx + *a - 1, cy + *a - 1)));
}

}  // namespace

MFC_CrossSection::MFC_CrossSection(std::shared_ptr<std::vector<float>> valuesAtCursor, float scaleRadius)
    : QWidget(nullptr), valuesAtCursor_(std::move(valuesAtCursor)), scaleRadius_(scaleRadius)
{
}

void MFC_CrossSection::OnUpdateCrossSection(float bearing, QString const& text, Diameter const& id,
                                            Diameter const& od)
{
  bearing_ = bearing;
  depthText_ = text;
  pipeId_ = id;
  pipeOd_ = od;
  update();
}

void MFC_CrossSection::SetNominalDiameters(Diameter const& id, Diameter const& od)
{
  nominalId_ = id;
  nominalOd_ = od;
  update();
}

void MFC_CrossSection::SetScaleRadius(float scaleRadius)
{
  scaleRadius_ = scaleRadius;
  update();
}

void MFC_CrossSection::OnUsePipeDataChanged(int state)
{
  // Any state other than Qt::Checked, including partially checked, turns pipe data off.
  usePipeData_ = state == Qt::Checked;
  update();
}

std::pair<Diameter, Diameter> MFC_CrossSection::GetDrawnDiameters() const
{
  // The pipe's diameters are used only while they are preferred and the ID is positive.
  // mouseMoveEvent sends -1 when no pipe is found, and that falls back to the nominal pair.
  if (usePipeData_ && pipeId_.GetInch() > 0.0)
    return {pipeId_, pipeOd_};
  return {nominalId_, nominalOd_};
}

void MFC_CrossSection::CalculateDiameters(float& minimum, float& maximum, float& average) const
{
  minimum = std::numeric_limits<float>::infinity();
  maximum = -std::numeric_limits<float>::infinity();
  average = std::numeric_limits<float>::quiet_NaN();
  if (!valuesAtCursor_)
    return;
  std::vector<float> const& values = *valuesAtCursor_;
  // Finger i pairs with the finger half the ring away. With an odd count the last finger is left
  // out: 25 fingers give half 12 and pairs (0,12) to (11,23), so finger 24 is unused.
  std::size_t const half = values.size() / 2;
  float sum = 0.0f;
  int pairs = 0;
  for (std::size_t i = 0; i < half; ++i)
  {
    // The diameter is the sum of two opposite radii. A NaN or infinity in either makes the sum
    // non-finite, and the pair is skipped.
    float const diameter = values[i] + values[i + half];
    if (!std::isfinite(diameter))
      continue;
    minimum = std::min(minimum, diameter);
    maximum = std::max(maximum, diameter);
    sum += diameter;
    ++pairs;
  }
  if (pairs > 0)
    average = sum / static_cast<float>(pairs);
}

void MFC_CrossSection::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  QPen const initialPen = painter.pen();
  painter.setBrush(Qt::NoBrush);

  QFontMetrics const metrics = painter.fontMetrics();
  // A template label sets the margins, so the plot shrinks to leave room for the finger labels
  // around it and the read-out lines above it.
  QRect const templateRect = metrics.boundingRect(QStringLiteral("XX: X.XX"));
  int const tw = templateRect.right() - templateRect.left() + 1;
  int const th = templateRect.bottom() - templateRect.top() + 1;
  int const cx = width() / 2;
  int const cy = height() / 2;
  // R is the radius of the reference circle. For example, a 600x600 widget with tw 60 and th 15
  // gives min(545.5-180, 545.5-75)/2, about 183 px.
  float const R = 0.5f * std::min(static_cast<float>(width()) / 1.1f - static_cast<float>(3 * tw),
                                  static_cast<float>(height()) / 1.1f - static_cast<float>(5 * th));
  // k converts inches to pixels, so a radius equal to scaleRadius_ lands on the reference circle.
  float const k = R / scaleRadius_;

  // A copy, so one paint works on one set of values.
  std::vector<float> const values = valuesAtCursor_ ? *valuesAtCursor_ : std::vector<float>();
  std::size_t const n = values.size();
  if (n >= 2)
  {
    // The fingers are evenly spaced, e.g. 15 degrees apart for 24 fingers. x uses sin and y uses
    // minus cos, so finger 0 points up and later fingers go clockwise.
    double const step = 2.0 * kPi / static_cast<double>(n);
    std::vector<std::optional<QPoint>> fingers(n);
    std::vector<QPoint> references(n);
    std::vector<float> sines(n);
    std::vector<float> cosines(n);
    for (std::size_t i = 0; i < n; ++i)
    {
      float const theta = static_cast<float>(static_cast<double>(i) * step);
      sines[i] = std::sin(theta);
      cosines[i] = std::cos(theta);
      float const r = values[i];
      if (std::isfinite(r))
        fingers[i] = ToPoint(static_cast<float>(cx) + k * r * sines[i], static_cast<float>(cy) - k * r * cosines[i]);
      references[i] = QPoint(static_cast<int>(static_cast<float>(cx) + R * sines[i]),
                             static_cast<int>(static_cast<float>(cy) - R * cosines[i]));
    }

    // A spoke runs from the finger's point to the reference circle; a finger
    // without reading shows its direction from the centre.
    auto drawSpoke = [&](std::size_t i) {
      painter.drawLine(fingers[i] ? *fingers[i] : QPoint(cx, cy), references[i]);
    };
    // The label sits just outside the reference circle, centred on its spoke.
    auto drawLabel = [&](std::size_t i) {
      QString const text = QString::number(i) + QStringLiteral(": ") +
                           (std::isfinite(values[i]) ? Corevantis::FloatTypeToString(values[i], 2, false)
                                                     : QStringLiteral("N/A"));
      QRect const tight = metrics.tightBoundingRect(text);
      int const w = tight.right() - tight.left() + 1;
      int const h = tight.bottom() - tight.top() + 1;
      // The label is pushed out along its spoke by half its width and height. The whole offset is
      // then scaled by 1.1, which the /1.1 in R leaves room for.
      float const sx = static_cast<float>(references[i].x() - cx +
                                          static_cast<int>(0.5f * static_cast<float>(w) * sines[i] -
                                                           static_cast<float>(w / 2)));
      float const sy = static_cast<float>(references[i].y() - cy +
                                          static_cast<int>(static_cast<float>(h / 2) -
                                                           0.5f * static_cast<float>(h) * cosines[i]));
      painter.drawText(cx + static_cast<int>(std::lround(1.1f * sx)), cy + static_cast<int>(std::lround(1.1f * sy)),
                       text);
    };

    // Finger 0's spoke and label are drawn before the loop, because the loop starts at 1 to draw
    // the outline segments.
    drawSpoke(0);
    drawLabel(0);

    auto const [id, od] = GetDrawnDiameters();
    QPen circlePen = initialPen;
    circlePen.setColor(Qt::blue);
    painter.setPen(circlePen);
    DrawCircle(painter, cx, cy, id, k);
    circlePen.setColor(Qt::red);
    painter.setPen(circlePen);
    DrawCircle(painter, cx, cy, od, k);
    painter.setPen(initialPen);

    // The outline joins the fingers that have a point, in finger order.
    std::optional<std::size_t> first;
    std::optional<std::size_t> previous;
    // first is the lowest finger that has a point, and previous is the latest one; a finger
    // without a point is bridged by joining its finite neighbours.
    if (fingers[0])
      first = previous = 0;
    for (std::size_t i = 1; i < n; ++i)
    {
      if (fingers[i])
      {
        if (previous)
          painter.drawLine(*fingers[*previous], *fingers[i]);
        else
          first = i;
        previous = i;
      }
      drawSpoke(i);
      drawLabel(i);
    }
    // The closing segment runs from the last point back to the first; a single point has nothing
    // to close.
    if (first && previous && *first != *previous)
      painter.drawLine(*fingers[*previous], *fingers[*first]);
  }

  // Bearing marker: 0 at the top, larger bearings counter-clockwise.
  float const rr = scaleRadius_ * 1.05f * k;
  // The bearing is in degrees. 90 puts the marker left of the centre, because x uses minus sin;
  // the initial -1 draws it one degree clockwise of the top.
  float const beta = static_cast<float>(static_cast<double>(bearing_) * kPi / 180.0);
  if (std::optional<QPoint> const marker =
          ToPoint(static_cast<float>(cx) - rr * std::sin(beta), static_cast<float>(cy) - rr * std::cos(beta)))
  {
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRect(QPoint(marker->x() - 5, marker->y() - 5), QPoint(marker->x() + 4, marker->y() + 4)));
  }
  painter.setBrush(Qt::blue);
  // The blue dot marks the centre.
  painter.drawEllipse(QRect(QPoint(cx - 5, cy - 5), QPoint(cx + 4, cy + 4)));
  painter.setBrush(Qt::NoBrush);

  float minimum = 0.0f;
  float maximum = 0.0f;
  float average = 0.0f;
  // When no pair is finite, all three read-outs show "N/A", since Readout treats ±infinity and NaN
  // alike.
  CalculateDiameters(minimum, maximum, average);
  painter.setPen(initialPen);
  painter.drawText(10, th + 10, Readout(QStringLiteral("Max Diameter: "), maximum));
  painter.drawText(10, 2 * th + 10, Readout(QStringLiteral("Min Diameter: "), minimum));
  painter.drawText(10, 3 * th + 10, Readout(QStringLiteral("Avg Diameter: "), average));
  painter.drawText(10, 4 * th + 10, depthText_);
}
