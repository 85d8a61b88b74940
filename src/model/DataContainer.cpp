/*
 * Acts as the front end to the project's data: each call resolves its survey key through the
 * survey map and forwards to that survey, while the well-wide details (trajectory, zone tracks,
 * perforation zones, two marker lists, pipe strings, components, well name) live here. Read-only
 * lookups lock the survey's weak pointer and answer empty when it is gone. Changing calls and
 * reference returns go through RequireSurvey and throw instead. Channel identifiers that carry the
 * storage hash are routed to the survey's storage channels, all others to log passes. Setters for
 * interval and marker lists sort their own copy, so the getters hand out ordered lists.
 */
#include "model/DataContainer.h"

#include "model/BaseDataChannel.h"
#include "model/BaseDepthDataChannel.h"
#include "well/NanLastOrder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {
// Orders by top, then bottom; a NaN depth (a damaged file) sorts last instead of
// breaking the sort.
template <typename T>
bool IntervalLess(T const& a, T const& b)
{
  return NanLastOrder::Less(a.depth.top.GetValue_metric(), a.depth.bottom.GetValue_metric(),
                            b.depth.top.GetValue_metric(), b.depth.bottom.GetValue_metric());
}

bool MarkerLess(DepthMarker const& a, DepthMarker const& b)
{
  return NanLastOrder::Less(a.depth.GetValue_metric(), b.depth.GetValue_metric());
}
}  // namespace

DataContainer::DataContainer() = default;

DataContainer::~DataContainer() = default;

Survey& DataContainer::RequireSurvey(int key)
{
  // The local shared pointer ends with the function, so the returned reference stays valid only
  // while the survey map still owns the survey; it must not be kept across DeleteSurvey,
  // ClearSurveyVector or ClearAll.
  std::shared_ptr<Survey> const survey = surveys_.at(key);
  // A null entry is reported with the same exception as a missing key, so callers need to handle
  // only one case.
  if (!survey)
    throw std::out_of_range("map::at");
  return *survey;
}

Survey const& DataContainer::RequireSurvey(int key) const
{
  std::shared_ptr<Survey const> const survey = surveys_.at(key);
  if (!survey)
    throw std::out_of_range("map::at");
  return *survey;
}

DepthLogPass& DataContainer::RequireDepthLogPass(LogPassIdentifier const& identifier)
{
  // Chains three lookups: the survey (throws when absent), its combined map, then the depth-pass
  // map's at on the hash. A time log's hash misses here because time logs live in the other map.
  return *RequireSurvey(identifier.surveyKey).GetCombinedLogMap().GetDepthLogPassMap().at(identifier.hash);
}

StorageDataChannel& DataContainer::RequireStorageChannel(DataChannelIdentifier const& identifier)
{
  Survey& survey = RequireSurvey(identifier.logPassIdentifier.surveyKey);
  // For a storage channel, the identifier's channel index is the storage key within the survey.
  return *survey.GetStorageDataChannel(identifier.channelIndex).lock();
}

// ---- Surveys -------------------------------------------------------------

std::pair<int, QString> DataContainer::AddSurvey(QString const& name)
{
  return surveys_.AddSurvey(name);
}

QString DataContainer::AddSurvey(int key, QString const& name)
{
  return surveys_.AddSurvey(key, name);
}

QString DataContainer::RenameSurvey(int key, QString const& name)
{
  return surveys_.RenameSurvey(key, name);
}

void DataContainer::DeleteSurvey(int key)
{
  surveys_.DeleteSurvey(key);
}

QList<int> DataContainer::GetAllSurveyKeys() const
{
  return surveys_.GetAllSurveyKeys();
}

QList<QString> DataContainer::GetAllSurveyNames() const
{
  return surveys_.GetAllSurveyNames();
}

QString DataContainer::GetSurveyName(int key) const
{
  // A missing survey gives an empty name rather than an exception.
  std::shared_ptr<Survey const> const survey = GetSurvey(key).lock();
  return survey ? survey->GetName() : QString();
}

QString const& DataContainer::GetSurveyText(int key) const
{
  // This returns a reference into the survey, so a missing key throws instead of answering empty.
  return RequireSurvey(key).GetSurveyText();
}

void DataContainer::SetSurveyText(int key, QString const& text)
{
  RequireSurvey(key).SetSurveyText(text);
}

