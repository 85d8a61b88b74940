#pragma once

#include "model/Survey.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <utility>

// All surveys of the data container by key; keeps their names unique.
class SurveyMap
{
public:
  // Builds the survey under the key with a unique name and returns that name;
  // a key in use throws std::invalid_argument and changes nothing.
  QString AddSurvey(int key, QString const& name);
  // Under the largest key + 1 (0 for the first); returns key and name stored.
  std::pair<int, QString> AddSurvey(QString const& name);
  // Returns the unique name given; an unknown key throws std::out_of_range "map::at".
  QString RenameSurvey(int key, QString const& name);
  void DeleteSurvey(int key);
  void ClearSurveyMap();

  // Empty when no survey has the key.
  std::shared_ptr<Survey> at(int const& key);
  std::shared_ptr<Survey const> at(int const& key) const;

  QList<QString> GetAllSurveyNames() const;
  QList<int> GetAllSurveyKeys() const;
  // The name itself when free, else name + "_#" + the first free counter.
  QString GenerateUniqueSurveyName(QString const& name) const;

private:
  std::map<int, std::shared_ptr<Survey>> surveys_;
};
