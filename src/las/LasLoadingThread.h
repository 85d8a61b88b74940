#pragma once

#include "las/LASFile.h"
#include "model/core/DisableToken.h"

#include <QMetaType>
#include <QString>
#include <QThread>

#include <memory>

Q_DECLARE_METATYPE(std::shared_ptr<LASFile>)

// Reads one LAS file on its own thread and reports the outcome once through
// resultReady, which reaches a receiver on another thread queued. The thread
// carries a copy of a column window's DisableToken and hands it back with the
// result, so that undo recording stays suspended until the result is handled.
class LasLoadingThread : public QThread
{
  Q_OBJECT

public:
  LasLoadingThread(QObject* parent, int surveyKey, QString const& path, DisableToken token);
  // Waits until run() has returned.
  ~LasLoadingThread() override;

signals:
  void resultReady(int survey_key, std::shared_ptr<LASFile> las_file, QString const& filename,
                   bool success, QString const& error_message,
                   DisableToken undo_redo_disable_token);

protected:
  void run() override;

private:
  int surveyKey_;
  QString path_;
  std::shared_ptr<LASFile> lasFile_;
  DisableToken token_;
};
