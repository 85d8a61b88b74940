/*
 * Implements the survey-and-hash identifier's constructors, equality and ordering. It also
 * registers the identifier types with Qt's meta-type system once, while the file's statics are
 * initialised.
 */
#include "model/LogPassIdentifier.h"

#include "model/DataChannelIdentifier.h"

namespace {
// Makes the identifiers usable in queued signals and QVariants by name.
const int registeredTypes = [] {
  qRegisterMetaType<LogPassIdentifier>("LogPassIdentifier");
  qRegisterMetaType<DataChannelIdentifier>("DataChannelIdentifier");
  qRegisterMetaType<DataChannelIdentifier const*>("DataChannelIdentifier const*");
  return 0;
}();
}  // namespace

// A default identifier carries the "no survey" key -1 and an empty hash.
LogPassIdentifier::LogPassIdentifier() : surveyKey(-1) {}

LogPassIdentifier::LogPassIdentifier(int surveyKey_, QString const& hash_)
  : surveyKey(surveyKey_), hash(hash_)
{
}

bool LogPassIdentifier::operator==(LogPassIdentifier const& other) const
{
  return surveyKey == other.surveyKey && hash.compare(other.hash, Qt::CaseSensitive) == 0;
}

bool operator<(LogPassIdentifier const& lhs, LogPassIdentifier const& rhs)
{
  (void)registeredTypes;
  // The survey key decides first and the hash only breaks ties: (0, "b") sorts before (1, "a").
  if (lhs.surveyKey != rhs.surveyKey)
    return lhs.surveyKey < rhs.surveyKey;
  return lhs.hash.compare(rhs.hash, Qt::CaseSensitive) < 0;
}
