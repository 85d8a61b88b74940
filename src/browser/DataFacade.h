#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class BaseDataChannel;
class BaseDepthDataChannel;
class ColumnWindow;
class DataChannelIdentifier;
class Depth;
class DepthLogPass;
class DepthMarker;
class DirectionalSurveyItem;
template <typename T>
class GenericInterval;
struct DirectionalSurveyTieInData;
class PipeString;
class PipeStringData;
class WellComponent;
class Zone;
class ZoneTrack;
struct FillAreaDefinition;
class HeaderRow;
class InterpretationParameters;
class LogPassIdentifier;
class QPen;
struct LogPassProperties;
class QWidget;
class StorageDataChannel;
class TimeLog;
class TimeLogDataChannel;
class UserDataView;

// What the project tree, its nodes and its export command need of the main
// window: reading and changing the data and the column windows, the busy count
// of background jobs, and the main window itself. The tree holds this interface
// instead of the main window's class, so the browser library does not depend on
// the application library.
//
// The lookups throw for an identifier that names nothing, as the main window's
// own ones do.
class DataFacade
{
public:
  virtual ~DataFacade() = default;

  // The main window, parent of dialogs and of the busy overlay.
  virtual QWidget* GetMainWindow() = 0;
  // The project's file; empty while the project has none.
  virtual QString const& GetProjectFilePath() const = 0;

  // --- background jobs ---
  virtual void RaiseBusy() = 0;
  virtual void LowerBusy() = 0;
  virtual int GetBusyCount() const = 0;
  // The result of a background export: a failure's text is shown in a message
  // box; a success shows nothing here (the command that started the export
  // says which file it wrote).
  virtual void OnConversionFinished(bool success, QString error_message) = 0;

  // --- surveys, passes and channels ---
  virtual QList<int> GetAllSurveyKeys() const = 0;
  virtual QList<QString> GetDepthLogIdentifierHashes(int surveyKey) const = 0;
  virtual QList<int> GetStorageKeys(int surveyKey) const = 0;
  virtual int GetLogPassNumber(LogPassIdentifier const& pass) const = 0;
  virtual std::weak_ptr<DepthLogPass const> GetDepthLogPass(LogPassIdentifier const& pass) const = 0;
  virtual std::weak_ptr<TimeLog const> GetTimeLog(LogPassIdentifier const& pass) const = 0;
  virtual std::weak_ptr<BaseDataChannel const> GetDataChannel(DataChannelIdentifier const& channel) const = 0;
  virtual std::weak_ptr<BaseDepthDataChannel const> GetDepthDataChannel(
      DataChannelIdentifier const& channel) const = 0;
  virtual std::weak_ptr<BaseDepthDataChannel const> GetDepthDataChannel(LogPassIdentifier const& pass,
                                                                        QString const& mnemonic) const = 0;
  virtual std::weak_ptr<TimeLogDataChannel const> GetTimeDataChannel(DataChannelIdentifier const& channel) const = 0;
  virtual std::weak_ptr<StorageDataChannel const> GetStorageDataChannel(int surveyKey, int storageKey) const = 0;

  // --- changing surveys, passes and the data storage ---
  virtual QString RenameSurvey(int surveyKey, QString const& name) = 0;
  virtual void DeleteLogPass(LogPassIdentifier const& pass) = 0;
  virtual void SetLogPassProperties(LogPassIdentifier const& pass, LogPassProperties const& properties) = 0;
  virtual void SetDepthStretchShift(LogPassIdentifier const& pass, double stretch, Depth const& shift) = 0;
  virtual void SetDepthStretchShift(DataChannelIdentifier const& channel, double stretch, Depth const& shift) = 0;
  virtual void OnUpdateAllDepthIntervals() = 0;
  virtual int CopyDataChannelToStorage(DataChannelIdentifier const& channel, int surveyKey) = 0;
  virtual int MoveStorageDataChannelToStorage(int surveyKey, std::shared_ptr<StorageDataChannel> channel) = 0;
  virtual void DeleteStorageDataChannel(DataChannelIdentifier const& channel) = 0;
  virtual QString RenameStorageDataChannel(DataChannelIdentifier const& channel, QString const& name) = 0;
  virtual void SetStorageDataChannelCurveInfo(int surveyKey, int storageKey, HeaderRow const& row) = 0;

