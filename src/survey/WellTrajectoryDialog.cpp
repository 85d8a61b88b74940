/*
 * Shows a read-only table of the trajectory computed from a set of survey stations and a tie-in.
 * The dialog builds a local DirectionalSurveyData, takes its trajectory items and hands them to a
 * WellTrajectoryTable, which creates a WellTrajectoryModel holding its own copy. The model finds
 * the rows with the largest inclination, TVD and dogleg severity once, at construction, and paints
 * those three cells through the background role. The table copies fully selected rows to the
 * clipboard as tab-separated text when Ctrl+C is pressed.
 */
#include "survey/WellTrajectoryDialog.h"

#include "model/core/Corevantis.h"
#include "survey/DirectionalSurveyData.h"
#include "survey/DirectionalSurveyTable.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>

WellTrajectoryModel::WellTrajectoryModel(std::vector<WellTrajectoryItem> items, QObject* parent)
    : QAbstractTableModel(parent), items_(std::move(items))
{
  // Items never change after construction, so the highlighted cells are worked out only here.
  FindMaxIndices(items_);
}

int WellTrajectoryModel::rowCount(QModelIndex const&) const
{
  return static_cast<int>(items_.size());
}

int WellTrajectoryModel::columnCount(QModelIndex const&) const
{
  return 8;
}

void WellTrajectoryModel::FindMaxIndices(std::vector<WellTrajectoryItem> const& items)
{
  // Maxima start at zero and the tests are strict, so ties keep the earliest row: inclinations 10,
  // 30, 30 highlight row 1. If no value is above zero, or there are no items, row 0 stays marked.
  double maxIncl = 0.0, maxTvd = 0.0, maxDogleg = 0.0;
  int rowIncl = 0, rowTvd = 0, rowDogleg = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto const& item = items[i];
    if (item.station.inclination > maxIncl) {
      maxIncl = item.station.inclination;
      rowIncl = static_cast<int>(i);
    }
    // Compared in metres, so the choice does not depend on the display unit.
    if (item.tvd.GetValue_metric() > maxTvd) {
      maxTvd = item.tvd.GetValue_metric();
      rowTvd = static_cast<int>(i);
    }
    if (item.dogleg_severity > maxDogleg) {
      maxDogleg = item.dogleg_severity;
      rowDogleg = static_cast<int>(i);
    }
  }
  // Stored as (column, row) to match the column numbers that data() uses and the pair it builds
  // from the index.
  max_inclination_ = {1, rowIncl};
  max_tvd_ = {3, rowTvd};
  max_dogleg_ = {6, rowDogleg};
}

QVariant WellTrajectoryModel::data(QModelIndex const& index, int role) const
{
  // Also rejects a highlight pointing at row 0 of an empty table.
  if (!index.isValid() || index.row() >= rowCount())
    return {};
  std::pair<int, int> const cell{index.column(), index.row()};
  if (role == Qt::BackgroundRole) {
    if (cell == max_inclination_ || cell == max_tvd_ || cell == max_dogleg_)
      return QBrush(Corevantis::INVALID_INPUT_COLOR);
    return {};
  }
  // Edit and display roles give the same formatted text; every other role gives nothing.
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  auto const& item = items_[static_cast<std::size_t>(index.row())];
  switch (index.column()) {
    case 0:
      // Depths and offsets are shown in the settings unit with 2 as the precision argument; the
      // angles use 3.
      return SurveyNumberText(item.station.md.GetValue_settings_unit(), 2);
    case 1:
      return SurveyNumberText(item.station.inclination, 3);
    case 2:
      return SurveyNumberText(item.station.azimuth, 3);
    case 3:
      return SurveyNumberText(item.tvd.GetValue_settings_unit(), 2);
    case 4:
      return SurveyNumberText(item.north.GetValue_settings_unit(), 2);
    case 5:
      return SurveyNumberText(item.east.GetValue_settings_unit(), 2);
    case 6:
      // The stored severity is converted to the settings unit and narrowed to float before
      // formatting.
      return SurveyNumberText(
          static_cast<float>(Corevantis::ConvertDoglegSeverityToSettingsUnit(item.dogleg_severity)), 2);
    case 7:
      return SurveyNumberText(static_cast<float>(Corevantis::MetricsDepthToSettingsDepth(item.vertical_section)), 2);
    default:
      return {};
  }
}

QVariant WellTrajectoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Vertical)
    return QString::number(section);
  // The array is not indexed by section: sections 0, 3, 4 and 5 map to entries 0 to 3, and the
  // other titles are literals.
  static char const* const titles[] = {"Measured Depth", "True Vertical Depth", "North", "East"};
  switch (section) {
    case 0:
      return QString::fromLatin1(titles[0]);
    case 1:
      return QStringLiteral("Inclination");
    case 2:
      return QStringLiteral("Azimuth");
    case 3:
      return QString::fromLatin1(titles[1]);
    case 4:
      return QString::fromLatin1(titles[2]);
    case 5:
      return QString::fromLatin1(titles[3]);
    case 6:
      return QStringLiteral("Dogleg Severity");
    case 7:
      return QStringLiteral("Vertical Section");
    default:
      return {};
  }
}

WellTrajectoryTable::WellTrajectoryTable(std::vector<WellTrajectoryItem> const& items, QWidget* parent)
    : QTableView(parent)
{
  // The model is parented to the view, so it is deleted with it.
  setModel(new WellTrajectoryModel(items, this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Sizing to contents lets the dialog's adjustSize fit the whole table, since the horizontal
  // scroll bar is never shown.
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  verticalHeader()->setVisible(true);
}

void WellTrajectoryTable::CopyData()
{
  QString text;
  // Only rows whose every column is selected are returned, in selection order.
  for (QModelIndex const& rowIndex : selectionModel()->selectedRows(0)) {
    QStringList cells;
    for (int c = 0; c < 8; ++c)
      cells << model()->index(rowIndex.row(), c).data(Qt::DisplayRole).toString();
    // Every row, the last included, ends with a newline.
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  QApplication::clipboard()->setText(text);
}

void WellTrajectoryTable::keyPressEvent(QKeyEvent* event)
{
  // The modifier test is bitwise, so Ctrl with other modifiers held also copies; all other keys go
  // to the base class.
  if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_C) {
    CopyData();
    return;
  }
  QTableView::keyPressEvent(event);
}

WellTrajectoryDialog::WellTrajectoryDialog(std::vector<DirectionalSurveyItem> const& stations,
                                           DirectionalSurveyTieInData const& tieIn, QWidget* parent)
    : QDialog(parent)
{
  // The survey lives only for the constructor; the table's model keeps its own copy of the items.
  DirectionalSurveyData const survey(stations, tieIn);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new WellTrajectoryTable(survey.GetWellTrajectoryData(), this));
  setWindowTitle(QStringLiteral("Well Trajectory"));
  adjustSize();
}
