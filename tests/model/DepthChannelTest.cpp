/*
 * Checks that DepthChannel keeps the raw depths it was given and builds metric and imperial
 * vectors from them through stretch and shift, and which of the two the depth-unit setting picks.
 * It also covers stretch about an anchor and the stretches it refuses, step and index lookups on
 * short, empty and NaN input, and the restoring constructor that takes over a caller's raw vector.
 */
#include "ModelTestSupport.h"

#include "model/DepthChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using modeltest::MetricDepths;
using modeltest::ScopedDepthUnit;

TEST(DepthChannelTest, UnitCopiesAndShift)
{
  // Native feet: the metric vector is each value times 0.30480000376701355, so 100 ft gives
  // 30.480000376701355 m.
  DepthChannel feet({100.0, 100.5}, false);
  EXPECT_EQ(MetricDepths(feet), (std::vector<double>{30.480000376701355, 30.63240037858486}));
  // The imperial vector of a feet channel holds exactly the values given.
  EXPECT_EQ(*feet.GetDepthVector_imperial().lock(), (std::vector<double>{100.0, 100.5}));

  DepthChannel metric({1000.0, 1001.0}, true);
  // The shift passes through single precision: Depth(0.1) adds 0.10000000149011612 to every metric
  // depth.
  metric.ApplyShift(Depth(0.1));
  EXPECT_EQ(MetricDepths(metric), (std::vector<double>{1000.0 + 0.10000000149011612, 1001.0 + 0.10000000149011612}));
  // Shifting leaves the raw depths untouched; only the derived vectors change.
  EXPECT_EQ(metric.GetRawDepths(), (std::vector<double>{1000.0, 1001.0}));
  EXPECT_DOUBLE_EQ(metric.GetShift().GetValue_metric(), 0.1);

  {
    // With the unit set to metric, the settings-unit vector is the very same shared vector as the
    // metric one.
    ScopedDepthUnit const unit(true);
    EXPECT_EQ(metric.GetDepthVector_settings_unit().lock(), metric.GetDepthVector_metric().lock());
  }
  {
    ScopedDepthUnit const unit(false);
    EXPECT_EQ(metric.GetDepthVector_settings_unit().lock(), metric.GetDepthVector_imperial().lock());
  }
}

TEST(DepthChannelTest, StretchAboutAnAnchor)
{
  DepthChannel depth({1000.0, 1010.0, 1100.0}, true);
  // Kept to show that a stretch builds a new vector rather than editing the old one in place.
  std::weak_ptr<std::vector<double> const> const before = depth.GetDepthVector_metric();
  // Moving 1010 to 1020 about anchor 1000 gives stretch (1020-1000)/(1010-1000) = 2 and shift
  // 1000·(1-2) = -1000.
  depth.ApplyStretch(Depth(1010.0), Depth(1020.0), Depth(1000.0));
  EXPECT_TRUE(before.expired());
  EXPECT_DOUBLE_EQ(depth.GetStretch(), 2.0);
  // Depth is raw·2 - 1000: 1000 stays 1000, 1010 becomes 1020 and 1100 becomes 1200.
  EXPECT_DOUBLE_EQ(depth.GetShift().GetValue_metric(), -1000.0);
  EXPECT_EQ(MetricDepths(depth), (std::vector<double>{1000.0, 1020.0, 1200.0}));

  // Replacing stretch and shift forgets the earlier ones.
  depth.SetDepthStretchShift(1.0, Depth(5.0));
  // With stretch 1 and shift 5 each raw depth just gains 5.
  EXPECT_EQ(MetricDepths(depth), (std::vector<double>{1005.0, 1015.0, 1105.0}));
}

// A stretch from or onto the anchor, or dragged across it, would collapse the
// index or turn it upside down: it changes nothing.
TEST(DepthChannelTest, StretchOnOrAcrossTheAnchorChangesNothing)
{
  struct Case
  {
    const char* name;
    double from;
    double to;
  };
  Case const cases[] = {{"from on anchor", 1000.0, 1020.0},
                        {"to on anchor", 1010.0, 1000.0},
                        {"dragged across the anchor", 1010.0, 990.0},
                        {"dragged up across the anchor", 990.0, 1010.0}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    DepthChannel depth({1000.0, 1010.0, 1100.0}, true);
    // A shift of 1 is applied first so the test can see that a refused stretch also keeps the
    // earlier shift.
    depth.ApplyShift(Depth(1.0));
    auto const before = depth.GetDepthVector_metric();
    depth.ApplyStretch(Depth(c.from), Depth(c.to), Depth(1000.0));
    // The old vector is still alive, so nothing was rebuilt.
    EXPECT_FALSE(before.expired());
    EXPECT_EQ(depth.GetRawDepths(), (std::vector<double>{1000.0, 1010.0, 1100.0}));
    EXPECT_DOUBLE_EQ(depth.GetStretch(), 1.0);
    EXPECT_DOUBLE_EQ(depth.GetShift().GetValue_metric(), 1.0);
  }
}