  // --- user and image views ---
  virtual QList<UserDataView*> GetUserViews(int surveyKey) = 0;
  virtual QString CreateUserDataView(int surveyKey, QString const& name) = 0;
  virtual QString RenameUserDataView(int surveyKey, QString const& oldName, QString const& newName) = 0;
  virtual QString CreateImageDataView(LogPassIdentifier const& pass, QString const& arrayMnemonic,
                                      QString const& colorScaleName, QString const& name) = 0;
  virtual QString RenameImageDataView(int surveyKey, QString const& oldName, QString const& newName) = 0;
  virtual void DeleteCustomDataView(int surveyKey, QString const& name) = 0;
  virtual bool AddDataChannelToUserDataView(int surveyKey, QString const& viewName,
                                            DataChannelIdentifier const& channel, bool isDepthChannel) = 0;
  virtual void RemoveDataFromUserDataView(int surveyKey, QString const& viewName,
                                          DataChannelIdentifier const& channel) = 0;

  // --- well details (the well-details editor) ---
  // The stored survey stations, sorted by measured depth.
  virtual std::vector<DirectionalSurveyItem> GetDirectionalSurveyVector() const = 0;
  virtual DirectionalSurveyTieInData GetDirectionalTieInData() const = 0;
  virtual void SetTrajectorySurvey(std::vector<DirectionalSurveyItem> const& stations,
                                   DirectionalSurveyTieInData const& tieIn) = 0;
  virtual QList<Zone> GetPerforationZones() const = 0;
  virtual void SetPerforationZones(QList<Zone> const& zones) = 0;
  virtual QList<ZoneTrack> GetZoneTracks() const = 0;
  virtual void SetZoneTracks(QList<ZoneTrack> const& tracks) = 0;
  virtual QList<DepthMarker> GetMarkersA() const = 0;
  virtual void SetMarkersA(QList<DepthMarker> const& markers) = 0;
  virtual QList<DepthMarker> GetMarkersB() const = 0;
  virtual void SetMarkersB(QList<DepthMarker> const& markers) = 0;
  virtual PipeStringData const& GetPipeStringData() const = 0;
  virtual void SetPipeStringData(std::vector<PipeString> const& strings) = 0;
  virtual QList<WellComponent> GetComponents() const = 0;
  virtual void SetComponents(QList<WellComponent> const& components) = 0;
  virtual QString GetWellName() const = 0;
  virtual void SetWellName(QString const& name) = 0;
  // --- view configuration dialogs ---
  // The survey's column window; throws std::out_of_range when it has none.
  virtual QPointer<ColumnWindow> GetColumnWindow(int surveyKey) = 0;
  // The first user track of that name, or null.
  virtual UserDataView* FindUserView(int surveyKey, QString const& name) = 0;
  virtual void SetUserDataViewPen(int surveyKey, QString const& viewName, DataChannelIdentifier const& channel,
                                  QPen const& pen) = 0;
  virtual std::vector<FillAreaDefinition> const& GetAreaFillDefinitions(int surveyKey,
                                                                        QString const& viewName) const = 0;
  virtual void SetAreaFillDefinitions(int surveyKey, QString const& viewName,
                                      std::vector<FillAreaDefinition> const& fills) = 0;
  // --- channel tools: names for the input selectors, the writable time log ---
  virtual QString GetSurveyName(int surveyKey) const = 0;
  virtual QList<QString> GetDepthLogNames(int surveyKey) const = 0;
  virtual QList<QString> GetDataChannelNames(LogPassIdentifier const& pass) const = 0;
  virtual std::weak_ptr<TimeLog> GetTimeLog(LogPassIdentifier const& pass) = 0;
  // --- production-log interpretation: pass properties, zones, parameters, pens ---
  virtual LogPassProperties GetLogPassProperties(LogPassIdentifier const& pass) const = 0;
  virtual QList<Zone> GetInterpretationZones(int surveyKey) const = 0;
  virtual void SetInterpretationZones(int surveyKey, QList<Zone> const& zones) = 0;
  virtual InterpretationParameters GetInterpretationParameters(int surveyKey) const = 0;
  virtual void SetInterpretationParameters(int surveyKey, InterpretationParameters const& parameters) = 0;
  virtual QPen GetUserDataViewPen(int surveyKey, QString const& viewName,
                                  DataChannelIdentifier const& channel) const = 0;
  // The pass selected in the main window, if any.
  virtual std::optional<LogPassIdentifier> GetCurrentLogPassIdentifier() const = 0;
  // Shallowest top and deepest bottom of the survey's depth passes.
  virtual GenericInterval<Depth> GetTotalDepthInterval(int surveyKey) const = 0;

protected:
  DataFacade() = default;
  DataFacade(DataFacade const&) = default;
  DataFacade& operator=(DataFacade const&) = default;
};
