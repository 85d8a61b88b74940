// Placing pipe components into a string and deriving its nominal diameters.
#include "well/CalculatedPipeComponent.h"
#include "well/PipeString.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Infinity is what an unplaced or empty interval holds: +inf at the top and -inf at the bottom.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNull = -999.25;

// Both diameters default to null, so Joint(10) is a bare 10 m joint.
PipeComponent Joint(double lengthMetres, double od = kNull, double id = kNull,
                    QString const& description = "joint")
{
  return PipeComponent(Diameter(od), Diameter(id), 0.f, Length(lengthMetres), description);
}

}  // namespace

TEST(PipeStringTest, StacksComponentsUpwardFromTheSetDepth)
{
  // Components are listed top to bottom and stacked so that the last one ends at the set depth: c
  // over [970, 1000], b over [950, 970], a over [940, 950].
  PipeString const string("Tubing", Depth(1000), true,
                          {Joint(10, 4.5, 3.958, "a"), Joint(20, 4.5, 3.958, "b"),
                           Joint(30, 4.5, 3.958, "c")});
  EXPECT_EQ(string.GetName(), "Tubing");
  EXPECT_EQ(string.GetSetDepth().GetValue_metric(), 1000.0);
  EXPECT_TRUE(string.GetIsTubing());
  ASSERT_EQ(string.size(), 3);

  double const expected[3][2] = {{940, 950}, {950, 970}, {970, 1000}};
  // The vector copy carries the same placement as the components reached by index.
  std::vector<CalculatedPipeComponent> const placed = string.GetPipeComponentVector();
  ASSERT_EQ(placed.size(), 3u);
  for (unsigned int i = 0; i < 3; ++i)
  {
    CalculatedPipeComponent const* component = string.GetComponent(i);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetMinDepth().GetValue_metric(), expected[i][0]) << i;
    EXPECT_EQ(component->GetMaxDepth().GetValue_metric(), expected[i][1]) << i;
    EXPECT_EQ(placed[i].GetDepth().top.GetValue_metric(), expected[i][0]) << i;
    EXPECT_EQ(placed[i].GetDepth().bottom.GetValue_metric(), expected[i][1]) << i;
  }
  EXPECT_EQ(string.GetComponent(0)->description, "a");
  EXPECT_EQ(string.GetComponent(2)->length.GetValue_metric(), 30.0);
  EXPECT_EQ(string.GetComponent(3), nullptr);
  // The string covers from the top of its first component down to the set depth.
  EXPECT_EQ(string.GetDepthInterval(), GenericInterval<Depth>(Depth(940), Depth(1000)));

  // Depth test of the string: both ends included.
  EXPECT_TRUE(string == Depth(940));
  EXPECT_TRUE(string == Depth(1000));
  // Depths just past either end do not match.
  EXPECT_FALSE(string == Depth(1000.001));
  EXPECT_FALSE(string == Depth(939.999));
}

TEST(PipeStringTest, LongerThanTheSetDepthStartsAboveZero)
{
  // 70 m of joints above a set depth of 50 puts the top at -20, and the first joint over [-20,
  // 20]; the top is not clamped to zero.
  PipeString const string("Casing", Depth(50), false, {Joint(40, 7), Joint(30, 7)});
  EXPECT_EQ(string.GetDepthInterval().top.GetValue_metric(), -20.0);
  EXPECT_EQ(string.GetComponent(0)->GetMaxDepth().GetValue_metric(), 20.0);
}

TEST(PipeStringTest, EmptyStringHasNullDiametersAndEmptyIntervals)
{
  // With no components the nominal diameters are invalid. The diameter intervals stay at their
  // empty min/max start of (+inf, -inf), and the depth interval is the default one, so no depth
  // matches.
  PipeString const string("Empty", Depth(1000), false, {});
  EXPECT_EQ(string.size(), 0);
  EXPECT_EQ(string.GetComponent(0), nullptr);
  EXPECT_TRUE(string.GetPipeComponentVector().empty());
  EXPECT_FALSE(string.GetNominalID().isValid());
  EXPECT_FALSE(string.GetNominalOD().isValid());
  EXPECT_EQ(string.GetIDinterval().first.GetInch(), kInf);
  EXPECT_EQ(string.GetIDinterval().second.GetInch(), -kInf);
  EXPECT_EQ(string.GetODinterval().first.GetInch(), kInf);
  EXPECT_EQ(string.GetODinterval().second.GetInch(), -kInf);
  EXPECT_EQ(string.GetDepthInterval(), GenericInterval<Depth>());
  EXPECT_FALSE(string == Depth(1000));
}

