/*
 * Paints a row of finger numbers 0 to N-1, evenly spaced across the widget, over the palette
 * background, while the printed variant only fills white; SetNumberOfFingers stores the count and
 * schedules a repaint.
 */
#include "caliper/MFCaliperItem.h"

#include "model/core/SettingsSingleton.h"

#include <QPainter>

MFCaliperItem::MFCaliperItem() = default;

void MFCaliperItem::SetNumberOfFingers(int fingers)
{
  fingers_ = fingers;
  update();
}

void MFCaliperItem::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  DrawScaleItem(painter, palette().brush(backgroundRole()).color());
}

void MFCaliperItem::DrawScaleItem(QPainter& painter, QColor const& background)
{
  QRect const window = painter.window();
  painter.fillRect(window, background);
  if (fingers_ < 1)
    return;
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  // Each number starts 5 pixels into its slot; e.g. width 200 and 4 fingers give x = 5, 55, 105,
  // 155.
  double const step = static_cast<double>(window.width()) / fingers_;
  for (int i = 0; i < fingers_; ++i) {
    int const x = static_cast<int>(step * i + 5.0);
    painter.drawText(x, 15, locale.toString(i));
  }
}

void MFCaliperItem::DrawScaleItem_PDF(QPainter& painter, QColor const&)
{
  painter.fillRect(painter.window(), Qt::white);
}
