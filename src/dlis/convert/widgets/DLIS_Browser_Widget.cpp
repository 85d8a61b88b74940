/*
 * Shows one DLIS file's header data as a tree beside a table. The records and the visible envelope
 * are copied into members, and each tree item stores in Qt::UserRole what it shows: -1 for the
 * storage unit label, otherwise a record index. A click reads that number back and refills the
 * table from the matching copy, so the file is not used again after construction.
 */
#include "dlis/convert/widgets/DLIS_Browser_Widget.h"

#include "dlis/DLIS_File.h"
#include "ui_DLIS_Browser_Widget.h"

#include <QMap>
#include <QTableWidgetItem>
#include <QTreeWidgetItem>

namespace {

// The label fields are fixed-size char arrays that need not end in a NUL. The length therefore
// stops at the array size or at the first NUL, and padding is trimmed afterwards.
QString LabelField(const char* field, std::size_t size) {
  std::size_t length = 0;
  while (length < size && field[length] != '\0') ++length;
  return QString::fromLatin1(field, qsizetype(length)).trimmed();
}

// Latin-1 maps each byte to one character, so any byte in a record decodes.
QString Latin1(std::string const& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

void SetCell(QTableWidget* table, int row, int column, QString const& text) {
  table->setItem(row, column, new QTableWidgetItem(text));
}

}  // namespace

DLIS_Browser_Widget::DLIS_Browser_Widget(QWidget* parent, DLIS_File const& file)
    : QWidget(parent),
      ui(new Ui::DLIS_Browser_Widget),
      records(file.GetAllLogicalRecords_Text()),
      envelope(file.GetVisibleEnvelope()) {
  ui->setupUi(this);
  auto* top = new QTreeWidgetItem(QStringList{QString::fromStdString(file.GetFileHeader().ID)});
  ui->dlis_tree->addTopLevelItem(top);
  auto* label = new QTreeWidgetItem(top, QStringList{QStringLiteral("Storage Unit Label")});
  label->setData(0, Qt::UserRole, -1);
  auto* header = new QTreeWidgetItem(top, QStringList{QStringLiteral("File Header")});
  // The File Header item and the first record's child both carry index 0, so either one shows the
  // first record.
  header->setData(0, Qt::UserRole, 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto* child = new QTreeWidgetItem(header, QStringList{QString::fromStdString(records[i].set_type)});
    child->setData(0, Qt::UserRole, int(i));
  }
  top->setExpanded(true);
  header->setExpanded(true);
  connect(ui->dlis_tree, &QTreeWidget::itemClicked, this, &DLIS_Browser_Widget::itemClicked);
}

DLIS_Browser_Widget::~DLIS_Browser_Widget() { delete ui; }

void DLIS_Browser_Widget::itemClicked(QTreeWidgetItem* item, int column) {
  if (item == nullptr) return;
  // An item with no stored index, such as the top item, reads as 0 here.
  const int index = item->data(column, Qt::UserRole).toInt();
  if (index < 0) {
    PupulateTable(envelope.storage_unit_label);
  } else if (std::size_t(index) < records.size()) {
    PopulateTable(records[std::size_t(index)]);
  } else {
    // A file without records: nothing to show.
    ui->dlis_table->setColumnCount(0);
    ui->dlis_table->setRowCount(0);
  }
}

void DLIS_Browser_Widget::PupulateTable(StorageUnitLabel const& label) {
  QTableWidget* table = ui->dlis_table;
  // clear drops the items and header labels. Shrinking to zero first removes rows and columns left
  // from an earlier, larger table.
  table->clear();
  table->setColumnCount(0);
  table->setRowCount(0);
  table->setRowCount(1);
  table->setColumnCount(4);
  table->setHorizontalHeaderLabels({QStringLiteral("Storage Unit Sequence Number"), QStringLiteral("DLIS Version"),
                                    QStringLiteral("Storage Unit Structure"), QStringLiteral("Storage Set Identifier")});
  SetCell(table, 0, 0, LabelField(label.storage_unit_sequence_number, sizeof label.storage_unit_sequence_number));
  SetCell(table, 0, 1, LabelField(label.dlis_version, sizeof label.dlis_version));
  SetCell(table, 0, 2, LabelField(label.storage_unit_structure, sizeof label.storage_unit_structure));
  SetCell(table, 0, 3, LabelField(label.storage_set_identifier, sizeof label.storage_set_identifier));
  table->resizeColumnsToContents();
}

void DLIS_Browser_Widget::PopulateTable(LogicalRecordData_Text const& record) {
  QTableWidget* table = ui->dlis_table;
  table->clear();
  table->setColumnCount(0);
  table->setRowCount(0);
  if (record.objects.empty()) return;
  table->setColumnCount(1);
  table->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Object Name")));
  // Maps each attribute label to its column, so a label that appears again in a later object
  // reuses the column made for it the first time.
  QMap<QString, int> columns;
  int next_row = 0;
  for (ObjectComponentData_Text const& object : record.objects) {
    const int row = next_row;
    if (table->rowCount() <= row) table->setRowCount(row + 1);
    SetCell(table, row, 0, Latin1(object.name));
    int last_row = row;
    for (AttributeComponentData_Text const& attribute : object.attributes) {
      const QString label = Latin1(attribute.label);
      auto found = columns.find(label);
      if (found == columns.end()) {
        const int column = table->columnCount();
        table->setColumnCount(column + 1);
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(label));
        found = columns.insert(label, column);
      }
      const QString units = Latin1(attribute.units);
      for (std::size_t k = 0; k < attribute.values.size(); ++k) {
        const int r = row + int(k);
        if (table->rowCount() <= r) table->setRowCount(r + 1);
        QString text = Latin1(attribute.values[k]);
        if (!units.isEmpty()) text += QStringLiteral(" ") + units;
        SetCell(table, r, found.value(), text);
        last_row = std::max(last_row, r);
      }
    }
    // A multi-valued attribute fills the rows below its object's row, and the next object starts
    // under the deepest row used. For example, an object whose attribute has 3 values takes rows 0
    // to 2, so the next object begins at row 3.
    next_row = last_row + 1;
  }
  table->resizeColumnsToContents();
}
