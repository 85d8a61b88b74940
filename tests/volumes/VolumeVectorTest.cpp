// The capacity profile: volumes down to a depth, fill depths from the top and
// upward from a depth, the annulus between two strings and empty profiles.
#include "model/core/CoreTestSupport.h"
#include "volumes/VolumeVector.h"
#include "well/PipeString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A profile built from explicit (top, bottom, m3) segments through the inside
// constructor: each component's inner diameter is chosen so that it holds
// exactly the wanted volume.
struct VvSeg
{
  double top;
  double bottom;
  // Volume in m3 that the segment must hold between top and bottom, both in metres.
  double m3;
};

// Square metres per square inch times pi/4: a circle of d inches has an area of d² times this
// value, since 0.00064516 is 0.0254².
constexpr double kVvM2PerSquareInch = 0.25 * 3.14159265358979323846 * 0.00064516;

std::list<CalculatedPipeComponent> VvComponents(std::vector<VvSeg> const& segs)
{
  std::list<CalculatedPipeComponent> list;
  for (VvSeg const& s : segs) {
    double const length = s.bottom - s.top;
    // Solves id² × k × length = m3 for the ID. For example, 2 m3 over 100 m gives id = sqrt(0.02 /
    // 0.000506707) ≈ 6.28 in. A zero-length segment takes id 1.0 to avoid dividing by zero, and
    // its length of 0 keeps its volume at 0.
    double const id = length > 0 ? std::sqrt(s.m3 / length / kVvM2PerSquareInch) : 1.0;
    // The OD is one inch above the ID so the wall has a positive thickness.
    CalculatedPipeComponent c(PipeComponent(Diameter(id + 1), Diameter(id), 0.f, Length(length), "c"),
                              Diameter(id), Diameter(id + 1));
    // The depth is set here because these components are not laid out by a PipeString.
    c.SetDepth(GenericInterval<Depth>(Depth(s.top), Depth(s.bottom)));
    list.push_back(c);
  }
  return list;
}

VolumeVector VvProfile(std::vector<VvSeg> const& segs)
{
  QList<QString> messages;
  // Any messages the constructor adds are dropped.
  return VolumeVector(VvComponents(segs), messages);
}

std::list<CalculatedPipeComponent> VvPlaced(PipeString const& string)
{
  // Copies the string's placed components, which carry their depths, into the list type that the
  // VolumeVector constructors take.
  std::vector<CalculatedPipeComponent> const v = string.GetPipeComponentVector();
  return {v.begin(), v.end()};
}

PipeComponent VvJoint(double length, double od, double id, QString const& name = "joint")
{
  return PipeComponent(Diameter(od), Diameter(id), 0.f, Length(length), name);
}

double VvCrossSection(double inches)
{
  return inches * inches * kVvM2PerSquareInch;
}

// Returns what() of a std::runtime_error thrown by the call, or an empty string if nothing was
// thrown. Any other exception type passes through and fails the test.
std::string VvRuntimeErrorOf(std::function<void()> const& call)
{
  try {
    call();
  } catch (std::runtime_error const& e) {
    return e.what();
  }
  return {};
}

class VolumeVectorTest : public cxtest::DefaultSettingsTest
{
protected:
  // Two segments of 2 m3 each: 0.02 m3 per metre from 0 to 100 m and 0.01 m3 per metre from 100 to
  // 300 m. The rows of the tests below are worked from these rates.
  VolumeVector const two_ = VvProfile({{0, 100, 2}, {100, 300, 2}});
};

}  // namespace

TEST_F(VolumeVectorTest, VolumeDownToADepthIsPiecewiseLinear)
{
  struct Row { double depth; double m3; };
  // The volume is linear inside each segment: 50 m gives half of the first segment, 1 m3, and 200
  // m gives 2 + 100 × 0.01 = 3 m3.
  for (Row const row : {Row{0, 0}, Row{50, 1}, Row{100, 2}, Row{200, 3}, Row{300, 4}}) {
    SCOPED_TRACE(row.depth);
    EXPECT_NEAR(two_.CalculateVolume(Depth(row.depth)).GetVolume_m3(), row.m3, 1e-9);
  }
  // Volume between two depths is the difference of the volumes down to each: 3 - 1 = 2.
  EXPECT_NEAR(two_.CalculateVolume(GenericInterval<Depth>(Depth(50), Depth(200))).GetVolume_m3(), 2, 1e-9);
  // A reversed interval gives the negative volume.
  EXPECT_NEAR(two_.CalculateVolume(GenericInterval<Depth>(Depth(200), Depth(50))).GetVolume_m3(), -2, 1e-9);
}

