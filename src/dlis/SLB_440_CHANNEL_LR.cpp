/*
 * Files each object of a private 440-CHANNEL set under its identifier and finds it again; a later
 * object with the same identifier replaces the earlier one.
 */
#include "dlis/SLB_440_CHANNEL_LR.h"

#include <stdexcept>

void SLB_440_CHANNEL_LR::ProcessSLB_440_CHANNEL_LR(EFLR const& eflr) {
  for (ObjectComponentData const& object : eflr.GetComponentVector()) {
    SLB_440_CHANNEL_Object channel;
    channel.ParseObjectComponentData(object);
    InsertSLB_440_Channel(channel);
  }
}

SLB_440_CHANNEL_Object const& SLB_440_CHANNEL_LR::Get_SLB_440_Channel(std::string const& name) const {
  auto it = channels_.find(name);
  if (it == channels_.end()) throw std::out_of_range("map::at");
  return it->second;
}
