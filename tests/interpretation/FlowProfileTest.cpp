/*
 * Checks the flow-profile helpers against a synthetic spinner log sampled every metre from 1000 m.
 * The helpers covered are the velocity of one depth averaged over passes, zone sorting and
 * zone-mean flows, the flow differences placed between zones, the processed-profile and per-zone
 * channels built from them, and the zone average used as a calibration point. The fixture rate has
 * three constant steps, so each expected number follows from those steps by the arithmetic traced
 * in the tests. The local helpers build channels whose sample index is the depth minus the first
 * depth.
 */
#include "interpretation/FlowProfile.h"

#include "model/DataChannelIdentifier.h"
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"
#include "well/Zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace interpretation;

namespace
{
// Depths first, first + 1, ..., last in metres.
std::vector<double> MetreDepths(int first, int last)
{
  std::vector<double> depths;
  for (int d = first; d <= last; ++d)
    depths.push_back(d);
  return depths;
}

// Wraps the values into a channel named Q whose depth index starts at first and steps one metre
// per value, so values[k] sits at first + k metres; the channel gets its own copy of the values.
std::shared_ptr<StorageDataChannel> ProfileChannel(std::vector<float> const& values, int first)
{
  auto samples = std::make_shared<std::vector<float>>(values);
  return std::make_shared<StorageDataChannel>(
      samples, DepthChannel(MetreDepths(first, first + static_cast<int>(values.size()) - 1), true), "Q",
      HeaderRow("Q", "bbls/d", "", "rate"), DataChannelIdentifier(-1, "", -1));
}

// Name and colour are fixed; only the depth limits matter to these tests.
Zone MakeZone(double top, double bottom)
{
  return Zone(GenericInterval<Depth>(top, bottom), "Z", QColor(Qt::yellow));
}

// The flow rate of the interpretation fixture: three constant intervals.
std::shared_ptr<StorageDataChannel> PltRate()
{
  // 51 samples from 1000 to 1050 m: 1857.70 down to 1012 m, 1300.39 from 1013 to 1027 m and 743.08
  // from 1028 m on.
  std::vector<float> values;
  for (int d = 1000; d <= 1050; ++d)
    values.push_back(d <= 1012 ? 1857.70f : d <= 1027 ? 1300.39f : 743.08f);
  return ProfileChannel(values, 1000);
}

// Fits only channels that start at 1000 m with one sample per metre; the gapped index further down
// is read by position instead.
double Value(StorageDataChannel const& channel, int depth)
{
  return channel.at(static_cast<unsigned long long>(depth - 1000));
}

// The default velocity formula written as a function: with slope 0.05 and threshold 3, a reading
// of 2 at cable speed 10 gives -2/0.05 + 10 - 3 = -33.
double DefaultVelocity(double spinner, double slope, double cable, double threshold)
{
  return -spinner / slope + cable - threshold;
}
} // namespace

