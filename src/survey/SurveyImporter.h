#pragma once

#include "survey/DirectionalSurveyItem.h"

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class Ui_SurveyImporter;

// Picks a delimited text file of survey stations and the way to read it: the
// separator, the first data line and the columns of measured depth,
// inclination and azimuth. The file dialog opens as soon as the importer is
// built.
class SurveyImporter : public QDialog
{
  Q_OBJECT

public:
  explicit SurveyImporter(QWidget* parent = nullptr);
  ~SurveyImporter() override;

  QString GetFileName() const;
  int GetHeadingsRowNumber() const;
  int GetMdColumnNumber() const;
  int GetInclColumnNumber() const;
  int GetAziColumnNumber() const;
  // The delimiter set of the chosen separator; throws std::invalid_argument
  // when none is chosen.
  std::string GetSeparator() const;
  // Reads the stations from the file, in file order: measured depth in the
  // settings unit and number format, angles in degrees as written. Throws
  // std::invalid_argument when the file cannot be opened, has too few columns
  // or holds a field that is not a number. A block that ends well before the
  // end of the file is reported in a notice, and the stations read are kept.
  std::vector<DirectionalSurveyItem> GetSurvey() const;

public slots:
  void BrowseClicked();
  void LoadTextFile();

private:
  Ui_SurveyImporter* ui_;
};
