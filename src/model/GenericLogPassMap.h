#pragma once

#include "model/LogPassMapSignals.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The passes of one kind in a survey, keyed by pass hash in QString order.
template <typename LogPassType>
class GenericLogPassMap : public LogPassMapSignals
{
public:
  using MapType = std::map<QString, std::shared_ptr<LogPassType>>;

  explicit GenericLogPassMap(int surveyKey) : surveyKey_(surveyKey) {}

  // A hash that is not a key throws std::runtime_error ending in
  // ": Logpass key does not exist".
  typename MapType::mapped_type& at(typename MapType::key_type const& key)
  {
    auto it = passes_.find(key);
    if (it == passes_.end())
      throw std::runtime_error(std::string(__PRETTY_FUNCTION__) + ": Logpass key does not exist");
    return it->second;
  }
  typename MapType::mapped_type const& at(typename MapType::key_type const& key) const
  {
    auto it = passes_.find(key);
    if (it == passes_.end())
      throw std::runtime_error(std::string(__PRETTY_FUNCTION__) + ": Logpass key does not exist");
    return it->second;
  }

  // The hash of each pass's own identifier, in key order.
  QList<QString> GetLogPassIdentifierHashes() const
  {
    QList<QString> hashes;
    for (auto const& entry : passes_)
      hashes.append(entry.second->GetLogPassIdentifier().hash);
    return hashes;
  }

  // The same hashes in the order the passes were added: the order a project
  // file keeps, so that a reloaded survey lists its channels as before.
  QList<QString> GetLogPassIdentifierHashesInAddedOrder() const
  {
    QList<QString> hashes;
    for (QString const& key : added_)
      hashes.append(passes_.at(key)->GetLogPassIdentifier().hash);
    return hashes;
  }
  // The passes in the order they were added.
  std::vector<std::shared_ptr<LogPassType>> GetPassesInAddedOrder() const
  {
    std::vector<std::shared_ptr<LogPassType>> passes;
    passes.reserve(added_.size());
    for (QString const& key : added_)
      passes.push_back(passes_.at(key));
    return passes;
  }

  bool contains(QString const& key) const { return passes_.count(key) > 0; }
  std::size_t size() const { return passes_.size(); }
  MapType const& GetMap() const { return passes_; }
  // False, and nothing inserted, when the key is present.
  bool insert(QString const& key, std::shared_ptr<LogPassType> const& pass)
  {
    bool const inserted = passes_.emplace(key, pass).second;
    if (inserted)
      added_.push_back(key);
    return inserted;
  }
  void erase(QString const& key)
  {
    if (passes_.erase(key) > 0)
      added_.erase(std::find(added_.begin(), added_.end(), key));
  }
  int GetSurveyKey() const { return surveyKey_; }

protected:
  MapType passes_;
  // The keys of passes_ in the order they were inserted.
  std::vector<QString> added_;
  int surveyKey_;
};
