/*
 * Builds one group box per frame, each holding a three-column table of check box, mnemonic and
 * long name, with one row per channel in the file's order. The channels map keeps each frame's
 * OBNAMEs in row order, so a ticked row number picks its OBNAME back out. Ticks start from the
 * selection remembered in settings, and SaveChannelSelection writes the current ticks back. The
 * filter hides rows, and each table's minimum height is then recomputed so that all visible rows
 * show without scroll bars.
 */
#include "dlis/convert/widgets/DataChannelTable.h"

#include "dlis/DLIS_File.h"
#include "dlis/DLIS_Value.h"
#include "dlis/RepresentationCodes.h"
#include "dlis/convert/widgets/CheckBoxHeader.h"
#include "model/core/SettingsSingleton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

DataChannelTable::DataChannelTable(DLIS_File const& file) {
  // Parented to this, so it becomes layout(), which AddDlisFile fills.
  new QVBoxLayout(this);
  AddDlisFile(file);
}

QTableWidget* DataChannelTable::AddFrameTable(int rows) {
  auto* table = new QTableWidget(rows, 3);
  table->setStyleSheet(QStringLiteral("QHeaderView::section { background-color:lightsteelblue }"));
  table->setAlternatingRowColors(true);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With scroll bars off, ResizeTableToAvoidScrollBars makes each table tall enough instead.
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->verticalScrollBar()->setDisabled(true);
  // Its first section draws the master check box for this table's rows.
  auto* header = new CheckBoxHeader(Qt::Horizontal, table);
  table->setHorizontalHeader(header);
  connect(header, &CheckBoxHeader::checkBoxClicked, this, &DataChannelTable::OnMasterCheckBoxClicked);
  header->setStretchLastSection(true);
  table->setHorizontalHeaderLabels({QString(), QStringLiteral("MNEM"), QStringLiteral("Long Name")});
  table->verticalHeader()->hide();
  return table;
}

// One value of 2 or more gives "[n]", so 3 gives "[3]", while 1 gives nothing. Two values give
// "[a, b]", such as "[4, 8]". No data, or more than two values, gives an empty suffix.
QString DataChannelTable::GenerateDimensionString(ChannelObject const& channel) {
  DLIS_Value const& dimension = channel.DIMENSION;
  if (!dimension.HasData()) return QString();
  const char* position = nullptr;
  if (dimension.GetCount() == 1) {
    const int n = dimension.ConvertToInt(position);
    return n >= 2 ? QStringLiteral("[%1]").arg(n) : QString();
  }
  if (dimension.GetCount() == 2) {
    const int a = dimension.ConvertToInt(position);
    const int b = dimension.ConvertToInt(position);
    return QStringLiteral("[%1, %2]").arg(a).arg(b);
  }
  return QString();
}

