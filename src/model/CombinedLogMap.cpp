/*
 * Keeps one survey's loaded files in two maps, time logs and depth log passes, both keyed by the
 * hex MD5 of the file path. Each hash-based query goes to whichever map holds the hash: queries
 * that serve either kind check the depth map first and fall through to the time map, so a hash is
 * expected to live in only one of them. Imports enter through AddLogPass, which hashes the path
 * and picks the map by the file's own time-log flag. Restored passes enter through AddDepthLogPass
 * or AddTimeLog under the hash already stored in their identifier.
 */
#include "model/CombinedLogMap.h"

#include "las/LASFile.h"

#include <QCryptographicHash>

#include <iterator>

CombinedLogMap::CombinedLogMap(int surveyKey) : QObject(nullptr), timeLogs_(surveyKey), depthPasses_(surveyKey)
{
}

CombinedLogMap::~CombinedLogMap() = default;

QString CombinedLogMap::GenerateHash(QString const& path) const
{
  // The key depends only on the path text, so hashing the same path twice gives the same key,
  // while one file reached through two differently spelled paths gets two keys.
  return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex());
}

namespace {
template <typename PassType, typename MapType>
std::optional<LogPassIdentifier> AddPass(MapType& map, LASFile& file, QString const& path,
                                         LogPassIdentifier const& identifier)
{
  // Checking before construction keeps a duplicate path from building a pass out of the file at
  // all.
  if (map.contains(identifier.hash))
    return std::nullopt;
  // The colour index is the number of passes already in this map: the first pass gets 0 and the
  // third gets 2. After a deletion, a new pass can repeat an index still in use, e.g. three passes
  // at 0, 1 and 2 lose the first, and the next one gets 2 again.
  QPen const pen(CalculatePenColor(static_cast<int>(map.size())));
  auto pass = std::make_shared<PassType>(file, path, identifier, pen);
  // Asking the recording depth runs an event loop that may have delivered the
  // same file meanwhile: the first one stays.
  if (!map.insert(identifier.hash, pass))
    return std::nullopt;
  return identifier;
}
}  // namespace

std::optional<LogPassIdentifier> CombinedLogMap::AddLogPass(LASFile& file, QString const& path, int surveyKey)
{
  LogPassIdentifier const identifier(surveyKey, GenerateHash(path));
  // The file alone decides the kind, so the survey key and path never influence which map the pass
  // lands in.
  if (file.IsTimeLog())
    return AddPass<TimeLog>(timeLogs_, file, path, identifier);
  return AddPass<DepthLogPass>(depthPasses_, file, path, identifier);
}

bool CombinedLogMap::AddDepthLogPass(std::shared_ptr<DepthLogPass> const& pass)
{
  if (!pass)
    return false;
  // The key is the hash inside the pass's own identifier rather than one derived from a path, so a
  // restored pass keeps the key it was saved under.
  return depthPasses_.insert(pass->GetLogPassIdentifier().hash, pass);
}

bool CombinedLogMap::AddTimeLog(std::shared_ptr<TimeLog> const& log)
{
  if (!log)
    return false;
  return timeLogs_.insert(log->GetLogPassIdentifier().hash, log);
}

void CombinedLogMap::DeleteLogPass(QString const& hash)
{
  // Depth passes are tried first; any hash not in the depth map goes to the time map's erase.
  if (depthPasses_.contains(hash))
    depthPasses_.erase(hash);
  else
    timeLogs_.erase(hash);
}

std::shared_ptr<DepthLogPass> CombinedLogMap::GetDepthLogPass(QString const& hash)
{
  if (!depthPasses_.contains(hash))
    return nullptr;
  return depthPasses_.at(hash);
}

std::weak_ptr<DepthLogPass const> CombinedLogMap::GetDepthLogPass(QString const& hash) const
{
  if (!depthPasses_.contains(hash))
    return {};
  // The map's shared pointer converts to a weak pointer, so the caller does not extend the pass's
  // life.
  return depthPasses_.at(hash);
}

std::shared_ptr<TimeLog> CombinedLogMap::GetTimeLog(QString const& hash)
{
  if (!timeLogs_.contains(hash))
    return nullptr;
  return timeLogs_.at(hash);
}

