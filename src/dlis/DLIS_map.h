#pragma once

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The reader's ordered map: at() fails with a text naming the missing key.
template <typename Key, typename Value>
class DLIS_map : public std::map<Key, Value> {
 public:
  using std::map<Key, Value>::map;

  Value const& at(Key const& key) const {
    auto it = this->find(key);
    if (it == this->end()) {
      std::ostringstream text;
      text << key;
      throw std::invalid_argument("Unknown key-identifier used in map.at(). Identifier: " + text.str());
    }
    return it->second;
  }

  // The keys as texts, in ascending key order.
  std::vector<std::string> GetIdentifiers() const {
    std::vector<std::string> keys;
    keys.reserve(this->size());
    for (auto const& entry : *this) {
      std::ostringstream text;
      text << entry.first;
      keys.push_back(text.str());
    }
    return keys;
  }
};
