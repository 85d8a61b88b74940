// The data facade: what dialogs, tree items and tools read and change through
// the main window. Getters use read access; every setter takes non-silent
// write access, so the project shows as modified after each call.
#include "app/CorevantisFrame.h"

#include "app/LogPassComboBox.h"
#include "app/SurveyComboBox.h"
#include "display/column/ColumnWindow.h"

// Empty when there is no survey combo box; otherwise the combo box's answer is passed on.
std::optional<int> CorevantisFrame::GetCurrentSurveyKey() const
{
  if (!surveyComboBox)
    return std::nullopt;
  return surveyComboBox->GetCurrentSurveyKey();
}

QString CorevantisFrame::GetCurrentLogIdentifierHash() const
{
  // Without a log-pass combo box, the hash is an empty QString.
  return logPassComboBox ? logPassComboBox->GetCurrentLogIdentifierHash() : QString();
}

// Only the survey is required: if there is no log-pass combo box, the identifier is still built,
// with an empty hash.
std::optional<LogPassIdentifier> CorevantisFrame::GetCurrentLogPassIdentifier() const
{
  const std::optional<int> survey = GetCurrentSurveyKey();
  if (!survey)
    return std::nullopt;
  return LogPassIdentifier(*survey, GetCurrentLogIdentifierHash());
}

// Returns the cached weak pointer by reference; callers lock it and must cope with it having
// expired.
std::weak_ptr<DepthLogPass const> const& CorevantisFrame::GetCurrentDepthLogPass() const
{
  return currentDepthLogPass;
}

// Like each getter below, this forwards one call to the data container through read access and
// returns its result unchanged.
QList<int> CorevantisFrame::GetAllSurveyKeys() const
{
  return dataContainerWrapper.GetReadAccess().GetAllSurveyKeys();
}

QString CorevantisFrame::GetSurveyName(int surveyKey) const
{
  return dataContainerWrapper.GetReadAccess().GetSurveyName(surveyKey);
}

QList<QString> CorevantisFrame::GetDepthLogNames(int surveyKey) const
{
  return dataContainerWrapper.GetReadAccess().GetDepthLogNames(surveyKey);
}

QList<QString> CorevantisFrame::GetDepthLogIdentifierHashes(int surveyKey) const
{
  return dataContainerWrapper.GetReadAccess().GetDepthLogIdentifierHashes(surveyKey);
}

QList<QString> CorevantisFrame::GetTimeLogIdentifierHashes(int surveyKey) const
{
  return dataContainerWrapper.GetReadAccess().GetTimeLogIdentifierHashes(surveyKey);
}

QList<int> CorevantisFrame::GetStorageKeys(int surveyKey) const
{
  return dataContainerWrapper.GetReadAccess().GetStorageKeys(surveyKey);
}

QList<QString> CorevantisFrame::GetDataChannelNames(LogPassIdentifier const& pass) const
{
  return dataContainerWrapper.GetReadAccess().GetDataChannelNames(pass);
}

int CorevantisFrame::GetLogPassNumber(LogPassIdentifier const& pass) const
{
  return dataContainerWrapper.GetReadAccess().GetLogPassNumber(pass);
}

LogPassProperties CorevantisFrame::GetLogPassProperties(LogPassIdentifier const& pass) const
{
  return dataContainerWrapper.GetReadAccess().GetLogPassProperties(pass);
}

GenericInterval<Depth> CorevantisFrame::GetTotalDepthInterval(int surveyKey) const
{
  return dataContainerWrapper.GetReadAccess().GetTotalDepthInterval(surveyKey);
}

// A weak pointer does not keep the log pass alive, so callers must lock it and check the result
// before use.
std::weak_ptr<DepthLogPass const> CorevantisFrame::GetDepthLogPass(LogPassIdentifier const& pass) const
{
  return dataContainerWrapper.GetReadAccess().GetDepthLogPass(pass);
}

std::weak_ptr<TimeLog const> CorevantisFrame::GetTimeLog(LogPassIdentifier const& pass) const
{
  return dataContainerWrapper.GetReadAccess().GetTimeLog(pass);
}

// This non-const overload takes the same write access as the setters, so even reading through it
// counts as a change.
std::weak_ptr<TimeLog> CorevantisFrame::GetTimeLog(LogPassIdentifier const& pass)
{
  return dataContainerWrapper.GetWriteAccess(false).GetTimeLog(pass);
}

std::weak_ptr<BaseDataChannel const> CorevantisFrame::GetDataChannel(DataChannelIdentifier const& channel) const
{
  return dataContainerWrapper.GetReadAccess().GetDataChannel(channel);
}

