/*
 * Tests DepthCurve, which wraps a depth channel and builds a pyramid of min/max bins over its
 * samples. ProcessCurve builds the levels once, each a third the size of the one below, until a
 * level has at most 3000 bins. GetBinCurve picks a level for a given depth per pixel, and
 * ClearProcessedCurves drops the levels. Further cases cover the value range taken at
 * construction, depth-to-index lookup on even and gapped indexes, the scale record shared between
 * copies, the log-pass pen, and what a curve answers once its channel has been released.
 */
#include "display/views/DepthCurve.h"

#include "ChannelFixture.h"
#include "display/column/DisplayTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

constexpr float kCurveNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kCurveInf = std::numeric_limits<float>::infinity();

// Survey 0, pass "pass", channel 1; every channel built by MakeChannel in this file carries it.
DataChannelIdentifier const kChannel(0, "pass", 1);

// Sizes from finest to coarsest level, so a whole pyramid compares as one vector.
std::vector<std::size_t> LevelSizes(DepthCurve const& curve)
{
  std::vector<std::size_t> sizes;
  for (auto const& level : curve.GetLevels())
    sizes.push_back(level.size());
  return sizes;
}

class DepthCurveTest : public DisplayTest
{
};

// std::vector moves its elements on reallocation only when the move cannot throw; otherwise it
// copies them, pyramids included.
static_assert(std::is_nothrow_move_constructible_v<DepthCurve>, "growing a curve list must not copy pyramids");
static_assert(std::is_nothrow_move_assignable_v<DepthCurve>, "growing a curve list must not copy pyramids");

TEST_F(DepthCurveTest, PyramidLevelsShrinkByThreeToAtMost3000Bins)
{
  // Level sizes are the sample count divided by three and rounded up: 4 samples give 2 bins, 9000
  // give 3000 and stop there, and 9001 give 3001, which is over 3000, so a second level of 1001
  // follows. Zero samples still give one empty level.
  struct Case
  {
    std::size_t samples;
    std::vector<std::size_t> levels;
  } const cases[] = {
    {0, {0}},
    {4, {2}},
    {9000, {3000}},
    {9001, {3001, 1001}},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.samples);
    auto channel = MakeChannel(std::vector<float>(c.samples, 1.0f), 0, 300, kChannel);
    DepthCurve curve(channel);
    // No levels exist until ProcessCurve is called.
    EXPECT_TRUE(curve.GetLevels().empty());
    curve.ProcessCurve();
    EXPECT_EQ(LevelSizes(curve), c.levels);
    // Calling ProcessCurve a second time leaves the built pyramid unchanged.
    curve.ProcessCurve();
    EXPECT_EQ(LevelSizes(curve), c.levels);
    curve.ClearProcessedCurves();
    // After clearing, no level is offered for any pixel size.
    EXPECT_EQ(curve.GetBinCurve(1.0), nullptr);
  }
}

TEST_F(DepthCurveTest, LargeChannelGivesEightLevelsAndOneToThreeBinsPerRow)
{
  // For 10,000,000 samples the first level has 3,333,334 bins, and each further level divides by
  // three with rounding up until 1525, the first size at or below 3000.
  for (std::size_t samples : {std::size_t(10000), std::size_t(10000000)}) {
    SCOPED_TRACE(samples);
    std::vector<float> values(samples);
    for (std::size_t i = 0; i < samples; ++i)
      values[i] = static_cast<float>(i % 1000);
    auto pass = MakePass(std::move(values), 1000, 4000);
    DepthCurve curve(pass->GetDataChannel(1));
    curve.ProcessCurve();
    if (samples == 10000000) {
      EXPECT_EQ(LevelSizes(curve), (std::vector<std::size_t>{3333334, 1111112, 370371, 123457, 41153, 13718, 4573,
                                                              1525}));
    }
    // A 1000-row track over the whole channel.
    DepthCurve::Level const* level = curve.GetBinCurve(3000.0 / 999.0);
    ASSERT_NE(level, nullptr);
    // The whole channel, 1000 to 4000 m, over a 1000-row track is 3000/999 m per row; the chosen
    // level must give between one and three bins per row.
    double const binsPerRow = static_cast<double>(level->size()) / 1000.0;
    EXPECT_GE(binsPerRow, 1.0);
    EXPECT_LE(binsPerRow, 3.0);
  }
}