TEST(FlowProfileTest, VelocityIsTheMeanOverPassesWithReadings)
{
  // Only the positive branch is set; the zero-reading case below expects slope (-) to be 0 at its
  // default.
  SlopeThreshold calibration;
  calibration.slopePos = 0.05f;
  calibration.thresholdPos = 3.0f;
  float const nan = std::nanf("");
  struct Case
  {
    std::vector<std::pair<float, float>> passes;
    float expected;
  };
  // Each pair is (spinner, cable). (1, 20) gives -20 + 20 - 3 = -3, so together with (2, 10) the
  // mean is (-33 - 3) / 2 = -18; (1, 123) gives 100; a pass with either value NaN is left out of
  // the mean, so the last two cases keep -33.
  std::vector<Case> const cases{
      {{{2, 10}}, -33},
      {{{2, 10}, {1, 20}}, -18},
      {{{1, 123}}, 100},
      {{{2, 10}, {nan, 20}}, -33},
      {{{2, 10}, {1, nan}}, -33},
  };
  for (Case const& c : cases)
    EXPECT_NEAR(FlowVelocitySample(c.passes, calibration, DefaultVelocity), c.expected, 1e-4);
  // When no pass has both readings the result is NaN rather than 0 or an error.
  EXPECT_TRUE(std::isnan(FlowVelocitySample({{nan, 10}, {1, nan}}, calibration, DefaultVelocity)));

  try
  {
    // A zero spinner reading is expected to take the negative branch, whose slope is still 0, and
    // to throw instead of dividing by zero.
    FlowVelocitySample({{0.0f, 10}}, calibration, DefaultVelocity);
    ADD_FAILURE() << "a zero reading with slope (-) 0 must fail";
  }
  catch (std::invalid_argument const& error)
  {
    EXPECT_STREQ(error.what(), "Invalid value: Negative Slope is 0");
  }
  SlopeThreshold negativeOnly;
  negativeOnly.slopeNeg = 0.05f;
  // A positive reading needs slope (+), which is 0 here, so it throws as well.
  EXPECT_THROW(FlowVelocitySample({{1.0f, 10}}, negativeOnly, DefaultVelocity), std::invalid_argument);
  // -(-1)/0.05 + 10 = 30, so threshold (-) adds nothing at its default.
  EXPECT_NEAR(FlowVelocitySample({{-1.0f, 10}}, negativeOnly, DefaultVelocity), 30, 1e-4);
}

TEST(FlowProfileTest, ZoneFlowsDifferencesAndChannels)
{
  auto const rate = PltRate();
  // Given out of order, the zones come back sorted by top depth.
  QList<Zone> const zones = SortedZones({MakeZone(1040, 1030), MakeZone(1000, 1010)});
  ASSERT_EQ(zones.size(), 2);
  EXPECT_EQ(zones[0].depth.top.GetValue_metric(), 1000);
  EXPECT_EQ(zones[1].depth.top.GetValue_metric(), 1030);
  // Each flow is the mean rate over its zone; both zones lie inside one constant step.
  QList<float> const flows = FlowPerZone(*rate, zones);
  ASSERT_EQ(flows.size(), 2);
  EXPECT_NEAR(flows[0], 1857.70, 0.01);
  EXPECT_NEAR(flows[1], 743.08, 0.01);

  QList<DepthInterval> intervals;
  for (Zone const& zone : zones)
    intervals.append(zone.depth);
  // The perforation at 1015-1020 m lies between the zones, so it gets the drop in flow across
  // them: 1857.70 - 743.08 = 1114.62.
  auto const [perfIntervals, perfFlows] = FlowDifferenceBetweenZones(flows, intervals, {MakeZone(1015, 1020)});
  ASSERT_EQ(perfIntervals.size(), 1);
  EXPECT_EQ(perfIntervals[0].top.GetValue_metric(), 1015);
  EXPECT_EQ(perfIntervals[0].bottom.GetValue_metric(), 1020);
  EXPECT_NEAR(perfFlows[0], 1114.62, 0.01);

  // The expected values trace a straight ramp from 1857.70 at 1010 m to 743.08 at 1031 m, 1114.62
  // / 21 = 53.077 per metre: 1857.70 - 10 × 53.077 = 1326.93 at 1020 m and 743.08 + 53.077 =
  // 796.16 at 1030 m. From the lower zone's bottom at 1040 m down, the profile is 0.
  auto const profile = GenerateProcessedFlowChannel("Flow Profile", HeaderRow("Q", "bbls/d", "", "Processed flow profile"),
                                                    rate->GetDepth(), intervals, flows);
  EXPECT_EQ(profile->GetName(), "Flow Profile");
  EXPECT_EQ(profile->size(), 51u);
  for (int d = 1000; d <= 1010; ++d)
    EXPECT_NEAR(Value(*profile, d), 1857.70, 0.01) << d;
  EXPECT_NEAR(Value(*profile, 1020), 1326.93, 0.01);
  EXPECT_NEAR(Value(*profile, 1030), 796.16, 0.01);
  for (int d = 1031; d <= 1039; ++d)
    EXPECT_NEAR(Value(*profile, d), 743.08, 0.01) << d;
  for (int d = 1040; d <= 1050; ++d)
    EXPECT_EQ(Value(*profile, d), 0.0) << d;

  // The flow is held from the perforation top up to, but not including, its bottom sample, and is
  // 0 elsewhere.
  auto const perPerforation = GeneratePerZoneChannel(
      "Q per Perforation", HeaderRow("Qperf", "bbls/d", "", "Contribution from each perforation"), rate->GetDepth(),
      perfIntervals, perfFlows);
  for (int d = 1000; d <= 1050; ++d)
    EXPECT_NEAR(Value(*perPerforation, d), d >= 1015 && d <= 1019 ? 1114.62 : 0.0, 0.01) << d;
}