GenericInterval<Depth> DataContainer::GetTotalDepthInterval(int key) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(key).lock();
  // A missing survey gives a default-built interval.
  return survey ? survey->GetTotalDepthInterval() : GenericInterval<Depth>();
}

std::weak_ptr<Survey const> DataContainer::GetSurvey(int key) const
{
  return surveys_.at(key);
}

std::weak_ptr<Survey> DataContainer::GetSurvey(int key)
{
  return surveys_.at(key);
}

void DataContainer::ClearSurveyVector()
{
  surveys_.ClearSurveyMap();
}

// ---- Log passes ------------------------------------------------------------

std::optional<LogPassIdentifier> DataContainer::AddImportedLogPassToSurvey(LASFile& file, QString const& path,
                                                                          int surveyKey)
{
  // A missing survey throws before the file is looked at.
  return RequireSurvey(surveyKey).AddLogPass(file, path);
}

void DataContainer::AddDepthLogPass(int surveyKey, std::shared_ptr<DepthLogPass> const& pass)
{
  RequireSurvey(surveyKey).AddDepthLogPass(pass);
}

void DataContainer::AddTimeLog(int surveyKey, std::shared_ptr<TimeLog> const& log)
{
  RequireSurvey(surveyKey).AddTimeLog(log);
}

void DataContainer::DeleteLogPass(LogPassIdentifier const& identifier)
{
  RequireSurvey(identifier.surveyKey).DeleteLogPass(identifier.hash);
}

std::weak_ptr<DepthLogPass const> DataContainer::GetDepthLogPass(LogPassIdentifier const& identifier) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(identifier.surveyKey).lock();
  // A missing survey yields an empty weak pointer; otherwise the survey's answer is passed
  // through.
  return survey ? survey->GetDepthLogPass(identifier.hash) : std::weak_ptr<DepthLogPass const>();
}

std::weak_ptr<TimeLog const> DataContainer::GetTimeLog(LogPassIdentifier const& identifier) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(identifier.surveyKey).lock();
  return survey ? survey->GetTimeLog(identifier.hash) : std::weak_ptr<TimeLog const>();
}

std::weak_ptr<TimeLog> DataContainer::GetTimeLog(LogPassIdentifier const& identifier)
{
  std::shared_ptr<Survey> const survey = GetSurvey(identifier.surveyKey).lock();
  return survey ? survey->GetTimeLog(identifier.hash) : std::weak_ptr<TimeLog>();
}

QList<QString> DataContainer::GetDepthLogNames(int surveyKey) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(surveyKey).lock();
  return survey ? survey->GetDepthLogNames() : QList<QString>();
}

QList<QString> DataContainer::GetDepthLogIdentifierHashes(int surveyKey) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(surveyKey).lock();
  return survey ? survey->GetDepthLogIdentifierHashes() : QList<QString>();
}

QList<QString> DataContainer::GetTimeLogIdentifierHashes(int surveyKey) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(surveyKey).lock();
  return survey ? survey->GetTimeLogIdentifierHashes() : QList<QString>();
}

QList<QString> DataContainer::GetDepthLogIdentifierHashesInAddedOrder(int surveyKey) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(surveyKey).lock();
  return survey ? survey->GetDepthLogIdentifierHashesInAddedOrder() : QList<QString>();
}

QList<QString> DataContainer::GetTimeLogIdentifierHashesInAddedOrder(int surveyKey) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(surveyKey).lock();
  return survey ? survey->GetTimeLogIdentifierHashesInAddedOrder() : QList<QString>();
}

QList<QString> DataContainer::GetDataChannelNames(LogPassIdentifier const& identifier) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(identifier.surveyKey).lock();
  return survey ? survey->GetDataChannelNames(identifier.hash) : QList<QString>();
}

int DataContainer::GetLogPassNumber(LogPassIdentifier const& identifier) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(identifier.surveyKey).lock();
  // -1 for a missing survey matches the value CombinedLogMap gives for an unknown hash.
  return survey ? survey->GetLogPassNumber(identifier.hash) : -1;
}

LogPassProperties DataContainer::GetLogPassProperties(LogPassIdentifier const& identifier) const
{
  // Properties are returned by value with no empty form here, so a missing survey throws.
  return RequireSurvey(identifier.surveyKey).GetLogPassProperties(identifier.hash);
}