TEST_F(VolumeVectorTest, VolumeOutsideTheProfileThrows)
{
  std::string const expected = "VolumeVector::CalculateVolume: \"to_depth\" outside volume-vector depth interval";
  // Depths just below the bottom, just above the top, and NaN are all refused. NaN fails every
  // range comparison, so it cannot pass as inside.
  for (double depth : {300.001, -0.001, std::nan("")}) {
    SCOPED_TRACE(depth);
    EXPECT_EQ(VvRuntimeErrorOf([&] { two_.CalculateVolume(Depth(depth)); }), expected);
  }
  // An interval is refused when either of its ends lies outside the profile.
  EXPECT_EQ(VvRuntimeErrorOf([&] { two_.CalculateVolume(GenericInterval<Depth>(Depth(0), Depth(301))); }), expected);
}

TEST_F(VolumeVectorTest, DepthOfAVolumeFilledFromTheTop)
{
  struct Row { double m3; double depth; };
  // Filling from the top: 3 m3 fills the first segment with 2 and then 1 m3 more at 0.01 m3/m,
  // reaching 200 m. More than the total of 4 m3 clamps to the bottom at 300, and a negative volume
  // clamps to the top at 0.
  for (Row const row : {Row{3, 200}, Row{0, 0}, Row{10, 300}, Row{1, 50}, Row{-1, 0}}) {
    SCOPED_TRACE(row.m3);
    EXPECT_NEAR(two_.CalculateDepth(Volume(row.m3)).GetValue_metric(), row.depth, 1e-9);
  }
}

TEST_F(VolumeVectorTest, FillPassesOverSegmentsWithoutVolume)
{
  VolumeVector const zero = VvProfile({{0, 100, 2}, {100, 150, 0}, {150, 250, 1}});
  // 2 m3 fills the first segment exactly, and the fill stops at its bottom of 100 m instead of
  // passing on through the empty segment to 150.
  EXPECT_NEAR(zero.CalculateDepth(Volume(2)).GetValue_metric(), 100, 1e-9);
  // The remaining 0.5 m3 goes into the 0.01 m3/m segment that starts at 150 m, which reaches 150 +
  // 50 = 200.
  EXPECT_NEAR(zero.CalculateDepth(Volume(2.5)).GetValue_metric(), 200, 1e-9);

  // An annulus whose middle joint is wider than the casing holds a negative
  // volume there; the fill jumps across it.
  PipeString const inner("T", Depth(250), true,
                         {VvJoint(100, 3.5, 2.992), VvJoint(50, 8, 7), VvJoint(100, 3.5, 2.992)});
  // The casing ID of 6.276 in is smaller than the 8 in OD of the middle tubing joint, so the
  // annulus between 100 and 150 m holds a negative volume.
  PipeString const outer("C", Depth(250), false, {VvJoint(250, 7, 6.276)});
  QList<QString> messages;
  VolumeVector const annulus(VvPlaced(inner), VvPlaced(outer), Depth(1000), messages);
  ASSERT_EQ(annulus.GetSegments().size(), 3u);
  ASSERT_LT(annulus.GetSegments()[1].second.GetVolume_m3(), 0.0);
  double const perMetre = VvCrossSection(6.276) - VvCrossSection(3.5);
  // 100 m worth of annulus fills to 100 m. Another 50 m worth reaches 200 m, which is 50 m into
  // the third segment, so the negative segment is jumped over whole and is not subtracted.
  EXPECT_NEAR(annulus.CalculateDepth(Volume(100 * perMetre)).GetValue_metric(), 100, 1e-9);
  EXPECT_NEAR(annulus.CalculateDepth(Volume(150 * perMetre)).GetValue_metric(), 200, 1e-9);
  // The volume down to a depth falls across the negative segment.
  EXPECT_LT(annulus.CalculateVolume(Depth(150)).GetVolume_m3(), annulus.CalculateVolume(Depth(100)).GetVolume_m3());
}

TEST_F(VolumeVectorTest, TopDepthOfAVolumeCountedUpward)
{
  struct Row { double bottom; double m3; double top; };
  // Counting upward from 300 m, 1 m3 at 0.01 m3/m rises 100 m to 200. From 200 m, 2 m3 uses 1 m3
  // up to 100 and then rises 50 m at 0.02 m3/m, reaching 50. 10 m3 exceeds what lies above and
  // clamps to 0. Zero volume stays at the bottom depth.
  for (Row const row : {Row{300, 1, 200}, Row{200, 2, 50}, Row{100, 1, 50}, Row{200, 10, 0}, Row{300, 0, 300}}) {
    SCOPED_TRACE(testing::Message() << row.bottom << " / " << row.m3);
    EXPECT_NEAR(two_.CalculateTopDepth(Depth(row.bottom), Volume(row.m3)).GetValue_metric(), row.top, 1e-9);
  }
  std::string const expected =
    "VolumeVector::CalculateTopDepth_metric: bottom_depth is outside volume-vector depth interval";
  // A bottom at 0, the profile's top, is refused, as are depths past either end.
  for (double bottom : {0.0, 300.5, -1.0}) {
    SCOPED_TRACE(bottom);
    EXPECT_EQ(VvRuntimeErrorOf([&] { two_.CalculateTopDepth(Depth(bottom), Volume(1)); }), expected);
  }
}

