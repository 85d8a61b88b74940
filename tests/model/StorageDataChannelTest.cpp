/*
 * Unit tests for StorageDataChannel: smoothing, differentiation, attaching depths, resampling onto
 * another channel's depths, and the copy, shared-view and restore constructors. Each case builds a
 * channel with MakeChannel, calls one operation and compares samples, depths, names or exception
 * texts. Missing samples are quiet NaN, which ExpectSamples matches with std::isnan because NaN
 * never compares equal.
 */
#include "ModelTestSupport.h"

#include "project/DATA_STORAGE_CHANNEL_Struct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using modeltest::MakeChannel;
using modeltest::MetricDepths;
using modeltest::Samples;
using modeltest::ScopedDepthUnit;

float const kStorageNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectSamples(std::vector<float> const& actual, std::vector<float> const& expected)
{
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (std::isnan(expected[i]))
      EXPECT_TRUE(std::isnan(actual[i])) << "sample " << i;
    else
      EXPECT_FLOAT_EQ(actual[i], expected[i]) << "sample " << i;
  }
}

TEST(StorageDataChannelTest, MovingAverage)
{
  struct Case
  {
    std::vector<float> samples;
    double window;
    std::vector<float> expected;
  };
  // All cases use depths 100, 101 and so on, 1 m apart. A window of 3 averages a sample with its
  // two neighbours, (0 + 3 + 0) / 3 = 1, and leaves the end samples alone. A window of 2 averages
  // a sample with the next one, (0 + 3) / 2 = 1.5. Windows of 0.5 and 10 leave the channel as it
  // is.
  Case const cases[] = {
      {{0, 0, 3, 0, 0}, 3.0, {0, 1, 1, 1, 0}},
      {{0, 0, 3, 0, 0}, 2.0, {0, 1.5f, 1.5f, 0, 0}},
      {{0, 0, 3, 0, 0}, 0.5, {0, 0, 3, 0, 0}},
      {{0, 0, 3, 0, 0}, 10.0, {0, 0, 3, 0, 0}},
      // A missing sample spoils only the windows that hold it.
      {{0, 0, kStorageNaN, 0, 0, 3, 0, 0}, 3.0, {0, kStorageNaN, kStorageNaN, kStorageNaN, 1, 1, 1, 0}},
  };
  for (Case const& c : cases) {
    // Labels failures with the window length, since all cases share one loop.
    SCOPED_TRACE(c.window);
    std::vector<double> depths;
    for (std::size_t i = 0; i < c.samples.size(); ++i)
      depths.push_back(100.0 + double(i));
    auto const channel = MakeChannel(c.samples, depths);
    channel->MovingAverage(Depth(c.window));
    ExpectSamples(Samples(*channel), c.expected);
  }
}

TEST(StorageDataChannelTest, DifferentiatePerSettingsUnit)
{
  {
    ScopedDepthUnit const unit(true);
    auto const channel = MakeChannel({0, 1, 3}, {100.0, 101.0, 102.0});
    channel->Differentiate();
    // Each sample becomes the difference to the next one per depth step, and the last repeats its
    // predecessor: 1 - 0 = 1, 3 - 1 = 2, then 2 again.
    EXPECT_EQ(Samples(*channel), (std::vector<float>{1, 2, 2}));
  }
  {
    ScopedDepthUnit const unit(false);
    auto const channel = MakeChannel({0, 1, 3}, {100.0, 101.0, 102.0});
    channel->Differentiate();
    // With the setting not metric, the same channel gives the metric results times one common
    // factor, so the derivative follows the settings depth unit.
    EXPECT_EQ(Samples(*channel), (std::vector<float>{float(0.30480000376701355), float(0.6096000075340271),
                                                     float(0.6096000075340271)}));
  }
  // This runs outside both scopes: a single sample has no neighbour to take a difference with,
  // whatever the unit.
  auto const single = MakeChannel({1}, {100.0});
  try {
    single->Differentiate();
    FAIL() << "no exception";
  } catch (std::invalid_argument const& e) {
    EXPECT_STREQ(e.what(), "StorageDataChannel too short for differentiation");
  }
}

TEST(StorageDataChannelTest, AddDepthNeedsOneDepthPerSample)
{
  StorageDataChannel channel("X");
  channel.push_back(1);
  channel.push_back(2);
  try {
    channel.AddDepth(DepthChannel({1.0, 2.0, 3.0}, true));
    FAIL() << "no exception";
  } catch (std::invalid_argument const& e) {
    EXPECT_STREQ(e.what(), "ERROR: Length of depth DataChannel does not match this->size() ");
  }
  // A rejected depth leaves the channel without depths, so the later call with two depths is
  // accepted.
  EXPECT_TRUE(channel.GetDepth().GetRawDepths().empty());
  channel.AddDepth(DepthChannel({1.0, 2.0}, true));
  EXPECT_EQ(MetricDepths(channel.GetDepth()), (std::vector<double>{1.0, 2.0}));
}

