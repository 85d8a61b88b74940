/*
 * Reads a CHANNEL set record into the collection, one parsed ChannelObject per object; a parse
 * failure throws and keeps the objects already inserted.
 */
#include "dlis/CHANNL.h"

#include <stdexcept>

void CHANNL::ProcessCHANNL(EFLR const& eflr) {
  if (eflr.GetSetType() != DLIS_file::SET_TYPES::CHANNEL)
    throw std::invalid_argument("Incorrect SetType in CHANNL Logical Record");
  for (ObjectComponentData const& object : eflr.GetComponentVector()) {
    ChannelObject channel;
    channel.ParseObjectComponentData(object);
    InsertChannel(channel);
  }
}
