#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class BaseCombinedViewWidget;
class QModelIndex;
class QStandardItemModel;
class QTableView;
class Ui_DataViewSelectorDlg;

// Chooses which tracks of a column window are shown, left to right: the
// "Hide" list offers the hidden tracks the check boxes let through, the "Show"
// list holds the tracks to show in order. Each row keeps its track's kind (the
// view's object name) beside its name, since a user track may share its name
// with an automatic one.
class DataViewSelectorDlg : public QDialog
{
  Q_OBJECT

public:
  DataViewSelectorDlg(QWidget* parent, QList<BaseCombinedViewWidget const*> viewWidgets);
  ~DataViewSelectorDlg() override;

  // The names of the "Show" list, top to bottom.
  QList<QString> GetTargetList() const;
  // The (kind, name) pairs of the "Show" list, top to bottom.
  QList<QPair<QString, QString>> GetTargetTracks() const;

  QStandardItemModel* GetHideModel() const { return hideModel; }
  QStandardItemModel* GetShowModel() const { return showModel; }

public slots:
  void onSelectionToTarget();
  void onAllToTarget();
  void onSelectionToSource();
  void onAllToSource();
  void OnMoveUp();
  void OnMoveDown();
  void UpdateSourceList();
  void OnItemDoubleClickedSource(QModelIndex const& index);
  void OnItemDoubleClickedTarget(QModelIndex const& index);
  void accept() override;

private:
  void AppendToSource(QString const& name, QString const& description, QString const& kind = QString());
  void AppendToTarget(QString const& name, QString const& description, QString const& kind = QString());
  bool ShowListHas(QString const& kind, QString const& name) const;
  // Appends the selected rows of one list to the other in selection order and
  // removes them, the highest row first.
  void MoveSelection(QStandardItemModel* from, QStandardItemModel* to, QTableView* view);
  void MoveCurrent(int step);

  Ui_DataViewSelectorDlg* ui;
  QStandardItemModel* hideModel;
  QStandardItemModel* showModel;
  QList<BaseCombinedViewWidget const*> viewWidgets;
};
