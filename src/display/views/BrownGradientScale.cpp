/*
 * Builds a gradient scale from four colour stops at uneven fractions of the range, plus two
 * further colours passed apart from the stops.
 */
#include "display/views/BrownGradientScale.h"

QString const BrownGradientScale::NAME = QStringLiteral("Brown");

BrownGradientScale::BrownGradientScale(Interval const& interval) : BaseColorScale(interval)
{
  GenerateGradient({{0.0, QColor(51, 21, 0)}, {0.23, QColor(143, 60, 21)}, {0.67, QColor(196, 123, 49)}, {1.0, QColor(245, 222, 179)}}, QColor(0, 0, 0), QColor(255, 255, 255));
}
