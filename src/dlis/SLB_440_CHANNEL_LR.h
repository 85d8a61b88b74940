#pragma once

#include "dlis/EFLR.h"
#include "dlis/SLB_440_CHANNEL_Object.h"

#include <map>
#include <string>

// The private 440-CHANNEL objects, by identifier.
class SLB_440_CHANNEL_LR {
 public:
  void ProcessSLB_440_CHANNEL_LR(EFLR const& eflr);
  void InsertSLB_440_Channel(SLB_440_CHANNEL_Object const& channel) { channels_[channel.name.identifier] = channel; }
  // Throws std::out_of_range "map::at" for an unknown identifier.
  SLB_440_CHANNEL_Object const& Get_SLB_440_Channel(std::string const& name) const;
  int Get_SLB_440_Channel_Count(std::string const& name) const { return channels_.count(name) ? 1 : 0; }

 private:
  std::map<std::string, SLB_440_CHANNEL_Object> channels_;
};