TEST_F(DepthCurveTest, BinsIgnoreMissingSamples)
{
  // Bins of three samples: [1, NaN, 5] gives max 5 and min 1 with the NaN skipped, and the lone
  // last sample 7 forms the second bin.
  auto channel = MakeChannel({1.0f, kCurveNaN, 5.0f, 7.0f}, 0, 3, kChannel);
  DepthCurve curve(channel);
  curve.ProcessCurve();
  auto const& level0 = curve.GetLevels().at(0);
  ASSERT_EQ(level0.size(), 2u);
  EXPECT_EQ(level0[0].max, 5.0f);
  EXPECT_EQ(level0[0].min, 1.0f);
  EXPECT_EQ(level0[1].max, 7.0f);
  EXPECT_EQ(level0[1].min, 7.0f);

  // All-NaN runs give empty bins at every level, also when a built curve is
  // rebuilt over other values.
  auto values = std::make_shared<std::vector<float>>(9003, 1.0f);
  auto missing = MakeChannel(values, 0, 300, kChannel);
  DepthCurve empty(missing);
  empty.ProcessCurve();
  // The channel reads this same vector, so turning it to NaN here affects the rebuild that follows
  // ClearProcessedCurves.
  std::fill(values->begin(), values->end(), kCurveNaN);
  empty.ClearProcessedCurves();
  empty.ProcessCurve();
  ASSERT_EQ(LevelSizes(empty), (std::vector<std::size_t>{3001, 1001}));
  for (auto const& level : empty.GetLevels()) {
    // An empty bin keeps max at -infinity and min at +infinity, the starting values of a max and a
    // min fold.
    EXPECT_EQ(level[0].max, -kCurveInf);
    EXPECT_EQ(level[0].min, kCurveInf);
  }
}

TEST_F(DepthCurveTest, BinCurveIsTheCoarsestLevelFinerThanAPixel)
{
  auto channel = MakeChannel(std::vector<float>(9001, 2.0f), 0, 300, kChannel);
  DepthCurve curve(channel);
  // With no levels built there is nothing to choose.
  EXPECT_EQ(curve.GetBinCurve(0.35), nullptr);
  curve.ProcessCurve();
  auto const& levels = curve.GetLevels();
  // Samples are 300/9000 m apart, so a level-0 bin covers 0.1 m and a level-1 bin 0.3 m; 0.35 m
  // per pixel takes level 1, while 0.3 and 0.05 take level 0.
  EXPECT_EQ(curve.GetBinCurve(0.35), &levels[1]);
  EXPECT_EQ(curve.GetBinCurve(0.3), &levels[0]);
  EXPECT_EQ(curve.GetBinCurve(0.05), &levels[0]);
  // Depth density is the depth covered by one level-0 bin, three samples of 1/30 m; the bin factor
  // of 3 is the size ratio between levels.
  EXPECT_DOUBLE_EQ(curve.GetDepthDensity(), 0.1);
  EXPECT_EQ(curve.GetBinFactor(), 3);
}

TEST_F(DepthCurveTest, ABuiltPyramidIsKeptUntilCleared)
{
  // An image job may be reading the levels of a shown track: processing again
  // must neither rebuild nor move them.
  auto values = std::make_shared<std::vector<float>>(9001, 2.0f);
  auto channel = MakeChannel(values, 0, 300, kChannel);
  DepthCurve curve(channel);
  curve.ProcessCurve();
  // The addresses of the level and of its first bin are kept to show that the second ProcessCurve
  // neither reallocates nor rebuilds.
  DepthCurve::Level const* level = &curve.GetLevels().at(0);
  float const* bins = &curve.GetLevels().at(0).front().max;
  (*values)[0] = 50.0f;
  // Sample 0 now holds 50, but the kept pyramid still shows 2.
  curve.ProcessCurve();
  EXPECT_EQ(&curve.GetLevels().at(0), level);
  EXPECT_EQ(&curve.GetLevels().at(0).front().max, bins);
  EXPECT_EQ(curve.GetLevels().at(0).front().max, 2.0f);
  curve.ClearProcessedCurves();
  curve.ProcessCurve();
  // Only the rebuild after clearing reads the changed first sample.
  EXPECT_EQ(curve.GetLevels().at(0).front().max, 50.0f);
}

