/*
 * Collects the channel objects of CHANNEL set records, stored and looked up by their full object
 * name: origin, copy and identifier.
 */
#pragma once

#include "dlis/ChannelObject.h"
#include "dlis/DLIS_map.h"
#include "dlis/EFLR.h"

// The channel collection, keyed by the whole object name.
class CHANNL {
 public:
  // Throws for a record of any other set type.
  void ProcessCHANNL(EFLR const& eflr);
  void InsertChannel(ChannelObject const& channel) { channels_[channel.name] = channel; }
  ChannelObject const& GetChannel(DLIS_Types::OBNAME const& name) const { return channels_.at(name); }
  DLIS_map<DLIS_Types::OBNAME, ChannelObject> const& GetChannelMap() const { return channels_; }

 private:
  DLIS_map<DLIS_Types::OBNAME, ChannelObject> channels_;
};
