/*
 * Shows depth zones in side-by-side columns: perforations first, interpretation zones next, then
 * one column per zone track. The first two columns appear only when they have zones, while every
 * track gets a column. Drawing a column paints its visible zones and records a bounding block for
 * each, kept per column in the same order. Hover and click handling search these blocks, the
 * pointer's x picking a column and its y a block. The hovered block is stored as column and
 * position indices, resolved again after each repaint of the cached picture, outlined in orange,
 * and reported in the status text and by signal on release.
 */
#include "display/views/ZoneView.h"

#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/SaturatingCast.h"
#include "model/core/Corevantis.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"
#include "survey/DirectionalSurveyData.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

QString const ZoneView::OBJECT_NAME_ = QStringLiteral("VIEW_WIDGET_ZONE_VIEW");

namespace {

QString const kPerforation = QStringLiteral("Perforation");
QString const kInterpretation = QStringLiteral("Interpretation");

}  // namespace

ZoneView::ZoneView(BaseCombinedViewWidget* frame, QString const& name, BaseViewWidgetParameters const* parameters,
                   QList<Zone> const& perforations, QList<ZoneTrack> const& zoneTracks,
                   QList<Zone> const& interpretationZones, DirectionalSurveyData const& surveyData)
  : BaseViewWidget(frame, name, parameters, surveyData),
    perforations_(perforations),
    zone_tracks_(zoneTracks),
    interpretation_zones_(interpretationZones)
{
  setObjectName(OBJECT_NAME_);
}

QSize ZoneView::sizeHint() const
{
  // The hint is 0.4 inch wide at the screen's horizontal resolution and 50 pixels high.
  return QSize(static_cast<int>(0.4 * Corevantis::DPI_X), 50);
}

QString ZoneView::GetDescription() const
{
  return QStringLiteral("Displays perfs and zones");
}

std::pair<Depth, QString> ZoneView::GetStatusMessage(int, int y) const
{
  ZoneBoundingBox const* box = GetHoveredBox();
  // The text comes from the hovered block, not from the x and y given.
  return {ConvertYValueToDepth(y), box != nullptr ? box->text : QStringLiteral("No zone")};
}

int ZoneView::CountNumberOfZoneColumns() const
{
  return (perforations_.isEmpty() ? 0 : 1) + (interpretation_zones_.isEmpty() ? 0 : 1) +
         static_cast<int>(zone_tracks_.size());
}

int ZoneView::CalculateZoneWidthInPixels(int gap, int count, int width)
{
  if (count <= 0)
    return 0;
  // The columns share the width left after a gap before, between and after them; e.g. width 100,
  // gap 2 and 3 columns give (100 - 8) / 3 = 30.
  return (width - gap * (count + 1)) / count;
}

int ZoneView::FindZoneColumn(int x) const
{
  int const n = CountNumberOfZoneColumns();
  if (n == 0)
    return -1;
  // The gap is 0.02 inch at screen resolution, the same gap DrawZones gets when paintEvent passes
  // that resolution.
  int const gap = static_cast<int>(0.02 * Corevantis::DPI_X);
  int const pitch = gap + CalculateZoneWidthInPixels(gap, n, width());
  if (pitch <= 0)
    return -1;
  // Each column together with the gap before it is one pitch wide; e.g. gap 2 and width 30 give
  // pitch 32, which puts x = 70 in column 2.
  return x / pitch;
}

ZoneBoundingBox const* ZoneView::FindZoneBoundingBoxAtY(std::vector<ZoneBoundingBox> const& boxes, int y) const
{
  // The tolerance is 0.1 inch at the screen's vertical resolution, about 9.6 rows at 96 dpi.
  double const tolerance = static_cast<double>(0.1f) * Corevantis::DPI_Y;
  ZoneBoundingBox const* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  ZoneBoundingBox const* containing = nullptr;
  double containingLimit = std::numeric_limits<double>::infinity();
  for (ZoneBoundingBox const& box : boxes) {
    int const top = box.rectangle.top();
    int const bottom = box.rectangle.top() + box.rectangle.height();
    // The walk stops at the first block whose top lies more than the tolerance below the pointer,
    // and later blocks are not looked at.
    if (static_cast<double>(y) - top < -tolerance)
      break;
    // A block's distance is that from the pointer to its nearer edge, whether or not the pointer
    // is inside it.
    double const d = std::min(std::fabs(static_cast<double>(y) - top), std::fabs(static_cast<double>(y) - bottom));
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = &box;
    }
    // A containing block wins over an earlier one only when it is nearer than
    // everything walked up to that earlier answer.
    if (top < y && y < bottom && d < containingLimit) {
      containing = &box;
      containingLimit = nearestDistance;
    }
  }
  if (containing != nullptr)
    return containing;
  // With no containing block, the nearest edge is taken only when it lies within the tolerance.
  if (nearest != nullptr && nearestDistance <= tolerance)
    return nearest;
  return nullptr;
}