struct NominalCase
{
  char const* name;
  std::vector<PipeComponent> components;
  double nominalId, nominalOd;

  // Gives each case its name in gtest output in place of a byte dump.
  friend void PrintTo(NominalCase const& c, std::ostream* os) { *os << c.name; }
};

class PipeStringNominalTest : public ::testing::TestWithParam<NominalCase>
{
};

TEST_P(PipeStringNominalTest, NominalDiameters)
{
  NominalCase const& c = GetParam();
  PipeString const string("S", Depth(2000), false, c.components);
  // The tolerance fits the six-decimal expected values that are derived with logarithms.
  EXPECT_NEAR(string.GetNominalID().GetInch(), c.nominalId, 5e-7);
  EXPECT_NEAR(string.GetNominalOD().GetInch(), c.nominalOd, 5e-7);
}

// With only an OD the ID is derived as OD - log10(OD): 7 - 0.845098 = 6.154902, and 10 - 1 = 9.
// With only an ID the OD is derived as ID + log10(ID): 2 + 0.301030 = 2.301030. In LongestWins the
// 50 m joint has no diameters, so the 30 m joint supplies both.
INSTANTIATE_TEST_SUITE_P(
  Cases, PipeStringNominalTest,
  ::testing::Values(
    NominalCase{"OnlyOd7", {Joint(10, 7)}, 6.154902, 7.0},
    NominalCase{"OnlyOd10", {Joint(5), Joint(10, 10)}, 9.0, 10.0},
    NominalCase{"OnlyId2", {Joint(10, kNull, 2)}, 2.0, 2.301030},
    NominalCase{"Neither", {Joint(10), Joint(20)}, kNull, kNull},
    // Each diameter from the longest component that has it.
    NominalCase{"LongestWins", {Joint(10, 7, 6.0), Joint(30, 7.5, 6.1), Joint(50, kNull, kNull),
                                Joint(20, 7.6, 6.2)}, 6.1, 7.5},
    NominalCase{"IdAndOdFromDifferentJoints", {Joint(30, kNull, 6.0), Joint(20, 7.2, kNull)},
                6.0, 7.2},
    // Equally long: the upper one.
    NominalCase{"EqualLengthUpperWins", {Joint(12, 7, 6.1), Joint(12, 8, 6.3)}, 6.1, 7.0}),
  [](::testing::TestParamInfo<NominalCase> const& info) { return info.param.name; });

TEST(PipeStringTest, NullDiametersFallBackToNominalAndWidenIntervals)
{
  // The 100 m joint sets the nominal ID 6.1 and OD 7.0, which stand in for the bare 5 m joint.
  PipeString const string("S", Depth(1000), false,
                          {Joint(10, 7.0, 6.3), Joint(100, 7.0, 6.1), Joint(5, kNull, kNull),
                           Joint(8, 7.7, 5.8)});
  ASSERT_EQ(string.size(), 4);
  CalculatedPipeComponent const* bare = string.GetComponent(2);
  EXPECT_FALSE(bare->id.isValid());
  EXPECT_EQ(bare->GetNonNullId().GetInch(), 6.1);
  EXPECT_EQ(bare->GetNonNullOd().GetInch(), 7.0);
  EXPECT_EQ(string.GetComponent(3)->GetNonNullId().GetInch(), 5.8);
  EXPECT_EQ(string.GetIDinterval().first.GetInch(), 5.8);
  EXPECT_EQ(string.GetIDinterval().second.GetInch(), 6.3);
  EXPECT_EQ(string.GetODinterval().first.GetInch(), 7.0);
  EXPECT_EQ(string.GetODinterval().second.GetInch(), 7.7);

  // Without any diameter the effective values, and so the intervals, are null.
  PipeString const bareString("B", Depth(1000), false, {Joint(10), Joint(20)});
  EXPECT_EQ(bareString.GetIDinterval().first.GetInch(), kNull);
  EXPECT_EQ(bareString.GetIDinterval().second.GetInch(), kNull);
  EXPECT_EQ(bareString.GetODinterval().first.GetInch(), kNull);
  EXPECT_EQ(bareString.GetODinterval().second.GetInch(), kNull);
}