TEST_F(VolumeVectorTest, EmptyProfileAnswersWithoutReadingSegments)
{
  VolumeVector const empty;
  GenericInterval<Depth> const total = empty.GetTotalDepthInterval();
  // An empty profile has an inverted total interval, top +inf and bottom -inf, so no depth lies
  // inside it.
  EXPECT_TRUE(std::isinf(total.top.GetValue_metric()) && total.top.GetValue_metric() > 0);
  EXPECT_TRUE(std::isinf(total.bottom.GetValue_metric()) && total.bottom.GetValue_metric() < 0);
  EXPECT_FALSE(VvRuntimeErrorOf([&] { empty.CalculateVolume(Depth(0)); }).empty());
  EXPECT_FALSE(VvRuntimeErrorOf([&] { empty.CalculateTopDepth(Depth(0), Volume(0)); }).empty());
  // Unlike the other two calls, CalculateDepth does not throw on an empty profile and returns NaN.
  EXPECT_TRUE(std::isnan(empty.CalculateDepth(Volume(1)).GetValue_metric()));

  QList<QString> messages;
  EXPECT_TRUE(VolumeVector(std::list<CalculatedPipeComponent>{}, messages).IsEmpty());
  EXPECT_TRUE(VolumeVector({}, {}, messages).IsEmpty());
  // With an empty inner list the annulus is empty even when the outer list has a segment and the
  // limit lies inside it.
  EXPECT_TRUE(VolumeVector({}, VvComponents({{0, 10, 1}}), Depth(5), messages).IsEmpty());
}

TEST_F(VolumeVectorTest, ZeroLengthAndZeroVolumeSegmentsGiveFiniteAnswers)
{
  // The first segment has no length: the volume at the top is 0, not 0/0.
  VolumeVector const profile = VvProfile({{0, 0, 0}, {0, 100, 1}});
  // Exact equality: the zero-length segment contributes 0, not a 0/0 NaN.
  EXPECT_EQ(profile.CalculateVolume(Depth(0)).GetVolume_m3(), 0.0);
  EXPECT_NEAR(profile.CalculateVolume(Depth(50)).GetVolume_m3(), 0.5, 1e-12);
  // Nothing to count upward: the start itself, even in a segment holding nothing.
  VolumeVector const hollow = VvProfile({{0, 100, 1}, {100, 200, 0}});
  // Zero volume returns the start depth of 150 m itself. With 0.5 m3, the fill crosses the empty
  // 100-200 segment and rises 50 m into the 0.01 m3/m segment above it, reaching 50.
  EXPECT_EQ(hollow.CalculateTopDepth(Depth(150), Volume(0)).GetValue_metric(), 150);
  EXPECT_NEAR(hollow.CalculateTopDepth(Depth(150), Volume(0.5)).GetValue_metric(), 50, 1e-9);
}

