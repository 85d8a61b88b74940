// Minimum-curvature trajectory, interpolation along it and the generated
// deviation and TVD channels.
#include "survey/DirectionalSurveyData.h"

#include "model/DataChannelIdentifier.h"
#include "model/StorageDataChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace {

// Tolerances: metres for positions, degrees for angles and dogleg severity.
constexpr double kPos = 1e-3;
constexpr double kAngle = 1e-3;

struct Station
{
  double md;
  float inc;
  float azi;
};

// Turns compact station rows into survey items; the tie-in defaults to all zeros.
DirectionalSurveyData MakeSurvey(std::vector<Station> const& stations, DirectionalSurveyTieInData const& tieIn = {})
{
  std::vector<DirectionalSurveyItem> items;
  for (Station const& s : stations)
    items.emplace_back(Depth(s.md), s.inc, s.azi);
  return DirectionalSurveyData(items, tieIn);
}

// Angular distance on the circle in degrees.
double AzimuthDistance(double a, double b)
{
  // Wraps across north: for 359 and 1, fmod gives 358 and the result is min(358, 2) = 2.
  double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

std::vector<Station> const kBuild{{0, 0.f, 0.f}, {100, 10.f, 0.f}};
// The tie-in below is read as TVD 990, north 5, east -3, which the first station at md 1000 takes
// as its position.
std::vector<Station> const kTieInStations{{1000, 0.f, 0.f}, {1100, 10.f, 45.f}, {1300, 30.f, 60.f}, {1600, 45.f, 60.f}};
DirectionalSurveyTieInData const kTieIn{Depth(990), Depth(5), Depth(-3)};
// Two stations share md 100 with different inclinations, giving a zero-length segment.
std::vector<Station> const kEqualMd{{0, 0.f, 0.f}, {100, 10.f, 0.f}, {100, 20.f, 0.f}, {200, 20.f, 0.f}};

struct ItemRow
{
  double md, tvd, north, east, dls, vs;
};

struct TrajectoryCase
{
  char const* name;
  std::vector<Station> stations;
  DirectionalSurveyTieInData tieIn;
  std::vector<ItemRow> expected;
  friend void PrintTo(TrajectoryCase const& c, std::ostream* os) { *os << c.name; }
};

class TrajectoryTest : public ::testing::TestWithParam<TrajectoryCase>
{
};

TEST_P(TrajectoryTest, ItemsByMinimumCurvature)
{
  TrajectoryCase const& c = GetParam();
  DirectionalSurveyData const survey = MakeSurvey(c.stations, c.tieIn);
  std::vector<WellTrajectoryItem> const& items = survey.GetWellTrajectoryData();
  ASSERT_EQ(items.size(), c.expected.size());
  for (std::size_t i = 0; i < items.size(); ++i)
  {
    SCOPED_TRACE(i);
    ItemRow const& e = c.expected[i];
    // Measured depth must come back exactly; the computed quantities only within tolerance.
    EXPECT_EQ(items[i].station.md.GetValue_metric(), e.md);
    EXPECT_NEAR(items[i].tvd.GetValue_metric(), e.tvd, kPos);
    EXPECT_NEAR(items[i].north.GetValue_metric(), e.north, kPos);
    EXPECT_NEAR(items[i].east.GetValue_metric(), e.east, kPos);
    EXPECT_NEAR(items[i].dogleg_severity, e.dls, kAngle);
    EXPECT_NEAR(items[i].vertical_section, e.vs, kPos);
  }
}

// Dogleg severity is the segment's dogleg in degrees per 30 m of measured depth: Build turns 10°
// over 100 m, giving 3.0, and DueEast turns 30° over 1000 m, giving 0.9. In Build and DueEast the
// vertical section equals the distance moved north or east respectively.
INSTANTIATE_TEST_SUITE_P(
  Cases, TrajectoryTest,
  ::testing::Values(
    TrajectoryCase{"Vertical", {{0, 0.f, 0.f}, {1000, 0.f, 0.f}}, {}, {{0, 0, 0, 0, 0, 0}, {1000, 1000, 0, 0, 0, 0}}},
    TrajectoryCase{"Build", kBuild, {}, {{0, 0, 0, 0, 0, 0}, {100, 99.4931, 8.7045, 0, 3.0, 8.7045}}},
    // Given unsorted: the trajectory comes back sorted.
    TrajectoryCase{"DueEastUnsorted",
                   {{2000, 60.f, 90.f}, {0, 0.f, 90.f}, {1000, 30.f, 90.f}},
                   {},
                   {{0, 0, 0, 0, 0, 0},
                    {1000, 954.9297, 0, 255.8726, 0.9, 255.8726},
                    {2000, 1653.9867, 0, 954.9297, 0.9, 954.9297}}},
    TrajectoryCase{"TieIn",
                   kTieInStations,
                   kTieIn,
                   {{1000, 990, 5, -3, 0, 0.1871},
                    {1100, 1089.4931, 11.1550, 3.1550, 3.0, 8.6951},
                    {1300, 1276.5745, 48.8362, 59.3351, 3.0735, 76.3305},
                    {1600, 1513.9013, 139.8899, 217.0447, 1.5, 258.2200}}},
    // A zero-length segment adds no offset and no curvature.
    TrajectoryCase{"EqualMd",
                   kEqualMd,
                   {},
                   {{0, 0, 0, 0, 0, 0},
                    {100, 99.4931, 8.7045, 0, 3.0, 8.7045},
                    {100, 99.4931, 8.7045, 0, 0, 8.7045},
                    {200, 99.4931 + 93.9693, 8.7045 + 34.2020, 0, 0, 8.7045 + 34.2020}}},
    // A station that is not a number takes no part.
    TrajectoryCase{"NonFiniteStation",
                   {{0, 0.f, 0.f}, {50, std::numeric_limits<float>::quiet_NaN(), 0.f}, {100, 10.f, 0.f}},
                   {},
                   {{0, 0, 0, 0, 0, 0}, {100, 99.4931, 8.7045, 0, 3.0, 8.7045}}}),
  [](::testing::TestParamInfo<TrajectoryCase> const& info) { return info.param.name; });

// Sorting is stable: the twins at md 100 stay in input order, 10° before 20°.
TEST(TrajectoryTest, EqualMdStationsKeepTheirGivenOrder)
{
  DirectionalSurveyData const survey = MakeSurvey(kEqualMd);
  std::vector<WellTrajectoryItem> const& items = survey.GetWellTrajectoryData();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[1].station.inclination, 10.f);
  EXPECT_EQ(items[2].station.inclination, 20.f);
}

