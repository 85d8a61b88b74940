/*
 * Backs the survey station editor: a three-column table model over a vector of stations, shown and
 * parsed as text, and a table view that creates that model as its child and adds row editing and
 * clipboard copy and paste. Displayed text goes through SurveyNumberText, with depths converted to
 * the settings unit at two decimals and angles at three. Edits, pastes and appends change the
 * model's rows in place, and GetSurveyVector hands back those rows in entry order, unsorted.
 */
#include "survey/DirectionalSurveyTable.h"

#include "model/core/Corevantis.h"
#include "model/core/Length.h"
#include "model/core/SettingsSingleton.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Depth is shown in the settings unit rather than metres; setData converts typed values back, so
// both directions agree on the unit.
QString DepthText(Depth const& depth)
{
  return SurveyNumberText(depth.GetValue_settings_unit(), 2);
}

QString AngleText(float angle)
{
  return SurveyNumberText(static_cast<double>(angle), 3);
}

}  // namespace

DirectionalSurveyModel::DirectionalSurveyModel(std::vector<DirectionalSurveyItem> const& items,
                                               QObject* parent)
    : RowListModel(items, parent)
{
}

int DirectionalSurveyModel::columnCount(QModelIndex const&) const
{
  return 3;
}

QVariant DirectionalSurveyModel::data(QModelIndex const& index, int role) const
{
  // Only the display and edit roles carry text; other roles and rows past the end give an invalid
  // QVariant, so views fall back to their defaults.
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
    return {};
  // The row was checked against rowCount above and isValid excludes negative rows, so this index
  // into rows_ is in range.
  auto const& item = rows_[static_cast<std::size_t>(index.row())];
  switch (index.column()) {
    case 0:
      return DepthText(item.md);
    case 1:
      return AngleText(item.inclination);
    case 2:
      return AngleText(item.azimuth);
    default:
      return {};
  }
}

bool DirectionalSurveyModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= rowCount())
    return false;
  // KeepsItsText is asked before any parsing; when it answers true the edit counts as accepted
  // without touching the row or emitting dataChanged.
  if (KeepsItsText(index, value))
    return true;
  bool ok = false;
  // Text that does not parse as a number rejects the edit and leaves the row as it was.
  float const number = Corevantis::StringToFloatType(value.toString(), &ok);
  if (!ok)
    return false;
  auto& item = rows_[static_cast<std::size_t>(index.row())];
  switch (index.column()) {
    case 0:
      // Column 0 is typed in the settings depth unit and stored as metres, the inverse of
      // DepthText.
      item.md = Depth(Corevantis::SettingsDepthToMetricDepth(number));
      break;
    case 1:
      item.inclination = number;
      break;
    case 2:
      item.azimuth = number;
      break;
    default:
      return false;
  }
  // Only the edited cell is reported changed; rows are not re-sorted, so a new depth can leave the
  // table out of depth order.
  emit dataChanged(index, index, {role});
  return true;
}

QVariant DirectionalSurveyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  switch (section) {
    case 0:
      return QStringLiteral("Measured Depth");
    case 1:
      return QStringLiteral("Inclination");
    case 2:
      return QStringLiteral("Azimuth");
    default:
      return {};
  }
}

