#pragma once

#include "interpretation/InterpretationParameters.h"
#include "well/Zone.h"

#include <QList>
#include <QString>

// The saved data of one survey besides its passes and channels: the
// interpretation zones and parameters and the survey notes.
struct SURVEY_DATA_Struct
{
  QList<Zone> interpretation_zones;
  InterpretationParameters interpretation_parameters;
  QString survey_text;
};
