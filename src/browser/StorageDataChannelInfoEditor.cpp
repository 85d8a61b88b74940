/*
 * Copies a HeaderRow's four text fields into line edits, and later builds a fresh HeaderRow from
 * whatever text they hold.
 */
#include "browser/StorageDataChannelInfoEditor.h"

#include "ui_HeaderRowEditor.h"

StorageDataChannelInfoEditor::StorageDataChannelInfoEditor(HeaderRow const& row, QWidget* parent)
  : QWidget(parent), ui(new Ui::HeaderRowEditor)
{
  ui->setupUi(this);
  ui->le_mnem->setText(row.mnemonic);
  ui->le_data->setText(row.data);
  ui->le_unit->setText(row.unit);
  ui->le_description->setText(row.description);
}

StorageDataChannelInfoEditor::~StorageDataChannelInfoEditor()
{
  delete ui;
}

HeaderRow StorageDataChannelInfoEditor::GetHeaderRow() const
{
  // Unit is passed before data here, the reverse of the order the edits were filled in; it must
  // stay in step with HeaderRow's constructor.
  return HeaderRow(ui->le_mnem->text(), ui->le_unit->text(), ui->le_data->text(), ui->le_description->text());
}
