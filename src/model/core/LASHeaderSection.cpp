/*
 * Keeps a LAS header section's rows in a vector. It offers index access and removal, both checked
 * against the size, and a lookup by mnemonic that returns the first match and throws when there is
 * none.
 */
#include "model/core/LASHeaderSection.h"

#include "model/core/UndefinedMnem.h"

#include <iterator>
#include <stdexcept>

HeaderRow const& LASHeaderSection::at(std::uint64_t i) const
{
  return rows_.at(static_cast<std::size_t>(i));
}

void LASHeaderSection::push_back(HeaderRow const& row)
{
  rows_.push_back(row);
}

void LASHeaderSection::delete_element(std::uint64_t i)
{
  // Checked first because erase with an iterator past the end is undefined behaviour.
  if (i >= rows_.size())
    throw std::out_of_range("LASHeaderSection::delete_element: row index out of range");
  rows_.erase(std::next(rows_.begin(), static_cast<std::ptrdiff_t>(i)));
}

QString LASHeaderSection::GetData(QString const& mnemonic) const
{
  for (HeaderRow const& row : rows_)
    if (row.mnemonic == mnemonic)
      return row.data;
  throw UndefinedMnem(mnemonic.toStdString());
}
