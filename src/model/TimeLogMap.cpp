/*
 * The time logs of one survey, with the span of the depths at which they were recorded.
 */
#include "model/TimeLogMap.h"

TimeLogMap::TimeLogMap(int surveyKey) : GenericLogPassMap<TimeLog>(surveyKey) {}

GenericInterval<Depth> TimeLogMap::GetTotalDepthInterval() const
{
  GenericInterval<Depth> total;
  for (auto const& entry : passes_) {
    double const depth = entry.second->GetLogDepth().GetValue_metric();
    // With a single pass, both top and bottom become its depth.
    if (depth < total.top.GetValue_metric())
      total.top = Depth(depth);
    if (depth > total.bottom.GetValue_metric())
      total.bottom = Depth(depth);
  }
  return total;
}
