#pragma once

#include <QMetaType>
#include <QString>

// Names one loaded file (a depth log pass or a time log) inside one survey.
// The hash is the lower-case hexadecimal MD5 digest of the file path.
class LogPassIdentifier
{
public:
  LogPassIdentifier();
  LogPassIdentifier(int surveyKey, QString const& hash);

  // Equal survey keys and hashes equal code unit by code unit.
  bool operator==(LogPassIdentifier const& other) const;
  bool operator!=(LogPassIdentifier const& other) const { return !(*this == other); }

  int surveyKey;  // -1: no survey
  QString hash;
};

// Survey key first (signed), then the hash in UTF-16 code-unit order.
bool operator<(LogPassIdentifier const& lhs, LogPassIdentifier const& rhs);

Q_DECLARE_METATYPE(LogPassIdentifier)
