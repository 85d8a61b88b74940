#pragma once

#include "well/PipeString.h"
#include "well/WellComponent.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <vector>

class QWidget;

// Writes the pipe strings and well components being edited into a well-details
// JSON file in the user's download folder (depths in metres). Calls
// accumulate; the file holds at most one tubing string, the last one exported.
class WellDetailsExporter
{
public:
  WellDetailsExporter() = default;

  void ExportPipeStrings(std::vector<PipeString> const& strings);
  void ExportWellComponents(QList<WellComponent> const& components);
  // Writes "<download folder>/<well name>_export.json" and reports the result
  // in a message box; a failed write is reported, never taken as success. An
  // existing file is replaced only when the user answers "Replace" to the
  // question (a child of parent); "Cancel" writes nothing and reports nothing.
  void SaveToFile(QString const& wellName, QWidget* parent = nullptr);
  // Writes the document for the well name to path, replacing a file there
  // only by a complete one. Throws std::runtime_error naming the cause.
  void WriteFile(QString const& path, QString const& wellName) const;

  QString ConvertComponentTypeToJsonString(WellComponentType const& type) const;

  // The document written for the well name.
  QJsonObject BuildDocument(QString const& wellName) const;
  // The full path of the file for the well name.
  static QString ExportFilePath(QString const& wellName);

private:
  QJsonArray casing_strings_;
  QJsonObject tubing_string_;
  QJsonArray components_;
};