std::weak_ptr<BaseDepthDataChannel const> CorevantisFrame::GetDepthDataChannel(
    DataChannelIdentifier const& channel) const
{
  return dataContainerWrapper.GetReadAccess().GetDepthDataChannel(channel);
}

std::weak_ptr<BaseDepthDataChannel const> CorevantisFrame::GetDepthDataChannel(LogPassIdentifier const& pass,
                                                                               QString const& mnemonic) const
{
  return dataContainerWrapper.GetReadAccess().GetDepthDataChannel(pass, mnemonic);
}

std::weak_ptr<TimeLogDataChannel const> CorevantisFrame::GetTimeDataChannel(DataChannelIdentifier const& channel) const
{
  return dataContainerWrapper.GetReadAccess().GetTimeDataChannel(channel);
}

std::weak_ptr<StorageDataChannel const> CorevantisFrame::GetStorageDataChannel(int surveyKey, int storageKey) const
{
  return dataContainerWrapper.GetReadAccess().GetStorageDataChannel(surveyKey, storageKey);
}

HeaderRow CorevantisFrame::GetCurveInfo(DataChannelIdentifier const& channel) const
{
  return dataContainerWrapper.GetReadAccess().GetCurveInfo(channel);
}

// Filters the pass's channels by one pattern; the overload below takes a list of patterns.
std::list<DataChannelIdentifier> CorevantisFrame::GetDataChannelIdentifiers(LogPassIdentifier const& pass,
                                                                            QString const& pattern) const
{
  return dataContainerWrapper.GetReadAccess().GetDataChannelIdentifiers(pass, pattern);
}

std::list<DataChannelIdentifier> CorevantisFrame::GetDataChannelIdentifiers(LogPassIdentifier const& pass,
                                                                            QList<QString> const& patterns) const
{
  return dataContainerWrapper.GetReadAccess().GetDataChannelIdentifiers(pass, patterns);
}

QList<Zone> CorevantisFrame::GetPerforationZones() const
{
  return dataContainerWrapper.GetReadAccess().GetPerforationZones();
}

void CorevantisFrame::SetPerforationZones(QList<Zone> const& zones)
{
  dataContainerWrapper.GetWriteAccess(false).SetPerforationZones(zones);
}

QList<ZoneTrack> CorevantisFrame::GetZoneTracks() const
{
  return dataContainerWrapper.GetReadAccess().GetZoneTracks();
}

void CorevantisFrame::SetZoneTracks(QList<ZoneTrack> const& tracks)
{
  dataContainerWrapper.GetWriteAccess(false).SetZoneTracks(tracks);
}

// Returns the container's own object by reference, not a copy; its entries are WellTrajectoryItem,
// a different type from the DirectionalSurveyItem stations that SetTrajectorySurvey takes.
std::vector<WellTrajectoryItem> const& CorevantisFrame::GetWellTrajectorySurvey() const
{
  return dataContainerWrapper.GetReadAccess().GetTrajectorySurvey();
}

DirectionalSurveyTieInData CorevantisFrame::GetDirectionalTieInData() const
{
  return dataContainerWrapper.GetReadAccess().GetDirectionalSurveyTieInData();
}

void CorevantisFrame::SetTrajectorySurvey(std::vector<DirectionalSurveyItem> const& stations,
                                          DirectionalSurveyTieInData const& tieIn)
{
  // The stations and the tie-in data go to the container together, in one write access.
  dataContainerWrapper.GetWriteAccess(false).SetTrajectorySurvey(stations, tieIn);
}

// Returns a reference to the container's data; note that the setter below takes a plain vector of
// PipeString, not a PipeStringData.
PipeStringData const& CorevantisFrame::GetPipeStringData() const
{
  return dataContainerWrapper.GetReadAccess().GetPipeStringData();
}

void CorevantisFrame::SetPipeStringData(std::vector<PipeString> const& strings)
{
  dataContainerWrapper.GetWriteAccess(false).SetPipeStringData(strings);
}

QList<WellComponent> CorevantisFrame::GetComponents() const
{
  return dataContainerWrapper.GetReadAccess().GetComponents();
}

void CorevantisFrame::SetComponents(QList<WellComponent> const& components)
{
  dataContainerWrapper.GetWriteAccess(false).SetComponents(components);
}

// Markers A and markers B are separate lists; the import code passes both to the column window.
QList<DepthMarker> CorevantisFrame::GetMarkersA() const
{
  return dataContainerWrapper.GetReadAccess().GetMarkersA();
}

void CorevantisFrame::SetMarkersA(QList<DepthMarker> const& markers)
{
  dataContainerWrapper.GetWriteAccess(false).SetMarkersA(markers);
}

