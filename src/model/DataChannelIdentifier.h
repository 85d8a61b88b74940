#pragma once

#include "model/LogPassIdentifier.h"

#include <QMetaType>
#include <QString>

// Names one channel: a column of a log pass (pass identifier and column index)
// or a storage channel (hash "DATA_STORAGE_IDENTIFIER" and its storage key).
// In dependency queries survey key -1, an empty hash and index -1 match anything.
class DataChannelIdentifier
{
public:
  // Survey key -1, empty hash, channel index -1.
  DataChannelIdentifier();
  DataChannelIdentifier(int surveyKey, QString const& hash, int channelIndex);
  DataChannelIdentifier(LogPassIdentifier const& logPassIdentifier, int channelIndex);

  bool operator==(DataChannelIdentifier const& other) const;
  bool operator!=(DataChannelIdentifier const& other) const { return !(*this == other); }

  LogPassIdentifier logPassIdentifier;
  int channelIndex;
};

// Pass identifier first, then the channel index (signed).
bool operator<(DataChannelIdentifier const& lhs, DataChannelIdentifier const& rhs);

Q_DECLARE_METATYPE(DataChannelIdentifier)
Q_DECLARE_METATYPE(DataChannelIdentifier const*)
