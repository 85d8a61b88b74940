/*
 * A value type that names one channel by its pass identifier and column index, with equality and a
 * strict order for use as a sorted key.
 */
#include "model/DataChannelIdentifier.h"

// The pass identifier is default-built, so this is the match-anything identifier used in
// dependency queries.
DataChannelIdentifier::DataChannelIdentifier() : channelIndex(-1) {}

DataChannelIdentifier::DataChannelIdentifier(int surveyKey, QString const& hash, int channelIndex_)
  : logPassIdentifier(surveyKey, hash), channelIndex(channelIndex_)
{
}

DataChannelIdentifier::DataChannelIdentifier(LogPassIdentifier const& logPassIdentifier_,
                                             int channelIndex_)
  : logPassIdentifier(logPassIdentifier_), channelIndex(channelIndex_)
{
}

bool DataChannelIdentifier::operator==(DataChannelIdentifier const& other) const
{
  return logPassIdentifier == other.logPassIdentifier && channelIndex == other.channelIndex;
}

bool operator<(DataChannelIdentifier const& lhs, DataChannelIdentifier const& rhs)
{
  // The pass identifier decides first and the index only breaks ties within one pass, so for the
  // same pass index -1 sorts before index 0.
  if (lhs.logPassIdentifier < rhs.logPassIdentifier)
    return true;
  if (rhs.logPassIdentifier < lhs.logPassIdentifier)
    return false;
  return lhs.channelIndex < rhs.channelIndex;
}
