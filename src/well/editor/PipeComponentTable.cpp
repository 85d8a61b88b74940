/*
 * Shows and edits the components of one pipe string in seven columns. OD, ID, weight, length and
 * description come from the entry, and the top and bottom depths come from
 * CalculatedPipeComponent, read-only on their own background. PipeComponentTable builds the model
 * from the string and appends components parsed from pasted lines. It copies rows back in the same
 * tab layout and hands out plain PipeComponents once every length is checked.
 */
#include "well/editor/PipeComponentTable.h"

#include "model/core/Corevantis.h"
#include "well/PipeString.h"

#include <QHeaderView>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

bool IsMissing(float value)
{
  // A missing value is recognised by equality with Diameter::INVALID_VALUE as a float, the same
  // number a paste stores for an empty OD, ID or weight.
  return value == static_cast<float>(Diameter::INVALID_VALUE);
}

}  // namespace

PipeComponentModel::PipeComponentModel(QObject* parent) : RowListModel(parent) {}

PipeComponentModel::PipeComponentModel(std::vector<CalculatedPipeComponent> components, QObject* parent)
    : RowListModel(std::move(components), parent)
{
}

int PipeComponentModel::columnCount(QModelIndex const&) const
{
  return 7;
}

CalculatedPipeComponent const& PipeComponentModel::GetPipeComponent(int row) const
{
  return rows_.at(static_cast<std::size_t>(row));
}

QVariant PipeComponentModel::data(QModelIndex const& index, int role) const
{
  if (!index.isValid() || index.row() >= rowCount())
    return {};
  auto const& component = rows_[static_cast<std::size_t>(index.row())];
  // Background is decided before the display roles. A bad OD or ID, or a missing weight, gets the
  // invalid-input colour, and the calculated depth columns always get their own colour.
  if (role == Qt::BackgroundRole) {
    switch (index.column()) {
      case 0:
        return component.od.isValid() ? QVariant() : QVariant(Corevantis::INVALID_INPUT_COLOR);
      case 1:
        return component.id.isValid() ? QVariant() : QVariant(Corevantis::INVALID_INPUT_COLOR);
      case 2:
        return IsMissing(component.weight) ? QVariant(Corevantis::INVALID_INPUT_COLOR) : QVariant();
      case 5:
      case 6:
        return Corevantis::CALCULATED_DEPTHS_BACKGROUND_COLOR;
      default:
        return {};
    }
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  switch (index.column()) {
    case 0:
      // OD and ID show in inches with three decimals, weight with one decimal, and length and
      // depths through DepthCell in the settings unit.
      return component.od.GetString_inch(3, false);
    case 1:
      return component.id.GetString_inch(3, false);
    case 2:
      return Corevantis::FloatTypeToString(component.weight, 1, false);
    case 3:
      return DepthCell(component.length);
    case 4:
      return component.description;
    case 5:
      return DepthCell(component.GetMinDepth());
    case 6:
      return DepthCell(component.GetMaxDepth());
    default:
      return {};
  }
}

bool PipeComponentModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= rowCount())
    return false;
  if (KeepsItsText(index, value))
    return true;
  auto& component = rows_[static_cast<std::size_t>(index.row())];
  QString const text = value.toString();
  int const column = index.column();
  if (column == 4) {
    component.description = text;
  } else if (column >= 0 && column <= 3) {
    bool ok = false;
    // OD, ID and weight are stored as entered, and only the length is read in the settings depth
    // unit and converted to metres; an unreadable number rejects the edit.
    float const number = Corevantis::StringToFloatType(text, &ok);
    if (!ok)
      return false;
    if (column == 0)
      component.od = Diameter(number);
    else if (column == 1)
      component.id = Diameter(number);
    else if (column == 2)
      component.weight = number;
    else
      component.length = Length(Corevantis::SettingsDepthToMetricDepth(number));
  } else {
    // Columns 5 and 6 are calculated, and flags also keeps them out of editing.
    return false;
  }
  emit dataChanged(index, index, {role});
  return true;
}

QVariant PipeComponentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 6)
    return {};
  static char const* const titles[] = {"OD", "ID", "Weight", "Length", "Description", "Top Depth", "Btm Depth"};
  return QString::fromLatin1(titles[section]);
}