TEST_F(VolumeVectorTest, JoinedProfileFollowsTheSecondList)
{
  QList<QString> messages;
  // The first list is followed by the second: the volume down to 200 m is 2 + 100 × 0.01 = 3 m3,
  // and no message is added.
  VolumeVector const joined(VvComponents({{0, 100, 2}}), VvComponents({{100, 300, 2}}), messages);
  EXPECT_EQ(joined.GetSegments().size(), 2u);
  EXPECT_NEAR(joined.CalculateVolume(Depth(200)).GetVolume_m3(), 3, 1e-9);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(VolumeVectorTest, AnnulusIsCutAtEveryBoundaryOfEitherString)
{
  // Inner boundaries fall at 100, 150 and 300 m, and outer boundaries at 120 and 400 m.
  PipeString const inner("T", Depth(300), true, {VvJoint(100, 3.5, 2.992), VvJoint(50, 4.5, 3.958), VvJoint(150, 3.5, 2.992)});
  PipeString const outer("C", Depth(400), false, {VvJoint(120, 9.625, 8.681), VvJoint(280, 7, 6.276)});
  QList<QString> messages;
  VolumeVector const annulus(VvPlaced(inner), VvPlaced(outer), Depth(2000), messages);
  struct Row { double top; double bottom; double outerId; double innerOd; };
  // Segments are cut at 100 (inner), 120 (outer) and 150 (inner) and end at 300, the bottom of the
  // inner string. Each segment pairs the outer string's ID with the inner string's OD.
  std::vector<Row> const expected = {{0, 100, 8.681, 3.5}, {100, 120, 8.681, 4.5}, {120, 150, 6.276, 4.5},
                                     {150, 300, 6.276, 3.5}};
  auto const& segments = annulus.GetSegments();
  ASSERT_EQ(segments.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    Row const& row = expected[i];
    EXPECT_DOUBLE_EQ(segments[i].first.top.GetValue_metric(), row.top);
    EXPECT_DOUBLE_EQ(segments[i].first.bottom.GetValue_metric(), row.bottom);
    // Annulus volume is length × (area of the outer ID − area of the inner OD).
    EXPECT_NEAR(segments[i].second.GetVolume_m3(),
                (row.bottom - row.top) * (VvCrossSection(row.outerId) - VvCrossSection(row.innerOd)), 1e-9);
  }
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(VolumeVectorTest, AnnulusEndsAtTheShorterStringOrTheLimit)
{
  PipeString const inner("T", Depth(1000), true, {VvJoint(1000, 3.5, 2.992)});
  PipeString const outer("C", Depth(800), false, {VvJoint(800, 7, 6.276)});
  struct Row { double limit; double bottom; size_t segments; };
  // The bottom is the smallest of the inner bottom (1000), the outer bottom (800) and the limit,
  // so 2000 gives 800 and 500 gives 500. A limit at or above the top gives no segments at all.
  for (Row const row : {Row{2000, 800, 1}, Row{500, 500, 1}, Row{0, 0, 0}, Row{-10, 0, 0}}) {
    SCOPED_TRACE(row.limit);
    QList<QString> messages;
    VolumeVector const annulus(VvPlaced(inner), VvPlaced(outer), Depth(row.limit), messages);
    ASSERT_EQ(annulus.GetSegments().size(), row.segments);
    if (row.segments > 0) {
      EXPECT_DOUBLE_EQ(annulus.GetTotalDepthInterval().bottom.GetValue_metric(), row.bottom);
    }
  }
}

TEST_F(VolumeVectorTest, AnnulusStartsAtTheDeeperTop)
{
  PipeString const inner("T", Depth(1000), true, {VvJoint(1000, 3.5, 2.992)});
  // 400 m of liner with its bottom at 1200 m starts at 800 m. The annulus starts at the deeper of
  // the two tops, 800, and ends at the inner bottom, 1000.
  PipeString const outer("L", Depth(1200), false, {VvJoint(400, 7, 6.276)});
  QList<QString> messages;
  VolumeVector const annulus(VvPlaced(inner), VvPlaced(outer), Depth(2000), messages);
  GenericInterval<Depth> const total = annulus.GetTotalDepthInterval();
  EXPECT_DOUBLE_EQ(total.top.GetValue_metric(), 800);
  EXPECT_DOUBLE_EQ(total.bottom.GetValue_metric(), 1000);
  EXPECT_NEAR(annulus.CalculateVolume(Depth(1000)).GetVolume_m3(), 200 * (VvCrossSection(6.276) - VvCrossSection(3.5)),
              1e-9);
}

TEST_F(VolumeVectorTest, NominalDiametersStandInWithANote)
{
  UseUnitAndFormat(true, US);
  // The second joint has no own ID: the string's nominal one stands in.
  PipeString const string("T", Depth(200), true, {VvJoint(100, 3.5, 2.992, "J1"), VvJoint(100, 3.5, -999.25, "J2")});
  QList<QString> messages;
  VolumeVector const profile(VvPlaced(string), messages);
  ASSERT_EQ(messages.size(), 1);
  // The missing ID produces a message naming the component, not an exception.
  EXPECT_TRUE(messages.front().startsWith("ID not available for component \"J2\"")) << messages.front().toStdString();
  EXPECT_NEAR(profile.CalculateVolume(Depth(200)).GetVolume_m3(), 200 * VvCrossSection(2.992), 1e-9);
}

TEST_F(VolumeVectorTest, MissingDiametersThrowThroughTheConstructors)
{
  // Without any diameter the string has no nominal one to stand in.
  PipeString const noId("T", Depth(100), true, {VvJoint(100, -999.25, -999.25)});
  PipeString const noOd("T", Depth(100), true, {VvJoint(100, -999.25, -999.25)});
  PipeString const casing("C", Depth(100), false, {VvJoint(100, 7, 6.276)});
  QList<QString> messages;
  // With no diameter at all, both the inside and the annulus constructors throw
  // std::invalid_argument instead of adding a message.
  EXPECT_THROW(VolumeVector(VvPlaced(noId), messages), std::invalid_argument);
  EXPECT_THROW(VolumeVector(VvPlaced(noOd), VvPlaced(casing), Depth(100), messages), std::invalid_argument);
}
