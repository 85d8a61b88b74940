/*
 * Lets the user pick LAS or XLSX and a file for a log-pass export. The proposed name is kept in
 * step with the format's extension, and the user is asked before an existing file is replaced. The
 * browse slot records the name that the save-file dialog has just confirmed. accept() uses that
 * name to skip a second question.
 */
#include "las/ExportDialog.h"

#include "model/core/OutputFiles.h"

#include "ui_ExportDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

ExportDialog::ExportDialog(QWidget* parent, QString const& fileName, QString const& projectFilePath)
    : QDialog(parent), ui_(std::make_unique<Ui_ExportDialog>())
{
  ui_->setupUi(this);
  connect(ui_->browse_pb, &QPushButton::clicked, this, &ExportDialog::OnBrowseClicked);
  connect(ui_->las_btn, &QRadioButton::clicked, this, &ExportDialog::OnFormatChecked);
  connect(ui_->excel_btn, &QRadioButton::clicked, this, &ExportDialog::OnFormatChecked);
  // A relative name is resolved against the export folder; an absolute one keeps its own folder.
  ui_->filename_le->setText(
      QDir::cleanPath(QFileInfo(QDir(Corevantis::ExportFolder(projectFilePath)), fileName).filePath()));
  // Gives the proposed name the extension of the format that starts checked.
  OnFormatChecked();
}

ExportDialog::~ExportDialog() = default;

QString ExportDialog::GetFileName() const
{
  return ui_->filename_le->text();
}

bool ExportDialog::IsExportToLasSelected() const
{
  return ui_->las_btn->isChecked();
}

void ExportDialog::OnFormatChecked()
{
  QFileInfo const file(ui_->filename_le->text());
  QString const folder = file.path();
  QString const prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
  QString const extension = ui_->las_btn->isChecked() ? QStringLiteral(".las") : QStringLiteral(".xlsx");
  // baseName stops at the first dot: "run.2.las" becomes "run" plus the new extension.
  ui_->filename_le->setText(prefix + file.baseName() + extension);
}

void ExportDialog::OnBrowseClicked()
{
  QString const filter =
      ui_->las_btn->isChecked() ? QStringLiteral("Export file (*.las)") : QStringLiteral("Export file  (*.xlsx)");
  QString const chosen =
      QFileDialog::getSaveFileName(this, QStringLiteral("Select export file"), ui_->filename_le->text(), filter);
  if (chosen.isEmpty())
    return;
  ui_->filename_le->setText(chosen);
  // The save-file dialog has already asked about replacing this exact name.
  confirmed_ = chosen;
}

void ExportDialog::accept()
{
  QString const name = GetFileName();
  if (!Corevantis::IsSameFileName(name, confirmed_) &&
      !Corevantis::MayReplaceExportFile(this, windowTitle(), name))
    return;
  QDialog::accept();
}
