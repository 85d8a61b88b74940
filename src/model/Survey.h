#pragma once

#include "model/CombinedLogMap.h"
#include "model/DataStorageMap.h"
#include "interpretation/InterpretationParameters.h"
#include "well/Zone.h"

#include <QList>
#include <QString>

#include <list>
#include <memory>
#include <optional>

class CX1SaveFile;

// One logging job of the well: its log passes and time logs, its storage
// channels, its interpretation zones and parameters, and free notes.
class Survey
{
public:
  // The pass hash of every storage-channel identifier.
  static QString const DATA_STORAGE_NAME_IDENTIFIER;

  Survey(QString const& name, int key);
  virtual ~Survey();
  Survey(Survey const&) = delete;
  Survey& operator=(Survey const&) = delete;

  // Log passes (see CombinedLogMap).
  std::optional<LogPassIdentifier> AddLogPass(LASFile& file, QString const& path);
  bool AddDepthLogPass(std::shared_ptr<DepthLogPass> const& pass);
  bool AddTimeLog(std::shared_ptr<TimeLog> const& log);
  void DeleteLogPass(QString const& hash);
  QList<QString> GetDepthLogNames() const;
  QList<QString> GetDepthLogIdentifierHashes() const;
  QList<QString> GetTimeLogIdentifierHashes() const;
  QList<QString> GetDepthLogIdentifierHashesInAddedOrder() const;
  QList<QString> GetTimeLogIdentifierHashesInAddedOrder() const;
  QList<QString> GetDataChannelNames(QString const& hash) const;
  LogPassProperties GetLogPassProperties(QString const& hash) const;
  void SetLogPassProperties(QString const& hash, LogPassProperties const& properties);
  int GetLogPassNumber(QString const& hash) const;
  GenericInterval<Depth> GetTotalDepthInterval() const;
  std::weak_ptr<TimeLogDataChannel const> GetTimeDataChannel(DataChannelIdentifier const& identifier) const;
  std::weak_ptr<DepthLogPass const> GetDepthLogPass(QString const& hash) const;
  std::weak_ptr<DepthLogPass> GetDepthLogPass(QString const& hash);
  std::weak_ptr<TimeLog const> GetTimeLog(QString const& hash) const;
  std::weak_ptr<TimeLog> GetTimeLog(QString const& hash);
  CombinedLogMap& GetCombinedLogMap() { return logMap_; }
  CombinedLogMap const& GetCombinedLogMap() const { return logMap_; }

  // Storage (see DataStorageMap).
  void AddStorageChannel(int storageKey, std::shared_ptr<StorageDataChannel> const& channel);
  QList<int> GetStorageKeys() const;
  std::weak_ptr<StorageDataChannel const> GetStorageDataChannel(int storageKey) const;
  std::weak_ptr<StorageDataChannel> GetStorageDataChannel(int storageKey);
  void DeleteStorageDataChannel(DataChannelIdentifier const& identifier);
  QString RenameStorageDataChannel(DataChannelIdentifier const& identifier, QString const& name);
  int MoveStorageDataChannelToStorage(std::shared_ptr<StorageDataChannel> channel);

  // A storage channel when the hash is DATA_STORAGE_NAME_IDENTIFIER, else channel
  // `index` of the pass.
  std::weak_ptr<BaseDataChannel const> GetDataChannel(QString const& hash, int index) const;
  std::weak_ptr<BaseDepthDataChannel const> GetDepthDataChannel(QString const& hash, int index) const;
  // Channels of the depth log pass whose names match the wildcard pattern.
  std::list<DataChannelIdentifier> GetDataIdentifiers(QString const& hash, QString const& pattern) const;
  // Copies the channel into the storage; std::bad_weak_ptr when it has expired.
  int CopyDataChannelToStorage(std::weak_ptr<BaseDepthDataChannel const> const& channel, int passNumber);

  QList<Zone> const& GetInterpretationZones() const { return interpretationZones_; }
  void SetInterpretationZones(QList<Zone> const& zones);
  void AddInterpretationZone(Zone const& zone);
  InterpretationParameters const& GetInterpretationParameters() const { return interpretationParameters_; }
  void SetInterpretationParameters(InterpretationParameters const& parameters);

  QString const& GetName() const { return name_; }
  void SetName(QString const& name) { name_ = name; }
  QString const& GetSurveyText() const { return surveyText_; }
  void SetSurveyText(QString const& text) { surveyText_ = text; }
  int GetKey() const { return key_; }
  // Writes this object to the project file (defined with the project files).
  void WriteState_Survey(CX1SaveFile& file) const;

private:
  CombinedLogMap logMap_;
  DataStorageMap storage_;
  QList<Zone> interpretationZones_;
  InterpretationParameters interpretationParameters_;
  int key_;
  QString name_;
  QString surveyText_;
};
