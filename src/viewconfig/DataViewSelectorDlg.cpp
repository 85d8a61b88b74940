/*
 * Two table models back the dialog. hideModel lists the hidden tracks the check-box filters offer,
 * and showModel lists the tracks to show, in order. Each row's first column carries the track kind
 * under KIND_ROLE, so every move copies text and kind together, and the final (kind, name) pairs
 * can tell same-named tracks apart. The constructor fills Show from the visible frames before
 * building Hide, because UpdateSourceList skips anything already in Show. Rows move by being
 * appended to the other model and removed from their own.
 */
#include "viewconfig/DataViewSelectorDlg.h"

#include "display/column/BaseCombinedViewWidget.h"
#include "display/views/BaseViewWidget.h"
#include "model/core/CorevantisWidgets.h"

#include "ui_DataViewSelectorDlg.h"

#include <QScrollBar>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// The item data role of a row's track kind (column 0).
constexpr int KIND_ROLE = Qt::UserRole + 1;

QStandardItemModel* MakeModel(QObject* parent)
{
  // Two columns: the track name, with its kind in KIND_ROLE, and its description.
  auto* model = new QStandardItemModel(0, 2, parent);
  model->setHorizontalHeaderLabels({QStringLiteral("Mnem"), QStringLiteral("Description")});
  return model;
}

void AppendRow(QStandardItemModel* model, QString const& name, QString const& description, QString const& kind)
{
  auto* nameItem = new QStandardItem(name);
  nameItem->setData(kind, KIND_ROLE);
  model->appendRow({nameItem, new QStandardItem(description)});
}

QString Description(BaseCombinedViewWidget const* frame)
{
  BaseViewWidget const* view = frame->GetBaseViewWidget();
  // A frame without a view gets an empty description.
  return view ? view->GetDescription() : QString();
}

}  // namespace

DataViewSelectorDlg::DataViewSelectorDlg(QWidget* parent, QList<BaseCombinedViewWidget const*> viewWidgets_)
  : QDialog(parent), ui(new Ui_DataViewSelectorDlg), hideModel(nullptr), showModel(nullptr),
    viewWidgets(std::move(viewWidgets_))
{
  ui->setupUi(this);
  Corevantis::SetWindowSize(this, 0.4f, 0.6f);
  hideModel = MakeModel(this);
  showModel = MakeModel(this);
  ui->tv_source->setModel(hideModel);
  ui->tv_target->setModel(showModel);

  for (BaseCombinedViewWidget const* frame : viewWidgets) {
    // Visible frames start in the Show list in viewWidgets order. Hidden ones reach the Hide list
    // only through the filters in UpdateSourceList.
    if (!frame->isHidden())
      AppendToTarget(frame->GetBaseViewWidgetName(), Description(frame), frame->GetBaseViewWidgetObjectName());
  }
  UpdateSourceList();

  connect(ui->btn_selection_to_target, &QPushButton::clicked, this, &DataViewSelectorDlg::onSelectionToTarget);
  connect(ui->btn_all_to_target, &QPushButton::clicked, this, &DataViewSelectorDlg::onAllToTarget);
  connect(ui->btn_selection_to_source, &QPushButton::clicked, this, &DataViewSelectorDlg::onSelectionToSource);
  connect(ui->btn_all_to_source, &QPushButton::clicked, this, &DataViewSelectorDlg::onAllToSource);
  connect(ui->btn_move_up, &QPushButton::clicked, this, &DataViewSelectorDlg::OnMoveUp);
  connect(ui->btn_move_down, &QPushButton::clicked, this, &DataViewSelectorDlg::OnMoveDown);
  connect(ui->tv_source, &QTableView::doubleClicked, this, &DataViewSelectorDlg::OnItemDoubleClickedSource);
  connect(ui->tv_target, &QTableView::doubleClicked, this, &DataViewSelectorDlg::OnItemDoubleClickedTarget);
  for (QCheckBox* box : {ui->check_box_automatic, ui->check_box_user, ui->check_box_zones})
    connect(box, &QCheckBox::stateChanged, this, &DataViewSelectorDlg::UpdateSourceList);
  connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DataViewSelectorDlg::accept);
  connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DataViewSelectorDlg::~DataViewSelectorDlg()
{
  delete ui;
}

void DataViewSelectorDlg::AppendToSource(QString const& name, QString const& description, QString const& kind)
{
  AppendRow(hideModel, name, description, kind);
}

void DataViewSelectorDlg::AppendToTarget(QString const& name, QString const& description, QString const& kind)
{
  AppendRow(showModel, name, description, kind);
}

bool DataViewSelectorDlg::ShowListHas(QString const& kind, QString const& name) const
{
  for (int row = 0; row < showModel->rowCount(); ++row) {
    QStandardItem const* item = showModel->item(row, 0);
    // A match needs both name and kind, so a user track named like an automatic one still counts
    // as a different track.
    if (item->text() == name && item->data(KIND_ROLE).toString() == kind)
      return true;
  }
  return false;
}

