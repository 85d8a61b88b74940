/*
 * Backs the zone and perforation tables. ZoneModel keeps a list of Zone rows and shows them as
 * five columns. ZoneTable puts the model in an editable table view with a colour picker on the
 * last column. AddRow and ParsePasteAction create an empty model when none exists yet. Edits
 * change the rows in place, and GetZones copies them out with each interval ordered top first,
 * while the model itself may still hold inverted rows.
 */
#include "well/editor/ZoneTable.h"

#include "model/core/Corevantis.h"
#include "viewconfig/ColorPicker.h"

#include <QHeaderView>
#include <QRegularExpression>

#include <stdexcept>
#include <utility>

ZoneModel::ZoneModel(QObject* parent) : RowListModel(parent) {}

ZoneModel::ZoneModel(QList<Zone> const& zones, QObject* parent) : RowListModel(zones, parent) {}

int ZoneModel::columnCount(QModelIndex const&) const
{
  // The columns are top, bottom, length, name and colour; only the length is derived.
  return 5;
}

QVariant ZoneModel::data(QModelIndex const& index, int role) const
{
  if (!index.isValid() || index.row() >= rowCount())
    return {};
  Zone const& zone = rows_[index.row()];
  // Only the length column is tinted, marking it as calculated; other roles fall through to the
  // display switch.
  if (role == Qt::BackgroundRole)
    return index.column() == 2 ? QVariant(Corevantis::CALCULATED_DEPTHS_BACKGROUND_COLOR) : QVariant();
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  switch (index.column()) {
    case 0:
      return DepthCell(zone.depth.top);
    case 1:
      return DepthCell(zone.depth.bottom);
    case 2:
      // Computed from the stored ends as they are, without ordering them first.
      return DepthCell(Depth(zone.depth.bottom - zone.depth.top));
    case 3:
      return zone.name;
    case 4:
      return zone.color;
    default:
      return {};
  }
}

bool ZoneModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= rowCount())
    return false;
  if (KeepsItsText(index, value))
    return true;
  Zone& zone = rows_[index.row()];
  QString const text = value.toString();
  switch (index.column()) {
    case 0:
    case 1: {
      bool ok = false;
      // Depths are read in the settings unit; unreadable text returns false and leaves the row
      // unchanged.
      Length const depth = Length::FROM_SETTINGS_UNIT_STRING(text, &ok);
      if (!ok)
        return false;
      (index.column() == 0 ? zone.depth.top : zone.depth.bottom) = Depth(depth);
      break;
    }
    case 3:
      zone.name = text;
      break;
    case 4:
      // Text that is not a colour name gives an invalid QColor, which is stored as it is.
      zone.color = QColor::fromString(text);
      break;
    default:
      return false;
  }
  emit dataChanged(index, index, {role});
  return true;
}

QVariant ZoneModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  static char const* const titles[] = {"Top", "Bottom", "Length", "Description", "Color"};
  // Keeps the title lookup inside the five-entry array.
  if (section < 0 || section > 4)
    return {};
  return QString::fromLatin1(titles[section]);
}

Qt::ItemFlags ZoneModel::flags(QModelIndex const& index) const
{
  // The length column can never be edited because it is derived from top and bottom.
  if (!index.isValid() || index.column() == 2)
    return Qt::ItemIsEnabled;
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void ZoneModel::AppendData(Zone const& zone)
{
  // Inserting at rowCount() appends one row after the last.
  beginInsertRows(QModelIndex(), rowCount(), rowCount());
  rows_.append(zone);
  endInsertRows();
}

ZoneTable::ZoneTable(QWidget* parent) : EditableTableView(parent) {}

ZoneTable::ZoneTable(QList<Zone> const& zones, QWidget* parent) : EditableTableView(parent)
{
  InitializeTable(zones);
}

void ZoneTable::InitializeTable(QList<Zone> const& zones)
{
  // The view is given the new model before the old one is deleted, so it never holds a freed
  // model.
  auto* old = model_;
  model_ = new ZoneModel(zones, this);
  setModel(model_);
  delete old;
  // Repeated initialisation reuses the colour delegate instead of stacking new ones.
  if (itemDelegateForColumn(4) == nullptr)
    setItemDelegateForColumn(4, new ColorPickerDelegate(this));
  auto* header = horizontalHeader();
  header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(3, QHeaderView::Stretch);
  header->setSectionResizeMode(4, QHeaderView::Fixed);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setWhatsThis(QStringLiteral("Zone Table"));
}

void ZoneTable::AddRow(Zone const& zone)
{
  if (model_ == nullptr)
    InitializeTable({});
  model_->AppendData(zone);
  // The appended row is opened for editing at once.
  EditRow(model_->rowCount() - 1);
}

void ZoneTable::ParsePasteAction()
{
  if (model_ == nullptr)
    InitializeTable({});
  // Two tab-separated fields are required; a name and a '#' plus six characters are optional. For
  // example, "1000\t1050\tSand\t#00ff00" gives top 1000, bottom 1050, name "Sand" and colour
  // #00ff00. Lines that do not match are skipped silently.
  static QRegularExpression const pattern(
      QStringLiteral("^([^\\t]*)\\t([^\\t]*)(?:\\t([^\\t]*))?(?:\\t(#......))?"));
  int added = 0;
  for (QString const& line : ClipboardLines()) {
    auto const match = pattern.match(line);
    if (!match.hasMatch())
      continue;
    bool okTop = false, okBottom = false;
    Length const top = Length::FROM_SETTINGS_UNIT_STRING(match.captured(1), &okTop);
    Length const bottom = Length::FROM_SETTINGS_UNIT_STRING(match.captured(2), &okBottom);
    // One unreadable depth aborts the paste with both texts in the message; rows appended from
    // earlier lines stay in the model.
    if (!okTop || !okBottom)
      throw std::invalid_argument(
          QStringLiteral("Error in Zone/Perf depths: Unable to convert to number. Min. Depth: %1  Max. Depth: %2")
              .arg(match.captured(1), match.captured(2))
              .toStdString());
    QString const colorField = match.captured(4);
    // A line without a colour takes the table's default colour.
    QColor const color = colorField.isEmpty() ? default_color_ : QColor::fromString(colorField);
    model_->AppendData(Zone(GenericInterval<Depth>(Depth(top), Depth(bottom)), match.captured(3).trimmed(), color));
    ++added;
  }
  // Clipboard text in which no line matched is reported, so an empty paste never passes unnoticed.
  if (added == 0)
    throw std::invalid_argument("No Zone/Perf data found in pasted data. Check number format and try again");
}

QList<Zone> ZoneTable::GetZones() const
{
  QList<Zone> zones = model_ != nullptr ? model_->GetZoneList() : QList<Zone>();
  OrderZoneInterval(zones);
  return zones;
}

void ZoneTable::OrderZoneInterval(QList<Zone>& zones)
{
  // For example, a top of 1200 and a bottom of 1100 become 1100 and 1200.
  for (Zone& zone : zones)
    if (zone.depth.bottom < zone.depth.top)
      std::swap(zone.depth.top, zone.depth.bottom);
}

QString ZoneTable::RowLine(int row) const
{
  // Requires an existing model and a valid row. Writes the layout that ParsePasteAction reads,
  // without the length column, and gives the colour as #rrggbb.
  Zone const& zone = model_->GetZoneList()[row];
  return QStringLiteral("%1\t%2\t%3\t%4\n")
      .arg(DepthCell(zone.depth.top), DepthCell(zone.depth.bottom), zone.name, zone.color.name(QColor::HexRgb));
}

ZoneModel::Row ZoneModel::NewRow() const
{
  return Zone();
}
