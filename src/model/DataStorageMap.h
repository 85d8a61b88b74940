#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/StorageDataChannel.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>

class CX1SaveFile;

// The storage channels of one survey by storage key. New keys are the largest
// key plus one (0 for the first); keys are never renumbered.
class DataStorageMap
{
public:
  // An absent key throws std::out_of_range "map::at".
  std::shared_ptr<StorageDataChannel>& at(int const& storageKey) { return channels_.at(storageKey); }
  std::shared_ptr<StorageDataChannel> const& at(int const& storageKey) const { return channels_.at(storageKey); }

  QList<int> GetStorageKeys() const;
  // Gives the channel the next key, its storage identifier and, when a stored
  // channel has its name, the name + "_" + key; returns the key.
  int MoveStorageDataChannelToStorage(std::shared_ptr<StorageDataChannel> channel, int surveyKey);
  // Puts the channel under the key as it is (project restore), replacing one there.
  void AddDataChannelToDataStorage(int storageKey, std::shared_ptr<StorageDataChannel> const& channel);
  // Returns the name stored, made unique with "_#" and a counter.
  QString RenameStorageDataChannel(DataChannelIdentifier const& identifier, QString const& name);
  void DeleteStorageDataChannel(DataChannelIdentifier const& identifier);
  QString GenerateUniqueStorageChannelName(QString const& name) const;

  std::size_t size() const { return channels_.size(); }
  // Writes this object to the project file (defined with the project files).
  void WriteState_DataStorageMap(CX1SaveFile& file) const;

private:
  std::map<int, std::shared_ptr<StorageDataChannel>> channels_;
};