TEST_F(DepthCurveTest, ValueRangeSkipsMissingSamples)
{
  // A leading NaN is skipped, and +infinity is skipped as well (1, inf, -2 gives -2 to 1); all-NaN
  // or empty channels give an empty Interval.
  EXPECT_EQ(DepthCurve(MakeChannel({kCurveNaN, 3.2f, 7.9f}, 0, 2, kChannel)).GetValueInterval(), Interval(3.2f, 7.9f));
  EXPECT_EQ(DepthCurve(MakeChannel({kCurveNaN, kCurveNaN}, 0, 1, kChannel)).GetValueInterval(), Interval());
  EXPECT_EQ(DepthCurve(MakeChannel({1.0f, kCurveInf, -2.0f}, 0, 2, kChannel)).GetValueInterval(), Interval(-2.0, 1.0));
  EXPECT_EQ(DepthCurve(MakeChannel(std::vector<float>{}, 0, 0, kChannel)).GetValueInterval(), Interval());
}

TEST_F(DepthCurveTest, MinMaxOfWholeRangeIsTheConstructionRange)
{
  auto values = std::make_shared<std::vector<float>>(std::vector<float>{4.0f, 6.0f, 8.0f});
  auto channel = MakeChannel(values, 0, 2, kChannel);
  DepthCurve curve(channel);
  (*values)[0] = 100.0f;
  // Bounds of -1 and -1 return the range cached at construction, 4 to 8, so the edit to 100 is not
  // seen; any other bounds go to the channel and do see it.
  EXPECT_EQ(curve.GetMinMaxValues(Depth(-1), Depth(-1)), Interval(4.0, 8.0));
  EXPECT_EQ(curve.GetMinMaxValues(Depth(-1), Depth(0)), channel->GetValueInterval(Depth(-1), Depth(0)));
  EXPECT_EQ(curve.GetMinMaxValues(Depth(-1), Depth(0)).max, 100.0);
}

TEST_F(DepthCurveTest, DepthIndexAndSampleLookup)
{
  // Five samples one metre apart from 100 to 104; 102.7 maps to index 2 (value 30), not to the
  // nearer sample 3, and depths outside 100 to 104 throw out_of_range.
  auto channel = MakeChannel({10.0f, 20.0f, 30.0f, 40.0f, 50.0f}, 100, 104, kChannel);
  DepthCurve curve(channel);
  EXPECT_EQ(curve.ConvertDepthToIndex(Depth(100)), 0);
  EXPECT_EQ(curve.ConvertDepthToIndex(Depth(104)), 4);
  EXPECT_EQ(curve.ConvertDepthToIndex(Depth(102.7)), 2);
  EXPECT_EQ(curve.GetValueAtDepth(Depth(102.7)), 30.0f);
  EXPECT_THROW(curve.GetValueAtDepth(Depth(98)), std::out_of_range);
  EXPECT_THROW(curve.GetValueAtDepth(Depth(106)), std::out_of_range);
  EXPECT_DOUBLE_EQ(curve.GetRawCurveDepthDensity(), 1.0);
  EXPECT_EQ(curve.GetDepthInterval(), GenericInterval<Depth>(Depth(100), Depth(104)));

  // A first depth equal to the last has no spacing: every depth is sample 0.
  DepthCurve flat(MakeChannel({1.0f, 2.0f}, 100, 100, kChannel));
  // Even a depth 50 m past the data maps to index 0.
  EXPECT_EQ(flat.ConvertDepthToIndex(Depth(150)), 0);
}

