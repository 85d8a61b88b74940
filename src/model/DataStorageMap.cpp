/*
 * Keeps the storage channels of one survey in a map ordered by key, so the last entry always holds
 * the largest key. New channels get that key plus one and an identifier naming this survey and the
 * storage. Channels restored from a project file keep their key as given. Renaming and uniqueness
 * checks compare against every stored channel's name.
 */
#include "model/DataStorageMap.h"

#include "model/Survey.h"
#include "model/core/SettingsSingleton.h"
#include "model/core/UniqueName.h"

#include <limits>
#include <stdexcept>

QList<int> DataStorageMap::GetStorageKeys() const
{
  QList<int> keys;
  for (auto const& entry : channels_)
    keys.append(entry.first);
  return keys;
}

int DataStorageMap::MoveStorageDataChannelToStorage(std::shared_ptr<StorageDataChannel> channel, int surveyKey)
{
  if (!channel)
    throw std::invalid_argument("No storage channel given");
  // A largest key of INT_MAX has no successor, so adding throws rather than wrapping to a negative
  // key.
  if (!channels_.empty() && channels_.rbegin()->first == std::numeric_limits<int>::max())
    throw std::overflow_error("No free storage key is left in this survey");
  // Example: with keys {0, 3} the new key is 4, and a clashing name "GR" becomes "GR_4".
  int const key = channels_.empty() ? 0 : channels_.rbegin()->first + 1;
  // The name is checked once; the suffixed name is not looked up again.
  for (auto const& entry : channels_) {
    if (entry.second->GetName() == channel->GetName()) {
      channel->SetName(channel->GetName() + QStringLiteral("_")
                       + SettingsSingleton::Instance()->GetLocale().toString(key));
      break;
    }
  }
  channel->SetDataChannelIdentifier(DataChannelIdentifier(surveyKey, Survey::DATA_STORAGE_NAME_IDENTIFIER, key));
  channels_[key] = std::move(channel);
  return key;
}

void DataStorageMap::AddDataChannelToDataStorage(int storageKey, std::shared_ptr<StorageDataChannel> const& channel)
{
  if (!channel)
    throw std::invalid_argument("No storage channel given");
  channels_[storageKey] = channel;
}

QString DataStorageMap::RenameStorageDataChannel(DataChannelIdentifier const& identifier, QString const& name)
{
  std::shared_ptr<StorageDataChannel> const& channel = at(identifier.channelIndex);
  // An unchanged name is returned as it is, so a channel never collides with itself and gains a
  // counter.
  if (channel->GetName() == name)
    return name;
  QString const unique = GenerateUniqueStorageChannelName(name);
  channel->SetName(unique);
  return unique;
}

void DataStorageMap::DeleteStorageDataChannel(DataChannelIdentifier const& identifier)
{
  // Erasing an absent key does nothing.
  channels_.erase(identifier.channelIndex);
}

QString DataStorageMap::GenerateUniqueStorageChannelName(QString const& name) const
{
  // The predicate reports a candidate as taken when any stored channel, including one being
  // renamed, carries it.
  return Corevantis::GenerateUniqueName(name, [this](QString const& candidate) {
    for (auto const& entry : channels_)
      if (entry.second->GetName() == candidate)
        return true;
    return false;
  });
}
