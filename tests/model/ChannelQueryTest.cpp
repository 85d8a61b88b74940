/*
 * Tests queries on channels built by MakeChannel from samples and their depths. The queries are
 * point values with interpolation and clamping beyond the ends, min/max intervals, averages,
 * percentiles and dependency matching. NaN samples stand for missing values and must be skipped or
 * propagated as each case states. ExpectSameFloat lets an expected NaN match any NaN, which plain
 * equality cannot do.
 */
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using modeltest::MakeChannel;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// NaN never equals itself, so an expected NaN is checked with isnan. Other values use
// EXPECT_FLOAT_EQ after narrowing to float.
void ExpectSameFloat(float actual, double expected)
{
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(actual)) << actual;
  else
    EXPECT_FLOAT_EQ(actual, float(expected));
}

TEST(ChannelQueryTest, ValuesRangesAndAverages)
{
  auto const channel = MakeChannel({10, 20, 30}, {100.0, 101.0, 102.0});

  struct ValueCase
  {
    double depth;
    double value;
  };
  // 100.5 lies midway between 10 and 20, giving 15. Depths above or below the channel clamp to the
  // first or last sample, and a NaN depth gives NaN.
  ValueCase const values[] = {{100.5, 15}, {99, 10}, {103, 30}, {102, 30}, {100, 10}, {kNaN, kNaN}};
  for (ValueCase const& c : values) {
    SCOPED_TRACE(c.depth);
    ExpectSameFloat(channel->GetValueAtDepth(Depth(c.depth)), c.value);
  }

  struct RangeCase
  {
    double top;
    double bottom;
    Interval expected;
  };
  // Ranges entirely outside the channel give {inf, inf}. Range 100..101 covers samples 10 and 20.
  RangeCase const ranges[] = {
      {100, 101, {10, 20}}, {50, 60, {kInf, kInf}}, {150, 160, {kInf, kInf}}, {100, 102, {10, 30}}};
  for (RangeCase const& c : ranges) {
    SCOPED_TRACE(c.top);
    EXPECT_EQ(channel->GetValueInterval(Depth(c.top), Depth(c.bottom)), c.expected);
  }

  // 15 is the mean of the samples at 100 and 101, the only ones inside 100..101.9.
  ExpectSameFloat(channel->CalculateAverageValue({Depth(100.0), Depth(101.9)}), 15);
  // Bottom above top by more than one sample: nothing to average.
  ExpectSameFloat(channel->CalculateAverageValue({Depth(102.0), Depth(100.0)}), kNaN);
}

TEST(ChannelQueryTest, MissingSamplesAreLeftOut)
{
  auto const withGap = MakeChannel({10, float(kNaN), 30}, {100.0, 101.0, 102.0});
  // The NaN is skipped, so the average is (10 + 30) / 2 = 20 and the interval is 10..30.
  ExpectSameFloat(withGap->CalculateAverageValue({Depth(100.0), Depth(102.0)}), 20);
  EXPECT_EQ(withGap->GetValueInterval(Depth(100.0), Depth(102.0)), Interval(10, 30));

  auto const allMissing = MakeChannel({float(kNaN), float(kNaN)}, {100.0, 101.0});
  ExpectSameFloat(allMissing->CalculateAverageValue({Depth(100.0), Depth(101.0)}), kNaN);

  auto const empty = MakeChannel({}, {});
  ExpectSameFloat(empty->GetValueAtDepth(Depth(100.0)), kNaN);
  // An empty channel gives a default-constructed Interval.
  EXPECT_EQ(empty->GetValueInterval(Depth(0.0), Depth(1000.0)), Interval());
  ExpectSameFloat(empty->CalculateAverageValue({Depth(0.0), Depth(1000.0)}), kNaN);
}

