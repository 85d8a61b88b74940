/*
 * Builds the shared reference well: a vertical survey from a list of depths, the area of a
 * diameter given in inches, and the well itself with its strings, packer and survey. The
 * constructor sets the pipe strings first because both profiles are built from queries on them.
 * The tubing profile follows the accessible tubing and then the casings below it, and the annulus
 * profile runs between the complete tubing and the A-annulus casing, stopping at the packer top.
 */
#include "VolumesTestWell.h"

#include "well/PipeString.h"

namespace volumestest {

double CrossSectionM2(double inches)
{
  // The area is d² × pi/4 × 0.0254², so 2.992 in gives about 0.004536 m².
  return inches * inches * 0.25 * 3.14159265358979323846 * 0.00064516;
}

DirectionalSurveyData VerticalSurvey(std::vector<double> const& depths)
{
  std::vector<DirectionalSurveyItem> stations;
  for (double md : depths)
    stations.emplace_back(Depth(md), 0.f, 0.f);
  return DirectionalSurveyData(stations, DirectionalSurveyTieInData{});
}

ReferenceWell::ReferenceWell()
{
  PipeComponent const tubingJoint(Diameter(3.5), Diameter(2.992), 0.f, Length(2000), "Tubing");
  PipeComponent const casingJoint(Diameter(7), Diameter(6.276), 0.f, Length(2500), "Casing");
  strings.SetPipeStringVector({PipeString("Tubing", Depth(2000), true, {tubingJoint}),
                               PipeString("Casing", Depth(2500), false, {casingJoint})});
  components.append(WellComponent(GenericInterval<Depth>(Depth(1950), Depth(1951)), "Production Packer",
                                  WellComponentType::ProductionPacker));
  survey = VerticalSurvey({0, 3000});

  QList<QString> messages;
  std::list<CalculatedPipeComponent> const accessible = strings.FindAccessibleTubingAssembly();
  // The casings below the accessible tubing are looked up from its bottom at 2000 m, so the
  // profile continues in the casing down to 2500.
  tubing = VolumeVector(accessible, strings.FindProductionCasings(accessible.back().GetMaxDepth()), messages);
  // The annulus is limited at 1950 m, the top of the production packer.
  annulus = VolumeVector(strings.FindCompleteTubingAssembly(), strings.Find_A_AnnulusAssembly(), Depth(1950),
                         messages);
}

}  // namespace volumestest
