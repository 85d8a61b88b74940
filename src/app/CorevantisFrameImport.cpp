// LAS import: new surveys, the file dialog, one loading thread per file, and
// the result handling on the GUI thread.
#include "app/CorevantisFrame.h"

#include "app/SlotExceptionGuard.h"
#include "browser/DataBrowser.h"
#include "display/column/ColumnWindow.h"
#include "las/LASFile.h"
#include "las/LasLoadingThread.h"
#include "model/core/SettingsSingleton.h"
#include "model/core/UndefinedMnem.h"
#include "model/widgets/BusyOverlayWrapper.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// A modal box without parent and title that holds only the text.
void ShowPlainMessage(QString const& text)
{
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
  box.exec();
}

}  // namespace

void CorevantisFrame::OnImport()
{
  RunGuarded("void CorevantisFrame::OnImport()", [&] {
    // Import needs a current survey; without one, the file dialog is not shown at all.
    const std::optional<int> survey = GetCurrentSurveyKey();
    if (!survey)
      return;
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Open LAS File"), SettingsSingleton::Instance()->GetLasPath(), tr("LAS Files (*.las)"));
    if (files.isEmpty())
      return;
    // Only the first file's folder is stored as the next starting folder.
    SettingsSingleton::Instance()->SetLasPath(QFileInfo(files.first()).absolutePath());

    for (QString const& file : files)
    {
      // The column window is looked up again for each file; if the survey has none, the remaining
      // files are skipped, while threads already started keep running.
      ColumnWindow* columnWindow = columnWindowMap.GetColumnWindow(*survey);
      if (columnWindow == nullptr)
        return;
      auto* thread = new LasLoadingThread(columnWindow, *survey, QFileInfo(file).filePath(),
                                          columnWindow->GetUndoDisableToken());
      auto* spinner = new BusyOverlayWrapper(this, 200, 0.1);
      // Each file raises the busy count once; the count is lowered when that file's spinner is
      // destroyed, which the connections below tie to the thread finishing or being destroyed.
      RaiseBusy();
      connect(spinner, &QObject::destroyed, this, &CorevantisFrame::LowerBusy);
      connect(thread, &LasLoadingThread::resultReady, this, &CorevantisFrame::OnLasFileLoaded);
      connect(thread, &QThread::finished, thread, &QObject::deleteLater);
      connect(thread, &QThread::finished, spinner, &QObject::deleteLater);
      // The thread goes with its column window when the survey is deleted
      // during the load; the spinner must not outlive it.
      connect(thread, &QObject::destroyed, spinner, &QObject::deleteLater);
      // The thread starts only after all its connections are made, so none of its signals is
      // missed.
      thread->start(QThread::InheritPriority);
    }
  });
}

void CorevantisFrame::OnNewSurvey()
{
  RunGuarded("void CorevantisFrame::OnNewSurvey()", [&] {
    bool accepted = false;
    const QString name = QInputDialog::getText(this, tr("New Survey"), tr("Survey Name:"), QLineEdit::Normal,
                                               QString(), &accepted);
    // Cancelling the dialog adds no survey; an empty name is refused with a message.
    if (!accepted)
      return;
    if (name.isEmpty())
    {
      QMessageBox::information(nullptr, tr("Empty survey name"), tr("Please enter valid survey name"),
                               QMessageBox::Ok);
      return;
    }
    AddNewSurvey(name);
    // The LAS file dialog opens right away and imports into whatever survey is current after
    // AddNewSurvey.
    OnImport();
  });
}

