/*
 * Runs project saving and loading on worker threads, and each run reports once through resultReady
 * with the path, a success flag and a message that is empty on success. The saving worker writes
 * from a container reference that it holds for its whole run, so that container must outlive the
 * thread. The loading worker fills a shared container and returns the column-window records and
 * the current survey key.
 */
#include "app/ProjectThreads.h"

#include "model/DataContainerWrapper.h"

#include <QDebug>

#include <ios>

ProjectSavingThread::ProjectSavingThread(DataContainer const& container, std::optional<int> currentSurveyKey,
                                         ColumnWindowRecords records, QString path)
  : container_(container), currentSurveyKey_(currentSurveyKey), records_(std::move(records)), path_(std::move(path))
{
}

std::function<void()>& ProjectSavingThread::BeforeWriteHook()
{
  // A single function-local static shared by all saving threads; it is called on the worker thread
  // just before the write.
  static std::function<void()> hook;
  return hook;
}

void ProjectSavingThread::run()
{
  try
  {
    if (BeforeWriteHook())
      BeforeWriteHook()();
    SaveProjectFile(path_, container_, currentSurveyKey_, records_);
    emit resultReady(path_, true, QString());
  }
  catch (std::exception const& error)
  {
    qCritical().noquote() << "virtual void ProjectSavingThread::run()"
                          << "exception cought: " << error.what();
    emit resultReady(path_, false, "Exception cought while saving " + path_ + ": " + QString::fromUtf8(error.what()));
  }
}

ProjectLoadingThread::ProjectLoadingThread(std::shared_ptr<DataContainerWrapper> container, QString path)
  : container_(std::move(container)), path_(std::move(path))
{
}

void ProjectLoadingThread::run()
{
  QString message;
  try
  {
    ProjectLoadResult result = LoadProjectFile(path_, *container_);
    emit resultReady(path_, result.column_windows, result.current_survey_key, true, QString());
    // The return skips the failure emit below, so a successful load emits exactly once.
    return;
  }
  catch (std::ios_base::failure const& failure)
  {
    message = QString("Exception cought while restoring %1.<BR>This could be caused by a corrupted Corevantis "
                      "file.<BR>(Msg: %2 - Error Code: %3)")
                  .arg(path_, QString::fromUtf8(failure.what()))
                  .arg(failure.code().value());
  }
  catch (std::exception const& error)
  {
    message = "Exception cought while restoring " + path_ + ": " + QString::fromUtf8(error.what());
  }
  // On failure the records are null and the key is 0, so receivers must check ok before using
  // either.
  emit resultReady(path_, nullptr, 0, false, message);
}
