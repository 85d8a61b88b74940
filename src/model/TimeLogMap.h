#pragma once

#include "model/GenericLogPassMap.h"
#include "model/TimeLog.h"
#include "model/core/GenericInterval.h"

class TimeLogMap : public GenericLogPassMap<TimeLog>
{
public:
  explicit TimeLogMap(int surveyKey);

  // (smallest, largest) recording depth; NaN ignored; (+inf, -inf) when empty.
  GenericInterval<Depth> GetTotalDepthInterval() const;
};
