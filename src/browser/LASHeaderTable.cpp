/*
 * Shows one LAS header section as a titled group holding a four-column table of name, unit, data
 * and description. The table is sized to show every row instead of scrolling, so the enclosing
 * layout must give it room.
 */
#include "browser/LASHeaderTable.h"

#include "model/core/LASHeaderSection.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

LASHeaderTable::LASHeaderTable(QString const& title, LASHeaderSection const& section)
  : QGroupBox(title), table(new QTableWidget(this))
{
  // The group box's font is made bold, which styles its title.
  QFont boldFont = font();
  boldFont.setWeight(QFont::Bold);
  setFont(boldFont);

  table->setColumnCount(4);
  table->setHorizontalHeaderLabels(
      {QStringLiteral("Name"), QStringLiteral("Unit"), QStringLiteral("Data"), QStringLiteral("Description")});
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  policy.setHorizontalStretch(1);
  table->setSizePolicy(policy);
  // With both scroll bars off, every row must fit. The last column stretches to take the remaining
  // width, and long text is elided at the right.
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setAlternatingRowColors(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTextElideMode(Qt::ElideRight);
  table->horizontalHeader()->setCascadingSectionResizes(false);
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setVisible(false);
  table->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:lightsteelblue }"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->addWidget(table);
  InitiateTable(section);
}

void LASHeaderTable::InitiateTable(LASHeaderSection const& section)
{
  // One table row per header entry, filled in section order. Each cell item is owned by the table.
  table->setRowCount(static_cast<int>(section.size()));
  int row = 0;
  for (HeaderRow const& header : section)
  {
    table->setItem(row, 0, new QTableWidgetItem(header.mnemonic));
    table->setItem(row, 1, new QTableWidgetItem(header.unit));
    table->setItem(row, 2, new QTableWidgetItem(header.data));
    table->setItem(row, 3, new QTableWidgetItem(header.description));
    ++row;
  }
  // The minimum height is the header, plus every row, plus 2 pixels, so no row is hidden without
  // scroll bars. For example, a 25 px header and three 30 px rows give 117.
  int height = table->horizontalHeader()->height() + 2;
  for (int i = 0; i < table->rowCount(); ++i)
    height += table->rowHeight(i);
  table->setMinimumHeight(height);
}