std::optional<std::pair<std::size_t, std::size_t>> ZoneView::FindBoxIndex(int x, int y) const
{
  int const column = FindZoneColumn(x);
  if (column < 0 || static_cast<std::size_t>(column) >= boxes_.size())
    return std::nullopt;
  std::vector<ZoneBoundingBox> const& list = boxes_[static_cast<std::size_t>(column)];
  ZoneBoundingBox const* box = FindZoneBoundingBoxAtY(list, y);
  if (box == nullptr)
    return std::nullopt;
  // The block's position is its offset from the start of its column's list.
  return std::make_pair(static_cast<std::size_t>(column), static_cast<std::size_t>(box - list.data()));
}

ZoneBoundingBox const* ZoneView::FineZoneBoundingBox(int x, int y) const
{
  std::optional<std::pair<std::size_t, std::size_t>> const index = FindBoxIndex(x, y);
  if (!index)
    return nullptr;
  return &boxes_[index->first][index->second];
}

ZoneBoundingBox const* ZoneView::GetHoveredBox() const
{
  // The stored indices are checked against the current lists, since a redraw can shrink them.
  if (!hovered_ || hovered_->first >= boxes_.size() || hovered_->second >= boxes_[hovered_->first].size())
    return nullptr;
  return &boxes_[hovered_->first][hovered_->second];
}

bool ZoneView::IsVisible(GenericInterval<Depth> const& zoneInterval) const
{
  GenericInterval<Depth> const& view = parameters_->GetViewDepthInterval();
  // The overlap test is inclusive, so a zone touching the view at one edge counts as visible.
  return zoneInterval.top.GetValue_metric() <= view.bottom.GetValue_metric() &&
         zoneInterval.bottom.GetValue_metric() >= view.top.GetValue_metric();
}

void ZoneView::AddBoundingBox(std::vector<ZoneBoundingBox>& list, int x, int y, int width, int height,
                              Zone const& zone, QString const& columnLabel) const
{
  ZoneBoundingBox box;
  box.rectangle = QRect(x, y, width, height);
  box.zone = &zone;
  box.column_label = columnLabel;
  box.interval = zone.depth;
  box.zone_name = zone.name;
  box.text = QStringLiteral("[") + columnLabel + QStringLiteral("] - ") + zone.name +
             survey_data_.GenerateIntervalDepthString(zone.depth);
  list.push_back(std::move(box));
}

