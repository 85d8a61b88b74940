/*
 * Merges the depth ranges of all passes in the map.
 */
#include "model/DepthLogPassMap.h"

DepthLogPassMap::DepthLogPassMap(int surveyKey) : GenericLogPassMap<DepthLogPass>(surveyKey) {}

GenericInterval<Depth> DepthLogPassMap::GetTotalDepthInterval() const
{
  GenericInterval<Depth> total;
  for (auto const& entry : passes_) {
    double const first = entry.second->GetMinDepth().GetValue_metric();
    double const last = entry.second->GetMaxDepth().GetValue_metric();
    // A NaN end of an empty pass fails both comparisons and is skipped. For example, passes [100,
    // 500] and [50, 300] give [50, 500].
    if (first < total.top.GetValue_metric())
      total.top = Depth(first);
    if (last > total.bottom.GetValue_metric())
      total.bottom = Depth(last);
  }
  return total;
}
