#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/IntervalSelection_Struct.h"
#include "dlis/convert/ExportResolutionSettings.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <map>
#include <memory>
#include <string>
#include <vector>

class ProgressCounter;

// One DLIS-to-LAS conversion on its own thread. It works on copies of the
// selector's choices, opens the DLIS file itself, and reports the outcome
// once through resultReady: success with an empty message, or failure with
// the error's text. A success also gives the files written (full paths, in
// order).
class DlisExportingThread : public QThread {
  Q_OBJECT

 public:
  using SelectionMap = std::map<std::string, std::vector<DLIS_Types::OBNAME>>;

  DlisExportingThread(QObject* parent, QString const& dlis_path, QString const& output_folder,
                      SelectionMap const& selection, ExportResolutionSettings const& resolution,
                      IntervalSelection_Struct const& interval);
  // Waits for the conversion to end.
  ~DlisExportingThread() override;

  std::weak_ptr<ProgressCounter> GetProgressCounter() const { return progress_; }

  // The files a conversion of these choices may write into the folder (full
  // paths): those of run, also in mode 0 of frames that hold no data in the
  // interval. Empty for an unknown mode or a name that the conversion refuses.
  static QStringList OutputFiles(QString const& dlis_path, QString const& output_folder,
                                 SelectionMap const& selection, ExportResolutionSettings const& resolution);

 signals:
  void resultReady(bool success, QString message, QStringList written);

 protected:
  void run() override;

 private:
  QString dlisPath;
  QString outputFolder;
  SelectionMap selection;
  ExportResolutionSettings resolution;
  IntervalSelection_Struct interval;
  std::shared_ptr<ProgressCounter> progress_;
};
