/*
 * Builds a read-only index/value listing in a BaseTable: two columns with the given headers and
 * one row per sample. Each cell is selectable and enabled but never editable.
 */
#include "browser/ChannelValueTable.h"

#include "model/core/Corevantis.h"
#include "well/editor/BaseTable.h"

#include <QHeaderView>

namespace ChannelValueTable {

void Fill(BaseTable* table, QString const& indexHeader, QString const& valueHeader, double const* index,
          float const* values, std::size_t count, int indexPrecision)
{
  table->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:lightsteelblue }"));
  table->setColumnCount(2);
  table->setHorizontalHeaderLabels({indexHeader, valueHeader});
  // The row count is set before the loop, so each insert writes into an existing row i. Both index
  // and values must hold at least count entries; a count of 0 leaves only the headers.
  table->setRowCount(static_cast<int>(count));
  Qt::ItemFlags const flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  for (std::size_t i = 0; i < count; ++i)
  {
    int const row = static_cast<int>(i);
    table->InsertStringItem(row, 0, Corevantis::DoubleToString(index[i], indexPrecision, false))->setFlags(flags);
    table->InsertFloatItem(row, 1, values[i], 4)->setFlags(flags);
  }
}

}  // namespace ChannelValueTable