Qt::ItemFlags PipeComponentModel::flags(QModelIndex const& index) const
{
  // Calculated columns and invalid indexes get only ItemIsEnabled, so they are neither editable
  // nor selectable.
  if (!index.isValid() || index.column() >= 5)
    return Qt::ItemIsEnabled;
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void PipeComponentModel::AppendData(CalculatedPipeComponent const& component)
{
  beginInsertRows(QModelIndex(), rowCount(), rowCount());
  rows_.push_back(component);
  endInsertRows();
}

PipeComponentTable::PipeComponentTable(PipeString const& string, QWidget* parent) : EditableTableView(parent)
{
  model_ = new PipeComponentModel(string.GetPipeComponentVector(), this);
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  auto* header = horizontalHeader();
  for (int c : {0, 1, 2, 3, 5, 6})
    header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(4, QHeaderView::Stretch);
  setWhatsThis(QStringLiteral("Pipe Component Table: ") + string.GetName());
}

void PipeComponentTable::InsertRow()
{
  // model_ is set by the constructor, so rows are inserted without the lazy model creation the
  // depth marker table uses.
  int const row = model_->rowCount();
  model_->insertRows(row, 1, QModelIndex());
  EditRow(row);
}

void PipeComponentTable::ParsePasteAction()
{
  // At least three tabs are required: four tab-free fields, then an optional tab and the rest as
  // description, where the possessive fourth field cannot give characters back.
  // "9.625<tab>8.681<tab>47<tab>1200<tab>Casing" gives OD 9.625, ID 8.681, weight 47, length 1200
  // and description "Casing". A line with fewer than three tabs does not match and is skipped.
  static QRegularExpression const pattern(
      QStringLiteral("^([^\\t]*)\\t([^\\t]*)\\t([^\\t]*)\\t([^\\t]*+)\\t?(.*)"));
  int added = 0;
  for (QString const& line : ClipboardLines()) {
    auto const match = pattern.match(line);
    if (!match.hasMatch())
      continue;
    QString const odText = match.captured(1);
    QString const idText = match.captured(2);
    QString const weightText = match.captured(3);
    QString const lengthText = match.captured(4);
    bool okOd = true, okId = true, okWeight = true, okLength = false;
    // An empty OD, ID or weight is allowed and keeps the missing marker, so it later shows in the
    // invalid-input colour; a non-empty field must parse.
    float od = static_cast<float>(Diameter::INVALID_VALUE);
    float id = od;
    float weight = od;
    if (!odText.isEmpty())
      od = Corevantis::StringToFloatType(odText, &okOd);
    if (!idText.isEmpty())
      id = Corevantis::StringToFloatType(idText, &okId);
    if (!weightText.isEmpty())
      weight = Corevantis::StringToFloatType(weightText, &okWeight);
    // A component needs its length to be placed: an empty length is an error.
    Length const length = Length::FROM_SETTINGS_UNIT_STRING(lengthText, &okLength);
    // One bad line aborts the paste with its four texts in the message, and components from
    // earlier lines stay appended.
    if (!okOd || !okId || !okWeight || !okLength)
      throw std::invalid_argument(QStringLiteral("Error in PipeComponent depths/values: Unable to convert to "
                                                 "number. OD: %1  ID: %2  Weight: %3  Length: %4")
                                      .arg(odText, idText, weightText, lengthText)
                                      .toStdString());
    double const inf = std::numeric_limits<double>::infinity();
    PipeComponent const component(Diameter(od), Diameter(id), weight, length, match.captured(5));
    // Pasted rows get infinite Diameters for the two calculated arguments, and nothing here
    // computes them.
    model_->AppendData(CalculatedPipeComponent(component, Diameter(inf), Diameter(inf)));
    ++added;
  }
  if (added == 0)
    throw std::invalid_argument("No Pipe Component data found in pasted data. Check number format and try again");
}

std::vector<PipeComponent> PipeComponentTable::GetPipeComponents() const
{
  std::vector<PipeComponent> components;
  int row = 0;
  for (auto const& component : model_->GetComponentVector()) {
    // Rows are counted from one for the message; only the length is checked, so a missing OD, ID
    // or weight passes through.
    ++row;
    double const length = component.length.GetValue_metric();
    if (!std::isfinite(length) || length < 0.0)
      throw std::invalid_argument(QStringLiteral("%1 - Invalid length in row %2: %3")
                                      .arg(whatsThis())
                                      .arg(row)
                                      .arg(component.length.GetString_settings_unit(2, false))
                                      .toStdString());
    // The cast to the base keeps only the PipeComponent part of each row.
    components.push_back(static_cast<PipeComponent const&>(component));
  }
  return components;
}

QString PipeComponentTable::RowLine(int row) const
{
  auto const& component = model_->GetPipeComponent(row);
  // Five fields in paste order, so copied rows paste back; weight is written with two decimals
  // although the table shows one.
  return QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
      .arg(Corevantis::FloatTypeToString(static_cast<float>(component.od.GetInch()), 3, false),
           Corevantis::FloatTypeToString(static_cast<float>(component.id.GetInch()), 3, false),
           Corevantis::FloatTypeToString(component.weight, 2, false), DepthCell(component.length),
           component.description);
}

PipeComponentModel::Row PipeComponentModel::NewRow() const
{
  return CalculatedPipeComponent();
}
