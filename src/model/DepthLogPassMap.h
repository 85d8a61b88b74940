#pragma once

#include "model/DepthLogPass.h"
#include "model/GenericLogPassMap.h"
#include "model/core/GenericInterval.h"

class DepthLogPassMap : public GenericLogPassMap<DepthLogPass>
{
public:
  explicit DepthLogPassMap(int surveyKey);

  // (smallest first depth, largest last depth) over the passes; NaN ends are
  // ignored; (+inf, -inf) when empty.
  GenericInterval<Depth> GetTotalDepthInterval() const;
};