std::shared_ptr<TimeLog const> CombinedLogMap::GetTimeLog(QString const& hash) const
{
  if (!timeLogs_.contains(hash))
    return nullptr;
  return timeLogs_.at(hash);
}

std::weak_ptr<BaseDepthDataChannel const> CombinedLogMap::GetDepthDataChannel(QString const& hash, int index) const
{
  // Unlike GetDataChannel, this looks only in the depth map, so the hash must name a depth log
  // pass.
  return depthPasses_.at(hash)->GetDataChannel(index);
}

std::weak_ptr<BaseDataChannel const> CombinedLogMap::GetDataChannel(QString const& hash, int index) const
{
  if (depthPasses_.contains(hash))
    return depthPasses_.at(hash)->GetDataChannel(index);
  return timeLogs_.at(hash)->GetDataChannel(index);
}

std::weak_ptr<TimeLogDataChannel const> CombinedLogMap::GetTimeDataChannel(DataChannelIdentifier const& identifier) const
{
  return timeLogs_.at(identifier.logPassIdentifier.hash)->GetDataChannel(identifier.channelIndex);
}

QList<QString> CombinedLogMap::GetDataChannelNames(QString const& hash) const
{
  if (depthPasses_.contains(hash))
    return depthPasses_.at(hash)->GetDataChannelNames();
  return timeLogs_.at(hash)->GetDataChannelNames();
}

LogPassProperties CombinedLogMap::GetLogPassProperties(QString const& hash) const
{
  if (depthPasses_.contains(hash))
    return depthPasses_.at(hash)->GetProperties();
  return timeLogs_.at(hash)->GetProperties();
}

void CombinedLogMap::SetLogPassProperties(QString const& hash, LogPassProperties const& properties)
{
  if (depthPasses_.contains(hash))
    depthPasses_.at(properties.identifier.hash)->SetProperties(properties);
  else
    timeLogs_.at(properties.identifier.hash)->SetProperties(properties);
}

int CombinedLogMap::GetLogPassNumber(QString const& hash) const
{
  // The position is the iterator distance from the start of the map returned by GetMap, e.g. the
  // third element in its iteration order gives 2. It counts within one kind only, so a depth pass
  // and a time log can share a number.
  auto position = [&hash](auto const& map) {
    auto const it = map.find(hash);
    return static_cast<int>(std::distance(map.begin(), it));
  };
  if (depthPasses_.contains(hash))
    return position(depthPasses_.GetMap());
  if (timeLogs_.contains(hash))
    return position(timeLogs_.GetMap());
  return -1;
}

QList<QString> CombinedLogMap::GetDepthLogNames() const
{
  QList<QString> names;
  // One file name per depth pass, in the depth map's iteration order; time logs are not listed.
  for (auto const& entry : depthPasses_.GetMap())
    names.append(entry.second->GetFileName());
  return names;
}

QList<QString> CombinedLogMap::GetDepthLogIdentifierHashes() const
{
  return depthPasses_.GetLogPassIdentifierHashes();
}

QList<QString> CombinedLogMap::GetTimeLogIdentifierHashes() const
{
  return timeLogs_.GetLogPassIdentifierHashes();
}

QList<QString> CombinedLogMap::GetDepthLogIdentifierHashesInAddedOrder() const
{
  return depthPasses_.GetLogPassIdentifierHashesInAddedOrder();
}

QList<QString> CombinedLogMap::GetTimeLogIdentifierHashesInAddedOrder() const
{
  return timeLogs_.GetLogPassIdentifierHashesInAddedOrder();
}

GenericInterval<Depth> CombinedLogMap::GetTotalDepthInterval() const
{
  GenericInterval<Depth> total = depthPasses_.GetTotalDepthInterval();
  GenericInterval<Depth> const times = timeLogs_.GetTotalDepthInterval();
  // Widens the depth-pass interval by the time-log interval on metric values. For example, depth
  // passes at 100–500 m and time logs at 50–400 m give 50–500 m. A NaN bound on the time side
  // compares false and leaves the depth bound in place.
  if (times.top.GetValue_metric() < total.top.GetValue_metric())
    total.top = times.top;
  if (times.bottom.GetValue_metric() > total.bottom.GetValue_metric())
    total.bottom = times.bottom;
  return total;
}
