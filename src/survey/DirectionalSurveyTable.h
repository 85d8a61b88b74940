#pragma once

#include "survey/DirectionalSurveyData.h"
#include "survey/DirectionalSurveyItem.h"
#include "survey/WellTrajectoryItem.h"

#include "model/core/RowListModel.h"
#include <QTableView>

#include <vector>

// The survey stations being edited, one per row: measured depth in the
// settings depth unit, inclination and azimuth in degrees. Rows are never
// sorted here.
class DirectionalSurveyModel : public RowListModel<std::vector<DirectionalSurveyItem>>
{
public:
  DirectionalSurveyModel(std::vector<DirectionalSurveyItem> const& items, QObject* parent);

  int columnCount(QModelIndex const& parent = QModelIndex()) const override;
  QVariant data(QModelIndex const& index, int role) const override;
  bool setData(QModelIndex const& index, QVariant const& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(QModelIndex const& index) const override;

  std::vector<DirectionalSurveyItem> const& GetDirectionalSurveyItemVector() const { return rows_; }
  void AppendData(DirectionalSurveyItem const& item);

protected:
  Row NewRow() const override;
};

// The editable station table: Ctrl+C copies the selected rows, Ctrl+V appends
// pasted "MD <tab> inclination <tab> azimuth" lines. The Delete key is left to
// the owner.
class DirectionalSurveyTable : public QTableView
{
public:
  explicit DirectionalSurveyTable(QWidget* parent = nullptr);
  DirectionalSurveyTable(std::vector<DirectionalSurveyItem> const& items, QWidget* parent);
  DirectionalSurveyTable(std::vector<WellTrajectoryItem> const& items, QWidget* parent);

  void InitializeTable(std::vector<DirectionalSurveyItem> const& items);
  std::vector<DirectionalSurveyItem> GetSurveyVector() const;
  void AssignSurveyItemVector(std::vector<DirectionalSurveyItem> const& items);
  void AssignSurveyItemVector(std::vector<WellTrajectoryItem> const& items);
  void AddRow();
  void DeleteSelectedRows();
  void CopyData();
  // Throws std::invalid_argument on a field that is not a number (earlier
  // rows stay) or when no line gave a row.
  void ParsePasteAction();

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  DirectionalSurveyModel* model_ = nullptr;
};
