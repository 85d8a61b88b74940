/*
 * Draws the survey's interpretation zones as bars on a narrow black strip spanning the survey's
 * total depth interval, with the selected zone in yellow and the rest in gray. A mouse release is
 * turned into the index of the zone under the cursor. Depth maps linearly to rows: the top of the
 * total interval is row 0 and the bottom is row height-1. ChangeZone stores the selection,
 * repaints, and emits the zone number and its depth interval as label texts. Zones and the total
 * interval are read from the data facade on every paint, click and label update.
 */
#include "interpretation/InterpretationZoneSelector.h"

#include "browser/DataFacade.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"
#include "well/Zone.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace
{
// Rows beyond this lie far outside the strip.
constexpr double ROW_LIMIT = 1.0e7;

// The mapping needs at least two rows and a finite interval whose bottom lies below its top.
// Otherwise there is no scale, and both conversions return nothing.
bool Usable(GenericInterval<Depth> const& total, int height)
{
  double const top = total.top.GetValue_metric();
  double const bottom = total.bottom.GetValue_metric();
  return height > 1 && std::isfinite(top) && std::isfinite(bottom) && bottom - top > 0.0;
}
} // namespace

InterpretationZoneSelector::InterpretationZoneSelector(DataFacade const& frame, int surveyKey, QWidget* parent)
    : QWidget(parent), frame_(frame), surveyKey_(surveyKey)
{
  QPalette palette = this->palette();
  palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black, Qt::SolidPattern));
  setPalette(palette);
  setAutoFillBackground(true);
  setMaximumWidth(30);
}

std::optional<int> InterpretationZoneSelector::ConvertDepthToYValue(GenericInterval<Depth> const& total,
                                                                    Depth const& depth) const
{
  if (!Usable(total, height()))
    return std::nullopt;
  // Example: with a total of 1000 to 1100 m and a height of 201, a depth of 1025 m gives a ratio
  // of 0.25 and a row of 200*0.25 = 50. Depths outside the interval give rows below 0 or above
  // height-1; these are kept unless they exceed ROW_LIMIT.
  float const ratio = static_cast<float>((depth.GetValue_metric() - total.top.GetValue_metric()) /
                                         (total.bottom.GetValue_metric() - total.top.GetValue_metric()));
  double const row = static_cast<double>(height() - 1) * static_cast<double>(ratio);
  if (!std::isfinite(row) || std::fabs(row) > ROW_LIMIT)
    return std::nullopt;
  // The cast truncates toward zero, so row 50.9 becomes 50.
  return static_cast<int>(row);
}

std::optional<Depth> InterpretationZoneSelector::ConvertYValueToDepth(GenericInterval<Depth> const& total, int y) const
{
  if (!Usable(total, height()))
    return std::nullopt;
  // Inverse of ConvertDepthToYValue. With the same numbers, y = 50 gives 1000 + 100*0.25 = 1025 m.
  float const ratio = static_cast<float>(y) / static_cast<float>(height() - 1);
  double const top = total.top.GetValue_metric();
  return Depth(top + (total.bottom.GetValue_metric() - top) * static_cast<double>(ratio));
}

void InterpretationZoneSelector::ChangeZone(KeyType zone)
{
  selectedZone_ = zone;
  update();
  UpdateZoneLabels();
}

void InterpretationZoneSelector::UpdateZoneLabels()
{
  QLocale const& locale = SettingsSingleton::Instance()->GetLocale();
  // The zone number is emitted even when no zone exists at that index.
  emit ZoneChanged_Signal("#" + locale.toString(static_cast<qlonglong>(selectedZone_)));
  QList<Zone> const zones = frame_.GetInterpretationZones(surveyKey_);
  if (selectedZone_ < 0 || selectedZone_ >= zones.size())
  {
    // An empty text clears the interval label when the selection has no zone.
    emit IntervalChanged_Signal(QString());
    return;
  }
  GenericInterval<Depth> const& depth = zones[static_cast<qsizetype>(selectedZone_)].depth;
  QString const& unit = Length::GetSettingsDepthUnit();
  emit IntervalChanged_Signal("[" + locale.toString(depth.top.GetValue_settings_unit(), 'g', 6) + unit + " - " +
                              locale.toString(depth.bottom.GetValue_settings_unit(), 'g', 6) + unit + "]");
}

void InterpretationZoneSelector::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  GenericInterval<Depth> const total = frame_.GetTotalDepthInterval(surveyKey_);
  if (!Usable(total, height()))
    return;
  QList<Zone> const zones = frame_.GetInterpretationZones(surveyKey_);
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  for (qsizetype i = 0; i < zones.size(); ++i)
  {
    std::optional<int> const top = ConvertDepthToYValue(total, zones[i].depth.top);
    std::optional<int> const bottom = ConvertDepthToYValue(total, zones[i].depth.bottom);
    if (!top || !bottom)
      continue;
    painter.setBrush(QBrush(i == selectedZone_ ? Qt::yellow : Qt::gray, Qt::SolidPattern));
    // The bottom edge ends one row above the bottom depth's row, so a zone starting where the
    // previous one ends does not share its boundary row.
    painter.drawRect(QRect(QPoint(0, *top), QPoint(width() - 1, *bottom - 1)));
  }
}

void InterpretationZoneSelector::mouseReleaseEvent(QMouseEvent* event)
{
  std::optional<Depth> const depth =
    ConvertYValueToDepth(frame_.GetTotalDepthInterval(surveyKey_), static_cast<int>(event->position().y()));
  if (!depth)
    return;
  QList<Zone> const zones = frame_.GetInterpretationZones(surveyKey_);
  double const clicked = depth->GetValue_metric();
  for (qsizetype i = 0; i < zones.size(); ++i)
  {
    // Top and bottom are ordered first, so a zone entered upside down still catches clicks. Bounds
    // are exclusive, the first matching zone wins, and a click outside every zone emits nothing.
    double const top = std::min(zones[i].depth.top.GetValue_metric(), zones[i].depth.bottom.GetValue_metric());
    double const bottom = std::max(zones[i].depth.top.GetValue_metric(), zones[i].depth.bottom.GetValue_metric());
    if (top < clicked && clicked < bottom)
    {
      emit ZoneSelectionChanged_Signal(static_cast<int>(i));
      return;
    }
  }
}

// Nothing to do here, because paintEvent reads the current height() on every repaint.
void InterpretationZoneSelector::resizeEvent(QResizeEvent* /*event*/)
{
}
