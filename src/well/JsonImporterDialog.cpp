/*
 * Builds the import dialog's checklist: one checkable row per section the caller offers, each
 * ticked at the start, held in a QStandardItemModel owned by the dialog. Each query reads the tick
 * state of its own row, and a section that was not offered has no row, so its query reads false.
 */
#include "well/JsonImporterDialog.h"

#include "ui_JsonImporterDialog.h"

#include <QStandardItemModel>

namespace {

bool IsTicked(QStandardItem const* item)
{
  // Only the full Checked state counts as ticked; a partially checked row reads as false.
  return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

}  // namespace

JsonImporterDialog::JsonImporterDialog(QWidget* parent, bool inclination, bool perforations, bool pipeStrings,
                                       bool wellComponents)
  : QDialog(parent), ui_(std::make_unique<Ui_JsonImporterDialog>())
{
  ui_->setupUi(this);
  // The model is parented to the dialog and owns its items, so the stored item pointers stay valid
  // for the dialog's lifetime.
  auto* model = new QStandardItemModel(this);
  model->setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("Available JSON Data")));
  // Returns null for a section that is not offered. Rows are appended in call order, so the listed
  // order is inclination, perforations, strings, components.
  auto const add = [model](bool offered, QString const& text) -> QStandardItem* {
    if (!offered)
      return nullptr;
    auto* item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(Qt::Checked);
    model->appendRow(item);
    return item;
  };
  inclination_item_ = add(inclination, QStringLiteral("Inclination"));
  perforations_item_ = add(perforations, QStringLiteral("Perforations"));
  pipe_strings_item_ = add(pipeStrings, QStringLiteral("Casing/Tubing Strings"));
  well_components_item_ = add(wellComponents, QStringLiteral("Well Components"));
  ui_->json_tree_view->setModel(model);
}

JsonImporterDialog::~JsonImporterDialog() = default;

bool JsonImporterDialog::InclinationChecked() const
{
  return IsTicked(inclination_item_);
}

bool JsonImporterDialog::PerfChecked() const
{
  return IsTicked(perforations_item_);
}

bool JsonImporterDialog::PipeStringChecked() const
{
  return IsTicked(pipe_strings_item_);
}

bool JsonImporterDialog::WellComponentsChecked() const
{
  return IsTicked(well_components_item_);
}

bool JsonImporterDialog::ReplaceDataMode() const
{
  // Only the Replace button is read; any other state counts as Append.
  return ui_->rb_replace->isChecked();
}
