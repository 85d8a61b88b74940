#pragma once

#include <QGroupBox>

class LASHeaderSection;
class QTableWidget;

// One titled table of a LAS header section: name, unit, data and description
// per row, tall enough to show every row.
class LASHeaderTable : public QGroupBox
{
  Q_OBJECT

public:
  LASHeaderTable(QString const& title, LASHeaderSection const& section);

  void InitiateTable(LASHeaderSection const& section);
  QTableWidget* GetTable() const { return table; }

private:
  QTableWidget* table;
};
