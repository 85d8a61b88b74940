// The DLIS commands of the main window: the header-record browser and the
// conversion of chosen channels into LAS files on a worker thread.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "dlis/DLIS_File.h"
#include "dlis/convert/DlisExportingThread.h"
#include "dlis/convert/widgets/ConversionDialog.h"
#include "dlis/convert/widgets/DLIS_Browser_Dialog.h"
#include "model/core/SettingsSingleton.h"
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

namespace {

void ShowText(QString const& text, QMessageBox::Icon icon = QMessageBox::NoIcon)
{
  QMessageBox box(icon, QString(), text, QMessageBox::Ok);
  box.exec();
}

// The folder, then the files' names, one a line.
QString FolderAndNames(QString const& lead, QString const& folder, QStringList const& files)
{
  QStringList names;
  for (QString const& file : files)
    names << QFileInfo(file).fileName();
  return lead.arg(QDir::toNativeSeparators(folder)) + QStringLiteral("\n\n") + names.join(QLatin1Char('\n'));
}

// Asks once before files that the conversion writes would replace existing
// ones; true when none exists or the user chose to replace them.
bool MayReplace(QWidget* parent, QString const& folder, QStringList const& files)
{
  QStringList existing;
  for (QString const& file : files)
    if (QFileInfo::exists(file))
      existing << file;
  if (existing.isEmpty())
    return true;
  const bool one = existing.size() == 1;
  const QString lead = one ? QStringLiteral("This file of the conversion exists in %1:")
                           : QStringLiteral("These files of the conversion exist in %1:");
  const QString ask = one ? QStringLiteral("\n\nReplace it with the converted file?")
                          : QStringLiteral("\n\nReplace them with the converted files?");
  QMessageBox box(QMessageBox::Question, QObject::tr("Convert DLIS to LAS"), FolderAndNames(lead, folder, existing) + ask,
                  QMessageBox::NoButton, parent);
  QPushButton* replace = box.addButton(QObject::tr("Replace"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == replace;
}

}  // namespace

QString CorevantisFrame::AskForDlisFile()
{
  // Linux file dialogs match case-sensitively: offer both spellings.
  const QString path = QFileDialog::getOpenFileName(this, tr("Convert DLIS File"),
                                                    SettingsSingleton::Instance()->GetDlisPath(),
                                                    tr("DLIS File (*.dlis *.DLIS)"));
  if (!path.isEmpty())
    SettingsSingleton::Instance()->SetDlisPath(QFileInfo(path).absolutePath());
  return path;
}

void CorevantisFrame::OnDLIS_Browser()
{
  RunGuarded("void CorevantisFrame::OnDLIS_Browser()", [&] {
    const QString path = AskForDlisFile();
    if (path.isEmpty())
      return;
    try
    {
      const DLIS_File file(path.toUtf8().toStdString());
      if (file.HasFurtherLogicalFiles())
        ShowText(QStringLiteral("This DLIS file holds further logical files. Only the first one is shown."),
                 QMessageBox::Information);
      DLIS_Browser_Dialog dialog(file);
      dialog.exec();
    }
    catch (std::exception const& e)
    {
      ShowText(QString::fromUtf8(e.what()));
    }
  });
}

void CorevantisFrame::OnConvertDLIS()
{
  RunGuarded("void CorevantisFrame::OnConvertDLIS()", [&] {
    const QString path = AskForDlisFile();
    if (path.isEmpty())
      return;
    ConversionDialog dialog(path);
    if (dialog.exec() != QDialog::Accepted)
      return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), QFileInfo(path).absolutePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
      return;
    const ExportResolutionSettings resolution = dialog.GetConversionResolution();
    const DlisExportingThread::SelectionMap selection = dialog.GetSelectedChannelNames();
    const IntervalSelection_Struct interval = dialog.GetInterval();
    if (!MayReplace(this, folder, DlisExportingThread::OutputFiles(path, folder, selection, resolution)))
      return;

    auto* job = new DlisExportingThread(this, path, folder, selection, resolution, interval);
    auto* overlay = new ProgressIndicatorOverlay(this, 500, 40, job->GetProgressCounter());
    RaiseBusy();
    // The end of the job lowers the count (queued from the worker thread), so
    // that a window destroyed during a conversion is not called back while
    // its children go.
    connect(job, &QThread::finished, this, &CorevantisFrame::LowerBusy);
    connect(job, &DlisExportingThread::resultReady, this,
            [this, folder](bool success, QString message, QStringList written) {
              if (!success)
              {
                OnConversionFinished(success, message);
                return;
              }
              RunGuarded("void CorevantisFrame::OnConvertDLIS()", [&] {
                const QString lead = written.size() == 1 ? QStringLiteral("1 LAS file written in %1:")
                                                         : QString::number(written.size()) +
                                                               QStringLiteral(" LAS files written in %1:");
                ShowText(FolderAndNames(lead, folder, written), QMessageBox::Information);
              });
            });
    connect(job, &QThread::finished, job, &QObject::deleteLater);
    connect(job, &QThread::finished, overlay, &QObject::deleteLater);
    job->start(QThread::InheritPriority);
  });
}