TEST(FlowProfileTest, GapsZonesOutsideAndTouchingZones)
{
  auto const rate = PltRate();
  // Flows are given directly, so these cases use only the rate channel's depth index, not its
  // values.
  QList<DepthInterval> const intervals{{1000, 1010}, {1030, 1040}};
  QList<float> const flows{100, 40};

  // A perforation only below the second zone: the difference goes over the gap.
  auto const below = FlowDifferenceBetweenZones(flows, intervals, {MakeZone(1045, 1048)});
  // The gap between the zones is 1010-1030 m and the difference is 100 - 40 = 60.
  ASSERT_EQ(below.first.size(), 1);
  EXPECT_EQ(below.first[0].top.GetValue_metric(), 1010);
  EXPECT_EQ(below.first[0].bottom.GetValue_metric(), 1030);
  auto const perZone = GeneratePerZoneChannel("P", HeaderRow(), rate->GetDepth(), below.first, below.second);
  for (int d = 1000; d <= 1050; ++d)
    EXPECT_EQ(Value(*perZone, d), d >= 1010 && d <= 1029 ? 60.0 : 0.0) << d;

  // Without zones or perforations nothing is placed.
  EXPECT_TRUE(FlowDifferenceBetweenZones({}, {}, {MakeZone(1015, 1020)}).first.isEmpty());
  EXPECT_TRUE(FlowDifferenceBetweenZones(flows, intervals, {}).first.isEmpty());
  auto const empty = GenerateProcessedFlowChannel("E", HeaderRow(), rate->GetDepth(), {}, {});
  for (float value : *empty)
    EXPECT_EQ(value, 0.0f);

  // Zones reaching outside the channel get 0.
  QList<float> const outside = FlowPerZone(*rate, {MakeZone(990, 1005), MakeZone(1045, 1060), MakeZone(1042, 1048)});
  // The first two zones run past the 1000-1050 m index and get 0; the third lies inside it and
  // gets the last step's rate.
  EXPECT_EQ(outside[0], 0.0f);
  EXPECT_EQ(outside[1], 0.0f);
  EXPECT_NEAR(outside[2], 743.08, 0.01);

  // Touching zones: the shared sample keeps the upper value, no ramp.
  auto const touching = GenerateProcessedFlowChannel("T", HeaderRow(), rate->GetDepth(),
                                                     {{1000, 1010}, {1010, 1020}}, {100, 40});
  // 1010 m is the bottom of the first zone and the top of the second; it keeps 100, 1011 m takes
  // 40 at once, and the second zone's bottom sample at 1020 m is 0 like any sample below the last
  // zone.
  EXPECT_EQ(Value(*touching, 1009), 100.0);
  EXPECT_EQ(Value(*touching, 1010), 100.0);
  EXPECT_EQ(Value(*touching, 1011), 40.0);
  EXPECT_EQ(Value(*touching, 1020), 0.0);

  // A one-sample perforation is widened to one sample.
  auto const thin = GeneratePerZoneChannel("W", HeaderRow(), rate->GetDepth(), {{1015, 1015}}, {7});
  // With top equal to bottom, the bottom-exclusive rule would leave no sample; 1015 m still gets
  // the flow and 1016 m does not.
  EXPECT_EQ(Value(*thin, 1015), 7.0);
  EXPECT_EQ(Value(*thin, 1016), 0.0);
}

