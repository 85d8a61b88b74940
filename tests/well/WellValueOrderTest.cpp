// Kinds, ordering and equality of the completion values, and the sorts built on them.
#include "well/DepthMarker.h"
#include "well/PipeComponent.h"
#include "well/PipeData.h"
#include "well/WellComponent.h"
#include "well/WellComponentType.h"
#include "well/Zone.h"
#include "well/ZoneTrack.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <random>

namespace {

// A quiet NaN stands for a depth that could not be read; every comparison with it yields false,
// which the order, equality and sort cases below rely on.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds an interval from two metric depths, top first; nothing checks that top lies above bottom,
// so swapped or NaN values pass straight through.
GenericInterval<Depth> Range(double top, double bottom)
{
  return GenericInterval<Depth>(Depth(top), Depth(bottom));
}

}  // namespace

TEST(WellComponentTypeTest, NameTableHasTwentyFixedEntries)
{
  // The loop expects the entries to come out with keys 0, 1, 2 and so on, so the twenty keys must
  // form a gapless run from 0 to 19.
  ASSERT_EQ(ComponentTypesMap.size(), 20u);
  int expected = 0;
  for (auto const& [type, name] : ComponentTypesMap)
    EXPECT_EQ(static_cast<int>(type), expected++);
  // None is the only type looked up here with an empty name.
  EXPECT_EQ(ComponentTypesMap.at(WellComponentType::None), QString());
  // Raw numbers pin the enumerator values; the component table copies a type as this number, so
  // Safety Valve copies as 5 in the editor tests.
  EXPECT_EQ(ComponentTypesMap.at(static_cast<WellComponentType>(10)), "Production Packer");
  EXPECT_EQ(ComponentTypesMap.at(static_cast<WellComponentType>(19)), "Tubing Punch");
  EXPECT_EQ(ComponentTypesMap.at(static_cast<WellComponentType>(5)), "Safety Valve");
  EXPECT_EQ(ComponentTypesMap.at(static_cast<WellComponentType>(14)), "ASV Packer");
}

// The three interval-keyed types order alike: by top, then by bottom, and a NaN
// makes both directions false.
struct IntervalOrderCase
{
  // Two intervals, A and B, plus the expected results of A < B and B < A.
  double topA, bottomA, topB, bottomB;
  bool aLess, bLess;

  // Lets gtest name a failing case by its two intervals instead of dumping the struct's bytes.
  friend void PrintTo(IntervalOrderCase const& c, std::ostream* os)
  {
    *os << "(" << c.topA << ", " << c.bottomA << ") vs (" << c.topB << ", " << c.bottomB << ")";
  }
};

class IntervalOrderTest : public ::testing::TestWithParam<IntervalOrderCase>
{
};

TEST_P(IntervalOrderTest, ComponentsZonesAndPipesOrderByTopThenBottom)
{
  IntervalOrderCase const c = GetParam();
  // The two objects also differ in name and type, so the expected results show that operator<
  // looks at the interval alone; with equal intervals neither is less.
  WellComponent const compA(Range(c.topA, c.bottomA), "a", WellComponentType::Plug);
  WellComponent const compB(Range(c.topB, c.bottomB), "b", WellComponentType::Fish);
  EXPECT_EQ(compA < compB, c.aLess);
  EXPECT_EQ(compB < compA, c.bLess);

  Zone const zoneA(Range(c.topA, c.bottomA), "a", Qt::red);
  Zone const zoneB(Range(c.topB, c.bottomB), "b", Qt::blue);
  EXPECT_EQ(zoneA < zoneB, c.aLess);
  EXPECT_EQ(zoneB < zoneA, c.bLess);

  // Diameters, weight, tubing flag and description differ as well and must not affect the order.
  Pipe const pipeA(Range(c.topA, c.bottomA), Diameter(7), Diameter(6), 26.f, false, "a");
  Pipe const pipeB(Range(c.topB, c.bottomB), Diameter(3), Diameter(2), 9.f, true, "b");
  EXPECT_EQ(pipeA < pipeB, c.aLess);
  EXPECT_EQ(pipeB < pipeA, c.bLess);
}