TEST(PipeStringTest, EqualityUsesEnteredFieldsOrderAndCement)
{
  std::vector<PipeComponent> const joints = {Joint(10, 4.5, 3.958, "a"), Joint(20, 4.5, 3.8, "b")};
  PipeString const a("T", Depth(1000), true, joints);
  // Equality compares the name, set depth, tubing flag, and the components with their order and
  // count; each differing case below changes one of these.
  EXPECT_TRUE(a == PipeString("T", Depth(1000), true, joints));
  EXPECT_FALSE(a == PipeString("T", Depth(1000), true, {joints[1], joints[0]}));
  EXPECT_FALSE(a == PipeString("U", Depth(1000), true, joints));
  EXPECT_FALSE(a == PipeString("T", Depth(1001), true, joints));
  EXPECT_FALSE(a == PipeString("T", Depth(1000), false, joints));
  EXPECT_FALSE(a == PipeString("T", Depth(1000), true, {joints[0]}));

  PipeString cemented = a;
  EXPECT_FALSE(cemented.ContainsOuterCementData());
  PipeString::OuterCementData const none = cemented.GetOuterCementData();
  EXPECT_TRUE(none.description.isEmpty());
  // Without cement the data has an empty description and an inverted infinite interval.
  EXPECT_EQ(none.top.GetValue_metric(), kInf);
  EXPECT_EQ(none.bottom.GetValue_metric(), -kInf);

  cemented.SetOuterCementData(Depth(1000), Depth(800), "Class G");  // bottom first
  EXPECT_TRUE(cemented.ContainsOuterCementData());
  PipeString::OuterCementData const cement = cemented.GetOuterCementData();
  EXPECT_EQ(cement.description, "Class G");
  // Although the bottom is passed first, the data is stored with top 800 and bottom 1000.
  EXPECT_EQ(cement.top.GetValue_metric(), 800.0);
  EXPECT_EQ(cement.bottom.GetValue_metric(), 1000.0);
  // Cement counts in equality, so two strings that differ only by their cement top are unequal.
  EXPECT_FALSE(a == cemented);

  PipeString other = a;
  other.SetOuterCementData(Depth(1000), Depth(801), "Class G");
  EXPECT_FALSE(other == cemented);
  other.SetOuterCementData(Depth(1000), Depth(800), "Class G");
  EXPECT_TRUE(other == cemented);
}

TEST(CalculatedPipeComponentTest, DefaultAndPlacement)
{
  CalculatedPipeComponent const empty;
  EXPECT_FALSE(empty.od.isValid());
  EXPECT_FALSE(empty.id.isValid());
  EXPECT_FALSE(empty.GetNonNullId().isValid());
  EXPECT_FALSE(empty.GetNonNullOd().isValid());
  EXPECT_EQ(empty.weight, 0.f);
  EXPECT_TRUE(empty.description.isEmpty());
  EXPECT_EQ(empty.length.GetValue_metric(), 0.0);
  EXPECT_EQ(empty.GetMinDepth().GetValue_metric(), kInf);
  EXPECT_EQ(empty.GetMaxDepth().GetValue_metric(), -kInf);
  EXPECT_FALSE(empty == Depth(0));

  // The ID stays the component's own 2.992. The null OD takes the 3.5 given here, while the 2.75
  // is not used because an own ID exists.
  CalculatedPipeComponent component(Joint(12, kNull, 2.992), Diameter(2.75), Diameter(3.5));
  EXPECT_EQ(component.GetNonNullId().GetInch(), 2.992);
  EXPECT_EQ(component.GetNonNullOd().GetInch(), 3.5);
  EXPECT_EQ(component.length.GetValue_metric(), 12.0);
  // A component that is only constructed is not yet placed, so its top is still +inf.
  EXPECT_EQ(component.GetMinDepth().GetValue_metric(), kInf);

  component.SetDepth(GenericInterval<Depth>(Depth(100), Depth(112)));
  // Both ends of the placed interval match.
  EXPECT_TRUE(component == Depth(100));
  EXPECT_TRUE(component == Depth(112));
  EXPECT_FALSE(component == Depth(112.5));
  // Moving one end keeps the other and the length follows.
  component.SetMinDepth(Depth(105));
  EXPECT_EQ(component.GetMaxDepth().GetValue_metric(), 112.0);
  EXPECT_EQ(component.length.GetValue_metric(), 7.0);
  // Moving the bottom keeps the top at 105 and shortens the length to 5.
  component.SetMaxDepth(Depth(110));
  EXPECT_EQ(component.GetMinDepth().GetValue_metric(), 105.0);
  EXPECT_EQ(component.length.GetValue_metric(), 5.0);
}
