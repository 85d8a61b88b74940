/*
 * Saves and loads a project file, the load reading records in exactly the order the save writes
 * them. Saving writes to a temporary file beside the destination: the main record, then each
 * survey's name and key followed by its container state, then one column-window record per survey
 * key. The temporary file replaces the destination only after the whole write and close succeed.
 * Loading rebuilds each survey through the Restore functions, which read base log, columns and
 * depth or time records in the same order as the model's WriteState methods. It rejects a negative
 * survey count and any bytes left after the last record.
 */
#include "project/ProjectFileIO.h"

#include "project/CX1LoadFile.h"
#include "project/CX1SaveFile.h"
#include "model/DataContainer.h"
#include "model/DataContainerWrapper.h"
#include "model/DepthLogPass.h"
#include "model/StorageDataChannel.h"
#include "model/TemporaryFile.h"
#include "model/TimeLog.h"

#include <QFileInfo>

#include <ios>
#include <stdexcept>
#include <string>
#include <system_error>

void WriteProject(CX1SaveFile& file, DataContainer const& container, std::optional<int> currentSurveyKey,
                  ColumnWindowRecords const& columnWindows)
{
  QList<int> const keys = container.GetAllSurveyKeys();
  QList<QString> const names = container.GetAllSurveyNames();
  file.SaveMain(currentSurveyKey, static_cast<int>(names.size()), container);
  // Keys and names are paired by index, so both lists must come in the same order for a survey's
  // name to be written beside its own key.
  for (qsizetype i = 0; i < names.size(); ++i)
  {
    file.SaveSurveyNamesAndKeys(keys.at(i), names.at(i).toStdString());
    container.WriteState_DataContainer(keys.at(i), file);
  }
  // The column-window records follow all surveys, in key order. A key without a record throws
  // std::out_of_range, which SaveProjectFile does not catch, so the move never runs and the
  // destination is untouched.
  for (int key : keys)
    file.SaveColumnWindowRecord(columnWindows.at(key));
}

namespace
{

// The system's cause carried by a failed project write.
QString WriteFailureCause(std::ios_base::failure const& error)
{
  std::error_code const code = error.code();
  // Only generic and system categories carry an operating-system error number. A code of any other
  // category, such as std::io_errc::stream in the iostream category, passes 0 instead.
  if (code.category() == std::generic_category() || code.category() == std::system_category())
    return TemporaryFile::SystemErrorText(code.value());
  return TemporaryFile::SystemErrorText(0);
}

}  // namespace

void SaveProjectFile(QString const& path, DataContainer const& container, std::optional<int> currentSurveyKey,
                     ColumnWindowRecords const& columnWindows)
{
  QString const lead = "Unable to save the project to " + path;
  TemporaryFile temporary(path);
  QString const temporaryName = temporary.GetFullTemporaryFileName();
  // An empty name means no temporary file could be set up, so nothing has been written yet.
  if (temporaryName.isEmpty())
    throw std::runtime_error(temporary.FailureMessage(lead).toStdString());
  try
  {
    // The file object lives only inside the try. It is closed and destroyed before the temporary
    // file is moved.
    CX1SaveFile file(temporaryName.toStdString());
    WriteProject(file, container, currentSurveyKey, columnWindows);
    // The explicit close keeps any std::ios_base::failure it throws inside the try, where it is
    // reported with its cause.
    file.close();
  }
  catch (std::ios_base::failure const& error)
  {
    throw std::runtime_error(temporary.FailureMessage(lead, WriteFailureCause(error)).toStdString());
  }
  // Reached only after a complete write and close, so a failure here still leaves the previous
  // destination in place.
  if (!temporary.MoveTemporaryFileToDestination())
    throw std::runtime_error(temporary.FailureMessage(lead).toStdString());
}

