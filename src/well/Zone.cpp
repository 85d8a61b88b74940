#include "well/Zone.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

Zone::Zone(GenericInterval<Depth> const& depth, QString const& name, QColor const& color)
  : depth(depth), name(name), color(color)
{
}

bool Zone::operator<(Zone const& other) const
{
  double const top = depth.top.GetValue_metric();
  double const otherTop = other.depth.top.GetValue_metric();
  if (top < otherTop)
    return true;
  return top == otherTop && depth.bottom.GetValue_metric() < other.depth.bottom.GetValue_metric();
}

bool Zone::operator==(Zone const& other) const
{
  return depth.top.GetValue_metric() == other.depth.top.GetValue_metric()
         && depth.bottom.GetValue_metric() == other.depth.bottom.GetValue_metric()
         && name == other.name && color == other.color;
}

void Zone::PaintMe(QPainter& painter, int x, int topRow, int width, int bottomRow,
                   QColor const& fillColor) const
{
  QRect const window = painter.window();
  int const windowHeight = window.bottom() - window.top() + 1;
  int const top = std::max(topRow, 0);
  int const bottom = std::min(bottomRow, windowHeight);
  // In 64 bits: rows of depths far outside the window can be extreme.
  int const h = static_cast<int>(std::max(static_cast<long long>(bottom) - top, 1LL));

  painter.fillRect(QRect(x, top, width, h), QBrush(fillColor, Qt::SolidPattern));

  if (name.isEmpty())
    return;
  QRect const textBounds = painter.fontMetrics().tightBoundingRect(name);
  if (textBounds.width() >= h)
    return;

  painter.save();
  painter.rotate(-90.0);
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.setPen(QPen(QColor(255, 255, 255)));
  // In the rotated system the zone runs from -top to -(top + h + 1) along x and
  // from x to x + width - 1 along y; the text then reads from bottom to top.
  QRect const rotated(QPoint(-(top + h + 1), x), QPoint(-top, x + width - 1));
  painter.drawText(rotated, Qt::AlignCenter, name);
  painter.restore();
}
