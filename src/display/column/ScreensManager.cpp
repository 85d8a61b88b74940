/*
 * A dialog that lists the column window's stored screen names, with save and delete buttons. Both
 * buttons act through the column window and then refill the list. With a null column window, the
 * list stays empty and neither button does anything.
 */
#include "display/column/ScreensManager.h"

#include "display/column/ColumnWindow.h"
#include "model/core/CorevantisWidgets.h"

#include "ui_ScreensManager.h"

#include <QInputDialog>

ScreensManager::ScreensManager(ColumnWindow* columnWindow)
  : QDialog(nullptr), ui_(new Ui_ScreensManager), columnWindow_(columnWindow)
{
  ui_->setupUi(this);
  Corevantis::SetWindowSize(this, 0.25f, 0.25f);
  UpdateScreensTable();
  connect(ui_->pb_save, &QPushButton::clicked, this, &ScreensManager::OnSave);
  connect(ui_->pb_delete, &QPushButton::clicked, this, &ScreensManager::OnDelete);
}

ScreensManager::~ScreensManager()
{
  delete ui_;
}

void ScreensManager::UpdateScreensTable()
{
  ui_->lw_screens->clear();
  if (!columnWindow_)
    return;
  for (QString const& name : columnWindow_->GetScreenNames().first)
    ui_->lw_screens->addItem(name);
}

void ScreensManager::OnSave()
{
  if (!columnWindow_)
    return;
  QListWidgetItem* selected = ui_->lw_screens->currentItem();
  // The dialog proposes the selected screen's name, or a placeholder when none is selected;
  // cancelling it saves nothing.
  QString const proposal = selected && selected->isSelected() ? selected->text() : QStringLiteral("Screen Name");
  bool accepted = false;
  QString const name =
      QInputDialog::getText(this, tr("Screen Name"), tr("Name"), QLineEdit::Normal, proposal, &accepted);
  if (!accepted)
    return;
  columnWindow_->SaveScreen(name);
  UpdateScreensTable();
}

void ScreensManager::OnDelete()
{
  if (!columnWindow_)
    return;
  QListWidgetItem* selected = ui_->lw_screens->currentItem();
  // The list can have a current item that is not selected, so both conditions are required before
  // deleting.
  if (!selected || !selected->isSelected())
    return;
  columnWindow_->DeleteScreen(selected->text());
  UpdateScreensTable();
}