LogPassProperties DataContainer::GetLogPassProperties(int surveyKey, QString const& hash) const
{
  return RequireSurvey(surveyKey).GetLogPassProperties(hash);
}

void DataContainer::SetLogPassProperties(LogPassIdentifier const& identifier, LogPassProperties const& properties)
{
  RequireSurvey(identifier.surveyKey).SetLogPassProperties(identifier.hash, properties);
}

void DataContainer::SetLogPassProperties(int surveyKey, QString const& hash, LogPassProperties const& properties)
{
  RequireSurvey(surveyKey).SetLogPassProperties(hash, properties);
}

// ---- Channels ---------------------------------------------------------------

std::weak_ptr<BaseDataChannel const> DataContainer::GetDataChannel(DataChannelIdentifier const& identifier) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(identifier.logPassIdentifier.surveyKey).lock();
  if (!survey)
    return {};
  // The hash and index go down unchanged, so a storage identifier reaches the survey with its
  // storage key in the index.
  return survey->GetDataChannel(identifier.logPassIdentifier.hash, identifier.channelIndex);
}

std::weak_ptr<BaseDepthDataChannel const> DataContainer::GetDepthDataChannel(DataChannelIdentifier const& identifier) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(identifier.logPassIdentifier.surveyKey).lock();
  if (!survey)
    return {};
  return survey->GetDepthDataChannel(identifier.logPassIdentifier.hash, identifier.channelIndex);
}

std::weak_ptr<TimeLogDataChannel const> DataContainer::GetTimeDataChannel(DataChannelIdentifier const& identifier) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(identifier.logPassIdentifier.surveyKey).lock();
  if (!survey)
    return {};
  // The whole identifier goes down, because the time-channel lookup reads both the hash and the
  // index from it.
  return survey->GetTimeDataChannel(identifier);
}

std::weak_ptr<BaseDepthDataChannel const> DataContainer::GetDepthDataChannel(LogPassIdentifier const& identifier,
                                                                             QString const& mnemonic) const
{
  std::shared_ptr<DepthLogPass const> const pass = GetDepthLogPass(identifier).lock();
  if (!pass)
    return {};
  // Mnemonics compare exactly, case included, and the first match in the pass's channel order
  // wins.
  for (auto const& channel : pass->GetDataChannels()) {
    if (channel->GetCurveInfo().mnemonic == mnemonic)
      return channel;
  }
  throw std::bad_optional_access();
}

HeaderRow DataContainer::GetCurveInfo(DataChannelIdentifier const& identifier) const
{
  std::shared_ptr<BaseDataChannel const> const channel = GetDataChannel(identifier).lock();
  // A channel that cannot be locked yields a default-built header row.
  return channel ? channel->GetCurveInfo() : HeaderRow();
}

std::list<DataChannelIdentifier> DataContainer::GetDataChannelIdentifiers(LogPassIdentifier const& identifier,
                                                                          QString const& pattern) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(identifier.surveyKey).lock();
  if (!survey)
    return {};
  return survey->GetDataIdentifiers(identifier.hash, pattern);
}

std::list<DataChannelIdentifier> DataContainer::GetDataChannelIdentifiers(LogPassIdentifier const& identifier,
                                                                          QList<QString> const& patterns) const
{
  std::list<DataChannelIdentifier> all;
  for (QString const& pattern : patterns)
    all.splice(all.end(), GetDataChannelIdentifiers(identifier, pattern));
  return all;
}

QList<int> DataContainer::GetStorageKeys(int surveyKey) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(surveyKey).lock();
  return survey ? survey->GetStorageKeys() : QList<int>();
}

std::weak_ptr<StorageDataChannel const> DataContainer::GetStorageDataChannel(int surveyKey, int storageKey) const
{
  std::shared_ptr<Survey const> const survey = GetSurvey(surveyKey).lock();
  if (!survey)
    return {};
  return survey->GetStorageDataChannel(storageKey);
}

std::weak_ptr<StorageDataChannel> DataContainer::GetStorageDataChannel(int surveyKey, int storageKey)
{
  std::shared_ptr<Survey> const survey = GetSurvey(surveyKey).lock();
  if (!survey)
    return {};
  return survey->GetStorageDataChannel(storageKey);
}

// ---- Storage channels ------------------------------------------------------

