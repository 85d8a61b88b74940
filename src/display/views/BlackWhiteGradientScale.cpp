/*
 * Builds a gradient scale from five colour stops at quarter steps of the range, plus two further
 * colours passed to GenerateGradient apart from the stops.
 */
#include "display/views/BlackWhiteGradientScale.h"

QString const BlackWhiteGradientScale::NAME = QStringLiteral("Black&White");

BlackWhiteGradientScale::BlackWhiteGradientScale(Interval const& interval) : BaseColorScale(interval)
{
  GenerateGradient({{0.0, QColor(0, 0, 0)}, {0.25, QColor(72, 84, 82)}, {0.5, QColor(160, 179, 176)}, {0.75, QColor(224, 234, 235)}, {1.0, QColor(248, 252, 251)}}, QColor(0, 0, 0), QColor(255, 255, 255));
}