void DataChannelTable::AddDlisFile(DLIS_File const& file) {
  const QMap<QString, QList<QString>> remembered = SettingsSingleton::Instance()->GetDlisChannelSelection();
  for (std::string const& frame : file.GetFrameNames()) {
    const std::vector<DLIS_Types::OBNAME> list = file.GetChannelOBNAMEs(frame);
    // A frame with nothing remembered gives an empty list. Only the identifier of each OBNAME is
    // matched.
    const QStringList ticked = remembered.value(QString::fromStdString(frame));
    channels[frame] = list;
    auto* box = new QGroupBox(QString::fromStdString(frame), this);
    auto* box_layout = new QVBoxLayout(box);
    QTableWidget* table = AddFrameTable(int(list.size()));
    box_layout->addWidget(table);
    layout()->addWidget(box);
    tables[frame] = table;
    for (std::size_t r = 0; r < list.size(); ++r) {
      ChannelObject const& channel = file.GetChannel(list[r]);
      const QString identifier = QString::fromStdString(list[r].identifier);
      auto* check = new QCheckBox;
      const std::string refusal = DLIS_Value::FloatingPointRefusal(channel.REPRESENTATION_CODE);
      // Row 0 is the frame's index channel: it is ticked and locked before any other test applies.
      if (r == 0) {
        check->setChecked(true);
        check->setEnabled(false);
      } else if (!refusal.empty()) {
        // Values that cannot become numbers: listed, but not to be chosen.
        check->setChecked(false);
        check->setEnabled(false);
        check->setToolTip(QStringLiteral("Its values cannot become numbers: ") + QString::fromStdString(refusal));
      } else if (channel.REPRESENTATION_CODE == DLIS_file::ASCII) {
        // Text: only values that are numbers as a whole are written; the rest become the null value.
        check->setChecked(false);
        check->setToolTip(QStringLiteral("Text channel: values that are not numbers are written as the null value"));
      } else {
        // Unlike text channels, which always start unticked, numeric channels take their
        // remembered ticks.
        check->setChecked(ticked.contains(identifier));
      }
      SetCheckBox(table, int(r), check);
      table->setItem(int(r), 1, new QTableWidgetItem(identifier + GenerateDimensionString(channel)));
      table->setItem(int(r), 2, new QTableWidgetItem(QString::fromStdString(channel.LONG_NAME)));
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    ResizeTableToAvoidScrollBars(table);
  }
}

void DataChannelTable::ApplyFilter(QString const& filter) {
  for (auto const& [frame, table] : tables) {
    for (int r = 0; r < table->rowCount(); ++r) {
      QTableWidgetItem const* item = table->item(r, 1);
      // The match is case-insensitive on the mnemonic cell, dimension suffix included, so "gr"
      // shows "GR[3]". An empty filter shows every row. Hidden rows keep their ticks.
      const bool show = filter.isEmpty() || (item != nullptr && item->text().contains(filter, Qt::CaseInsensitive));
      table->setRowHidden(r, !show);
    }
    ResizeTableToAvoidScrollBars(table);
  }
}

DataChannelTable::Selection DataChannelTable::GetSelectedChannelNames() const {
  Selection selection;
  for (auto const& [frame, table] : tables) {
    // operator[] creates an entry for each frame, so a frame with nothing ticked still appears
    // with an empty list. Ticked rows count even while hidden.
    std::vector<DLIS_Types::OBNAME>& chosen = selection[frame];
    std::vector<DLIS_Types::OBNAME> const& list = channels.at(frame);
    for (int r = 0; r < table->rowCount() && std::size_t(r) < list.size(); ++r) {
      QCheckBox const* check = GetCheckBox(table, r);
      if (check != nullptr && check->isChecked()) chosen.push_back(list[std::size_t(r)]);
    }
  }
  return selection;
}

void DataChannelTable::SaveChannelSelection() {
  // The map is built fresh, so afterwards the stored selection holds only this file's frames,
  // index channels included.
  QMap<QString, QList<QString>> remembered;
  for (auto const& [frame, list] : GetSelectedChannelNames()) {
    QStringList identifiers;
    for (DLIS_Types::OBNAME const& name : list) identifiers << QString::fromStdString(name.identifier);
    remembered.insert(QString::fromStdString(frame), identifiers);
  }
  SettingsSingleton::Instance()->SetDlisChannelSelection(remembered);
}

void DataChannelTable::SetCheckBox(QTableWidget* table, int row, QCheckBox* check_box) {
  auto* cell = new QWidget;
  auto* layout = new QHBoxLayout(cell);
  layout->addWidget(check_box);
  layout->setAlignment(Qt::AlignCenter);
  layout->setContentsMargins(0, 0, 0, 0);
  table->setCellWidget(row, 0, cell);
}

QCheckBox* DataChannelTable::GetCheckBox(QTableWidget const* table, int row) {
  QWidget* cell = table->cellWidget(row, 0);
  // Undoes SetCheckBox's nesting: cell widget, then its layout, then the first item. A cell built
  // any other way gives null.
  if (cell == nullptr || cell->layout() == nullptr || cell->layout()->itemAt(0) == nullptr) return nullptr;
  return qobject_cast<QCheckBox*>(cell->layout()->itemAt(0)->widget());
}

void DataChannelTable::ResizeTableToAvoidScrollBars(QTableWidget* table) {
  int height = 0;
  for (int r = 0; r < table->rowCount(); ++r)
    if (!table->isRowHidden(r)) height += table->rowHeight(r);
  // Adds up the visible row heights, the header height and 2 pixels. For example, three visible
  // rows of 30 under a 25-pixel header give 117.
  table->setMinimumHeight(height + table->horizontalHeader()->height() + 2);
}

void DataChannelTable::OnMasterCheckBoxClicked(bool state, QTableWidget* table) {
  if (table == nullptr) return;
  // Starts at row 1 so the index channel stays ticked. Locked boxes are skipped, but rows hidden
  // by the filter change too.
  for (int r = 1; r < table->rowCount(); ++r)
    if (QCheckBox* check = GetCheckBox(table, r); check != nullptr && check->isEnabled()) check->setChecked(state);
}
