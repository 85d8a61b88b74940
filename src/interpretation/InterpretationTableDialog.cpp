#include "interpretation/InterpretationTableDialog.h"

#include "browser/DataFacade.h"
#include "model/core/CorevantisWidgets.h"
#include "well/Zone.h"
#include "well/editor/ZoneTable.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

InterpretationTableDialog::InterpretationTableDialog(DataFacade& frame, int surveyKey)
    : QDialog(nullptr), frame_(frame), surveyKey_(surveyKey)
{
  setObjectName("InterpretationTableDialog");
  setWindowTitle("Interpretation Zones");
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  table_ = new ZoneTable(this);
  table_->setObjectName("interpretation_table");
  row->addWidget(table_);
  auto* column = new QWidget(this);
  column->setObjectName("widget_2");
  column->setMinimumWidth(75);
  auto* buttons = new QVBoxLayout(column);
  auto* deleteButton = new QPushButton("Delete", column);
  deleteButton->setObjectName("pb_delete_zones");
  auto* addButton = new QPushButton("Add", column);
  addButton->setObjectName("pb_add_zones");
  buttons->addWidget(deleteButton);
  buttons->addWidget(addButton);
  buttons->addStretch();
  row->addWidget(column);
  layout->addLayout(row);
  auto* spare = new QWidget(this);
  spare->setObjectName("widget");
  layout->addWidget(spare);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
  box->setObjectName("buttonBox");
  layout->addWidget(box);
  connect(box, &QDialogButtonBox::accepted, this, &InterpretationTableDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &InterpretationTableDialog::reject);
  Corevantis::SetWindowSize(this, 0.4f, 0.4f);

  InitializeTable();
  connect(deleteButton, &QPushButton::clicked, this, &InterpretationTableDialog::OnDeleteZone);
  connect(addButton, &QPushButton::clicked, this, &InterpretationTableDialog::OnAddZone);
  connect(box->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &InterpretationTableDialog::OnApply);
}

void InterpretationTableDialog::InitializeTable()
{
  table_->SetDefaultColor(Qt::yellow);
  table_->InitializeTable(frame_.GetInterpretationZones(surveyKey_));
}

void InterpretationTableDialog::OnAddZone()
{
  table_->AddRow(Zone(GenericInterval<Depth>(0.0, 0.0), "New Interpretation Zone", QColor(Qt::yellow)));
  if (table_->model() != nullptr && table_->model()->rowCount() > 0)
  {
    QModelIndex const first = table_->model()->index(table_->model()->rowCount() - 1, 0);
    table_->setCurrentIndex(first);
    if (table_->isVisible())
      table_->edit(first);
  }
}

void InterpretationTableDialog::OnDeleteZone()
{
  table_->DeleteSelectedRows();
}

void InterpretationTableDialog::OnApply()
{
  QList<Zone> const stored = frame_.GetInterpretationZones(surveyKey_);
  QList<Zone> const edited = table_->GetZones();
  bool changed = stored.size() != edited.size();
  for (qsizetype i = 0; !changed && i < stored.size(); ++i)
    changed = stored[i] != edited[i];
  if (!changed)
    return;
  frame_.SetInterpretationZones(surveyKey_, edited);
  emit UpdateColumnWindow_Signal();
}

void InterpretationTableDialog::accept()
{
  OnApply();
  QDialog::accept();
}