ProjectLoadResult LoadProjectFile(QString const& path, DataContainerWrapper& container)
{
  CX1LoadFile file(path.toStdString());
  auto const [currentKey, surveyCount] = file.LoadMain(container.GetWriteAccess(true));
  if (surveyCount < 0)
    throw std::invalid_argument("The project file is damaged: its survey count is " + std::to_string(surveyCount));
  // Every survey record takes far more than one byte; a damaged count fails
  // at once instead of looping.
  file.RequireRoom(static_cast<std::uint32_t>(surveyCount), 1);
  for (std::int32_t i = 0; i < surveyCount; ++i)
  {
    // Each pass of the loop consumes exactly one survey's records, starting with its name and key.
    auto const [key, name] = file.LoadSurveyNamesAndKeys();
    RestoreSurvey(file, container, key, ToQString(name));
  }
  ProjectLoadResult result;
  result.column_windows = std::make_shared<ColumnWindowRecords>();
  // One record is read per key the container holds after the restore, in the order
  // GetAllSurveyKeys returns. This matches the loop over keys in WriteProject.
  for (int key : container.GetReadAccess().GetAllSurveyKeys())
    result.column_windows->emplace(key, file.LoadColumnWindow());
  // The last column-window record ends the file. Anything after it means a
  // count or a size read above was damaged, and the project would open short.
  if (std::uint64_t const left = file.BytesLeft(); left > 0)
    throw std::invalid_argument("The project file is damaged: " + std::to_string(left) +
                                " bytes follow its last record");
  file.close();
  result.current_survey_key = currentKey;
  return result;
}

void RestoreSurvey(CX1LoadFile& file, DataContainerWrapper& container, int surveyKey, QString const& name)
{
  // The survey must exist before its zones, parameters, text, passes and channels are added under
  // its key.
  container.GetWriteAccess(false).AddSurvey(surveyKey, name);
  file.LoadDataContainer();
  SURVEY_DATA_Struct const record = file.LoadSurveyData();
  container.GetWriteAccess(false).SetInterpretationZones(surveyKey, record.interpretation_zones);
  container.GetWriteAccess(false).SetInterpretationParameters(surveyKey, record.interpretation_parameters);
  container.GetWriteAccess(false).SetSurveyText(surveyKey, record.survey_text);
  // Depth passes, time logs, then storage channels: the order CombinedLogMap and DataStorageMap
  // write them.
  RestoreDepthLogPasses(file, container, surveyKey);
  RestoreTimeLogs(file, container, surveyKey);
  RestoreStorageChannels(file, container, surveyKey);
}

void RestoreDepthLogPasses(CX1LoadFile& file, DataContainerWrapper& container, int surveyKey)
{
  std::uint32_t const count = file.LoadGenericLogPassMap();
  // Each depth pass is taken to need at least three bytes. A count of 50 with fewer than 150 bytes
  // left fails before anything is added.
  file.RequireRoom(count, 3);
  for (std::uint32_t i = 0; i < count; ++i)
  {
    auto [path, mnemonics, record] = file.LoadBaseLogPass();
    auto columns = file.LoadGenericLogPass();
    // The base log record, then the columns, then the depth channel, mirroring
    // DepthLogPass::WriteState_SpecializedLogPass.
    auto [metric, shift, stretch, index] = file.LoadBaseDepthChannel();
    auto pass = std::make_shared<DepthLogPass>(columns, path, mnemonics, record, metric, shift, stretch, index);
    container.GetWriteAccess(false).AddDepthLogPass(surveyKey, pass);
  }
}

void RestoreTimeLogs(CX1LoadFile& file, DataContainerWrapper& container, int surveyKey)
{
  std::uint32_t const count = file.LoadGenericLogPassMap();
  file.RequireRoom(count, 3);
  for (std::uint32_t i = 0; i < count; ++i)
  {
    auto [path, mnemonics, record] = file.LoadBaseLogPass();
    auto columns = file.LoadGenericLogPass();
    // Depth and time come after the columns, as TimeLog::WriteState_SpecializedLogPass writes
    // them.
    auto [depth, time] = file.LoadTimeLog();
    auto log = std::make_shared<TimeLog>(columns, depth, time, path, mnemonics, record);
    container.GetWriteAccess(false).AddTimeLog(surveyKey, log);
  }
}

void RestoreStorageChannels(CX1LoadFile& file, DataContainerWrapper& container, int surveyKey)
{
  std::uint32_t const count = file.LoadDataStorageMap();
  // Each storage channel is taken to need at least four bytes. For example, 10 channels need at
  // least 40 bytes left.
  file.RequireRoom(count, 4);
  for (std::uint32_t i = 0; i < count; ++i)
  {
    // The storage key precedes each channel's record, as DataStorageMap writes it.
    int const storageKey = file.LoadDataStorageChannelKey();
    auto [record, samples] = file.LoadStorageDataChannel();
    auto [metric, shift, stretch, index] = file.LoadBaseDepthChannel();
    auto channel = std::make_shared<StorageDataChannel>(record, metric, shift, stretch, index, samples);
    container.GetWriteAccess(false).AddStorageChannel(surveyKey, storageKey, channel);
  }
}