// First case: top 100 is below 150, so A is less even though its bottom of 200 is deeper than 160.
INSTANTIATE_TEST_SUITE_P(
  Cases, IntervalOrderTest,
  ::testing::Values(IntervalOrderCase{100, 200, 150, 160, true, false},  // top decides
                    IntervalOrderCase{100, 200, 100, 150, false, true},  // equal tops: bottom
                    IntervalOrderCase{100, 200, 100, 200, false, false},  // not ordered
                    IntervalOrderCase{kNaN, 200, 100, 200, false, false},
                    IntervalOrderCase{100, kNaN, 100, 200, false, false}));

TEST(WellValueEqualityTest, EveryFieldTakesPart)
{
  // Equality needs every field to match: interval, name and type.
  WellComponent const comp(Range(1000, 1010), "packer", WellComponentType::ProductionPacker);
  EXPECT_TRUE(comp == WellComponent(Range(1000, 1010), "packer",
                                    WellComponentType::ProductionPacker));
  EXPECT_FALSE(comp == WellComponent(Range(1000, 1010), "packer", WellComponentType::Plug));
  // Names compare case-sensitively, so "Packer" and "packer" differ.
  EXPECT_FALSE(comp == WellComponent(Range(1000, 1010), "Packer",
                                     WellComponentType::ProductionPacker));
  EXPECT_FALSE(comp == WellComponent(Range(1000, 1011), "packer",
                                     WellComponentType::ProductionPacker));

  Zone const zone(Range(1000, 1010), "Z1", QColor(10, 20, 30));
  EXPECT_TRUE(zone == Zone(Range(1000, 1010), "Z1", QColor(10, 20, 30)));
  EXPECT_FALSE(zone == Zone(Range(1000, 1010), "Z1", QColor(10, 20, 31)));
  // An interval holding NaN never equals itself, so a zone with an unreadable depth is unequal
  // even to an identical copy.
  EXPECT_FALSE(Zone(Range(kNaN, 1010), "Z1", Qt::red) == Zone(Range(kNaN, 1010), "Z1", Qt::red));

  DepthMarker const marker(Depth(500), "A");
  // Markers order by depth alone: two markers at 500 with different names are neither less than
  // the other, yet they are unequal.
  EXPECT_FALSE(marker < DepthMarker(Depth(500), "B"));
  EXPECT_FALSE(DepthMarker(Depth(500), "B") < marker);
  EXPECT_FALSE(marker == DepthMarker(Depth(500), "B"));
  EXPECT_TRUE(marker == DepthMarker(Depth(500), "A"));
  EXPECT_TRUE(DepthMarker(Depth(100), "Z") < marker);

  // Two null diameters compare equal; every entered field takes part.
  PipeComponent const joint(Diameter(), Diameter(6.184), 26.f, Length(9.45), "joint");
  // Two default-constructed diameters compare equal.
  EXPECT_TRUE(joint == PipeComponent(Diameter(), Diameter(6.184), 26.f, Length(9.45), "joint"));
  EXPECT_FALSE(joint == PipeComponent(Diameter(7), Diameter(6.184), 26.f, Length(9.45), "joint"));
  EXPECT_FALSE(joint == PipeComponent(Diameter(), Diameter(6.184), 29.f, Length(9.45), "joint"));
  EXPECT_FALSE(joint == PipeComponent(Diameter(), Diameter(6.184), 26.f, Length(9.5), "joint"));
  EXPECT_FALSE(joint == PipeComponent(Diameter(), Diameter(6.184), 26.f, Length(9.45), "pup"));
}

