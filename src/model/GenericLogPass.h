#pragma once

#include "model/BaseLog.h"
#include "model/DataChannelIdentifier.h"

#include <memory>
#include <stdexcept>
#include <vector>

// A log pass with one channel per column: channel i has the identifier
// (pass identifier, i), curve row i and column i (shared).
template <typename ChannelType>
class GenericLogPass : public BaseLog
{
public:
  using BaseLog::BaseLog;
  virtual ~GenericLogPass() = default;

  std::vector<std::shared_ptr<ChannelType>> const& GetDataChannels() const { return channels_; }
  std::size_t GetDataChannelCount() const { return channels_.size(); }
  // Throws std::out_of_range for an index outside the channels.
  std::shared_ptr<ChannelType> const& GetDataChannel(int index) const
  {
    if (index < 0)
      throw std::out_of_range("Channel index out of range");
    return channels_.at(static_cast<std::size_t>(index));
  }

protected:
  // Makes the channels of the columns; a curve section shorter than the column
  // list throws std::out_of_range.
  template <typename Owner>
  void MakeChannels(Owner const* owner)
  {
    channels_.clear();
    channels_.reserve(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
      channels_.push_back(std::make_shared<ChannelType>(
          owner, DataChannelIdentifier(GetLogPassIdentifier(), static_cast<int>(i)), columns_[i], curve_.at(i)));
  }

  std::vector<std::shared_ptr<ChannelType>> channels_;
};
