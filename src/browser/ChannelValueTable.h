#pragma once

#include <QString>

#include <vector>

class BaseTable;

namespace ChannelValueTable {

// Fills a read-only two-column table: index values with `indexPrecision`
// decimals against samples with 4 decimals, both in the settings number format.
void Fill(BaseTable* table, QString const& indexHeader, QString const& valueHeader, double const* index,
          float const* values, std::size_t count, int indexPrecision);

}  // namespace ChannelValueTable