TEST(FlowProfileTest, ZoneLimitsLandOnTheirSamplesOnAnIndexWithAGap)
{
  // Samples every metre over 1000-1019 m and, after a gap of 10 m, over
  // 1030-1049 m; the rate at each sample is its depth.
  std::vector<double> depths;
  for (int d = 1000; d <= 1049; ++d)
    if (d < 1020 || d >= 1030)
      depths.push_back(d);
  // Each value equals its depth, so a zone's mean is the mean of the depths it covers.
  std::vector<float> values(depths.begin(), depths.end());
  auto const rate = std::make_shared<StorageDataChannel>(std::make_shared<std::vector<float>>(values),
                                                         DepthChannel(depths, true), "Q",
                                                         HeaderRow("Q", "bbls/d", "", "rate"),
                                                         DataChannelIdentifier(-1, "", -1));

  // A zone's flow is the mean over the samples from its top to its bottom.
  QList<float> const flows = FlowPerZone(*rate, {MakeZone(1035, 1039), MakeZone(1005, 1009)});
  ASSERT_EQ(flows.size(), 2);
  // 1035 to 1039 average to 1037 and 1005 to 1009 to 1007, so both limits are inclusive; only
  // samples at those depths count, although the index jumps from 1019 to 1030 m.
  EXPECT_FLOAT_EQ(flows[0], 1037.0f);
  EXPECT_FLOAT_EQ(flows[1], 1007.0f);

  // A perforation at 1035-1040 m holds the samples at 1035 to 1039 m.
  auto const perforation = GeneratePerZoneChannel("P", HeaderRow(), rate->GetDepth(), {{1035, 1040}}, {7});
  ASSERT_EQ(perforation->size(), depths.size());
  // Reads by position and compares with the depth at that position, since Value's depth-minus-1000
  // offset does not fit this index.
  for (std::size_t k = 0; k < depths.size(); ++k)
    EXPECT_EQ(perforation->at(k), depths[k] >= 1035 && depths[k] <= 1039 ? 7.0f : 0.0f) << depths[k];
}

TEST(FlowProfileTest, CalibrationPointsNeedTheZoneInsideBothChannels)
{
  // 41 samples of 1.0 from 1000 to 1040 m, with NaN from 1020 to 1030 m.
  std::vector<float> spinner(41, 1.0f);
  for (int d = 1020; d <= 1030; ++d)
    spinner[static_cast<std::size_t>(d - 1000)] = std::nanf("");
  auto const spin = ProfileChannel(spinner, 1000);      // 1000-1040 m with a NULL run
  auto const speed = ProfileChannel(std::vector<float>(41, 18.288f), 1000);
  std::pair<float, float> point;
  // The factor turns the speed channel's 18.288 into 18.288 × 3.28084 = 60.0; point holds (mean
  // speed times the factor, mean spinner).
  ASSERT_TRUE(ZoneAveragePoint(*spin, *speed, DepthInterval(1000, 1010), 3.28084f, point));
  EXPECT_NEAR(point.first, 60.0, 1e-4);
  EXPECT_EQ(point.second, 1.0f);
  // Fails for a zone below the end of the channels and for one lying wholly inside the spinner's
  // NaN run.
  EXPECT_FALSE(ZoneAveragePoint(*spin, *speed, DepthInterval(1042, 1048), 1.0f, point));
  EXPECT_FALSE(ZoneAveragePoint(*spin, *speed, DepthInterval(1022, 1028), 1.0f, point));
  // Ends given the wrong way round are exchanged.
  EXPECT_TRUE(ZoneAveragePoint(*spin, *speed, DepthInterval(1010, 1000), 1.0f, point));
}
