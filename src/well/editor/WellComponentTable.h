#pragma once

#include "well/WellComponent.h"
#include "model/core/RowListModel.h"
#include "well/editor/EditableTableView.h"

#include <QList>
#include <QStyledItemDelegate>

// Well components, one per row: top, bottom, type number and description.
// Type numbers outside the known types are stored as 0 (none).
class WellComponentModel : public RowListModel<QList<WellComponent>>
{
public:
  explicit WellComponentModel(QObject* parent = nullptr);
  WellComponentModel(QList<WellComponent> components, QObject* parent);

  int columnCount(QModelIndex const& parent = QModelIndex()) const override;
  QVariant data(QModelIndex const& index, int role) const override;
  bool setData(QModelIndex const& index, QVariant const& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(QModelIndex const& index) const override;

  QList<WellComponent> const& GetWellComponentList() const { return rows_; }
  void AppendData(WellComponent const& component);

  // The type of a number; numbers outside the known types give none.
  static WellComponentType TypeFromNumber(int number);

protected:
  Row NewRow() const override;
};

// A drop-down list of the component types kept open in every type cell;
// choosing an entry writes the type at once.
class WellComponentTypeDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  explicit WellComponentTypeDelegate(QObject* parent);

  void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
  QWidget* createEditor(QWidget* parent, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
  void setEditorData(QWidget* editor, QModelIndex const& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, QModelIndex const& index) const override;

public slots:
  void OnIndexChanged(int index);

private:
  mutable int type_column_width_ = -1;
};

// Pasted lines read "top <tab> bottom <tab> type number <tab> description".
class WellComponentTable : public EditableTableView
{
public:
  explicit WellComponentTable(QWidget* parent = nullptr);

  void InitializeTable(QList<WellComponent> const& components);
  void AddRow();
  void ParsePasteAction() override;
  // The rows, each interval ordered top first.
  QList<WellComponent> GetComponents() const;
  static void OrderWellComponentInterval(QList<WellComponent>& components);

protected:
  QString RowLine(int row) const override;

private:
  WellComponentModel* model_ = nullptr;
};