TEST(ChannelQueryTest, Percentiles)
{
  std::vector<float> samples;
  for (int i = 100; i >= 1; --i)
    samples.push_back(float(i));
  std::vector<double> depths;
  for (int i = 0; i < 100; ++i)
    depths.push_back(i);
  auto const channel = MakeChannel(samples, depths);
  // Sorted values 1..100 are picked at index p * 100: 0.02 gives index 2, value 3; 0.5 gives 51;
  // 0.98 gives 99. p = 1.0 would need index 100, one past the end, and throws.
  EXPECT_EQ(channel->GetPercentiles(0.02f, 0.5f, 0.98f), std::make_tuple(3.0f, 51.0f, 99.0f));
  EXPECT_THROW(channel->GetPercentiles(0.1f, 0.5f, 1.0f), std::out_of_range);

  auto const withGap = MakeChannel({3, float(kNaN), 1, 2, 4}, {0, 1, 2, 3, 4});
  // With the NaN dropped, 1..4 remain. 0.25, 0.5 and 0.75 pick indexes 1, 2 and 3, giving 2, 3 and
  // 4.
  EXPECT_EQ(withGap->GetPercentiles(0.25f, 0.5f, 0.75f), std::make_tuple(2.0f, 3.0f, 4.0f));

  EXPECT_THROW(MakeChannel({}, {})->GetPercentiles(0.1f, 0.2f, 0.3f), std::out_of_range);
}

TEST(ChannelQueryTest, ASampleNextToANullKeepsItsValue)
{
  float const null = float(kNaN);
  auto const channel = MakeChannel({10, null, 30, 40, null, 60}, {100.0, 101.0, 102.0, 103.0, 104.0, 105.0});
  struct ValueCase
  {
    char const* what;
    double depth;
    double value;
  };
  // Interpolating toward a null gives NaN, but an exact sample depth returns that sample. 102.25
  // gives 30 + 0.25 * 10 = 32.5.
  ValueCase const values[] = {
      {"on a sample before a null", 100.0, 10},
      {"between a sample and a null", 100.5, kNaN},
      {"on a null", 101.0, kNaN},
      {"between a null and a sample", 101.75, kNaN},
      {"on a sample after a null", 102.0, 30},
      {"between two values", 102.25, 32.5},
      {"on a sample between a value and a null", 103.0, 40},
      {"between a null and the last sample", 104.5, kNaN},
      {"on the last sample", 105.0, 60},
      {"above the channel", 99.0, 10},
      {"below the channel", 106.0, 60},
  };
  for (ValueCase const& c : values) {
    SCOPED_TRACE(c.what);
    ExpectSameFloat(channel->GetValueAtDepth(Depth(c.depth)), c.value);
  }

  // Depths that are no multiple of the step in binary: every sample is found at
  // its own depth even when rounding puts the depth just below or above k * step.
  std::vector<float> samples;
  std::vector<double> depths;
  // Odd samples are null. A lookup that slips into a neighbouring interval would interpolate with
  // a null and give NaN instead of i.
  for (int i = 0; i <= 40; ++i) {
    samples.push_back(i % 2 == 0 ? float(i) : null);
    depths.push_back(1000.0 + 0.1 * i);
  }
  auto const fine = MakeChannel(samples, depths);
  for (int i = 0; i <= 40; i += 2) {
    SCOPED_TRACE(depths[std::size_t(i)]);
    ExpectSameFloat(fine->GetValueAtDepth(Depth(depths[std::size_t(i)])), i);
  }
}

TEST(ChannelQueryTest, SingleSampleAnswersAtAndAroundItsDepth)
{
  // With one sample there is no interval, so any depth returns it.
  auto const channel = MakeChannel({7}, {100.0});
  EXPECT_EQ(channel->GetValueAtDepth(Depth(99.0)), 7.0f);
  EXPECT_EQ(channel->GetValueAtDepth(Depth(101.0)), 7.0f);
  EXPECT_EQ(channel->GetValueAtDepth(Depth(100.0)), 7.0f);
}

TEST(ChannelQueryTest, DependencyWildcards)
{
  auto const channel = MakeChannel({1, 2}, {0, 1});
  channel->SetDataChannelIdentifier(DataChannelIdentifier(2, "hash", 3));
  struct Case
  {
    DataChannelIdentifier query;
    bool dependent;
  };
  // -1 and an empty hash match any value. A differing number, channel index or hash, which is
  // compared case-sensitively, means no dependency.
  Case const cases[] = {
      {DataChannelIdentifier(-1, "", -1), true}, {DataChannelIdentifier(2, "hash", -1), true},
      {DataChannelIdentifier(2, "hash", 3), true}, {DataChannelIdentifier(2, "", 3), true},
      {DataChannelIdentifier(1, "hash", -1), false}, {DataChannelIdentifier(2, "HASH", -1), false},
      {DataChannelIdentifier(2, "hash", 4), false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.query.logPassIdentifier.hash.toStdString() + " " + std::to_string(c.query.channelIndex));
    EXPECT_EQ(channel->IsDependentOn(c.query), c.dependent);
  }
}

}  // namespace
