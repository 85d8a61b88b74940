/*
 * Paints the colour bar from 20 % to 80 % of the width as one vertical line per pixel column, each
 * coloured by a value that rises by a fixed step. It then frames the band, adds three ticks and
 * writes their values above them. The setters store the value as a float and schedule a repaint,
 * so paintEvent always reads the latest pair.
 */
#include "caliper/ScalePaletteArea.h"

#include "display/views/BlueGreenRedGradientScale.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QPainter>
#include <QPen>

ScalePaletteArea::ScalePaletteArea() : QWidget(nullptr)
{
  // 0.7 inch at the vertical screen resolution.
  setMinimumHeight(static_cast<int>(0.7 * Corevantis::DPI_Y));
}

void ScalePaletteArea::SetCenterScale(double center)
{
  center_ = static_cast<float>(center);
  update();
}

void ScalePaletteArea::SetVariation(double variation)
{
  variation_ = static_cast<float>(variation);
  update();
}

void ScalePaletteArea::paintEvent(QPaintEvent*)
{
  QRect const area = rect();
  int const W = area.right() - area.left() + 1;
  int const H = area.bottom() - area.top() + 1;
  int const x0 = static_cast<int>(0.2f * static_cast<float>(W));
  int const x1 = static_cast<int>(0.8f * static_cast<float>(W));
  int const top = static_cast<int>(0.4f * static_cast<float>(H));
  int const bandHeight = static_cast<int>(0.5f * static_cast<float>(H));
  int const span = x1 - x0;

  float const c = center_;
  float const v = variation_;
  BlueGreenRedGradientScale const scale(Interval(static_cast<double>(c - v), static_cast<double>(c + v)));
  // x0 + 10 carries c - v and x1 - 10 carries c + v. A strip too narrow for
  // that margin shows the centre colour throughout.
  float const step = span > 20 ? 2.0f * v / static_cast<float>(span - 20) : 0.0f;
  // With W = 200: x0 = 40, x1 = 160, span = 120 and step = 2v / 100. Starting 10 steps below c -
  // v, the value reaches c - v at x = 50 and c + v at x = 150, where the outer ticks are.
  float value = span > 20 ? c - v - 10.0f * step : c;

  QPainter painter(this);
  for (int x = x0; x <= x1; ++x)
  {
    painter.setPen(scale(value));
    painter.drawLine(x, top, x, top + bandHeight);
    value += step;
  }

  painter.setPen(QPen(Qt::black, 2));
  // The frame ends one pixel short of x1 and of the band's bottom, so its right and lower edges
  // sit inside the painted strip.
  painter.drawRect(QRect(QPoint(x0, top), QPoint(x1 - 1, top + bandHeight - 1)));
  int const ticks[3] = {x0 + 10, x0 + span / 2, x1 - 10};
  for (int x : ticks)
    painter.drawLine(x, top, x, top - 5);

  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  // Labels sit 0.2 of the widget height above the band and are centred on their ticks by measured
  // text width.
  int const baseline = static_cast<int>(static_cast<float>(top) - 0.2f * static_cast<float>(H));
  float const labels[3] = {c - v, c, c + v};
  for (int i = 0; i < 3; ++i)
  {
    // Up to six significant digits, with the decimal separator of the settings locale.
    QString const text = locale.toString(static_cast<double>(labels[i]), 'g', 6);
    QRect const bounds = painter.fontMetrics().boundingRect(text);
    int const w = bounds.right() - bounds.left() + 1;
    painter.drawText(ticks[i] - w / 2, baseline, text);
  }
}
