#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/DepthLogPassMap.h"
#include "model/LogPassIdentifier.h"
#include "model/LogPassProperties.h"
#include "model/TimeLogMap.h"

#include <QObject>

#include <optional>

class CX1SaveFile;

class BaseDataChannel;
class BaseDepthDataChannel;
class LASFile;

// The loaded files of one survey: depth log passes and time logs, each keyed by
// the MD5 hash of the file path.
class CombinedLogMap : public QObject
{
  Q_OBJECT

public:
  explicit CombinedLogMap(int surveyKey);
  ~CombinedLogMap() override;

  // Lower-case hexadecimal MD5 of the path's UTF-8 bytes, taken as given.
  QString GenerateHash(QString const& path) const;

  // Makes a time log or a depth log pass of the file; empty when the survey
  // already holds a pass of that kind and path.
  std::optional<LogPassIdentifier> AddLogPass(LASFile& file, QString const& path, int surveyKey);
  // Restored passes, under the hash of their own identifier; false when present.
  bool AddDepthLogPass(std::shared_ptr<DepthLogPass> const& pass);
  bool AddTimeLog(std::shared_ptr<TimeLog> const& log);
  void DeleteLogPass(QString const& hash);

  std::shared_ptr<DepthLogPass> GetDepthLogPass(QString const& hash);
  std::weak_ptr<DepthLogPass const> GetDepthLogPass(QString const& hash) const;
  std::shared_ptr<TimeLog> GetTimeLog(QString const& hash);
  std::shared_ptr<TimeLog const> GetTimeLog(QString const& hash) const;

  std::weak_ptr<BaseDepthDataChannel const> GetDepthDataChannel(QString const& hash, int index) const;
  std::weak_ptr<BaseDataChannel const> GetDataChannel(QString const& hash, int index) const;
  std::weak_ptr<TimeLogDataChannel const> GetTimeDataChannel(DataChannelIdentifier const& identifier) const;

  QList<QString> GetDataChannelNames(QString const& hash) const;
  LogPassProperties GetLogPassProperties(QString const& hash) const;
  void SetLogPassProperties(QString const& hash, LogPassProperties const& properties);
  // Position of the hash among the passes of its kind; -1 when absent.
  int GetLogPassNumber(QString const& hash) const;

  QList<QString> GetDepthLogNames() const;
  QList<QString> GetDepthLogIdentifierHashes() const;
  QList<QString> GetTimeLogIdentifierHashes() const;
  // The hashes in the order the passes were added (and are saved).
  QList<QString> GetDepthLogIdentifierHashesInAddedOrder() const;
  QList<QString> GetTimeLogIdentifierHashesInAddedOrder() const;
  GenericInterval<Depth> GetTotalDepthInterval() const;

  DepthLogPassMap& GetDepthLogPassMap() { return depthPasses_; }
  DepthLogPassMap const& GetDepthLogPassMap() const { return depthPasses_; }
  TimeLogMap& GetTimeLogMap() { return timeLogs_; }
  TimeLogMap const& GetTimeLogMap() const { return timeLogs_; }
  // Writes this object to the project file (defined with the project files).
  void WriteState_CombinedLogMap(CX1SaveFile& file) const;

private:
  TimeLogMap timeLogs_;
  DepthLogPassMap depthPasses_;
};
