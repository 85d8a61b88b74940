/*
 * Paints a colour-bar header. The top half holds the minimum and maximum as text at the left and
 * right edges, with a one-pixel-wide coloured column for each pixel between them. The bottom half
 * holds the unit in brackets. GenerateScaleNumber formats the numbers in the settings locale. A
 * new interval repaints at once, while the PDF variant paints only white.
 */
#include "display/column/ImageScaleItem.h"

#include "display/views/ColorScaleFromName.h"
#include "model/core/SettingsSingleton.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

ImageScaleItem::ImageScaleItem(Interval const& scaleInterval, QString const& unit, QString const& colorScaleName)
  : scale_interval_(scaleInterval), unit_(unit), color_scale_name_(colorScaleName)
{
}

void ImageScaleItem::SetScaleInterval(Interval const& scaleInterval)
{
  scale_interval_ = scaleInterval;
  update();
}

QString ImageScaleItem::GenerateScaleNumber(float const& value, int precision)
{
  if (!std::isfinite(value))
    return QString();
  double const integral = std::trunc(static_cast<double>(value));
  // log10 of the truncated magnitude plus one counts the integer digits, and 0 counts as one
  // digit.
  int const digits = integral == 0.0 ? 1 : static_cast<int>(std::log10(std::abs(integral))) + 1;
  // With precision 3, 12.5 has 2 digits and gets 2 decimals ("12.50", then trimmed to "12.5").
  // 0.25 counts as 1 digit and gets 3 decimals ("0.250", then "0.25").
  int const decimals = std::max(0, precision - digits + 1);

  SettingsSingleton const& settings = *SettingsSingleton::Instance();
  QString text = settings.GetLocale().toString(static_cast<double>(value), 'f', decimals);
  QChar const separator = settings.GetDecimalSeparator();
  // Trimming happens only when a separator is present, so a whole number keeps its zeros. "250"
  // printed with no decimals would otherwise lose a zero and become "25".
  if (text.contains(separator)) {
    while (text.endsWith(QLatin1Char('0')))
      text.chop(1);
    if (text.endsWith(separator))
      text.chop(1);
  }
  return text;
}

void ImageScaleItem::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  DrawScaleItem(painter, palette().brush(backgroundRole()).color());
}

void ImageScaleItem::DrawScaleItem(QPainter& painter, QColor const& background)
{
  // The colour scale is rebuilt from the current name and interval at every paint.
  BaseColorScale const colours = ColorScaleFromName(color_scale_name_, scale_interval_);
  int const windowWidth = painter.window().width();
  painter.fillRect(painter.window(), background);

  QString const left = GenerateScaleNumber(static_cast<float>(scale_interval_.min), 3);
  QString const right = GenerateScaleNumber(static_cast<float>(scale_interval_.max), 3);
  int const w = width();
  int const h = height();
  int const half = h / 2;
  // The bar takes 70% of the top half and is centred in it. For a height of 60, half is 30, so the
  // bar is 21 rows high and starts at row 4.
  int const barHeight = static_cast<int>(half * 0.7);
  int const barTop = (half - barHeight) / 2;

  QFontMetrics const metrics = painter.fontMetrics();
  QRect const leftBox = metrics.tightBoundingRect(left);
  QRect const rightBox = metrics.tightBoundingRect(right);
  // Both ends reserve the wider label's width m, so the bar runs from m to the window width minus
  // m.
  int const m = std::max(leftBox.width(), rightBox.width());
  // The baseline roughly centres the labels in the top half. For half 30 and a label 10 pixels
  // high, y is 20.
  int const textY = half - (half - leftBox.height()) / 2;
  painter.drawText(QPoint(0, textY), left);
  painter.drawText(QPoint(w - m, textY), right);

  // Without finite ends there is no value for any column.
  int const count = windowWidth - 2 * m;
  if (count > 0 && std::isfinite(scale_interval_.min) && std::isfinite(scale_interval_.max)) {
    // Column k shows min + k * step, so the last column stops one step short of max. For 0..100
    // over 200 columns the step is 0.5, and the last column shows 99.5.
    double const step = (scale_interval_.max - scale_interval_.min) / count;
    for (int k = 0; k < count; ++k) {
      QColor const colour = colours(static_cast<float>(scale_interval_.min + k * step));
      painter.fillRect(QRect(m + k, barTop, 1, barHeight), colour);
    }
  }

  painter.drawText(QRect(QPoint(0, h - half), QPoint(w - 1, h - 1)), Qt::AlignCenter, "[" + unit_ + "]");
}

void ImageScaleItem::DrawScaleItem_PDF(QPainter& painter, QColor const&)
{
  // The background colour passed in is not used; the area is always filled white.
  painter.fillRect(painter.window(), Qt::white);
}
