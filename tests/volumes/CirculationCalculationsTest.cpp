// The circulation model over the reference well: fronts, heads and wellhead
// pressures for forward and reverse circulation, and its TVD failures.
#include "VolumesTestWell.h"
#include "model/core/CoreTestSupport.h"
#include "volumes/CirculationCalculations.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Turns bar results back into psi. It is the reciprocal of the factor Make uses to turn 3500 psi
// into bar, so a psi value put in comes out unchanged apart from rounding.
constexpr double kCircPsiPerBar = 1.0 / 0.06896551724137931;

// Each test gets the default settings from DefaultSettingsTest and its own copy of the reference
// well.
class CirculationCalculationsTest : public cxtest::DefaultSettingsTest
{
protected:
  // Weights: tubing 8.5, annulus 9.0, circulation 10 ppg; BHP 3500 psi at 1950 m.
  CirculationCalculations Make(bool forward, DirectionalSurveyData const& survey) const
  {
    // 3500 psi in bar, the unit the constructor takes; multiplied by kCircPsiPerBar it reads 3500
    // again.
    double const bhp = 3500 * 0.06896551724137931;
    // Forward circulation makes the tubing the first path and the annulus the return path, each
    // with its own fluid weight, both running from surface to 1950 m.
    if (forward)
      return CirculationCalculations(survey, well_.tubing, well_.annulus, Depth(0), Depth(1950), bhp, 10, 8.5, 9.0);
    // Reverse circulation swaps the two paths and their weights, so the annulus is filled first;
    // the circulation weight and bottom hole pressure stay the same.
    return CirculationCalculations(survey, well_.annulus, well_.tubing, Depth(0), Depth(1950), bhp, 10, 9.0, 8.5);
  }

  volumestest::ReferenceWell const well_;
};

// One expected row of Calculate. The field names follow tuple positions; positions 2 and 6 are not
// stored because on this vertical well they equal col1 and col5.
struct CircRow
{
  double pumped;  // m3
  double col1, col3, col4, col5, col7, col8, col9;  // metres and psi
};

// Compares one result tuple with its expected row. Positions 1, 2, 5 and 6 are depths in metres;
// positions 3, 4, 7, 8 and 9 are pressures in bar, turned into psi and checked within 0.01.
void ExpectRow(CirculationCalculations::ResultRow const& row, CircRow const& expected)
{
  // The pumped volume only passes through Volume and back, so it must match almost exactly.
  EXPECT_NEAR(std::get<0>(row).GetVolume_m3(), expected.pumped, 1e-12);
  EXPECT_NEAR(std::get<1>(row).GetValue_metric(), expected.col1, 0.01);
  EXPECT_NEAR(std::get<2>(row).GetValue_metric(), expected.col1, 0.01);  // vertical well: TVD = MD
  EXPECT_NEAR(std::get<3>(row) * kCircPsiPerBar, expected.col3, 0.01);
  EXPECT_NEAR(std::get<4>(row) * kCircPsiPerBar, expected.col4, 0.01);
  EXPECT_NEAR(std::get<5>(row).GetValue_metric(), expected.col5, 0.01);
  EXPECT_NEAR(std::get<6>(row).GetValue_metric(), expected.col5, 0.01);
  EXPECT_NEAR(std::get<7>(row) * kCircPsiPerBar, expected.col7, 0.01);
  EXPECT_NEAR(std::get<8>(row) * kCircPsiPerBar, expected.col8, 0.01);
  EXPECT_NEAR(std::get<9>(row) * kCircPsiPerBar, expected.col9, 0.01);
}

}  // namespace

TEST_F(CirculationCalculationsTest, ForwardCirculationOfTheReferenceWell)
{
  CirculationCalculations const model = Make(true, well_.survey);
  // The first volume fills the first path down to 1950 m and the second fills the return path; in
  // bbls they are 55.636 and 168.659.
  auto const [v1, v2] = model.GetCirculationVolumes();
  EXPECT_NEAR(v1.GetVolume_m3(), 8.845352, 1e-6);
  EXPECT_NEAR(v2.GetVolume_m3(), 26.814678, 1e-6);
  EXPECT_NEAR(v1.GetVolume_bbls(), 55.636, 1e-3);
  EXPECT_NEAR(v2.GetVolume_bbls(), 168.659, 1e-3);

  double const a = v1.GetVolume_m3();
  double const b = v2.GetVolume_m3();
  // Rows fall at the start, middle and end of the first volume, partway into the second, at its
  // end, and 5 m3 past it. Over the first volume col3 grows and col4 falls linearly: halfway,
  // 1661.85 is half of 3323.71, and 674.85 - 425.57 = 425.57 - 176.29 = 249.28. Up to the end of
  // the first volume, col8 plus col9 give the 3500 psi bottom hole pressure (2991.34 + 508.66).
  // Past a + b the row stays as it is at a + b.
  for (CircRow const& expected : {CircRow{0, 0, 0, 674.85, 1950, 2991.34, 2991.34, 508.66},
                                  CircRow{a / 2, 975, 1661.85, 425.57, 1950, 2497.96, 2963.93, 536.07},
                                  CircRow{a, 1950, 3323.71, 176.29, 1950, 2004.58, 2936.52, 563.48},
                                  CircRow{a + 1.58987, 1950, 3323.71, 176.29, 1834.38, 1827.23, 2759.16, 543.78},
                                  CircRow{a + b, 1950, 3323.71, 176.29, 0, 0, 0, 176.29},
                                  CircRow{a + b + 5, 1950, 3323.71, 176.29, 0, 0, 0, 176.29}}) {
    // Labels any failure with the pumped volume of its row.
    SCOPED_TRACE(expected.pumped);
    ExpectRow(model.Calculate(Volume(expected.pumped)), expected);
  }
}