Qt::ItemFlags DirectionalSurveyModel::flags(QModelIndex const& index) const
{
  // Every cell is marked editable, including any column past the third, which setData then
  // rejects.
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void DirectionalSurveyModel::AppendData(DirectionalSurveyItem const& item)
{
  // The append is bracketed by beginInsertRows and endInsertRows so attached views add the row.
  beginInsertRows(QModelIndex(), rowCount(), rowCount());
  rows_.push_back(item);
  endInsertRows();
}

DirectionalSurveyTable::DirectionalSurveyTable(QWidget* parent) : QTableView(parent)
{
  InitializeTable({});
}

DirectionalSurveyTable::DirectionalSurveyTable(std::vector<DirectionalSurveyItem> const& items, QWidget* parent)
    : QTableView(parent)
{
  InitializeTable(items);
}

DirectionalSurveyTable::DirectionalSurveyTable(std::vector<WellTrajectoryItem> const& items, QWidget* parent)
    : QTableView(parent)
{
  // Starts with an empty model and then fills it with each trajectory item's station.
  InitializeTable({});
  AssignSurveyItemVector(items);
}

void DirectionalSurveyTable::InitializeTable(std::vector<DirectionalSurveyItem> const& items)
{
  // The old model is deleted only after setModel has swapped in the new one, so the view never
  // holds a deleted model; on the first call old is null and the delete does nothing.
  auto* old = model_;
  model_ = new DirectionalSurveyModel(items, this);
  setModel(model_);
  delete old;
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Stretch mode for all three columns splits the width equally.
  for (int c = 0; c < 3; ++c)
    horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
  setWhatsThis(QStringLiteral("Directional Survey Table"));
}

std::vector<DirectionalSurveyItem> DirectionalSurveyTable::GetSurveyVector() const
{
  return model_->GetDirectionalSurveyItemVector();
}

void DirectionalSurveyTable::AssignSurveyItemVector(std::vector<DirectionalSurveyItem> const& items)
{
  // Every row is removed before appending, so assignment replaces the table rather than merging
  // into it.
  model_->removeRows(0, model_->rowCount());
  for (auto const& item : items)
    model_->AppendData(item);
}

void DirectionalSurveyTable::AssignSurveyItemVector(std::vector<WellTrajectoryItem> const& items)
{
  model_->removeRows(0, model_->rowCount());
  for (auto const& item : items)
    model_->AppendData(item.station);
}

void DirectionalSurveyTable::AddRow()
{
  int const row = model_->rowCount();
  // Adds one row at the end through the base model's insertRows, then opens the editor on its
  // depth cell.
  model_->insertRows(row, 1, QModelIndex());
  QModelIndex const index = model_->index(row, 0);
  setCurrentIndex(index);
  edit(index);
}

void DirectionalSurveyTable::DeleteSelectedRows()
{
  // The selection is read again after each removal because removing a row shifts the rows below
  // it; a failed removal ends the loop so it cannot repeat forever.
  while (!selectionModel()->selectedIndexes().isEmpty()) {
    int const row = selectionModel()->selectedIndexes().first().row();
    if (!model_->removeRows(row, 1, QModelIndex()))
      break;
  }
}

void DirectionalSurveyTable::CopyData()
{
  QString text;
  int previousRow = -1;
  // With row selection each selected row yields three indexes; an index on the same row as the
  // previous one is skipped, so each row is written once, in the order selectedIndexes returns.
  for (QModelIndex const& index : selectionModel()->selectedIndexes()) {
    if (index.row() == previousRow)
      continue;
    previousRow = index.row();
    auto const& item = model_->GetDirectionalSurveyItemVector()[static_cast<std::size_t>(index.row())];
    // Each row becomes "MD<tab>inclination<tab>azimuth" using the table's own display text, the
    // layout ParsePasteAction reads back.
    text += QStringLiteral("%1\t%2\t%3\n").arg(DepthText(item.md), AngleText(item.inclination), AngleText(item.azimuth));
  }
  QApplication::clipboard()->setText(Corevantis::ParseCopiedText(text));
}

void DirectionalSurveyTable::ParsePasteAction()
{
  // Captures the first three tab-separated fields of a line; text after a third tab is ignored,
  // and a line with fewer than two tabs does not match and is skipped.
  static QRegularExpression const pattern(QStringLiteral("^([^\\t]*)\\t([^\\t]*)\\t([^\\t]*)"));
  QString const text = QApplication::clipboard()->text();
  int added = 0;
  for (QString line : text.split(QLatin1Char('\n'))) {
    // Removes the carriage return left by CRLF clipboard text so the last field parses.
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    auto const match = pattern.match(line);
    if (!match.hasMatch())
      continue;
    bool okMd = false, okIncl = false, okAzi = false;
    // The depth is read in the settings unit through Length; inclination and azimuth are read as
    // plain degrees.
    Length const md = Length::FROM_SETTINGS_UNIT_STRING(match.captured(1), &okMd);
    float const incl = Corevantis::StringToFloatType(match.captured(2), &okIncl);
    float const azi = Corevantis::StringToFloatType(match.captured(3), &okAzi);
    // The message quotes all three raw fields so the user can find the offending line.
    if (!okMd || !okIncl || !okAzi)
      throw std::invalid_argument(
          QStringLiteral("Error in Survey values: Unable to convert to number. MD: %1  Incl: %2  Azi: %3")
              .arg(match.captured(1), match.captured(2), match.captured(3))
              .toStdString());
    // Pasted rows are always appended at the end, never inserted at the selection, and are not
    // sorted.
    model_->AppendData(DirectionalSurveyItem(Depth(md), incl, azi));
    ++added;
  }
  // A paste where no line matched gives an error, e.g. text separated by commas instead of tabs.
  if (added == 0)
    throw std::invalid_argument("No survey data found in pasted data. Check number format and try again");
}

void DirectionalSurveyTable::keyPressEvent(QKeyEvent* event)
{
  // Ctrl+V and Ctrl+C are handled here and never reach QTableView; parse errors are shown in a
  // modal message box instead of propagating out of the key handler.
  if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_V) {
    try {
      ParsePasteAction();
    } catch (std::invalid_argument const& error) {
      QMessageBox box;
      box.setText(QString::fromStdString(error.what()));
      box.exec();
    }
    return;
  }
  if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_C) {
    CopyData();
    return;
  }
  // All other keys, including Delete, get the default table handling.
  QTableView::keyPressEvent(event);
}

DirectionalSurveyModel::Row DirectionalSurveyModel::NewRow() const
{
  // A new row starts with zero depth, inclination and azimuth.
  return DirectionalSurveyItem(Depth(0.0), 0.0f, 0.0f);
}
