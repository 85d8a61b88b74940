#pragma once

#include "project/ViewRecords.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

class CX1LoadFile;
class CX1SaveFile;
class DataContainer;
class DataContainerWrapper;

// The column-window records of a project, by survey key.
using ColumnWindowRecords = std::map<int, COLUMN_WINDOW_Struct>;

// What reading a project gives back besides the data container's content.
struct ProjectLoadResult
{
  std::shared_ptr<ColumnWindowRecords> column_windows;
  int current_survey_key = -1;
};

// Writes everything after the header: the well details, every survey in key
// order, then each survey's column-window record. A survey without a record
// fails with std::out_of_range. Reads only the container and the records.
void WriteProject(CX1SaveFile& file, DataContainer const& container, std::optional<int> currentSurveyKey,
                  ColumnWindowRecords const& columnWindows);

// Saves a project to path through a temporary file beside it: the
// destination is replaced only by a complete file. Throws on any failure,
// leaving the previous file as it was; a failed write or move throws
// std::runtime_error naming the cause.
void SaveProjectFile(QString const& path, DataContainer const& container, std::optional<int> currentSurveyKey,
                     ColumnWindowRecords const& columnWindows);

// Reads a project file into the container (well details through silent write
// access, everything else through non-silent access) and returns the
// column-window records and the saved current survey key. Throws on damage
// (among it a negative survey count and bytes after the last record); what was
// read before stays in the container.
ProjectLoadResult LoadProjectFile(QString const& path, DataContainerWrapper& container);

// One survey's records after its name and key.
void RestoreSurvey(CX1LoadFile& file, DataContainerWrapper& container, int surveyKey, QString const& name);
void RestoreDepthLogPasses(CX1LoadFile& file, DataContainerWrapper& container, int surveyKey);
void RestoreTimeLogs(CX1LoadFile& file, DataContainerWrapper& container, int surveyKey);
void RestoreStorageChannels(CX1LoadFile& file, DataContainerWrapper& container, int surveyKey);
