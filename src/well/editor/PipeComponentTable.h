#pragma once

#include "well/CalculatedPipeComponent.h"
#include "well/PipeComponent.h"
#include "well/editor/EditableTableView.h"

#include <QAbstractTableModel>

#include <vector>

class PipeString;

// The components of one pipe string, top first: OD, ID, weight, length,
// description, and the placed top and bottom depths (calculated).
class PipeComponentModel : public QAbstractTableModel
{
public:
  explicit PipeComponentModel(QObject* parent = nullptr);
  PipeComponentModel(std::vector<CalculatedPipeComponent> components, QObject* parent);

  int rowCount(QModelIndex const& parent = QModelIndex()) const override;
  int columnCount(QModelIndex const& parent = QModelIndex()) const override;
  QVariant data(QModelIndex const& index, int role) const override;
  bool setData(QModelIndex const& index, QVariant const& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool insertRows(int row, int count, QModelIndex const& parent = QModelIndex()) override;
  bool removeRows(int row, int count, QModelIndex const& parent = QModelIndex()) override;
  Qt::ItemFlags flags(QModelIndex const& index) const override;

  std::vector<CalculatedPipeComponent> const& GetComponentVector() const { return components_; }
  CalculatedPipeComponent const& GetPipeComponent(int row) const;
  void AppendData(CalculatedPipeComponent const& component);

private:
  std::vector<CalculatedPipeComponent> components_;
};

// Pasted lines read "OD <tab> ID <tab> weight <tab> length [<tab>] description".
class PipeComponentTable : public EditableTableView
{
public:
  PipeComponentTable(PipeString const& string, QWidget* parent);

  void InsertRow();
  void ParsePasteAction() override;
  // The entered components in row order. Throws std::invalid_argument for a
  // negative or non-finite length.
  std::vector<PipeComponent> GetPipeComponents() const;
  PipeComponentModel* GetModel() const { return model_; }

protected:
  QString RowLine(int row) const override;

private:
  PipeComponentModel* model_ = nullptr;
};