int DataContainer::CopyDataChannelToStorage(DataChannelIdentifier const& source, int targetSurveyKey)
{
  // The target survey is resolved first, so a missing target throws before the source is looked
  // up.
  Survey& target = RequireSurvey(targetSurveyKey);
  std::weak_ptr<BaseDepthDataChannel const> const channel = GetDepthDataChannel(source);
  // A storage source has no pass, so its number is -1. Otherwise the number is the pass's position
  // among passes of its kind in the source survey.
  int const passNumber = source.logPassIdentifier.hash == Survey::DATA_STORAGE_NAME_IDENTIFIER
                             ? -1
                             : GetLogPassNumber(source.logPassIdentifier);
  return target.CopyDataChannelToStorage(channel, passNumber);
}

int DataContainer::MoveStorageDataChannelToStorage(int surveyKey, std::shared_ptr<StorageDataChannel> channel)
{
  // The by-value parameter is moved on, so this function holds no extra reference after the call.
  return RequireSurvey(surveyKey).MoveStorageDataChannelToStorage(std::move(channel));
}

void DataContainer::AddStorageChannel(int surveyKey, int storageKey, std::shared_ptr<StorageDataChannel> const& channel)
{
  RequireSurvey(surveyKey).AddStorageChannel(storageKey, channel);
}

QString DataContainer::RenameStorageDataChannel(DataChannelIdentifier const& identifier, QString const& name)
{
  return RequireSurvey(identifier.logPassIdentifier.surveyKey).RenameStorageDataChannel(identifier, name);
}

void DataContainer::DeleteStorageDataChannel(DataChannelIdentifier const& identifier)
{
  RequireSurvey(identifier.logPassIdentifier.surveyKey).DeleteStorageDataChannel(identifier);
}

// ---- Well details -------------------------------------------------------------

void DataContainer::SetTrajectorySurvey(std::vector<DirectionalSurveyItem> const& stations,
                                        DirectionalSurveyTieInData const& tieIn)
{
  // Builds a new DirectionalSurveyData from the stations and tie-in, replacing the old one whole
  // rather than merging.
  directionalSurvey_ = DirectionalSurveyData(stations, tieIn);
}

std::vector<WellTrajectoryItem> const& DataContainer::GetTrajectorySurvey() const
{
  return directionalSurvey_.GetWellTrajectoryData();
}

DirectionalSurveyTieInData DataContainer::GetDirectionalSurveyTieInData() const
{
  return directionalSurvey_.GetDirectionalSurveyTieInData();
}

std::vector<DirectionalSurveyItem> DataContainer::GetDirectionalSurveyVector() const
{
  return directionalSurvey_.GetDirectionalSurveyVector();
}

std::optional<WellTrajectoryItem> DataContainer::GetWellTrajectory(Depth const& md) const
{
  // Interpolation at the measured depth is left to the survey data; an empty optional comes from
  // there.
  return directionalSurvey_.InterpolateWellTrajectory(md);
}

void DataContainer::SetZoneTracks(QList<ZoneTrack> const& tracks)
{
  zoneTracks_ = tracks;
  // The zones of each track are sorted in the stored copy, not in the caller's list.
  for (ZoneTrack& track : zoneTracks_)
    track.SortZones();
}

void DataContainer::SetPerforationZones(QList<Zone> const& zones)
{
  perforationZones_ = zones;
  // Zones sort by top, then bottom, so 20–30, 10–40 and 10–15 become 10–15, 10–40, 20–30.
  std::sort(perforationZones_.begin(), perforationZones_.end(), IntervalLess<Zone>);
}

void DataContainer::SetMarkersA(QList<DepthMarker> const& markers)
{
  markersA_ = markers;
  // Markers sort by depth alone; std::sort is not stable, so markers at equal depth may come out
  // in any order.
  std::sort(markersA_.begin(), markersA_.end(), MarkerLess);
}

void DataContainer::SetMarkersB(QList<DepthMarker> const& markers)
{
  markersB_ = markers;
  // Uses the same ordering as markers A.
  std::sort(markersB_.begin(), markersB_.end(), MarkerLess);
}

void DataContainer::SetPipeStringData(std::vector<PipeString> const& strings)
{
  pipeStrings_.SetPipeStringVector(strings);
}

void DataContainer::SetComponents(QList<WellComponent> const& components)
{
  components_ = components;
  // Components use the same top-then-bottom order as perforation zones.
  std::sort(components_.begin(), components_.end(), IntervalLess<WellComponent>);
}

