#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/LogPassIdentifier.h"
#include "model/LogPassProperties.h"
#include "model/SurveyMap.h"
#include "model/core/GenericInterval.h"
#include "model/core/HeaderRow.h"
#include "interpretation/InterpretationParameters.h"
#include "survey/DirectionalSurveyData.h"
#include "well/DepthMarker.h"
#include "well/PipeStringData.h"
#include "well/WellComponent.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"

#include <QList>
#include <QString>

#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CX1SaveFile;

class LASFile;

// The one in-memory store of a project: the surveys with their log passes, time
// logs and storage channels, and the details of the well.
//
// Passes and channels leave it only as weak pointers. For a survey key that it
// does not hold, lookups that return weak pointers, lists, names or numbers
// answer empty (or -1); operations that change data or return references throw
// std::out_of_range "map::at".
class DataContainer
{
public:
  DataContainer();
  virtual ~DataContainer();
  DataContainer(DataContainer const&) = delete;
  DataContainer& operator=(DataContainer const&) = delete;

  // Surveys.
  std::pair<int, QString> AddSurvey(QString const& name);
  // Throws std::invalid_argument when the key is in use.
  QString AddSurvey(int key, QString const& name);
  QString RenameSurvey(int key, QString const& name);
  void DeleteSurvey(int key);
  QList<int> GetAllSurveyKeys() const;
  QList<QString> GetAllSurveyNames() const;
  QString GetSurveyName(int key) const;
  QString const& GetSurveyText(int key) const;
  void SetSurveyText(int key, QString const& text);
  GenericInterval<Depth> GetTotalDepthInterval(int key) const;
  std::weak_ptr<Survey const> GetSurvey(int key) const;
  std::weak_ptr<Survey> GetSurvey(int key);
  void ClearSurveyVector();

  // Log passes.
  std::optional<LogPassIdentifier> AddImportedLogPassToSurvey(LASFile& file, QString const& path, int surveyKey);
  void AddDepthLogPass(int surveyKey, std::shared_ptr<DepthLogPass> const& pass);
  void AddTimeLog(int surveyKey, std::shared_ptr<TimeLog> const& log);
  void DeleteLogPass(LogPassIdentifier const& identifier);
  std::weak_ptr<DepthLogPass const> GetDepthLogPass(LogPassIdentifier const& identifier) const;
  std::weak_ptr<TimeLog const> GetTimeLog(LogPassIdentifier const& identifier) const;
  std::weak_ptr<TimeLog> GetTimeLog(LogPassIdentifier const& identifier);
  QList<QString> GetDepthLogNames(int surveyKey) const;
  QList<QString> GetDepthLogIdentifierHashes(int surveyKey) const;
  QList<QString> GetTimeLogIdentifierHashes(int surveyKey) const;
  // The hashes in the order the passes were added, which a project file keeps.
  QList<QString> GetDepthLogIdentifierHashesInAddedOrder(int surveyKey) const;
  QList<QString> GetTimeLogIdentifierHashesInAddedOrder(int surveyKey) const;
  QList<QString> GetDataChannelNames(LogPassIdentifier const& identifier) const;
  int GetLogPassNumber(LogPassIdentifier const& identifier) const;
  LogPassProperties GetLogPassProperties(LogPassIdentifier const& identifier) const;
  LogPassProperties GetLogPassProperties(int surveyKey, QString const& hash) const;
  void SetLogPassProperties(LogPassIdentifier const& identifier, LogPassProperties const& properties);
  void SetLogPassProperties(int surveyKey, QString const& hash, LogPassProperties const& properties);

  // Channels.
  std::weak_ptr<BaseDataChannel const> GetDataChannel(DataChannelIdentifier const& identifier) const;
  std::weak_ptr<BaseDepthDataChannel const> GetDepthDataChannel(DataChannelIdentifier const& identifier) const;
  std::weak_ptr<TimeLogDataChannel const> GetTimeDataChannel(DataChannelIdentifier const& identifier) const;
  // The first channel of the pass with exactly that mnemonic; std::bad_optional_access
  // when the pass has none, empty when the pass is absent.
  std::weak_ptr<BaseDepthDataChannel const> GetDepthDataChannel(LogPassIdentifier const& identifier,
                                                                QString const& mnemonic) const;
  HeaderRow GetCurveInfo(DataChannelIdentifier const& identifier) const;
  std::list<DataChannelIdentifier> GetDataChannelIdentifiers(LogPassIdentifier const& identifier,
                                                             QString const& pattern) const;
  std::list<DataChannelIdentifier> GetDataChannelIdentifiers(LogPassIdentifier const& identifier,
                                                             QList<QString> const& patterns) const;
  QList<int> GetStorageKeys(int surveyKey) const;
  std::weak_ptr<StorageDataChannel const> GetStorageDataChannel(int surveyKey, int storageKey) const;
  std::weak_ptr<StorageDataChannel> GetStorageDataChannel(int surveyKey, int storageKey);