TEST_F(DepthCurveTest, LookupFindsTheSampleOnAnIndexWithAGap)
{
  // Samples 0.1 m apart with a gap of 5 m after the 100th; each holds its number.
  std::vector<float> values;
  std::vector<double> depths;
  for (int k = 0; k < 200; ++k) {
    values.push_back(static_cast<float>(k));
    depths.push_back(2000.0 + 0.1 * k + (k >= 100 ? 5.0 : 0.0));
  }
  auto const channel = MakeChannelAt(values, depths, kChannel);
  DepthCurve curve(channel);
  int wrong = 0;
  for (int k = 0; k < 200; ++k) {
    // On a sample and just above the next one: that sample.
    double const below = k + 1 < 200 ? depths[std::size_t(k) + 1] - 1e-6 : depths[std::size_t(k)];
    // For k = 99 the second depth is 1e-6 below 2015.0, five metres past sample 99 at 2009.9, so a
    // lookup that assumed even spacing would land on the wrong sample.
    for (double const d : {depths[std::size_t(k)], below}) {
      // Mismatches are counted rather than asserted one by one, so a single expectation reports
      // them all.
      if (curve.ConvertDepthToIndex(Depth(d)) != k || curve.GetValueAtDepth(Depth(d)) != values[std::size_t(k)])
        ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(DepthCurveTest, SharedScaleRecordAndPercentage)
{
  DepthCurve curve(MakeChannel({1.0f, 2.0f}, 0, 1, kChannel));
  // A new curve has an empty scale until its scale record is set.
  EXPECT_EQ(curve.GetScale(), Interval());
  curve.GetScaleItemParameters()->scale = Interval(0, 10);
  EXPECT_EQ(curve.GetScale(), Interval(0, 10));
  EXPECT_FLOAT_EQ(curve.ConvertValueToPercentage(0), 0.0f);
  EXPECT_FLOAT_EQ(curve.ConvertValueToPercentage(10), 1.0f);
  // The percentage is (v - low) / (high - low) with no clamping: 15 on 0 to 10 gives 1.5.
  EXPECT_FLOAT_EQ(curve.ConvertValueToPercentage(15), 1.5f);

  // The copy shares the scale record with the original, so SetScales on the copy changes the
  // original's scale too.
  DepthCurve copy = curve;
  copy.SetScales(Interval(10, 0));
  EXPECT_EQ(curve.GetScale(), Interval(10, 0));
  EXPECT_GT(curve.ConvertValueToPercentage(2), curve.ConvertValueToPercentage(8));
  // On the reversed scale 10 to 0, (2 - 10) / (0 - 10) = 0.8.
  EXPECT_FLOAT_EQ(curve.ConvertValueToPercentage(2), 0.8f);

  QPen const pen(Qt::magenta, 3);
  // SetCurvePen returns the pen it stored, and the pen lands in the shared scale record.
  EXPECT_EQ(curve.SetCurvePen(pen), pen);
  EXPECT_EQ(curve.GetScaleItemParameters()->pen, pen);
}

TEST_F(DepthCurveTest, HighlightedPassDrawsWithTheCyanPen)
{
  for (bool highlighted : {false, true}) {
    // A normal pass draws with its own green pen of width 1; a highlighted pass switches to a cyan
    // pen of width 4.
    auto pass = MakePass({1, 2, 3}, 100, 102, highlighted);
    DepthCurve curve(pass->GetDataChannel(1));
    QPen const pen = curve.GetLogPassPen();
    if (highlighted) {
      EXPECT_EQ(pen.color(), QColor(Qt::cyan));
      EXPECT_EQ(pen.widthF(), 4.0);
      EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
      EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    } else {
      EXPECT_EQ(pen, QPen(Qt::green, 1));
    }
    EXPECT_FALSE(curve.IsHidden());
    EXPECT_EQ(curve.GetCurveInfo().mnemonic, "GR");
    EXPECT_EQ(curve.GetDataChannelIdentifier(), DataChannelIdentifier(0, "pass", 1));
  }
}

TEST_F(DepthCurveTest, CurveOfAGoneChannelAnswersAsAnEmptyChannel)
{
  auto channel = MakeChannel({1.0f, 2.0f, 3.0f}, 0, 2, kChannel);
  DepthCurve curve(channel);
  curve.ProcessCurve();
  // From here the curve's channel is gone: the value range cached at construction still answers,
  // the depth bounds turn to +inf and -inf, and the other queries give empty answers or throw.
  channel.reset();

  EXPECT_EQ(curve.GetValueInterval(), Interval(1.0, 3.0));
  EXPECT_EQ(curve.GetMinDepth().GetValue_metric(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(curve.GetMaxDepth().GetValue_metric(), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(curve.IsHidden());
  EXPECT_EQ(curve.GetLogPassPen(), QPen());
  EXPECT_EQ(curve.GetDataChannelIdentifier(), DataChannelIdentifier());
  EXPECT_TRUE(curve.GetCurveInfo().mnemonic.isEmpty());
  EXPECT_FALSE(curve.IsDependentOn(DataChannelIdentifier(-1, "", -1)));
  EXPECT_EQ(curve.GetMinMaxValues(Depth(0), Depth(2)), Interval());
  EXPECT_EQ(curve.ConvertDepthToIndex(Depth(1)), 0);
  EXPECT_THROW(curve.GetValueAtDepth(Depth(1)), std::out_of_range);
  EXPECT_THROW(curve.GetDepthStep(), std::invalid_argument);
  EXPECT_TRUE(curve.GetDepth_settings_unit().expired());
  // The pyramid built before the release is still returned; a new ProcessCurve on the gone channel
  // leaves no levels.
  EXPECT_NE(curve.GetBinCurve(0.5), nullptr);
  EXPECT_TRUE(std::isnan(curve.GetDepthDensity()));
  curve.ProcessCurve();
  EXPECT_TRUE(curve.GetLevels().empty());
}

}  // namespace
