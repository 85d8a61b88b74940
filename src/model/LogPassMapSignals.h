#pragma once

#include <QObject>

// Common QObject base of the log-pass maps; it adds nothing of its own.
class LogPassMapSignals : public QObject
{
  Q_OBJECT

public:
  LogPassMapSignals();
  ~LogPassMapSignals() override;
};