struct InterpolationRow
{
  double md;
  // kNo in any of these fields skips that check.
  double inc, azi, tvd, north, east;  // NaN: not checked
};

struct InterpolationCase
{
  char const* name;
  std::vector<Station> stations;
  DirectionalSurveyTieInData tieIn;
  std::vector<InterpolationRow> rows;
  friend void PrintTo(InterpolationCase const& c, std::ostream* os) { *os << c.name; }
};

class InterpolationTest : public ::testing::TestWithParam<InterpolationCase>
{
};

constexpr double kNo = std::numeric_limits<double>::quiet_NaN();

TEST_P(InterpolationTest, PointsOnTheArc)
{
  InterpolationCase const& c = GetParam();
  DirectionalSurveyData const survey = MakeSurvey(c.stations, c.tieIn);
  for (InterpolationRow const& e : c.rows)
  {
    SCOPED_TRACE(e.md);
    // Every requested depth here lies inside the station range, so a value must come back.
    std::optional<WellTrajectoryItem> const item = survey.InterpolateWellTrajectory(Depth(e.md));
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->station.md.GetValue_metric(), e.md);
    // Interpolated items always carry vertical section 0, even where trajectory items have a
    // value.
    EXPECT_EQ(item->vertical_section, 0.f);
    if (!std::isnan(e.inc))
    {
      EXPECT_NEAR(item->station.inclination, e.inc, kAngle);
    }
    if (!std::isnan(e.azi))
    {
      // Azimuth uses circular distance, so a result of 359.9995 still matches an expected 0.
      EXPECT_LE(AzimuthDistance(item->station.azimuth, e.azi), kAngle) << item->station.azimuth;
    }
    if (!std::isnan(e.tvd))
    {
      EXPECT_NEAR(item->tvd.GetValue_metric(), e.tvd, kPos);
    }
    if (!std::isnan(e.north))
    {
      EXPECT_NEAR(item->north.GetValue_metric(), e.north, kPos);
    }
    if (!std::isnan(e.east))
    {
      EXPECT_NEAR(item->east.GetValue_metric(), e.east, kPos);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
  Cases, InterpolationTest,
  ::testing::Values(
    InterpolationCase{"Build",
                      kBuild,
                      {},
                      {{25, 2.5, 0, 24.9921, 0.5453, 0},
                       {50, 5, 0, 49.9366, 2.1803, 0},
                       {75, 7.5, 0, 74.7860, 4.9017, 0},
                       {100, 10, 0, 99.4931, 8.7045, 0}}},
    // Across north: the direction and the dip of the turn follow the arc.
    InterpolationCase{"TurnAcrossNorth",
                      {{0, 20.f, 350.f}, {100, 20.f, 10.f}},
                      {},
                      {{25, 19.7902, 354.9661, 23.5096, kNo, -1.1138},
                       {50, 19.7197, 0, 47.0400, kNo, -1.4852},
                       {75, 19.7902, 5.0339, 70.5704, kNo, -1.1138}}},
    InterpolationCase{"TurnDips", {{0, 30.f, 0.f}, {100, 30.f, 40.f}}, {}, {{50, 28.4812, 20, kNo, kNo, kNo}}},
    InterpolationCase{"NearHorizontal", {{0, 80.f, 0.f}, {100, 90.f, 0.f}}, {}, {{50, kNo, kNo, 6.5242, kNo, kNo}}},
    InterpolationCase{"TieIn",
                      kTieInStations,
                      kTieIn,
                      {{1000, 0, 0, 990, 5, -3},
                       {1050, 5, 45, 1039.9366, 6.5417, -1.4583},
                       {1200, 19.8795, 56.1494, 1186.0113, 26.8068, 23.4687},
                       {1450, 37.5, 60, 1401.2059, 90.4743, 131.4543},
                       {1600, 45, 60, 1513.9013, 139.8899, 217.0447}}},
    InterpolationCase{"EqualMd",
                      kEqualMd,
                      {},
                      {{100, 20, 0, 99.4931, 8.7045, 0}, {150, 20, kNo, 146.4777, 25.8055, 0}}}),
  [](::testing::TestParamInfo<InterpolationCase> const& info) { return info.param.name; });

// Interpolating exactly at the deepest station reproduces that trajectory item. Depths just above
// the first station, beyond the last, or NaN all give no result.
TEST(InterpolationTest, LastStationAndOutside)
{
  DirectionalSurveyData const survey = MakeSurvey(kTieInStations, kTieIn);
  WellTrajectoryItem const& last = survey.GetWellTrajectoryData().back();
  std::optional<WellTrajectoryItem> const at = survey.InterpolateWellTrajectory(Depth(1600));
  ASSERT_TRUE(at.has_value());
  EXPECT_NEAR(at->tvd.GetValue_metric(), last.tvd.GetValue_metric(), 1e-5);
  EXPECT_NEAR(at->north.GetValue_metric(), last.north.GetValue_metric(), 1e-5);
  EXPECT_NEAR(at->east.GetValue_metric(), last.east.GetValue_metric(), 1e-5);
  for (double md : {999.0, 1601.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(survey.InterpolateWellTrajectory(Depth(md)).has_value()) << md;

  // The last two stations at one depth: that depth answers the last item.
  DirectionalSurveyData const twin = MakeSurvey({{0, 0.f, 0.f}, {100, 10.f, 0.f}, {100, 20.f, 30.f}});
  std::optional<WellTrajectoryItem> const end = twin.InterpolateWellTrajectory(Depth(100));
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->station.inclination, 20.f);
  EXPECT_EQ(end->station.azimuth, 30.f);
  EXPECT_EQ(end->vertical_section, 0.f);
  // Even at the end of a zero-length segment, the dogleg severity comes out finite.
  EXPECT_TRUE(std::isfinite(end->dogleg_severity));
}

// Both identifiers are handed to channel generation and must come back on the channels unchanged.
DataChannelIdentifier const kDevId(-1, QStringLiteral("Deviation"), -1);
DataChannelIdentifier const kTvdId(-1, QStringLiteral("TVD"), -1);

// The depth vector is held through a weak pointer; an expired one is read as no depths.
std::vector<double> ChannelDepths(StorageDataChannel const& channel)
{
  auto const depths = channel.GetDepth().GetDepthVector_metric().lock();
  return depths ? *depths : std::vector<double>{};
}

// Samples step 0.3048 m from the first station and stop before passing the last: 328 × 0.3048 =
// 99.9744 ≤ 100 gives 329 samples. Sample 164 sits at 49.9872, where the linear build gives 10 ×
// 49.9872 / 100 = 4.99872° of deviation.
TEST(SurveyChannelsTest, OneSampleEveryFootOnTheArc)
{
  auto const [dev, tvd] = MakeSurvey(kBuild).GenerateWellSurveyStorageDataChannels(kDevId, kTvdId);
  ASSERT_TRUE(dev && tvd);
  EXPECT_EQ(dev->GetDataChannelIdentifier(), kDevId);
  EXPECT_EQ(tvd->GetDataChannelIdentifier(), kTvdId);
  ASSERT_EQ(dev->size(), 329u);
  ASSERT_EQ(tvd->size(), 329u);
  std::vector<double> const depths = ChannelDepths(*dev);
  ASSERT_EQ(depths.size(), 329u);
  EXPECT_EQ(depths.front(), 0.0);
  EXPECT_NEAR(depths.back(), 99.9744, 1e-9);
  EXPECT_NEAR(depths[164], 49.9872, 1e-9);
  EXPECT_NEAR(dev->at(164), 4.99872, 1e-4);
  EXPECT_NEAR(tvd->at(164), 49.9238, 1e-3);

  EXPECT_EQ(dev->GetName(), "Deviation");
  EXPECT_EQ(tvd->GetName(), "TVD");
  HeaderRow const devInfo = dev->GetCurveInfo();
  EXPECT_EQ(devInfo.mnemonic, "DEV");
  EXPECT_EQ(devInfo.unit, "deg");
  EXPECT_EQ(devInfo.data, "");
  EXPECT_EQ(devInfo.description, "Deviation survey channel");
  HeaderRow const tvdInfo = tvd->GetCurveInfo();
  EXPECT_EQ(tvdInfo.mnemonic, "TVD");
  EXPECT_EQ(tvdInfo.unit, "m");
  EXPECT_EQ(tvdInfo.data, "");
  EXPECT_EQ(tvdInfo.description, "TVD channel");
}

TEST(SurveyChannelsTest, SampleCounts)
{
  // From 100 to 101 the steps reach 100.9144; the next, 101.2192, is past the end, so there are 4
  // samples.
  auto const shortOne = MakeSurvey({{100, 0.f, 0.f}, {101, 1.f, 0.f}}).GenerateWellSurveyStorageDataChannels(kDevId, kTvdId);
  std::vector<double> const depths = ChannelDepths(*shortOne.first);
  ASSERT_EQ(depths.size(), 4u);
  std::vector<double> const expected{100, 100.3048, 100.6096, 100.9144};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(depths[i], expected[i], 1e-9);

  // 304.8 m is 1000 steps of 0.3048, and both ends are included, giving 1001 samples.
  auto const thousandFeet = MakeSurvey({{0, 0.f, 0.f}, {304.8, 0.f, 0.f}}).GenerateWellSurveyStorageDataChannels(kDevId, kTvdId);
  EXPECT_EQ(thousandFeet.first->size(), 1001u);
  EXPECT_EQ(thousandFeet.second->size(), 1001u);

  // An empty survey still returns both channels, non-null and holding no samples.
  auto const none = DirectionalSurveyData().GenerateWellSurveyStorageDataChannels(kDevId, kTvdId);
  ASSERT_TRUE(none.first && none.second);
  EXPECT_EQ(none.first->size(), 0u);
  EXPECT_EQ(none.second->size(), 0u);
}

}  // namespace
