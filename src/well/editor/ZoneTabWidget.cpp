/*
 * Builds the zone-track editor, with one tab page per track, and reads the tracks back from those
 * widgets. Each page holds a zone table and a name field. A ZoneTrack is rebuilt from the field's
 * current text and the table's zones only when GetZoneTrack or GetZoneTracks is called. Tab titles
 * are set only when a track is added.
 */
#include "well/editor/ZoneTabWidget.h"

#include "well/editor/ZoneTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <stdexcept>

IndividualZoneTabWidget::IndividualZoneTabWidget(ZoneTrack const& track)
{
  // The table is created without a parent; adding it to the page's layout makes the page its
  // parent. Pasted rows without a colour become red.
  zone_table_ = new ZoneTable(track.GetZones(), nullptr);
  zone_table_->SetDefaultColor(Qt::red);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(zone_table_);
  auto* row = new QHBoxLayout();
  row->addWidget(new QLabel(QStringLiteral("  Name   "), this));
  name_le_ = new QLineEdit(track.GetName(), this);
  row->addWidget(name_le_);
  layout->addLayout(row);
}

ZoneTrack IndividualZoneTabWidget::GetZoneTrack() const
{
  // GetZones orders each interval top first, so the rebuilt track never keeps an inverted zone.
  ZoneTrack track(name_le_->text());
  track.SetZones(zone_table_->GetZones());
  return track;
}

MainZoneTabWidget::MainZoneTabWidget(QList<ZoneTrack> const& tracks)
{
  for (auto const& track : tracks)
    AddZoneTrack(track);
}

int MainZoneTabWidget::AddZoneTrack(ZoneTrack const& track)
{
  return addTab(new IndividualZoneTabWidget(track), track.GetName());
}

int MainZoneTabWidget::AddZoneTrack(QString const& name)
{
  return AddZoneTrack(ZoneTrack(name));
}

ZoneTrack MainZoneTabWidget::GetCurrentZoneTrack()
{
  // With no tab, or a current page of another type, this throws instead of returning an empty
  // track.
  auto* page = GetCurrentTabWidget();
  if (page == nullptr)
    throw std::logic_error("No current tab");
  return page->GetZoneTrack();
}

ZoneTable* MainZoneTabWidget::GetCurrentZoneTable()
{
  auto* page = GetCurrentTabWidget();
  return page != nullptr ? page->GetZoneTable() : nullptr;
}

void MainZoneTabWidget::DeleteCurrentZoneTrack()
{
  QWidget* page = currentWidget();
  if (page == nullptr)
    return;
  // removeTab only detaches the page, so it is deleted here, freeing its table and name field.
  removeTab(currentIndex());
  delete page;
}

IndividualZoneTabWidget* MainZoneTabWidget::GetCurrentTabWidget()
{
  return dynamic_cast<IndividualZoneTabWidget*>(currentWidget());
}

QList<ZoneTrack> MainZoneTabWidget::GetZoneTracks() const
{
  QList<ZoneTrack> tracks;
  // Pages of any other type are skipped; the result follows tab order.
  for (int i = 0; i < count(); ++i)
    if (auto const* page = dynamic_cast<IndividualZoneTabWidget const*>(widget(i)))
      tracks.append(page->GetZoneTrack());
  return tracks;
}
