#pragma once

#include "survey/DirectionalSurveyItem.h"
#include "survey/DirectionalSurveyTieInData.h"
#include "survey/WellTrajectoryItem.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>

#include <utility>
#include <vector>

// The computed trajectory, read-only, with the largest inclination, TVD and
// dogleg severity highlighted (the first row reaching each).
class WellTrajectoryModel : public QAbstractTableModel
{
public:
  WellTrajectoryModel(std::vector<WellTrajectoryItem> items, QObject* parent);

  int rowCount(QModelIndex const& parent = QModelIndex()) const override;
  int columnCount(QModelIndex const& parent = QModelIndex()) const override;
  QVariant data(QModelIndex const& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void FindMaxIndices(std::vector<WellTrajectoryItem> const& items);

private:
  // (column, row) of each highlighted cell.
  std::pair<int, int> max_inclination_{1, 0};
  std::pair<int, int> max_tvd_{3, 0};
  std::pair<int, int> max_dogleg_{6, 0};
  std::vector<WellTrajectoryItem> items_;
};

class WellTrajectoryTable : public QTableView
{
public:
  WellTrajectoryTable(std::vector<WellTrajectoryItem> const& items, QWidget* parent = nullptr);
  void CopyData();

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows the trajectory that the given stations and tie-in give; stores nothing.
class WellTrajectoryDialog : public QDialog
{
public:
  WellTrajectoryDialog(std::vector<DirectionalSurveyItem> const& stations,
                       DirectionalSurveyTieInData const& tieIn, QWidget* parent = nullptr);
};
