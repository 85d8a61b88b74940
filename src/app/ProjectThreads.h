#pragma once

#include "project/ProjectFileIO.h"

#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

class DataContainer;
class DataContainerWrapper;

// Writes a project file in the background from the data container and the
// column-window records captured on the GUI thread; it reads nothing else.
class ProjectSavingThread : public QThread
{
  Q_OBJECT

public:
  ProjectSavingThread(DataContainer const& container, std::optional<int> currentSurveyKey,
                      ColumnWindowRecords records, QString path);

  // Tests hold the worker here before it writes; empty in the program.
  static std::function<void()>& BeforeWriteHook();

signals:
  void resultReady(QString path, bool ok, QString message);

protected:
  void run() override;

private:
  DataContainer const& container_;
  std::optional<int> currentSurveyKey_;
  ColumnWindowRecords records_;
  QString path_;
};

// Reads a project file in the background into a data container of its own,
// which the GUI thread takes over once the whole file has been read; the
// column-window records come back with the result.
class ProjectLoadingThread : public QThread
{
  Q_OBJECT

public:
  ProjectLoadingThread(std::shared_ptr<DataContainerWrapper> container, QString path);

signals:
  void resultReady(QString path, std::shared_ptr<ColumnWindowRecords> records, int currentSurveyKey, bool ok,
                   QString message);

protected:
  void run() override;

private:
  std::shared_ptr<DataContainerWrapper> container_;
  QString path_;
};