void DataContainer::ClearAll()
{
  surveys_.ClearSurveyMap();
  // Types without a clear call are reset by assigning a default-built object.
  directionalSurvey_ = DirectionalSurveyData();
  zoneTracks_.clear();
  perforationZones_.clear();
  markersA_.clear();
  markersB_.clear();
  pipeStrings_ = PipeStringData();
  components_.clear();
}

void DataContainer::Swap(DataContainer& other)
{
  using std::swap;
  swap(surveys_, other.surveys_);
  swap(directionalSurvey_, other.directionalSurvey_);
  swap(zoneTracks_, other.zoneTracks_);
  swap(perforationZones_, other.perforationZones_);
  swap(markersA_, other.markersA_);
  swap(markersB_, other.markersB_);
  swap(pipeStrings_, other.pipeStrings_);
  swap(components_, other.components_);
  // Unlike ClearAll, which leaves the well name, Swap exchanges it too.
  swap(wellName_, other.wellName_);
}

// ---- Interpretation data -----------------------------------------------------

QList<Zone> const& DataContainer::GetInterpretationZones(int surveyKey) const
{
  // The reference points into the survey, so a missing key throws.
  return RequireSurvey(surveyKey).GetInterpretationZones();
}

void DataContainer::SetInterpretationZones(int surveyKey, QList<Zone> const& zones)
{
  RequireSurvey(surveyKey).SetInterpretationZones(zones);
}

void DataContainer::AddInterpretationZone(int surveyKey, Zone zone)
{
  RequireSurvey(surveyKey).AddInterpretationZone(zone);
}

InterpretationParameters const& DataContainer::GetInterpretationParameters(int surveyKey) const
{
  return RequireSurvey(surveyKey).GetInterpretationParameters();
}

void DataContainer::SetInterpretationParameters(int surveyKey, InterpretationParameters const& parameters)
{
  RequireSurvey(surveyKey).SetInterpretationParameters(parameters);
}

// ---- Depth corrections -------------------------------------------------------

void DataContainer::ApplyShift(LogPassIdentifier const& identifier, Depth const& shift)
{
  // The whole depth pass moves; a missing survey or pass throws before anything changes.
  RequireDepthLogPass(identifier).ApplyShift(shift);
}

void DataContainer::ApplyShift(DataChannelIdentifier const& identifier, Depth const& shift)
{
  // The storage hash selects the single storage channel keyed by the channel index; any other hash
  // shifts the pass named by the identifier.
  if (identifier.logPassIdentifier.hash == Survey::DATA_STORAGE_NAME_IDENTIFIER)
    RequireStorageChannel(identifier).ApplyShift(shift);
  else
    ApplyShift(identifier.logPassIdentifier, shift);
}

void DataContainer::ApplyStretch(LogPassIdentifier const& identifier, Depth const& from, Depth const& to,
                                 Depth const& anchor)
{
  // Takes the same route as ApplyShift, with from, to and anchor passed on unchanged.
  RequireDepthLogPass(identifier).ApplyStretch(from, to, anchor);
}

void DataContainer::ApplyStretch(DataChannelIdentifier const& identifier, Depth const& from, Depth const& to,
                                 Depth const& anchor)
{
  if (identifier.logPassIdentifier.hash == Survey::DATA_STORAGE_NAME_IDENTIFIER)
    RequireStorageChannel(identifier).ApplyStretch(from, to, anchor);
  else
    ApplyStretch(identifier.logPassIdentifier, from, to, anchor);
}

void DataContainer::SetDepthStretchShift(LogPassIdentifier const& identifier, float stretch, Depth const& shift)
{
  // The stretch arrives as a float and is widened to double, so 1.1f becomes about 1.10000002
  // rather than exactly 1.1.
  RequireDepthLogPass(identifier).SetDepthStretchShift(static_cast<double>(stretch), shift);
}

void DataContainer::SetDepthStretchShift(DataChannelIdentifier const& identifier, float stretch, Depth const& shift)
{
  // Routed like the other corrections: a pass channel's identifier moves its pass.
  if (identifier.logPassIdentifier.hash == Survey::DATA_STORAGE_NAME_IDENTIFIER)
    RequireStorageChannel(identifier).SetDepthStretchShift(static_cast<double>(stretch), shift);
  else
    SetDepthStretchShift(identifier.logPassIdentifier, stretch, shift);
}