void CorevantisFrame::OnLasFileLoaded(KeyType survey_key, std::shared_ptr<LASFile> las_file, QString const& filename,
                                      bool success, QString const& error_message,
                                      DisableToken undo_redo_disable_token)
{
  // The token is not used in the body; it stays alive as a parameter until this slot returns.
  Q_UNUSED(undo_redo_disable_token);
  RunGuarded(
      "void CorevantisFrame::OnLasFileLoaded(KeyType, std::shared_ptr<LASFile>, const QString&, bool, const "
      "QString&, DisableToken)",
      [&] {
        // A failed load or a null file shows the loader's message and adds nothing.
        if (!success || !las_file)
        {
          ShowPlainMessage(error_message);
          return;
        }
        if (!VerifyLASFile(*las_file))
          return;
        // The survey may have been deleted while the file loaded; in that case the result is
        // dropped without a message.
        if (!dataContainerWrapper.GetReadAccess().GetAllSurveyKeys().contains(survey_key))
          return;
        try
        {
          // Whether the file is a time log is read before it is added, and this decides whether it
          // is handled as a depth log or a time log.
          const bool timeLog = las_file->IsTimeLog();
          const std::optional<LogPassIdentifier> identifier =
              dataContainerWrapper.GetWriteAccess(false).AddImportedLogPassToSurvey(*las_file, filename, survey_key);
          if (identifier)
          {
            OnLogPassImported(survey_key, *identifier, !timeLog);
            // The menu bar is refreshed only when the import went to the survey currently shown.
            if (GetCurrentSurveyKey() == survey_key)
              UpdateMfcMenuBar();
          }
        }
        catch (std::exception const& exception)
        {
          qCritical().noquote()
              << QStringLiteral(
                     "void CorevantisFrame::OnLasFileLoaded(KeyType, std::shared_ptr<LASFile>, const QString&, bool, "
                     "const QString&, DisableToken) exception cought: ") +
                     QString::fromUtf8(exception.what());
          ShowPlainMessage(QStringLiteral("Exception cought while adding logpass to datacontainer: ") + filename +
                           QLatin1Char('\n') + QString::fromUtf8(exception.what()));
        }
      });
  // Emitted after the guarded block, on each path through it, including refused and failed files.
  emit RemoveBusyIndicator_Signal();
}

bool CorevantisFrame::VerifyLASFile(LASFile& file)
{
  QString step;
  try
  {
    // If reading STEP throws UndefinedMnem, the file is refused and the exception text is shown.
    step = file.GetLASWellInfo().GetData(QStringLiteral("STEP"));
  }
  catch (UndefinedMnem const& exception)
  {
    ShowPlainMessage(QStringLiteral("Undefined MNEM: ") + QString::fromUtf8(exception.what()));
    return false;
  }
  // As the reader reads it: a text that is no number counts as 0.
  if (step.toDouble() == 0.0)
    ShowPlainMessage(QStringLiteral("NOTICE: LAS File has STEP == 0. It has been resampled to fixed depth steps to be "
                                    "compatible with Corevantis"));
  // A STEP of zero only produces a notice; the file is still accepted.
  return true;
}

void CorevantisFrame::OnLogPassImported(KeyType survey_key, LogPassIdentifier const& lpi, bool is_depth_log)
{
  // Binds one reference to the container, then reads the pass and both marker lists from it.
  DataContainer const& data = dataContainerWrapper.GetReadAccess();
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(survey_key);
  // A depth log needs both a live pass and a column window; a time log needs only the column
  // window, and the browser gets it only if it still exists.
  if (is_depth_log)
  {
    const std::shared_ptr<DepthLogPass const> pass = data.GetDepthLogPass(lpi).lock();
    if (!pass || !columnWindow)
      return;
    columnWindow->AddImportedDepthLog(pass.get(), currentDepthLogPass, data.GetMarkersA(), data.GetMarkersB());
    // The pass combo box lists the current survey's passes, so it is refreshed only for that
    // survey.
    if (GetCurrentSurveyKey() == lpi.surveyKey)
      UpdatePassComboBox();
    if (dataBrowser)
      dataBrowser->AddDepthLogPass(pass.get(), survey_key);
  }
  else
  {
    const std::weak_ptr<TimeLog const> log = data.GetTimeLog(lpi);
    if (!columnWindow)
      return;
    columnWindow->OnTimeLogAdded(log, currentDepthLogPass, data.GetMarkersA(), data.GetMarkersB());
    if (dataBrowser)
      if (const std::shared_ptr<TimeLog const> locked = log.lock())
        dataBrowser->AddTimeLog(locked.get(), survey_key);
  }
}
