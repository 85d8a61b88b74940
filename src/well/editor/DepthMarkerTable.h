/*
 * Declares the depth marker model, a RowListModel over a QList of markers, and the table view that
 * owns one such model at a time and replaces it through InitializeTable.
 */
#pragma once

#include "well/DepthMarker.h"
#include "model/core/RowListModel.h"
#include "well/editor/EditableTableView.h"

#include <QList>

// Depth markers, one per row: depth and text.
class DepthMarkerModel : public RowListModel<QList<DepthMarker>>
{
public:
  explicit DepthMarkerModel(QObject* parent = nullptr);
  DepthMarkerModel(QList<DepthMarker> const& markers, QObject* parent);

  int columnCount(QModelIndex const& parent = QModelIndex()) const override;
  QVariant data(QModelIndex const& index, int role) const override;
  bool setData(QModelIndex const& index, QVariant const& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(QModelIndex const& index) const override;

  // Refers to the model's own list, so it shows later edits and appended rows.
  QList<DepthMarker> const& GetDepthMarkerList() const { return rows_; }
  void AppendData(DepthMarker const& marker);

protected:
  Row NewRow() const override;
};

// Pasted lines read "depth [<tab> text]"; a depth that cannot be read asks
// whether to go on.
class DepthMarkerTable : public EditableTableView
{
public:
  explicit DepthMarkerTable(QWidget* parent = nullptr);

  void InitializeTable(QList<DepthMarker> const& markers);
  void AddRow();
  void AppendRow(DepthMarker const& marker);
  void ParsePasteAction() override;
  QList<DepthMarker> GetMarkers() const;

protected:
  QString RowLine(int row) const override;

private:
  // Null until InitializeTable runs; each model is created with the table as its Qt parent.
  DepthMarkerModel* model_ = nullptr;
};
