#pragma once

#include "display/views/BaseViewWidget.h"

#include <QList>
#include <QRect>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class Zone;
class ZoneTrack;

// One drawn block of the zone track.
struct ZoneBoundingBox
{
  // Left, top row, width and height as drawn (rows not clamped to the window).
  QRect rectangle;
  Zone const* zone = nullptr;
  // "[" + column label + "] - " + zone name + the zone's depth caption.
  QString text;
  // "Perforation", "Interpretation" or the zone track's name.
  QString column_label;
  // Copies of the zone's interval and name, which a click reports even when the
  // well's lists changed since the drawing.
  GenericInterval<Depth> interval;
  QString zone_name;
};

// The zone track: perforations, interpretation zones and each named zone track
// of the well side by side in equal columns of coloured blocks. Hovering a block
// names it in the status bar and outlines it; clicking it reports the zone.
class ZoneView : public BaseViewWidget
{
  Q_OBJECT

public:
  using BoxLists = std::vector<std::vector<ZoneBoundingBox>>;

  static QString const OBJECT_NAME_;

  ZoneView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
           QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
           QList<Zone> const& interpretationZones, DirectionalSurveyData const& surveyData);

  QSize sizeHint() const override;
  QString GetDescription() const override;
  std::pair<Depth, QString> GetStatusMessage(int x, int y) const override;
  // Zones are not data: the track never widens the column window's range.
  std::optional<GenericInterval<Depth>> GetDepthInterval() const { return std::nullopt; }

  int CountNumberOfZoneColumns() const;
  static int CalculateZoneWidthInPixels(int gap, int count, int width);
  // Column under x on screen; -1 without columns or when the columns have no width.
  int FindZoneColumn(int x) const;
  // The block of a column at row y: the one containing y, else the nearest
  // within 0.1 inch; null when none.
  ZoneBoundingBox const* FindZoneBoundingBoxAtY(std::vector<ZoneBoundingBox> const& boxes, int y) const;
  // The screen block at (x, y); valid until the next redraw of the picture.
  ZoneBoundingBox const* FineZoneBoundingBox(int x, int y) const;
  // The hovered block; valid until the next redraw of the picture.
  ZoneBoundingBox const* GetHoveredBox() const;
  bool IsVisible(GenericInterval<Depth> const& zoneInterval) const;

  // Draws the columns for the interval at the resolution (dots per inch), as a
  // printed page does; the screen's hit boxes are left as they are.
  void RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, int resolution);
  // Outlines the hovered block.
  void RenderSelection(QPainter& painter) const;

signals:
  void ZoneClicked_Signal(GenericInterval<Depth> const& depth, QString const& description);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  void AddBoundingBox(std::vector<ZoneBoundingBox>& list, int x, int y, int width, int height, Zone const& zone,
                      QString const& columnLabel) const;
  // Draws the columns and fills the given box lists.
  void DrawZones(QPainter& painter, GenericInterval<Depth> const& interval, int resolution, BoxLists& boxes) const;
  std::optional<std::pair<std::size_t, std::size_t>> FindBoxIndex(int x, int y) const;

  QList<Zone> const& perforations_;
  QList<ZoneTrack> const& zone_tracks_;
  QList<Zone> const& interpretation_zones_;
  // The screen picture's blocks, one list per column.
  BoxLists boxes_;
  // The hovered block as (column, index) into boxes_, found again from the
  // pointer after each redraw.
  std::optional<std::pair<std::size_t, std::size_t>> hovered_;
  int pointer_x_ = -1;
  int pointer_y_ = -1;
};
