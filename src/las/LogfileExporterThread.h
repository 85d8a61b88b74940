#pragma once

#include <QString>
#include <QThread>

#include <memory>

class DepthLogPass;
class ProgressCounter;

// Exports one depth log pass as LAS 2.0 or XLSX on its own thread and reports
// the outcome once through resultReady (queued to a receiver on another
// thread): true and an empty text on success, false and the text for the user
// otherwise. The pass is held for the whole export; only the progress counter
// is shared with the GUI thread.
class LogfileExporterThread : public QThread
{
  Q_OBJECT

public:
  LogfileExporterThread(std::weak_ptr<DepthLogPass const> pass, QString const& fileName, bool exportToLas);
  // Waits until run() has returned.
  ~LogfileExporterThread() override;

  std::weak_ptr<ProgressCounter const> GetProgressCounter() const { return progressCounter_; }

signals:
  void resultReady(bool success, QString error_message);

protected:
  void run() override;

private:
  std::weak_ptr<DepthLogPass const> pass_;
  QString fileName_;
  bool exportToLas_;
  std::shared_ptr<ProgressCounter> progressCounter_;
};