  // Storage channels.
  int CopyDataChannelToStorage(DataChannelIdentifier const& source, int targetSurveyKey);
  int MoveStorageDataChannelToStorage(int surveyKey, std::shared_ptr<StorageDataChannel> channel);
  void AddStorageChannel(int surveyKey, int storageKey, std::shared_ptr<StorageDataChannel> const& channel);
  QString RenameStorageDataChannel(DataChannelIdentifier const& identifier, QString const& name);
  void DeleteStorageDataChannel(DataChannelIdentifier const& identifier);

  // Well details.
  void SetTrajectorySurvey(std::vector<DirectionalSurveyItem> const& stations, DirectionalSurveyTieInData const& tieIn);
  DirectionalSurveyData const& GetDirectionalSurveyData() const { return directionalSurvey_; }
  std::vector<WellTrajectoryItem> const& GetTrajectorySurvey() const;
  DirectionalSurveyTieInData GetDirectionalSurveyTieInData() const;
  std::vector<DirectionalSurveyItem> GetDirectionalSurveyVector() const;
  std::optional<WellTrajectoryItem> GetWellTrajectory(Depth const& md) const;
  QList<ZoneTrack> const& GetZoneTracks() const { return zoneTracks_; }
  void SetZoneTracks(QList<ZoneTrack> const& tracks);
  QList<Zone> const& GetPerforationZones() const { return perforationZones_; }
  void SetPerforationZones(QList<Zone> const& zones);
  QList<DepthMarker> const& GetMarkersA() const { return markersA_; }
  void SetMarkersA(QList<DepthMarker> const& markers);
  QList<DepthMarker> const& GetMarkersB() const { return markersB_; }
  void SetMarkersB(QList<DepthMarker> const& markers);
  PipeStringData const& GetPipeStringData() const { return pipeStrings_; }
  void SetPipeStringData(std::vector<PipeString> const& strings);
  QList<WellComponent> const& GetComponents() const { return components_; }
  void SetComponents(QList<WellComponent> const& components);
  QString GetWellName() const { return wellName_; }
  void SetWellName(QString const& name) { wellName_ = name; }
  // Removes the surveys and every well detail except the well name.
  void ClearAll();
  // Exchanges the whole content, surveys and well details, with other.
  void Swap(DataContainer& other);
  // Writes this object to the project file (defined with the project files).
  void WriteState_DataContainer(int surveyKey, CX1SaveFile& file) const;

  // Interpretation data of a survey.
  QList<Zone> const& GetInterpretationZones(int surveyKey) const;
  void SetInterpretationZones(int surveyKey, QList<Zone> const& zones);
  void AddInterpretationZone(int surveyKey, Zone zone);
  InterpretationParameters const& GetInterpretationParameters(int surveyKey) const;
  void SetInterpretationParameters(int surveyKey, InterpretationParameters const& parameters);

  // Depth corrections. A channel of a depth log pass moves its whole pass; a
  // storage channel moves alone.
  void ApplyShift(LogPassIdentifier const& identifier, Depth const& shift);
  void ApplyShift(DataChannelIdentifier const& identifier, Depth const& shift);
  void ApplyStretch(LogPassIdentifier const& identifier, Depth const& from, Depth const& to, Depth const& anchor);
  void ApplyStretch(DataChannelIdentifier const& identifier, Depth const& from, Depth const& to,
                    Depth const& anchor);
  void SetDepthStretchShift(LogPassIdentifier const& identifier, float stretch, Depth const& shift);
  void SetDepthStretchShift(DataChannelIdentifier const& identifier, float stretch, Depth const& shift);

private:
  // The survey of the key; std::out_of_range "map::at" when absent.
  Survey& RequireSurvey(int key);
  Survey const& RequireSurvey(int key) const;
  // The depth log pass; the log-pass map's missing-key error when absent.
  DepthLogPass& RequireDepthLogPass(LogPassIdentifier const& identifier);
  StorageDataChannel& RequireStorageChannel(DataChannelIdentifier const& identifier);

  SurveyMap surveys_;
  DirectionalSurveyData directionalSurvey_;
  QList<ZoneTrack> zoneTracks_;
  QList<Zone> perforationZones_;
  QList<DepthMarker> markersA_;
  QList<DepthMarker> markersB_;
  PipeStringData pipeStrings_;
  QList<WellComponent> components_;
  QString wellName_;
};