TEST(ZoneTrackTest, KeepsSetOrderUntilSortedAndComparesInOrder)
{
  Zone const deep(Range(1200, 1210), "deep", Qt::red);
  Zone const shallowLong(Range(1000, 1020), "long", Qt::green);
  Zone const shallowShort(Range(1000, 1010), "short", Qt::blue);

  ZoneTrack track("Perfs");
  EXPECT_EQ(track.GetName(), "Perfs");
  EXPECT_TRUE(track.GetZones().isEmpty());
  // SetZones keeps the list exactly as given, without sorting it.
  track.SetZones({deep, shallowLong, shallowShort});
  EXPECT_EQ(track.GetZones(), (QList<Zone>{deep, shallowLong, shallowShort}));

  ZoneTrack other("Perfs");
  other.SetZones({shallowShort, shallowLong, deep});
  // Track equality compares the zone lists element by element, so order matters.
  EXPECT_FALSE(track == other);  // same zones, other order

  // Sorting uses the zone order: the equal tops of 1000 are broken by bottom, so 1010 comes before
  // 1020, then 1200 follows.
  track.SortZones();
  EXPECT_EQ(track.GetZones(), (QList<Zone>{shallowShort, shallowLong, deep}));
  other.SortZones();
  EXPECT_TRUE(track == other);

  ZoneTrack renamed("Other");
  renamed.SetZones(track.GetZones());
  // The track name is part of equality as well.
  EXPECT_FALSE(track == renamed);
}

// Depths read from a damaged file may be NaN; sorting must still be well defined
// (introsort over an inconsistent order can read outside the list) and keep the
// numbers in order.
TEST(ZoneTrackTest, SortWithUndefinedDepthsPutsThemLast)
{
  // The fixed seed makes every run build the same 200 zones.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> depth(0, 50);
  QList<Zone> zones;
  for (int i = 0; i < 200; ++i)
  {
    // i % 3 == 0 holds for 0, 3, …, 198, which is 67 values of i; those tops are NaN, and so are
    // their bottoms, because NaN plus a number is NaN.
    double const top = i % 3 == 0 ? kNaN : depth(random);
    zones.append(Zone(Range(top, top + depth(random)), QString::number(i), Qt::red));
  }
  ZoneTrack track("T");
  track.SetZones(zones);
  track.SortZones();

  QList<Zone> const& sorted = track.GetZones();
  ASSERT_EQ(sorted.size(), zones.size());
  int firstNaN = 0;
  while (firstNaN < sorted.size() && !std::isnan(sorted[firstNaN].depth.top.GetValue_metric()))
    ++firstNaN;
  // 200 − 67 = 133 zones with numeric tops must come before the first NaN.
  EXPECT_EQ(firstNaN, 200 - 67);
  // The numeric part must be non-decreasing under the zone order itself.
  for (int i = 1; i < firstNaN; ++i)
    EXPECT_FALSE(sorted[i] < sorted[i - 1]) << i;
  for (int i = firstNaN; i < sorted.size(); ++i)
    EXPECT_TRUE(std::isnan(sorted[i].depth.top.GetValue_metric())) << i;
}

TEST(PipeDataTest, TubingAssemblyIsTheTubingRowsInDepthOrder)
{
  PipeData data;
  // Empty data gives an empty assembly.
  EXPECT_TRUE(data.FindTubingAssembly_Depth_Sorted().isEmpty());

  Pipe const casing(Range(0, 3000), Diameter(9.625), Diameter(8.681), 47.f, false, "casing");
  data.SetPipes_OD_Sorted({casing});
  // Pipes that are not flagged as tubing never enter the assembly.
  EXPECT_TRUE(data.FindTubingAssembly_Depth_Sorted().isEmpty());

  Pipe const lower(Range(1500, 2500), Diameter(3.5), Diameter(2.992), 9.3f, true, "lower");
  Pipe const upperShort(Range(0, 1000), Diameter(4.5), Diameter(3.958), 12.6f, true, "upper1");
  Pipe const upperLong(Range(0, 1500), Diameter(4.5), Diameter(3.958), 12.6f, true, "upper2");
  // The input order is not by depth: the result drops the casing and sorts by top, then bottom,
  // giving upper1 (0–1000), upper2 (0–1500), then lower (1500–2500).
  data.SetPipes_OD_Sorted({lower, casing, upperLong, upperShort});
  QList<Pipe> const tubing = data.FindTubingAssembly_Depth_Sorted();
  ASSERT_EQ(tubing.size(), 3);
  EXPECT_EQ(tubing[0].description, "upper1");
  EXPECT_EQ(tubing[1].description, "upper2");
  EXPECT_EQ(tubing[2].description, "lower");
}
