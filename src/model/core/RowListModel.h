#pragma once

#include <QAbstractTableModel>

#include <utility>

// A flat table model over a list of rows (QList or std::vector): the row count,
// inserting rows made by the subclass's NewRow() and removing rows. Subclasses give the
// columns, data and flags.
template <class Container>
class RowListModel : public QAbstractTableModel
{
public:
  using Row = typename Container::value_type;

  int rowCount(QModelIndex const& = QModelIndex()) const override { return static_cast<int>(rows_.size()); }

  bool insertRows(int row, int count, QModelIndex const& = QModelIndex()) override
  {
    if (row < 0 || row > rowCount() || count < 1)
      return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    rows_.insert(rows_.begin() + row, static_cast<typename Container::size_type>(count), NewRow());
    endInsertRows();
    return true;
  }

  bool removeRows(int row, int count, QModelIndex const& = QModelIndex()) override
  {
    if (row < 0 || count < 1 || row + count > rowCount())
      return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
    return true;
  }

protected:
  explicit RowListModel(QObject* parent) : QAbstractTableModel(parent) {}
  RowListModel(Container rows, QObject* parent) : QAbstractTableModel(parent), rows_(std::move(rows)) {}

  // The row that inserting adds.
  virtual Row NewRow() const = 0;

  // Whether an editor closes on the very text it was given: a number shown
  // rounded then keeps its value, since nothing was edited.
  bool KeepsItsText(QModelIndex const& index, QVariant const& value) const
  {
    return value.toString() == data(index, Qt::EditRole).toString();
  }

  Container rows_;
};