QList<DepthMarker> CorevantisFrame::GetMarkersB() const
{
  return dataContainerWrapper.GetReadAccess().GetMarkersB();
}

void CorevantisFrame::SetMarkersB(QList<DepthMarker> const& markers)
{
  dataContainerWrapper.GetWriteAccess(false).SetMarkersB(markers);
}

QString CorevantisFrame::GetWellName() const
{
  return dataContainerWrapper.GetReadAccess().GetWellName();
}

void CorevantisFrame::SetWellName(QString const& name)
{
  dataContainerWrapper.GetWriteAccess(false).SetWellName(name);
}

std::optional<WellTrajectoryItem> CorevantisFrame::GetWellTrajectory(Depth const& md) const
{
  return dataContainerWrapper.GetReadAccess().GetWellTrajectory(md);
}

QList<Zone> CorevantisFrame::GetInterpretationZones(int surveyKey) const
{
  return dataContainerWrapper.GetReadAccess().GetInterpretationZones(surveyKey);
}

// Replaces the survey's whole zone list, while AddInterpretationZone adds a single zone.
void CorevantisFrame::SetInterpretationZones(int surveyKey, QList<Zone> const& zones)
{
  dataContainerWrapper.GetWriteAccess(false).SetInterpretationZones(surveyKey, zones);
}

void CorevantisFrame::AddInterpretationZone(int surveyKey, Zone zone)
{
  // The zone is taken by value and moved on, so a caller that passes a temporary avoids a copy.
  dataContainerWrapper.GetWriteAccess(false).AddInterpretationZone(surveyKey, std::move(zone));
}

InterpretationParameters CorevantisFrame::GetInterpretationParameters(int surveyKey) const
{
  return dataContainerWrapper.GetReadAccess().GetInterpretationParameters(surveyKey);
}

void CorevantisFrame::SetInterpretationParameters(int surveyKey, InterpretationParameters const& parameters)
{
  dataContainerWrapper.GetWriteAccess(false).SetInterpretationParameters(surveyKey, parameters);
}

void CorevantisFrame::SetDepthStretchShift(LogPassIdentifier const& pass, double stretch, Depth const& shift)
{
  // The stretch is narrowed from double to float here, so finer precision is lost; for example,
  // 1.00000001 becomes 1.0f.
  dataContainerWrapper.GetWriteAccess(false).SetDepthStretchShift(pass, static_cast<float>(stretch), shift);
}

void CorevantisFrame::SetDepthStretchShift(DataChannelIdentifier const& channel, double stretch, Depth const& shift)
{
  // The same float narrowing applies when a single channel is stretched and shifted.
  dataContainerWrapper.GetWriteAccess(false).SetDepthStretchShift(channel, static_cast<float>(stretch), shift);
}

void CorevantisFrame::ApplyStretch(LogPassIdentifier const& pass, Depth const& from, Depth const& to,
                                   Depth const& anchor)
{
  // The from, to and anchor depths are forwarded unchanged; the overload below does the same for
  // one channel.
  dataContainerWrapper.GetWriteAccess(false).ApplyStretch(pass, from, to, anchor);
}

void CorevantisFrame::ApplyStretch(DataChannelIdentifier const& channel, Depth const& from, Depth const& to,
                                   Depth const& anchor)
{
  dataContainerWrapper.GetWriteAccess(false).ApplyStretch(channel, from, to, anchor);
}

int CorevantisFrame::CopyDataChannelToStorage(DataChannelIdentifier const& channel, int surveyKey)
{
  // Passes on the int result of the container's copy.
  return dataContainerWrapper.GetWriteAccess(false).CopyDataChannelToStorage(channel, surveyKey);
}

QPointer<ColumnWindow> CorevantisFrame::GetColumnWindow(int surveyKey)
{
  // Both overloads ask the column-window map; the returned QPointer becomes null if that window is
  // destroyed later.
  return columnWindowMap.GetColumnWindow(surveyKey);
}

QPointer<ColumnWindow> CorevantisFrame::GetColumnWindow(int surveyKey) const
{
  return columnWindowMap.GetColumnWindow(surveyKey);
}

QList<UserDataView*> CorevantisFrame::GetUserViews(int surveyKey)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  // A survey without a column window has no user views, so the result is an empty list.
  if (!columnWindow)
    return {};
  return columnWindow->FindAllUserDataViewWidgets();
}

UserDataView* CorevantisFrame::FindUserView(int surveyKey, QString const& name)
{
  QPointer<ColumnWindow> columnWindow = columnWindowMap.GetColumnWindow(surveyKey);
  // nullptr when the survey has no column window; otherwise the window's own lookup by name
  // decides the result.
  if (!columnWindow)
    return nullptr;
  return columnWindow->FindUserDataView(name);
}
