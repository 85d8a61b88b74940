#pragma once

#include "well/CalculatedPipeComponent.h"
#include "well/PipeComponent.h"
#include "model/core/RowListModel.h"
#include "well/editor/EditableTableView.h"


#include <vector>

class PipeString;

// The components of one pipe string, top first: OD, ID, weight, length,
// description, and the placed top and bottom depths (calculated).
class PipeComponentModel : public RowListModel<std::vector<CalculatedPipeComponent>>
{
public:
  explicit PipeComponentModel(QObject* parent = nullptr);
  PipeComponentModel(std::vector<CalculatedPipeComponent> components, QObject* parent);

  int columnCount(QModelIndex const& parent = QModelIndex()) const override;
  QVariant data(QModelIndex const& index, int role) const override;
  bool setData(QModelIndex const& index, QVariant const& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(QModelIndex const& index) const override;

  std::vector<CalculatedPipeComponent> const& GetComponentVector() const { return rows_; }
  CalculatedPipeComponent const& GetPipeComponent(int row) const;
  void AppendData(CalculatedPipeComponent const& component);

protected:
  Row NewRow() const override;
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
