/*
 * Survey acts as a facade. Log-pass calls go to the CombinedLogMap logMap_, which is built with
 * the survey key, and storage calls go to the DataStorageMap storage_. The hash
 * DATA_STORAGE_NAME_IDENTIFIER sends channel lookups to the storage instead of to a pass. The
 * survey itself holds its interpretation zones, re-sorted by top and then bottom depth after every
 * change, together with the parameters, name and notes.
 */
#include "model/Survey.h"

#include "well/NanLastOrder.h"

#include <algorithm>

// This sentinel hash stands for the storage; GetDataChannel and GetDepthDataChannel test for it
// before asking the log map.
QString const Survey::DATA_STORAGE_NAME_IDENTIFIER = QStringLiteral("DATA_STORAGE_IDENTIFIER");

namespace {
// Top, then bottom; a NaN depth (a damaged file) sorts last instead of breaking the sort.
bool ZoneLess(Zone const& a, Zone const& b)
{
  return NanLastOrder::Less(a.depth.top.GetValue_metric(), a.depth.bottom.GetValue_metric(),
                            b.depth.top.GetValue_metric(), b.depth.bottom.GetValue_metric());
}
}  // namespace

// The log map and key_ get the same key. Survey has no key setter, so the two cannot drift apart.
Survey::Survey(QString const& name, int key) : logMap_(key), key_(key), name_(name) {}

Survey::~Survey() = default;

std::optional<LogPassIdentifier> Survey::AddLogPass(LASFile& file, QString const& path)
{
  // Passes the file path and this survey's key to the log map and returns its optional identifier
  // unchanged.
  return logMap_.AddLogPass(file, path, key_);
}

bool Survey::AddDepthLogPass(std::shared_ptr<DepthLogPass> const& pass)
{
  return logMap_.AddDepthLogPass(pass);
}

bool Survey::AddTimeLog(std::shared_ptr<TimeLog> const& log)
{
  return logMap_.AddTimeLog(log);
}

void Survey::DeleteLogPass(QString const& hash)
{
  logMap_.DeleteLogPass(hash);
}

QList<QString> Survey::GetDepthLogNames() const
{
  return logMap_.GetDepthLogNames();
}

QList<QString> Survey::GetDepthLogIdentifierHashes() const
{
  return logMap_.GetDepthLogIdentifierHashes();
}

QList<QString> Survey::GetTimeLogIdentifierHashes() const
{
  return logMap_.GetTimeLogIdentifierHashes();
}

QList<QString> Survey::GetDepthLogIdentifierHashesInAddedOrder() const
{
  return logMap_.GetDepthLogIdentifierHashesInAddedOrder();
}

QList<QString> Survey::GetTimeLogIdentifierHashesInAddedOrder() const
{
  return logMap_.GetTimeLogIdentifierHashesInAddedOrder();
}

QList<QString> Survey::GetDataChannelNames(QString const& hash) const
{
  return logMap_.GetDataChannelNames(hash);
}

LogPassProperties Survey::GetLogPassProperties(QString const& hash) const
{
  return logMap_.GetLogPassProperties(hash);
}

void Survey::SetLogPassProperties(QString const& hash, LogPassProperties const& properties)
{
  logMap_.SetLogPassProperties(hash, properties);
}

int Survey::GetLogPassNumber(QString const& hash) const
{
  return logMap_.GetLogPassNumber(hash);
}

GenericInterval<Depth> Survey::GetTotalDepthInterval() const
{
  return logMap_.GetTotalDepthInterval();
}

std::weak_ptr<TimeLogDataChannel const> Survey::GetTimeDataChannel(DataChannelIdentifier const& identifier) const
{
  return logMap_.GetTimeDataChannel(identifier);
}

std::weak_ptr<DepthLogPass const> Survey::GetDepthLogPass(QString const& hash) const
{
  return logMap_.GetDepthLogPass(hash);
}

std::weak_ptr<DepthLogPass> Survey::GetDepthLogPass(QString const& hash)
{
  return logMap_.GetDepthLogPass(hash);
}

