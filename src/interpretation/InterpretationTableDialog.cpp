/*
 * Loads one survey's interpretation zones into a zone table, lets rows be added and deleted, and
 * writes the edited list back through the data facade. Apply and OK both go through OnApply.
 * OnApply compares the stored and edited lists element by element. It stores them and emits
 * UpdateColumnWindow_Signal only when they differ, so an unchanged OK leaves both the stored zones
 * and the column window untouched.
 */
#include "interpretation/InterpretationTableDialog.h"

#include "ui_InterpretationTableDialog.h"

#include "browser/DataFacade.h"
#include "model/core/CorevantisWidgets.h"
#include "well/Zone.h"
#include "well/editor/ZoneTable.h"

#include <QDialogButtonBox>
#include <QPushButton>

InterpretationTableDialog::InterpretationTableDialog(DataFacade& frame, int surveyKey)
    : QDialog(nullptr), form_(std::make_unique<Ui_InterpretationTableDialog>()), frame_(frame), surveyKey_(surveyKey)
{
  form_->setupUi(this);
  table_ = form_->interpretation_table;
  Corevantis::SetWindowSize(this, 0.4f, 0.4f);

  InitializeTable();
  connect(form_->pb_delete_zones, &QPushButton::clicked, this, &InterpretationTableDialog::OnDeleteZone);
  connect(form_->pb_add_zones, &QPushButton::clicked, this, &InterpretationTableDialog::OnAddZone);
  connect(form_->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
          &InterpretationTableDialog::OnApply);
}

InterpretationTableDialog::~InterpretationTableDialog() = default;

void InterpretationTableDialog::InitializeTable()
{
  table_->SetDefaultColor(Qt::yellow);
  table_->InitializeTable(frame_.GetInterpretationZones(surveyKey_));
}

void InterpretationTableDialog::OnAddZone()
{
  // A new zone spans zero depth (0 to 0) until it is edited. The last row is then made current,
  // and editing opens only when the table is visible.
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
  // Sizes are compared first, so the element loop never indexes past the shorter list.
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
  // Storing before closing means OK keeps the edits even when Apply was never pressed.
  OnApply();
  QDialog::accept();
}
