/*
 * Station constructor and comparisons: ordering uses metric measured depth alone, while equality
 * also needs identical inclination and azimuth, so two equally deep stations can be unordered yet
 * unequal.
 */
#include "survey/DirectionalSurveyItem.h"

DirectionalSurveyItem::DirectionalSurveyItem(Depth const& md, float inclination, float azimuth)
  : md(md), inclination(inclination), azimuth(azimuth)
{
}

bool operator<(DirectionalSurveyItem const& a, DirectionalSurveyItem const& b)
{
  return a.md.GetValue_metric() < b.md.GetValue_metric();
}

bool operator==(DirectionalSurveyItem const& a, DirectionalSurveyItem const& b)
{
  return a.md.GetValue_metric() == b.md.GetValue_metric() && a.azimuth == b.azimuth
         && a.inclination == b.inclination;
}
