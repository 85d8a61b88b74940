// The data model's project-file writers. They are declared with the model's
// classes and defined here, beside the file writer they drive, so that the
// model itself does not depend on the project files.
#include "project/CX1SaveFile.h"

#include "model/BaseLog.h"
#include "model/CombinedLogMap.h"
#include "model/DataContainer.h"
#include "model/DataStorageMap.h"
#include "model/DepthChannel.h"
#include "model/DepthLogPass.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "model/TimeLog.h"

void DepthChannel::WriteState_DepthChannel(CX1SaveFile& file) const
{
  file.SaveBaseDepthChannel(raw_, nativeIsMetric_, shift_, static_cast<float>(stretch_));
}

void BaseLog::WriteState_BaseLog(CX1SaveFile& file) const
{
  std::list<std::string> mnemonics;
  for (auto const& mnemonic : arrayMnems_)
    mnemonics.push_back(mnemonic.toStdString());
  file.SaveBaseLogPass(*properties_, version_, wellInformation_, curve_, parameter_, other_, path_.toStdString(),
                       mnemonics);
}

void DepthLogPass::WriteState_SpecializedLogPass(CX1SaveFile& file) const
{
  WriteState_BaseLog(file);
  file.SaveGenericLogPass(columns_);
  depth_.WriteState_DepthChannel(file);
}

void TimeLog::WriteState_SpecializedLogPass(CX1SaveFile& file) const
{
  WriteState_BaseLog(file);
  file.SaveGenericLogPass(columns_);
  file.SaveTimeLog(time_, logDepth_);
}

void StorageDataChannel::WriteState_StorageDataChannel(CX1SaveFile& file) const
{
  static std::vector<float> const none;
  file.SaveStorageDataChannel(name_.toStdString(), identifier_, curveInfo_, samples_ ? *samples_ : none);
  depth_.WriteState_DepthChannel(file);
}

void DataStorageMap::WriteState_DataStorageMap(CX1SaveFile& file) const
{
  file.SaveDataStorageMap(static_cast<std::uint32_t>(channels_.size()));
  for (auto const& [key, channel] : channels_)
  {
    file.SaveDataStorageChannelKey(key);
    channel->WriteState_StorageDataChannel(file);
  }
}

void CombinedLogMap::WriteState_CombinedLogMap(CX1SaveFile& file) const
{
  file.SaveGenericLogPassMap(static_cast<std::uint32_t>(depthPasses_.size()));
  // In the order the passes were added: a reloaded survey adds them again in
  // this order, and every track lists its channels as before.
  for (auto const& pass : depthPasses_.GetPassesInAddedOrder())
    pass->WriteState_SpecializedLogPass(file);
  file.SaveGenericLogPassMap(static_cast<std::uint32_t>(timeLogs_.size()));
  for (auto const& log : timeLogs_.GetPassesInAddedOrder())
    log->WriteState_SpecializedLogPass(file);
}

void Survey::WriteState_Survey(CX1SaveFile& file) const
{
  file.SaveSurveyData(interpretationZones_, interpretationParameters_, surveyText_);
  logMap_.WriteState_CombinedLogMap(file);
  storage_.WriteState_DataStorageMap(file);
}

void DataContainer::WriteState_DataContainer(int surveyKey, CX1SaveFile& file) const
{
  file.SaveDataContainer();
  RequireSurvey(surveyKey).WriteState_Survey(file);
}
