#pragma once

#include "survey/DirectionalSurveyItem.h"
#include "survey/DirectionalSurveyTieInData.h"
#include "well/PipeComponent.h"
#include "well/PipeString.h"
#include "well/WellComponent.h"
#include "well/Zone.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

// Reads a well-details JSON file once and hands its sections back as model
// values. Depths come back in metres: the file's numbers are taken as feet
// unless its "Metric Depth" is true. Missing keys and values of the wrong type
// read as empty or 0; a missing diameter reads as the null diameter.
class WellDetailsImporter
{
public:
  explicit WellDetailsImporter(QString const& path);

  // Whether the file opened, and whether it then parsed to a JSON object.
  bool FileOpened() const { return opened_; }
  bool IsWellDetailsDocument() const { return opened_ && parsed_; }
  // Empty when the file was read; else the text that says why it was not.
  QString GetReadError() const { return read_error_; }

  QString GetWellname() const;
  // Throws std::invalid_argument when "Inclination" or "Azimuth" holds fewer
  // entries than "MD".
  std::pair<std::vector<DirectionalSurveyItem>, DirectionalSurveyTieInData> GetInclinationSurvey() const;
  QList<Zone> GetPerforaitons() const;
  // The casing strings in file order, then the tubing string when present.
  std::vector<PipeString> GetPipeStringVector() const;
  std::vector<PipeString> GetCasingStringVector() const;
  PipeString GetTubingString(QJsonObject const& object) const;
  PipeString GetPipeString(QJsonObject const& object, bool isTubing) const;
  std::vector<PipeComponent> GetComponentVector(QJsonArray const& array) const;
  QList<WellComponent> GetMiscComponents() const;

  // The type of a JSON "Type" name (exact, case-sensitive); 0 for any other.
  static WellComponentType ConvertStringTypeToComponentType(QString const& name);

private:
  double DepthValue(QJsonObject const& object, QString const& key) const;

  QJsonObject document_;
  double depth_factor_ = 0.3048;
  bool opened_ = false;
  bool parsed_ = false;
  QString read_error_;
};
