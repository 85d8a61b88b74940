#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"

#include <QColor>
#include <QString>

class QPainter;

// A named and coloured depth range: a perforation, a zone of a zone track or an
// interpretation zone.
class Zone
{
public:
  Zone() = default;
  Zone(GenericInterval<Depth> const& depth, QString const& name, QColor const& color);

  // By top, then by bottom; name and colour take no part.
  bool operator<(Zone const& other) const;
  bool operator==(Zone const& other) const;
  bool operator!=(Zone const& other) const { return !(*this == other); }

  // Fills the zone's rows [topRow, bottomRow) of a zone-track column starting at
  // x with the given colour, clamped to the painter's window and at least one row
  // high, and writes the name upwards inside when it fits.
  void PaintMe(QPainter& painter, int x, int topRow, int width, int bottomRow,
               QColor const& color) const;

  GenericInterval<Depth> depth;
  QString name;
  QColor color;
};
