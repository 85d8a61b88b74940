/*
 * Holds depth markers in a two-column model, the depth shown through DepthCell and the free text
 * beside it, and lets the table view edit, append and paste them. The view creates its model
 * lazily, so AddRow, AppendRow and ParsePasteAction each call InitializeTable first when none
 * exists. GetMarkers answers an empty list until then.
 */
#include "well/editor/DepthMarkerTable.h"

#include "model/core/Corevantis.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>

#include <stdexcept>

DepthMarkerModel::DepthMarkerModel(QObject* parent) : RowListModel(parent) {}

DepthMarkerModel::DepthMarkerModel(QList<DepthMarker> const& markers, QObject* parent)
    : RowListModel(markers, parent)
{
}

int DepthMarkerModel::columnCount(QModelIndex const&) const
{
  return 2;
}

QVariant DepthMarkerModel::data(QModelIndex const& index, int role) const
{
  // Out-of-range rows and any role other than display or edit give an empty QVariant.
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
    return {};
  auto const& marker = rows_[index.row()];
  if (index.column() == 0)
    return DepthCell(marker.depth);
  if (index.column() == 1)
    return marker.text;
  return {};
}

bool DepthMarkerModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= rowCount())
    return false;
  if (KeepsItsText(index, value))
    return true;
  auto& marker = rows_[index.row()];
  if (index.column() == 0) {
    bool ok = false;
    float const number = Corevantis::StringToFloatType(value.toString(), &ok);
    // An unreadable depth rejects the edit and leaves the marker as it was; a readable number is
    // in the settings unit and is stored in metres.
    if (!ok)
      return false;
    marker.depth = Depth(Corevantis::SettingsDepthToMetricDepth(number));
  } else if (index.column() == 1) {
    marker.text = value.toString();
  } else {
    return false;
  }
  // Only the edited cell is reported as changed, with the role the edit came in.
  emit dataChanged(index, index, {role});
  return true;
}

QVariant DepthMarkerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  if (section == 0)
    return QStringLiteral("Depth");
  if (section == 1)
    return QStringLiteral("Text");
  return {};
}

Qt::ItemFlags DepthMarkerModel::flags(QModelIndex const& index) const
{
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void DepthMarkerModel::AppendData(DepthMarker const& marker)
{
  // The new row's index is the old count; beginInsertRows and endInsertRows bracket the append so
  // attached views add the row.
  beginInsertRows(QModelIndex(), rowCount(), rowCount());
  rows_.append(marker);
  endInsertRows();
}

DepthMarkerTable::DepthMarkerTable(QWidget* parent) : EditableTableView(parent) {}

void DepthMarkerTable::InitializeTable(QList<DepthMarker> const& markers)
{
  // The new model is installed before the old one is deleted, so the view never refers to a freed
  // model; on the first call old is null.
  auto* old = model_;
  model_ = new DepthMarkerModel(markers, this);
  setModel(model_);
  delete old;
  setSelectionBehavior(QAbstractItemView::SelectRows);
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  setWhatsThis(QStringLiteral("Depth Marker Table"));
}

void DepthMarkerTable::AddRow()
{
  if (model_ == nullptr)
    InitializeTable({});
  int const row = model_->rowCount();
  model_->insertRows(row, 1, QModelIndex());
  EditRow(row);
}

void DepthMarkerTable::AppendRow(DepthMarker const& marker)
{
  if (model_ == nullptr)
    InitializeTable({});
  model_->AppendData(marker);
}

void DepthMarkerTable::ParsePasteAction()
{
  if (model_ == nullptr)
    InitializeTable({});
  // Group 1 is everything before the first tab and group 2 the optional text up to a second tab.
  // Both may be empty, so every line matches. "1200.5<tab>top<tab>x" gives depth "1200.5" and text
  // "top", and a line without a tab gives empty text.
  static QRegularExpression const pattern(QStringLiteral("^([^\\t]*)(?:\\t([^\\t]*))?"));
  // answer starts at Yes, and the dialog is shown only while it stays Yes. Yes skips this line and
  // asks again at the next bad one, YesToAll skips every later bad line silently, and No stops
  // reading but keeps the markers already added.
  auto answer = QMessageBox::Yes;
  int added = 0;
  for (QString const& line : ClipboardLines()) {
    auto const match = pattern.match(line);
    bool ok = false;
    Length const depth = Length::FROM_SETTINGS_UNIT_STRING(match.captured(1), &ok);
    if (ok) {
      model_->AppendData(DepthMarker(Depth(depth), match.captured(2)));
      ++added;
      continue;
    }
    if (answer == QMessageBox::Yes)
      answer = static_cast<QMessageBox::StandardButton>(
          QMessageBox::warning(this, QStringLiteral("Paste Error - Unable to convert to depth: ") + match.captured(1),
                               QStringLiteral("Do you want to continue(current line will be discarded)?"),
                               QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No, QMessageBox::YesToAll));
    if (answer == QMessageBox::No)
      break;
  }
  resizeColumnToContents(0);
  // Markers already appended stay even when this throws; it fires for an empty clipboard or when
  // every line was rejected.
  if (added == 0)
    throw std::invalid_argument("No Depth Marker data found in pasted data. Check number format and try again");
}

QList<DepthMarker> DepthMarkerTable::GetMarkers() const
{
  return model_ != nullptr ? model_->GetDepthMarkerList() : QList<DepthMarker>();
}

QString DepthMarkerTable::RowLine(int row) const
{
  auto const& marker = model_->GetDepthMarkerList()[row];
  // Same layout as a pasted line, so copied rows paste back as markers.
  return QStringLiteral("%1\t%2\n").arg(DepthCell(marker.depth), marker.text);
}

DepthMarkerModel::Row DepthMarkerModel::NewRow() const
{
  return DepthMarker(Depth(0.0), QString());
}
