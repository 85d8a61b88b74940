#pragma once

#include "survey/DirectionalSurveyData.h"
#include "volumes/VolumeVector.h"
#include "well/PipeStringData.h"
#include "well/WellComponent.h"

#include <QList>

#include <vector>

namespace volumestest {

// The reference well: tubing 0-2000 m (ID 2.992 in, OD 3.5 in) in casing
// 0-2500 m (ID 6.276 in, OD 7 in), a production packer at 1950 m and a
// vertical survey from 0 to 3000 m, with the profiles built from it as the
// well volumes dialog builds them.
struct ReferenceWell
{
  ReferenceWell();

  PipeStringData strings;
  QList<WellComponent> components;
  DirectionalSurveyData survey;
  // Inside of the accessible tubing followed by the production casings below it.
  VolumeVector tubing;
  // Between the complete tubing and the A-annulus casing, down to the packer.
  VolumeVector annulus;
};

// A vertical survey with stations at the given measured depths.
DirectionalSurveyData VerticalSurvey(std::vector<double> const& depths);

// Cross-section of a diameter in inches, square metres.
double CrossSectionM2(double inches);

}  // namespace volumestest
