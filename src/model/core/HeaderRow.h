#pragma once

#include <QString>

#include <string>

// One header line of a LAS file, or the curve row that describes any data
// channel: mnemonic, unit, value and description, in that order.
class HeaderRow
{
public:
  HeaderRow() = default;
  HeaderRow(QString const& mnemonic, QString const& unit, QString const& data,
            QString const& description);

  // Splits a raw header line "MNEM.UNIT  DATA : DESCRIPTION". Never fails: a
  // malformed line still yields a row (see the source for the exact rules).
  explicit HeaderRow(std::string const& line);

  // All four texts the same.
  bool operator==(HeaderRow const& other) const
  {
    return mnemonic == other.mnemonic && unit == other.unit && data == other.data && description == other.description;
  }
  bool operator!=(HeaderRow const& other) const { return !(*this == other); }

  QString mnemonic;
  QString unit;
  QString data;
  QString description;
};
