#pragma once

#include "model/DataChannelIdentifier.h"
#include "model/core/HeaderRow.h"

#include <string>

// Saved data of one storage channel, as read back from a project file: its name
// (UTF-8 bytes as stored), its identifier and its curve row.
struct DATA_STORAGE_CHANNEL_Struct
{
  std::string name;
  DataChannelIdentifier identifier;
  HeaderRow curve_info;
};
