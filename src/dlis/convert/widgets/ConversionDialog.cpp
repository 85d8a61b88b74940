/*
 * Builds the conversion choices into a scroll area, from top to bottom: the interval fields, the
 * resample choice, a filter row and the per-frame channel table, all read from the DLIS file while
 * the constructor runs. Validity signals from the interval and resample widgets go into two flags,
 * and OK is enabled only while both are true. Accepting saves the channel ticks for the next run,
 * and callers then read the choices through the getters. If reading the file throws, only the
 * interval widget exists and the dialog rejects itself once its event loop starts.
 */
#include "dlis/convert/widgets/ConversionDialog.h"

#include "dlis/DLIS_File.h"
#include "dlis/convert/widgets/IntervalSelection.h"
#include "dlis/convert/widgets/ResampleSelection.h"
#include "ui_ConversionDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace {

// Blocks in its own modal loop until Ok is pressed.
void ShowText(QString const& text, QMessageBox::Icon icon = QMessageBox::NoIcon) {
  QMessageBox box(icon, QString(), text, QMessageBox::Ok);
  box.exec();
}

}  // namespace

ConversionDialog::ConversionDialog(QString const& path) : QDialog(nullptr), ui(new Ui::ConversionDialog) {
  ui->setupUi(this);
  contents = new QWidget;
  auto* layout = new QVBoxLayout(contents);
  ui->scrollArea->setWidget(contents);

  intervalSelection = new IntervalSelection(contents);
  connect(intervalSelection, &IntervalSelection::InputValid_signal, this,
          &ConversionDialog::OnIntervalValidityChanged);

  // The widgets built from the file stay in unique_ptr until they join the layout. A throw midway
  // deletes them and leaves both pointers null.
  try {
    DLIS_File file(path.toUtf8().toStdString());
    if (file.HasFurtherLogicalFiles())
      ShowText(QStringLiteral("This DLIS file holds further logical files. Only the first one is converted."),
               QMessageBox::Information);
    // A first frame without INDEX-MIN or INDEX-MAX: its decoded index gives the range.
    file.ReadIndexRangeIfUnknown();
    const double min = file.GetMinIndex_PreferredUnit();
    const double max = file.GetMaxIndex_PreferredUnit();
    const std::string unit = file.GetPreferredIndexUnit().ToString();
    auto resample = std::make_unique<ResampleSelection>(file);
    auto table = std::make_unique<DataChannelTable>(file);

    intervalSelection->SetDepthInterval(min, max, unit);
    layout->addWidget(intervalSelection);
    resampleSelection = resample.release();
    connect(resampleSelection, &ResampleSelection::InputValid_signal, this,
            &ConversionDialog::OnResolutionValidityChanged);
    layout->addWidget(resampleSelection);
    auto* filter_row = new QHBoxLayout;
    filter_row->addWidget(new QLabel(QStringLiteral("Filter: "), contents));
    filterEdit = new QLineEdit(contents);
    filterEdit->setMaximumWidth(100);
    connect(filterEdit, &QLineEdit::textChanged, this, &ConversionDialog::OnFilterChanged);
    filter_row->addWidget(filterEdit);
    filter_row->addStretch();
    layout->addLayout(filter_row);
    dataChannelTable = table.release();
    layout->addWidget(dataChannelTable);
  } catch (std::exception const& e) {
    ShowText(QString::fromUtf8(e.what()));
    // Nothing to choose from: the dialog closes as soon as it runs.
    EnableOkButton(false);
    // Queued because a direct reject inside the constructor would come before exec, and exec would
    // then still show the dialog.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
  }
  resize(700, 900);
}

ConversionDialog::~ConversionDialog() { delete ui; }

DataChannelTable::Selection ConversionDialog::GetSelectedChannelNames() {
  // After a failed read this is null, which gives an empty selection.
  return dataChannelTable != nullptr ? dataChannelTable->GetSelectedChannelNames() : DataChannelTable::Selection();
}

ExportResolutionSettings ConversionDialog::GetConversionResolution() const {
  return resampleSelection != nullptr ? resampleSelection->GetConversionResolution() : ExportResolutionSettings();
}

IntervalSelection_Struct ConversionDialog::GetInterval() const { return intervalSelection->GetInterval(); }

void ConversionDialog::accept() {
  // A null widget means the file could not be read, so OK still ends as a rejection.
  if (dataChannelTable == nullptr || resampleSelection == nullptr) {
    reject();
    return;
  }
  dataChannelTable->SaveChannelSelection();
  QDialog::accept();
}

void ConversionDialog::OnFilterChanged(QString const& text) {
  if (dataChannelTable != nullptr) dataChannelTable->ApplyFilter(text);
}

void ConversionDialog::OnIntervalValidityChanged(bool is_valid) {
  intervalValid = is_valid;
  UpdateOkButton();
}

void ConversionDialog::OnResolutionValidityChanged(bool is_valid) {
  resolutionValid = is_valid;
  UpdateOkButton();
}

void ConversionDialog::EnableOkButton(bool enable) {
  if (QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok)) ok->setEnabled(enable);
}

bool ConversionDialog::IsOkEnabled() const {
  QPushButton const* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
  return ok != nullptr && ok->isEnabled();
}

// Both flags start true, so OK stays enabled until a child reports invalid input.
void ConversionDialog::UpdateOkButton() { EnableOkButton(intervalValid && resolutionValid); }
