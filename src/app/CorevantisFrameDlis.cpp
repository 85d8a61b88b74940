// The DLIS commands of the main window: the header-record browser and the
// conversion of chosen channels into LAS files on a worker thread.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "dlis/DLIS_File.h"
#include "dlis/convert/DlisExportingThread.h"
#include "dlis/convert/widgets/ConversionDialog.h"
#include "dlis/convert/widgets/DLIS_Browser_Dialog.h"
#include "model/core/OutputFiles.h"
#include "model/core/SettingsSingleton.h"
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>

namespace {

// Shows the text in a modal box with no parent and no title; the icon is none unless one is given.
void ShowText(QString const& text, QMessageBox::Icon icon = QMessageBox::NoIcon)
{
  QMessageBox box(icon, QString(), text, QMessageBox::Ok);
  box.exec();
}

}  // namespace

// Starts in the folder stored in the settings and stores the chosen file's folder as the next
// start; an empty string means the user cancelled.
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
      // Any std::exception thrown while building the file or running the browser is caught below
      // and shown as plain text, so it never leaves the slot.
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
    // The folder dialog starts in the DLIS file's own folder.
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), QFileInfo(path).absolutePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
      return;
    const ExportResolutionSettings resolution = dialog.GetConversionResolution();
    const DlisExportingThread::SelectionMap selection = dialog.GetSelectedChannelNames();
    const IntervalSelection_Struct interval = dialog.GetInterval();
    // The files this conversion would write are checked before any thread starts; if the user
    // refuses to replace them, nothing is created.
    if (!Corevantis::MayReplaceFiles(this, tr("Convert DLIS to LAS"), folder,
                                     DlisExportingThread::OutputFiles(path, folder, selection, resolution),
                                     QStringLiteral("conversion"), QStringLiteral("converted")))
      return;

    // The job and the overlay are both freed with deleteLater when the thread finishes, through
    // the connections below.
    auto* job = new DlisExportingThread(this, path, folder, selection, resolution, interval);
    auto* overlay = new ProgressIndicatorOverlay(this, 500, 40, job->GetProgressCounter());
    // Each started job raises the busy count once, and its finished signal lowers it once.
    RaiseBusy();
    // The end of the job lowers the count (queued from the worker thread), so
    // that a window destroyed during a conversion is not called back while
    // its children go.
    connect(job, &QThread::finished, this, &CorevantisFrame::LowerBusy);
    // The lambda copies folder because it runs after this slot has returned; failures go to
    // OnConversionFinished, and successes list the written LAS files.
    connect(job, &DlisExportingThread::resultReady, this,
            [this, folder](bool success, QString message, QStringList written) {
              if (!success)
              {
                OnConversionFinished(success, message);
                return;
              }
              RunGuarded("void CorevantisFrame::OnConvertDLIS()",
                         [&] { Corevantis::ShowFilesWritten(QStringLiteral("LAS"), folder, written); });
            });
    connect(job, &QThread::finished, job, &QObject::deleteLater);
    connect(job, &QThread::finished, overlay, &QObject::deleteLater);
    // Every connection is made before start, so a job that ends quickly cannot emit a signal that
    // nothing receives.
    job->start(QThread::InheritPriority);
  });
}
