#pragma once

#include "model/core/HeaderRow.h"

#include <QString>

#include <cstdint>
#include <vector>

// One LAS header section (version, well, curve, parameter or other): its rows
// in file order, looked up by mnemonic. Rows with equal mnemonics may coexist;
// lookups take the first.
class LASHeaderSection
{
public:
  using const_iterator = std::vector<HeaderRow>::const_iterator;

  // Throws std::out_of_range when i is not below size().
  HeaderRow const& at(std::uint64_t i) const;
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }
  std::uint64_t size() const { return rows_.size(); }

  void push_back(HeaderRow const& row);
  // Removes row i; the following rows move up one place. Throws std::out_of_range
  // when i is not below size().
  void delete_element(std::uint64_t i);

  // The data of the first row whose mnemonic equals the argument exactly
  // (case-sensitive). Throws UndefinedMnem when there is none.
  QString GetData(QString const& mnemonic) const;

private:
  std::vector<HeaderRow> rows_;
};