void DataViewSelectorDlg::UpdateSourceList()
{
  // Hide is rebuilt from scratch on every filter change. A row moved back to Hide by hand
  // disappears here if its filter is off.
  hideModel->removeRows(0, hideModel->rowCount());
  bool const automatic = ui->check_box_automatic->isChecked();
  bool const user = ui->check_box_user->isChecked();
  bool const zones = ui->check_box_zones->isChecked();
  for (BaseCombinedViewWidget const* frame : viewWidgets) {
    QString const name = frame->GetBaseViewWidgetName();
    QString const kind = frame->GetBaseViewWidgetObjectName();
    if (ShowListHas(kind, name))
      continue;
    bool listed = false;
    // Depth axes follow the automatic box. The four kinds in the last branch are always offered,
    // and any other kind never is.
    if (kind == QLatin1String("VIEW_WIDGET_AUTOMATIC_DATAVIEW") || kind == QLatin1String("VIEW_WIDGET_DEPTHAXIS"))
      listed = automatic;
    else if (kind == QLatin1String("VIEW_WIDGET_USER_DATAVIEW"))
      listed = user;
    else if (kind == QLatin1String("VIEW_WIDGET_ZONE_VIEW"))
      listed = zones;
    else if (kind == QLatin1String("VIEW_WIDGET_MF_CALIPER_DATA_VIEW") ||
             kind == QLatin1String("VIEW_WIDGET_WELL_SKETCH_VIEW") ||
             kind == QLatin1String("VIEW_WIDGET_DEVIATION_DATAVIEW") ||
             kind == QLatin1String("VIEW_WIDGET_IMAGE_DATA_VIEW"))
      listed = true;
    if (listed)
      AppendToSource(name, Description(frame), kind);
  }
  // Hide is kept in name order, while Show keeps the order the user builds.
  hideModel->sort(0, Qt::AscendingOrder);
}

void DataViewSelectorDlg::MoveSelection(QStandardItemModel* from, QStandardItemModel* to, QTableView* view)
{
  QModelIndexList const selected = view->selectionModel()->selectedRows();
  QList<int> rows;
  for (QModelIndex const& index : selected) {
    int const row = index.row();
    QStandardItem const* item = from->item(row, 0);
    AppendRow(to, item->text(), from->item(row, 1)->text(), item->data(KIND_ROLE).toString());
    rows.append(row);
  }
  // Removing from the highest row down keeps the lower row numbers valid. For example, rows 5 and
  // 2 are removed as 5, then 2.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  for (int row : rows)
    from->removeRow(row);
}

void DataViewSelectorDlg::onSelectionToTarget()
{
  MoveSelection(hideModel, showModel, ui->tv_source);
}

void DataViewSelectorDlg::onSelectionToSource()
{
  MoveSelection(showModel, hideModel, ui->tv_target);
  // Rows returned to Hide go back into name order. onSelectionToTarget does not sort, so Show
  // keeps its order.
  hideModel->sort(0, Qt::AscendingOrder);
}

void DataViewSelectorDlg::onAllToTarget()
{
  // Appends every Hide row to the end of Show in Hide's current name order, then empties Hide.
  for (int row = 0; row < hideModel->rowCount(); ++row)
    AppendRow(showModel, hideModel->item(row, 0)->text(), hideModel->item(row, 1)->text(),
              hideModel->item(row, 0)->data(KIND_ROLE).toString());
  hideModel->removeRows(0, hideModel->rowCount());
}

void DataViewSelectorDlg::onAllToSource()
{
  for (int row = 0; row < showModel->rowCount(); ++row)
    AppendRow(hideModel, showModel->item(row, 0)->text(), showModel->item(row, 1)->text(),
              showModel->item(row, 0)->data(KIND_ROLE).toString());
  showModel->removeRows(0, showModel->rowCount());
  hideModel->sort(0, Qt::AscendingOrder);
}

void DataViewSelectorDlg::MoveCurrent(int step)
{
  QModelIndexList const selected = ui->tv_target->selectionModel()->selectedRows();
  if (selected.isEmpty())
    return;
  // Only the first selected row moves, and a step past either end does nothing.
  int const row = selected.front().row();
  int const target = row + step;
  if (target < 0 || target >= showModel->rowCount())
    return;
  // takeRow detaches the items without deleting them, so insertRow can reuse them. Reselecting
  // keeps the moved row selected for repeated clicks.
  QList<QStandardItem*> const items = showModel->takeRow(row);
  showModel->insertRow(target, items);
  ui->tv_target->selectionModel()->clearSelection();
  ui->tv_target->selectRow(target);
}

void DataViewSelectorDlg::OnMoveUp()
{
  MoveCurrent(-1);
}

void DataViewSelectorDlg::OnMoveDown()
{
  MoveCurrent(1);
}

void DataViewSelectorDlg::OnItemDoubleClickedSource(QModelIndex const&)
{
  // Keeps the list scrolled where it was across the move, so repeated double-clicks stay in the
  // same area.
  int const position = ui->tv_source->verticalScrollBar()->value();
  onSelectionToTarget();
  ui->tv_source->verticalScrollBar()->setValue(position);
}

void DataViewSelectorDlg::OnItemDoubleClickedTarget(QModelIndex const&)
{
  int const position = ui->tv_target->verticalScrollBar()->value();
  onSelectionToSource();
  ui->tv_target->verticalScrollBar()->setValue(position);
}

void DataViewSelectorDlg::accept()
{
  // Does nothing beyond closing. The caller reads the Show list after exec.
  QDialog::accept();
}

QList<QString> DataViewSelectorDlg::GetTargetList() const
{
  QList<QString> names;
  for (int row = 0; row < showModel->rowCount(); ++row)
    names.append(showModel->item(row, 0)->text());
  return names;
}

QList<QPair<QString, QString>> DataViewSelectorDlg::GetTargetTracks() const
{
  QList<QPair<QString, QString>> tracks;
  for (int row = 0; row < showModel->rowCount(); ++row) {
    QStandardItem const* item = showModel->item(row, 0);
    tracks.append(qMakePair(item->data(KIND_ROLE).toString(), item->text()));
  }
  return tracks;
}
