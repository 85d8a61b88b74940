// Survey stations and the survey holder.
#include "survey/DirectionalSurveyData.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pulls out the metric measured depths so sorted order can be checked as plain doubles.
std::vector<double> Depths(std::vector<DirectionalSurveyItem> const& stations)
{
  std::vector<double> depths;
  for (DirectionalSurveyItem const& station : stations)
    depths.push_back(station.md.GetValue_metric());
  return depths;
}

}  // namespace

// Less-than looks only at measured depth: equal depths with different angles are unordered both
// ways, and a NaN depth compares false in both directions. Equality needs depth, inclination and
// azimuth to match.
TEST(DirectionalSurveyItemTest, OrderByDepthEqualityByAllFields)
{
  DirectionalSurveyItem const a(Depth(100), 1.5f, 45.f);
  EXPECT_TRUE(a < DirectionalSurveyItem(Depth(200), 0.f, 0.f));
  EXPECT_FALSE(DirectionalSurveyItem(Depth(200), 0.f, 0.f) < a);
  EXPECT_FALSE(a < DirectionalSurveyItem(Depth(100), 9.f, 9.f));
  EXPECT_FALSE(DirectionalSurveyItem(Depth(100), 9.f, 9.f) < a);
  EXPECT_FALSE(a < DirectionalSurveyItem(Depth(kNaN), 0.f, 0.f));
  EXPECT_FALSE(DirectionalSurveyItem(Depth(kNaN), 0.f, 0.f) < a);

  EXPECT_TRUE(a == DirectionalSurveyItem(Depth(100), 1.5f, 45.f));
  EXPECT_FALSE(a == DirectionalSurveyItem(Depth(100), 1.5f, 45.5f));
  EXPECT_FALSE(a == DirectionalSurveyItem(Depth(100), 1.25f, 45.f));
  EXPECT_FALSE(a == DirectionalSurveyItem(Depth(100.5), 1.5f, 45.f));

  // Constructor arguments run station, tvd, north, east, dogleg severity, vertical section, as the
  // checks below read them back.
  WellTrajectoryItem const item(a, Depth(99), Depth(1), Depth(2), 0.5f, 3.f);
  EXPECT_EQ(item.station, a);
  EXPECT_EQ(item.tvd.GetValue_metric(), 99.0);
  EXPECT_EQ(item.north.GetValue_metric(), 1.0);
  EXPECT_EQ(item.east.GetValue_metric(), 2.0);
  EXPECT_EQ(item.dogleg_severity, 0.5f);
  EXPECT_EQ(item.vertical_section, 3.f);
  // Trajectory items order by the station's measured depth only.
  WellTrajectoryItem const deeper(DirectionalSurveyItem(Depth(150), 0.f, 0.f), Depth(0), Depth(0),
                                  Depth(0), 0.f, 0.f);
  EXPECT_TRUE(item < deeper);
  EXPECT_FALSE(deeper < item);
}

// name labels each instantiation through PrintTo and the name generator below.
struct StationsCase
{
  char const* name;
  std::vector<double> given;
  std::vector<double> expected;

  friend void PrintTo(StationsCase const& c, std::ostream* os) { *os << c.name; }
};

class DirectionalSurveyStationsTest : public ::testing::TestWithParam<StationsCase>
{
};

// The holder returns exactly the stations it was given, sorted, however few:
// one entered station must survive a save and a reload.
TEST_P(DirectionalSurveyStationsTest, StationsComeBackSorted)
{
  StationsCase const& c = GetParam();
  std::vector<DirectionalSurveyItem> stations;
  // Inclination is md / 100, so after sorting each station can be matched to its input, e.g. md
  // 900 must carry 9.0.
  for (double md : c.given)
    stations.emplace_back(Depth(md), static_cast<float>(md / 100.0), 10.f);
  DirectionalSurveyTieInData const tieIn{Depth(100), Depth(-5), Depth(7)};
  DirectionalSurveyData const survey(stations, tieIn);

  std::vector<DirectionalSurveyItem> const back = survey.GetDirectionalSurveyVector();
  std::vector<double> const depths = Depths(back);
  ASSERT_EQ(depths.size(), c.expected.size());
  for (std::size_t i = 0; i < depths.size(); ++i)
  {
    // NaN-depth stations cannot be matched by inclination, so only their position at the end is
    // checked.
    if (std::isnan(c.expected[i]))
      EXPECT_TRUE(std::isnan(depths[i])) << i;
    else
    {
      EXPECT_EQ(depths[i], c.expected[i]) << i;
      // Each station keeps its own angles.
      EXPECT_EQ(back[i].inclination, static_cast<float>(c.expected[i] / 100.0)) << i;
    }
  }

  // The tie-in comes back unchanged whatever stations are given.
  DirectionalSurveyTieInData const kept = survey.GetDirectionalSurveyTieInData();
  EXPECT_EQ(kept.tvd.GetValue_metric(), 100.0);
  EXPECT_EQ(kept.ns.GetValue_metric(), -5.0);
  EXPECT_EQ(kept.ew.GetValue_metric(), 7.0);
}

// In UndefinedDepth, 19 stations including 3 NaN come back as the 16 finite depths ascending,
// followed by the 3 NaN stations.
INSTANTIATE_TEST_SUITE_P(
  Cases, DirectionalSurveyStationsTest,
  ::testing::Values(StationsCase{"None", {}, {}},
                    StationsCase{"One", {1500}, {1500}},
                    StationsCase{"Unsorted", {900, 100, 500, 300}, {100, 300, 500, 900}},
                    // Stations of undefined depth (damaged file) go last.
                    StationsCase{"UndefinedDepth",
                                 {kNaN, 700, 200, kNaN, 50, 900, 10, 400, 30, 20, 60, 80, 90,
                                  kNaN, 5, 15, 25, 35, 45},
                                 {5, 10, 15, 20, 25, 30, 35, 45, 50, 60, 80, 90, 200, 400, 700,
                                  900, kNaN, kNaN, kNaN}}),
  [](::testing::TestParamInfo<StationsCase> const& info) { return info.param.name; });

// A default holder has zero tie-in values. A single station is kept but yields no trajectory items
// and no interpolation, even at its own depth.
TEST(DirectionalSurveyDataTest, BelowTwoStationsNoTrajectory)
{
  DirectionalSurveyData const empty;
  EXPECT_TRUE(empty.GetDirectionalSurveyVector().empty());
  EXPECT_TRUE(empty.GetWellTrajectoryData().empty());
  DirectionalSurveyTieInData const tieIn = empty.GetDirectionalSurveyTieInData();
  EXPECT_EQ(tieIn.tvd.GetValue_metric(), 0.0);
  EXPECT_EQ(tieIn.ns.GetValue_metric(), 0.0);
  EXPECT_EQ(tieIn.ew.GetValue_metric(), 0.0);

  DirectionalSurveyData const one({DirectionalSurveyItem(Depth(1000), 10.f, 90.f)}, DirectionalSurveyTieInData{});
  EXPECT_EQ(one.GetDirectionalSurveyVector().size(), 1u);
  EXPECT_TRUE(one.GetWellTrajectoryData().empty());
  EXPECT_FALSE(one.InterpolateWellTrajectory(Depth(1000)).has_value());
}