TEST_F(CirculationCalculationsTest, ReverseCirculationFillsTheSmallerReturnSide)
{
  CirculationCalculations const model = Make(false, well_.survey);
  // The reverse volumes are the forward ones swapped, so the annulus volume now comes first.
  auto const [v1, v2] = model.GetCirculationVolumes();
  EXPECT_NEAR(v1.GetVolume_bbls(), 168.659, 1e-3);
  EXPECT_NEAR(v2.GetVolume_bbls(), 55.636, 1e-3);

  // At the start the reverse pressures mirror the forward ones: position 4 holds the forward col9
  // (508.66) and position 9 holds the forward col4 (674.85).
  CirculationCalculations::ResultRow const start = model.Calculate(Volume(0));
  EXPECT_NEAR(std::get<4>(start) * kCircPsiPerBar, 508.66, 0.01);
  EXPECT_NEAR(std::get<7>(start) * kCircPsiPerBar, 2825.15, 0.01);
  EXPECT_NEAR(std::get<8>(start) * kCircPsiPerBar, 2825.15, 0.01);
  EXPECT_NEAR(std::get<9>(start) * kCircPsiPerBar, 674.85, 0.01);

  // Once the first volume is pumped, both fronts stand at 1950 m and position 7 falls to zero.
  CirculationCalculations::ResultRow const full = model.Calculate(v1);
  EXPECT_NEAR(std::get<1>(full).GetValue_metric(), 1950, 1e-9);
  EXPECT_NEAR(std::get<5>(full).GetValue_metric(), 1950, 1e-9);
  EXPECT_NEAR(std::get<7>(full), 0, 1e-9);
  EXPECT_NEAR(std::get<8>(full) * kCircPsiPerBar, 2991.34, 0.01);
  EXPECT_NEAR(std::get<9>(full) * kCircPsiPerBar, 508.66, 0.01);
}

TEST_F(CirculationCalculationsTest, SurveysWithoutTvdThrow)
{
  DirectionalSurveyData const empty;
  // A try block is used rather than EXPECT_THROW so that the message text can be checked.
  try {
    // With an empty survey the constructor itself throws.
    Make(true, empty);
    ADD_FAILURE() << "no exception";
  } catch (std::invalid_argument const& e) {
    EXPECT_EQ(std::string(e.what()), "CirculationCalculations: Unable to calculate TVD depth");
  }

  // This survey starts at 500 m. The constructor still succeeds, and the TVD failure only comes
  // when Calculate needs depths above 500 m, carrying the message of DisplacementCalculations.
  DirectionalSurveyData const fromFiveHundred = volumestest::VerticalSurvey({500, 3000});
  CirculationCalculations const model = Make(true, fromFiveHundred);
  try {
    model.Calculate(Volume(0));
    ADD_FAILURE() << "no exception";
  } catch (std::invalid_argument const& e) {
    EXPECT_EQ(std::string(e.what()), "DisplacementCalculations: Unable to calculate TVD during displacement-calculations");
  }
}

TEST_F(CirculationCalculationsTest, ACirculationDepthOutsideAPathThrows)
{
  // The bottom hole pressure of Make, 3500 psi in bar, rounded.
  double const bhp = 241.3793;
  // 2100 m lies below the 1950 m bottom of the annulus path, though it is within the tubing's 2500
  // m.
  EXPECT_THROW(CirculationCalculations(well_.survey, well_.tubing, well_.annulus, Depth(0), Depth(2100), bhp, 10,
                                       8.5, 9.0),
               std::runtime_error);
  // An empty first path cannot reach 1950 m either.
  EXPECT_THROW(CirculationCalculations(well_.survey, VolumeVector(), well_.annulus, Depth(0), Depth(1950), bhp, 10,
                                       8.5, 9.0),
               std::runtime_error);
}

TEST_F(CirculationCalculationsTest, HeadsUseTheRoundedFactor)
{
  // EXPECT_EQ rather than NEAR: the result must be exactly 9.81 * 0.00001 in double, so the factor
  // has to be applied in a way that gives these very bits for a depth of 1 m and a weight of 1.
  EXPECT_EQ(CirculationCalculations::CalculateHydrostatic_bar(Depth(1), 1), 9.81 * 0.00001);
  // 1000 m times 1000 times 9.81e-5 gives 98.1 bar.
  EXPECT_NEAR(CirculationCalculations::CalculateHydrostatic_bar(Depth(1000), 1000), 98.1, 1e-9);
}
