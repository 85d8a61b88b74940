/*
 * Builds a gradient scale from five colour stops at quarter steps of the range, plus two further
 * colours passed to GenerateGradient apart from the stops.
 */
#include "display/views/BlueGreenRedGradientScale.h"

QString const BlueGreenRedGradientScale::NAME = QStringLiteral("Blue-Green-Red");

BlueGreenRedGradientScale::BlueGreenRedGradientScale(Interval const& interval) : BaseColorScale(interval)
{
  GenerateGradient({{0.0, QColor(0, 0, 255)}, {0.25, QColor(0, 255, 255)}, {0.5, QColor(0, 255, 0)}, {0.75, QColor(255, 255, 0)}, {1.0, QColor(255, 0, 0)}}, QColor(0, 0, 255), QColor(255, 255, 255));
}