TEST(StorageDataChannelTest, Resample)
{
  std::vector<double> depths;
  std::vector<float> samples;
  for (int d = 100; d <= 200; ++d) {
    depths.push_back(d);
    samples.push_back(float(d));
  }
  // The source covers 100 to 200 with each sample equal to its depth, so target depths 150 and 200
  // read 150 and 200, and the channel takes over all four target depths.
  auto const target = MakeChannel({0, 0, 0, 0}, {150.0, 200.0, 250.0, 300.0});
  auto const resampled = MakeChannel(samples, depths);
  resampled->ResampleDepth(target.get());
  // Past its own last depth the channel has no reading: NaN, not its last value.
  ExpectSamples(Samples(*resampled), {150, 200, kStorageNaN, kStorageNaN});
  EXPECT_EQ(MetricDepths(resampled->GetDepth()), (std::vector<double>{150.0, 200.0, 250.0, 300.0}));

  auto const apart = MakeChannel({0, 0}, {201.0, 300.0});
  auto const unchanged = MakeChannel(samples, depths);
  try {
    unchanged->ResampleDepth(apart.get());
    FAIL() << "no exception";
  } catch (std::invalid_argument const& e) {
    EXPECT_STREQ(e.what(), "No depth overlap between datachannels");
  }
  // A failed resample leaves the samples untouched.
  EXPECT_EQ(Samples(*unchanged), samples);

  auto const copy = MakeChannel(samples, depths)->CopyAndResample(target.get());
  ExpectSamples(Samples(*copy), {150, 200, kStorageNaN, kStorageNaN});
  // Above its first depth too; a target sample on one of its own depths takes
  // that sample even when the next one is null.
  auto const deeper = MakeChannel({1, 2, 3, 4, 5, 6}, {99.0, 100.0, 100.5, 101.0, 101.5, 102.0});
  auto const withNull = MakeChannel({10, 20, kStorageNaN, 40}, {100.0, 100.5, 101.0, 101.5});
  // Target depths 99 and 102 lie outside 100 to 101.5 and give NaN. Depths 100 and 100.5 take 10
  // and 20, depth 101 takes the null, and depth 101.5 takes 40.
  ExpectSamples(Samples(*withNull->CopyAndResample(deeper.get())), {kStorageNaN, 10, 20, kStorageNaN, 40, kStorageNaN});
  EXPECT_EQ(copy->GetName(), "S-1_L0_");
}

TEST(StorageDataChannelTest, ConstructorsAndRestore)
{
  auto source = MakeChannel({1, 2, 3}, {10.0, 11.0, 12.0}, true, "Src");
  source->SetCurveInfo(HeaderRow("GR", "API", "", "Gamma"));
  source->SetDataChannelIdentifier(DataChannelIdentifier(3, "hash", 0));
  source->ApplyShift(Depth(2.0));

  // The source's shift of 2 is carried into the copy's depths, so 10 to 12 become 12 to 14. The
  // name joins survey key 3, pass number 1 and the mnemonic, and the identifier goes back to its
  // default.
  StorageDataChannel const copy(source.get(), 1);
  EXPECT_EQ(copy.GetName(), "S3_L1_GR");
  EXPECT_EQ(copy.GetDataChannelIdentifier(), DataChannelIdentifier());
  EXPECT_EQ(copy.GetCurveInfo().unit, "API");
  EXPECT_EQ(MetricDepths(copy.GetDepth()), (std::vector<double>{12.0, 13.0, 14.0}));
  source->at(0) = 99;
  EXPECT_EQ(copy.at(0), 1.0f);  // a deep copy

  auto shared = std::make_shared<std::vector<float>>(std::vector<float>{4, 5});
  // This constructor works on the given vector itself, so a later change to that vector shows in
  // the channel.
  StorageDataChannel const view(shared, DepthChannel({1.0, 2.0}, true), "View", HeaderRow(), {1, "x", 2});
  shared->at(1) = 6;
  EXPECT_EQ(view.at(1), 6.0f);
  std::weak_ptr<std::vector<float>> expired = std::make_shared<std::vector<float>>();
  // The temporary shared vector dies at the end of its statement, so the weak pointer has expired
  // and the constructor throws std::bad_weak_ptr.
  EXPECT_THROW(StorageDataChannel(expired, DepthChannel({}, true), "X", HeaderRow(), {}), std::bad_weak_ptr);

  DATA_STORAGE_CHANNEL_Struct record;
  record.name = "Stored \xc3\xa9";  // UTF-8
  record.identifier = DataChannelIdentifier(1, "DATA_STORAGE_IDENTIFIER", 4);
  record.curve_info = HeaderRow("RHOB", "G/C3", "", "Density");
  std::vector<double> raw{1000.0, 1001.0};
  // Raw depths are moved out of the argument, then scaled and shifted: 1000 * 2 + 1 = 2001 and
  // 1001 * 2 + 1 = 2003.
  StorageDataChannel const restored(record, true, Depth(1.0), 2.0f, raw,
                                    std::make_shared<std::vector<float>>(std::vector<float>{kStorageNaN, 2}));
  EXPECT_TRUE(raw.empty());
  EXPECT_EQ(restored.GetName(), QString::fromUtf8("Stored \xc3\xa9"));
  EXPECT_EQ(restored.GetDataChannelIdentifier(), record.identifier);
  EXPECT_EQ(restored.GetCurveInfo().mnemonic, "RHOB");
  EXPECT_TRUE(std::isnan(restored.at(0)));
  EXPECT_EQ(MetricDepths(restored.GetDepth()), (std::vector<double>{2001.0, 2003.0}));
  // A restored channel has no log pass, so it points at the shared static placeholder properties.
  EXPECT_EQ(&restored.GetLogPassProperties(), &StorageDataChannel::dummy_log_pass_properties_);

  std::vector<double> tooShort{1.0};
  // One raw depth for two samples is rejected.
  EXPECT_THROW(StorageDataChannel(record, true, Depth(0.0), 1.0f, tooShort,
                                  std::make_shared<std::vector<float>>(std::vector<float>{1, 2})),
               std::invalid_argument);
}

}  // namespace