TEST(DepthChannelTest, StepAndIndexLookups)
{
  std::string const stepError =
      "Depth DepthChannel::GetDepthStep() constException thrown: Depth vector to short to determine \"step\"";
  // One depth has no step: GetDepthStep throws invalid_argument with the exact message above.
  DepthChannel single({100.0}, true);
  try {
    single.GetDepthStep();
    FAIL() << "no exception";
  } catch (std::invalid_argument const& e) {
    EXPECT_EQ(std::string(e.what()), stepError);
  }
  // A lookup at the single sample's own depth throws, while depths on either side answer 0.
  EXPECT_THROW(single.GetIndexAtDepth(Depth(100.0)), std::invalid_argument);
  EXPECT_EQ(single.GetIndexAtDepth(Depth(99.0)), 0u);
  EXPECT_EQ(single.GetIndexAtDepth(Depth(101.0)), 0u);

  DepthChannel depth({100.0, 101.0, 102.0, 103.0}, true);
  struct Case
  {
    double depth;
    std::uint64_t index;
  };
  double const nan = std::numeric_limits<double>::quiet_NaN();
  // Depths above the first sample give 0, depths past the last give 3, and 101.9 gives 1, the
  // sample at or above it; NaN falls to 0.
  Case const cases[] = {{50.0, 0}, {100.0, 0}, {101.9, 1}, {102.0, 2}, {103.0, 3}, {500.0, 3}, {nan, 0}};
  for (Case const& c : cases)
    EXPECT_EQ(depth.GetIndexAtDepth(Depth(c.depth)), c.index) << c.depth;

  // An empty channel has NaN minimum and maximum, a default interval, and throws on step and index
  // lookups.
  DepthChannel empty(std::vector<double>{}, true);
  EXPECT_TRUE(std::isnan(empty.GetMinDepth().GetValue_metric()));
  EXPECT_TRUE(std::isnan(empty.GetMaxDepth().GetValue_metric()));
  EXPECT_EQ(empty.GetDepthInterval(), GenericInterval<Depth>());
  EXPECT_THROW(empty.GetDepthStep(), std::invalid_argument);
  EXPECT_THROW(empty.GetIndexAtDepth(Depth(1.0)), std::invalid_argument);
}

TEST(DepthChannelTest, RestoreTakesTheRawDepthsOver)
{
  std::vector<double> raw{100.0, 200.0};
  // Restoring: native feet, shift 1 m, stretch 1.1f and the raw depths, which are moved out of
  // raw.
  DepthChannel restored(false, Depth(1.0), 1.1f, raw);
  EXPECT_TRUE(raw.empty());
  EXPECT_EQ(restored.GetRawDepths(), (std::vector<double>{100.0, 200.0}));
  EXPECT_FALSE(restored.IsNativeDepthMetric());
  // The stretch is the float 1.1f widened, not the double 1.1.
  EXPECT_EQ(restored.GetStretch(), double(1.1f));
  // Feet native: the shift goes into feet, rounded to single precision.
  double const s = double(float(1.0 * 3.2808398544653277));
  // Imperial depth is stretch·raw plus the shift converted to feet and rounded to float, s.
  EXPECT_EQ(*restored.GetDepthVector_imperial().lock(),
            (std::vector<double>{double(1.1f) * 100.0 + s, double(1.1f) * 200.0 + s}));

  // A copy made from a shared const channel holds the same depths in separate vectors.
  DepthChannel const copy(std::make_shared<DepthChannel const>(restored));
  EXPECT_EQ(MetricDepths(copy), MetricDepths(restored));
  EXPECT_NE(copy.GetDepthVector_metric().lock(), restored.GetDepthVector_metric().lock());
}

}  // namespace