void ZoneView::DrawZones(QPainter& painter, GenericInterval<Depth> const& interval, int resolution,
                         BoxLists& boxes) const
{
  // The lists are rebuilt from scratch, one per column, so indices from a previous draw do not
  // carry over.
  boxes.clear();
  int const n = CountNumberOfZoneColumns();
  if (n == 0)
    return;
  boxes.resize(static_cast<std::size_t>(n));
  QRect const window = painter.window();
  int const W = window.width();
  int const H = window.height();
  int const gap = static_cast<int>(resolution * 0.02);
  int const columnWidth = CalculateZoneWidthInPixels(gap, n, W);
  // Columns narrower than a pixel are not drawn (and cannot be hovered).
  if (columnWidth < 1)
    return;

  std::size_t column = 0;
  auto drawColumn = [&](QList<Zone> const& zones, QString const& label) {
    // Column c starts at gap + c * (width + gap), the layout that FindZoneColumn inverts.
    int const x = gap + static_cast<int>(column) * (columnWidth + gap);
    for (Zone const& zone : zones) {
      // Zones outside the drawn depth interval get no block, so they cannot be hovered.
      if (!(zone.depth.top.GetValue_metric() <= interval.bottom.GetValue_metric() &&
            zone.depth.bottom.GetValue_metric() >= interval.top.GetValue_metric()))
        continue;
      // Rows far outside the window are held to a band around it, so that the
      // block's height and its hit test never overflow.
      int const limit = 1000000;
      int const top = std::clamp(ConvertDepthToYValue(zone.depth.top, H, interval), -limit, limit);
      int const bottom = std::clamp(ConvertDepthToYValue(zone.depth.bottom, H, interval), -limit, limit);
      zone.PaintMe(painter, x, top, columnWidth, bottom, zone.color);
      // Blocks are appended in zone order, the order FindZoneBoundingBoxAtY walks.
      AddBoundingBox(boxes[column], x, top, columnWidth, bottom - top, zone, label);
    }
    ++column;
  };
  if (!perforations_.isEmpty())
    drawColumn(perforations_, kPerforation);
  if (!interpretation_zones_.isEmpty())
    drawColumn(interpretation_zones_, kInterpretation);
  for (ZoneTrack const& track : zone_tracks_)
    drawColumn(track.GetZones(), track.GetName());
}

void ZoneView::RenderToPainter(QPainter& painter, GenericInterval<Depth> const& interval, int resolution)
{
  // A page keeps its own blocks: the screen's hit test stays with the screen.
  BoxLists pageBoxes;
  DrawZones(painter, interval, resolution, pageBoxes);
}

void ZoneView::RenderSelection(QPainter& painter) const
{
  ZoneBoundingBox const* box = GetHoveredBox();
  if (box == nullptr)
    return;
  // The pen and brush are restored afterwards, so later drawing on this painter is unaffected.
  QPen const kept = painter.pen();
  QBrush const keptBrush = painter.brush();
  // The outline is orange at half opacity, 7 pixels wide and unfilled, so the zone stays visible
  // beneath it.
  painter.setPen(QPen(QColor(255, 165, 0, 127), 7));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box->rectangle);
  painter.setPen(kept);
  painter.setBrush(keptBrush);
}

void ZoneView::paintEvent(QPaintEvent*)
{
  if (PrepareCachedPicture()) {
    cached_picture_->fill(SettingsSingleton::Instance()->GetBackgroundColor());
    QPainter picturePainter(cached_picture_.get());
    // The screen's blocks go into boxes_, in the same pixels as the cached picture.
    DrawZones(picturePainter, parameters_->GetViewDepthInterval(), static_cast<int>(Corevantis::DPI_X), boxes_);
    // The blocks are new: find the hovered one again under the pointer.
    if (hovered_)
      hovered_ = FindBoxIndex(pointer_x_, pointer_y_);
  }
  PaintCachedPicture();
  QPainter painter(this);
  RenderSelection(painter);
}

void ZoneView::mouseMoveEvent(QMouseEvent* event)
{
  // While vertical zoom or zone definition is active, the hover stays as it was; the base handler
  // runs either way.
  if (!parameters_->GetVerticalZoomChecked() && !parameters_->GetInterpretationZonesDefinitionChecked()) {
    pointer_x_ = SaturatingCast::Truncate(event->position().x());
    pointer_y_ = SaturatingCast::Truncate(event->position().y());
    hovered_ = FindBoxIndex(pointer_x_, pointer_y_);
    update();
  }
  BaseViewWidget::mouseMoveEvent(event);
}

void ZoneView::leaveEvent(QEvent* event)
{
  hovered_.reset();
  // The value -1 marks the pointer as outside the widget.
  pointer_x_ = -1;
  pointer_y_ = -1;
  update();
  BaseViewWidget::leaveEvent(event);
}

void ZoneView::mouseReleaseEvent(QMouseEvent* event)
{
  // A release over a hovered block reports its interval and label and stops there, so the base
  // handler sees only releases elsewhere.
  if (ZoneBoundingBox const* box = GetHoveredBox()) {
    emit ZoneClicked_Signal(box->interval,
                            QStringLiteral("[") + box->column_label + QStringLiteral("] - ") + box->zone_name);
    return;
  }
  BaseViewWidget::mouseReleaseEvent(event);
}
