/*
 * Keeps the surveys in a std::map from int key to a shared Survey, so every listing runs in
 * ascending key order. Adding and renaming pass each name through GenerateUniqueSurveyName, which
 * checks it against the names of all surveys. Lookups through at() return null for a missing key,
 * while RenameSurvey's map access throws.
 */
#include "model/SurveyMap.h"

#include "model/core/UniqueName.h"

#include <limits>
#include <stdexcept>

QString SurveyMap::AddSurvey(int key, QString const& name)
{
  // A repeated key (a damaged project file) must not merge two surveys.
  if (surveys_.count(key) > 0)
    throw std::invalid_argument("Survey key already in use: " + std::to_string(key));
  QString const unique = GenerateUniqueSurveyName(name);
  surveys_.emplace(key, std::make_shared<Survey>(unique, key));
  return unique;
}

std::pair<int, QString> SurveyMap::AddSurvey(QString const& name)
{
  // The new key is one above the largest in use, so keys 0, 1 and 5 give 6, and gaps left by
  // deletions are not reused. The overflow test comes first so that max + 1 is never computed.
  if (!surveys_.empty() && surveys_.rbegin()->first == std::numeric_limits<int>::max())
    throw std::overflow_error("No free survey key is left");
  int const key = surveys_.empty() ? 0 : surveys_.rbegin()->first + 1;
  return {key, AddSurvey(key, name)};
}

QString SurveyMap::RenameSurvey(int key, QString const& name)
{
  // std::map::at throws std::out_of_range for an unknown key.
  std::shared_ptr<Survey> const& survey = surveys_.at(key);
  // The survey being renamed takes part in the uniqueness check with its current name.
  QString const unique = GenerateUniqueSurveyName(name);
  survey->SetName(unique);
  return unique;
}

void SurveyMap::DeleteSurvey(int key)
{
  // Erasing a key that is not present does nothing.
  surveys_.erase(key);
}

void SurveyMap::ClearSurveyMap()
{
  surveys_.clear();
}

std::shared_ptr<Survey> SurveyMap::at(int const& key)
{
  auto const it = surveys_.find(key);
  return it == surveys_.end() ? nullptr : it->second;
}

std::shared_ptr<Survey const> SurveyMap::at(int const& key) const
{
  auto const it = surveys_.find(key);
  return it == surveys_.end() ? nullptr : it->second;
}

QList<QString> SurveyMap::GetAllSurveyNames() const
{
  QList<QString> names;
  for (auto const& entry : surveys_)
    names.append(entry.second->GetName());
  return names;
}

QList<int> SurveyMap::GetAllSurveyKeys() const
{
  QList<int> keys;
  for (auto const& entry : surveys_)
    keys.append(entry.first);
  return keys;
}

QString SurveyMap::GenerateUniqueSurveyName(QString const& name) const
{
  // The predicate reports a candidate as taken when any survey already has exactly that name.
  return Corevantis::GenerateUniqueName(name, [this](QString const& candidate) {
    for (auto const& entry : surveys_)
      if (entry.second->GetName() == candidate)
        return true;
    return false;
  });
}