std::weak_ptr<TimeLog const> Survey::GetTimeLog(QString const& hash) const
{
  return logMap_.GetTimeLog(hash);
}

std::weak_ptr<TimeLog> Survey::GetTimeLog(QString const& hash)
{
  return logMap_.GetTimeLog(hash);
}

void Survey::AddStorageChannel(int storageKey, std::shared_ptr<StorageDataChannel> const& channel)
{
  storage_.AddDataChannelToDataStorage(storageKey, channel);
}

QList<int> Survey::GetStorageKeys() const
{
  return storage_.GetStorageKeys();
}

std::weak_ptr<StorageDataChannel const> Survey::GetStorageDataChannel(int storageKey) const
{
  // The storage map's pointer becomes a weak one, which the caller has to lock and test for
  // expiry.
  return storage_.at(storageKey);
}

std::weak_ptr<StorageDataChannel> Survey::GetStorageDataChannel(int storageKey)
{
  return storage_.at(storageKey);
}

void Survey::DeleteStorageDataChannel(DataChannelIdentifier const& identifier)
{
  storage_.DeleteStorageDataChannel(identifier);
}

QString Survey::RenameStorageDataChannel(DataChannelIdentifier const& identifier, QString const& name)
{
  return storage_.RenameStorageDataChannel(identifier, name);
}

int Survey::MoveStorageDataChannelToStorage(std::shared_ptr<StorageDataChannel> channel)
{
  return storage_.MoveStorageDataChannelToStorage(std::move(channel), key_);
}

std::weak_ptr<BaseDataChannel const> Survey::GetDataChannel(QString const& hash, int index) const
{
  // For storage, `index` is used as a storage key rather than a position; only the pass branch
  // treats it as a channel index.
  if (hash == DATA_STORAGE_NAME_IDENTIFIER)
    return storage_.at(index);
  return logMap_.GetDataChannel(hash, index);
}

std::weak_ptr<BaseDepthDataChannel const> Survey::GetDepthDataChannel(QString const& hash, int index) const
{
  if (hash == DATA_STORAGE_NAME_IDENTIFIER)
    return storage_.at(index);
  return logMap_.GetDepthDataChannel(hash, index);
}

std::list<DataChannelIdentifier> Survey::GetDataIdentifiers(QString const& hash, QString const& pattern) const
{
  std::list<DataChannelIdentifier> identifiers;
  // An expired or empty result from GetDepthLogPass yields an empty list instead of an error.
  std::shared_ptr<DepthLogPass const> const pass = GetDepthLogPass(hash).lock();
  if (!pass)
    return identifiers;
  for (int index : pass->GetDataChannelIndeces(pattern))
    identifiers.emplace_back(key_, hash, index);
  return identifiers;
}

int Survey::CopyDataChannelToStorage(std::weak_ptr<BaseDepthDataChannel const> const& channel, int passNumber)
{
  // Building a shared_ptr from an expired weak_ptr throws std::bad_weak_ptr rather than giving
  // null, so the copy constructor never receives a null source.
  std::shared_ptr<BaseDepthDataChannel const> const source(channel);  // throws std::bad_weak_ptr
  // The deep copy is named by the survey key and passNumber; the storage map's int result is
  // returned.
  return storage_.MoveStorageDataChannelToStorage(std::make_shared<StorageDataChannel>(source.get(), passNumber),
                                                  key_);
}

void Survey::SetInterpretationZones(QList<Zone> const& zones)
{
  interpretationZones_ = zones;
  // Sorting after the assignment keeps the zones ordered by top, then bottom, whatever order the
  // caller supplies.
  std::sort(interpretationZones_.begin(), interpretationZones_.end(), ZoneLess);
}

void Survey::AddInterpretationZone(Zone const& zone)
{
  interpretationZones_.append(zone);
  // The whole list is sorted again, so an appended zone ends up at its depth position. std::sort
  // does not keep the relative order of zones with equal depths.
  std::sort(interpretationZones_.begin(), interpretationZones_.end(), ZoneLess);
}

void Survey::SetInterpretationParameters(InterpretationParameters const& parameters)
{
  interpretationParameters_ = parameters;
}
