// Lookups by depth on indices whose spacing drifts, jumps over a gap or is even:
// every lookup lands on the samples around the depth.
#include "ModelTestSupport.h"

#include "las/LASFile.h"
#include "model/DepthLogPass.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

using modeltest::MakeChannel;
using modeltest::MetricDepths;

constexpr double kNoRange = std::numeric_limits<double>::infinity();

// 4001 depths from 1000 with steps of 0.1009 for the first half and 0.0991 for
// the second: 400 in all, an even step of 0.1 on average.
std::vector<double> DriftingDepths()
{
  std::vector<double> depths;
  for (int k = 0; k <= 2000; ++k)
    depths.push_back(1000.0 + 0.1009 * k);
  double const middle = depths.back();
  for (int k = 1; k <= 2000; ++k)
    depths.push_back(middle + 0.0991 * k);
  return depths;
}

// 200 depths 0.1 apart with a gap of 5 between the 100th and the 101st.
std::vector<double> DepthsWithGap()
{
  std::vector<double> depths;
  for (int k = 0; k < 200; ++k)
    depths.push_back(2000.0 + 0.1 * k + (k >= 100 ? 5.0 : 0.0));
  return depths;
}

std::vector<double> EvenDepths(double first, double step, int count)
{
  std::vector<double> depths;
  for (int k = 0; k < count; ++k)
    depths.push_back(first + step * k);
  return depths;
}

// Neighbours always differ, so a lookup one sample off shows.
float SampleValue(std::size_t k)
{
  return static_cast<float>((k * 37) % 101);
}

// Asks every sample's own depth and every halfway depth between two neighbours
// of the channel; the text lists how many answers were wrong, with the first of
// each kind. Empty when all are right.
std::string WrongLookups(BaseDepthDataChannel const& channel)
{
  std::vector<double> const depths = MetricDepths(channel.GetDepth());
  std::size_t const n = depths.size();
  std::vector<float> const values(channel.begin(), channel.end());
  std::ostringstream out;
  out.precision(10);
  int wrong[4] = {};
  auto report = [&out, &wrong](int kind, char const* what, double depth, double got, double expected) {
    if (wrong[kind]++ == 0)
      out << what << " at " << depth << ": " << got << " instead of " << expected << "; ";
  };
  for (std::size_t k = 0; k < n; ++k) {
    Depth const own(depths[k]);
    if (channel.GetValueAtDepth(own) != values[k])
      report(0, "value on a sample", depths[k], channel.GetValueAtDepth(own), values[k]);
    if (channel.GetIndexAtDepth(own) != k)
      report(1, "index on a sample", depths[k], double(channel.GetIndexAtDepth(own)), double(k));
    if (k + 1 == n)
      continue;
    Depth const half((depths[k] + depths[k + 1]) / 2.0);
    double const mean = (double(values[k]) + double(values[k + 1])) / 2.0;
    if (std::abs(channel.GetValueAtDepth(half) - mean) > 1e-3)
      report(2, "value halfway", half.GetValue_metric(), channel.GetValueAtDepth(half), mean);
    if (channel.GetIndexAtDepth(half) != k)
      report(3, "index halfway", half.GetValue_metric(), double(channel.GetIndexAtDepth(half)), double(k));
  }
  if (wrong[0] + wrong[1] + wrong[2] + wrong[3] == 0)
    return std::string();
  out << "wrong of " << n << ": " << wrong[0] << " values and " << wrong[1] << " indices on samples, " << wrong[2]
      << " values and " << wrong[3] << " indices halfway";
  return out.str();
}

TEST(DepthLookupTest, EverySampleAndEveryHalfwayDepthOnAnyIndex)
{
  struct Case
  {
    char const* what;
    std::vector<double> depths;
    bool metric;
  };
  Case const cases[] = {
      {"spacing drifting from 0.1009 to 0.0991 m", DriftingDepths(), true},
      {"0.1 m with a 5 m gap", DepthsWithGap(), true},
      {"even, 0.1 m", EvenDepths(1500.0, 0.1, 3000), true},
      {"even, 0.5 ft", EvenDepths(4000.0, 0.5, 3000), false},
      {"two samples", {100.0, 100.7}, true},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> values;
    for (std::size_t k = 0; k < c.depths.size(); ++k)
      values.push_back(SampleValue(k));
    auto const channel = MakeChannel(values, c.depths, c.metric);
    EXPECT_EQ(WrongLookups(*channel), "");

    // The range between two neighbours holds just those two.
    std::vector<double> const m = MetricDepths(channel->GetDepth());
    int wrongRanges = 0;
    for (std::size_t k = 0; k + 1 < m.size(); ++k) {
      Interval const range = channel->GetValueInterval(Depth(m[k]), Depth(m[k + 1]));
      if (range != Interval(std::min(values[k], values[k + 1]), std::max(values[k], values[k + 1])))
        ++wrongRanges;
    }
    EXPECT_EQ(wrongRanges, 0);
  }
}

TEST(DepthLookupTest, NullsEndsAndFlatIndicesKeepTheirAnswers)
{
  float const null = std::numeric_limits<float>::quiet_NaN();
  // A null after the gap: null between it and its neighbours, values on samples.
  std::vector<double> const depths = DepthsWithGap();
  std::vector<float> values(depths.size(), 4.0f);
  values[100] = null;
  auto const channel = MakeChannel(values, depths);
  EXPECT_EQ(channel->GetValueAtDepth(Depth(depths[99])), 4.0f);
  EXPECT_TRUE(std::isnan(channel->GetValueAtDepth(Depth(depths[99] + 2.5))));
  EXPECT_TRUE(std::isnan(channel->GetValueAtDepth(Depth(depths[100]))));
  EXPECT_TRUE(std::isnan(channel->GetValueAtDepth(Depth(depths[100] + 0.05))));
  EXPECT_EQ(channel->GetValueAtDepth(Depth(depths[101])), 4.0f);
  // Outside the channel: the end samples and the end indices.
  EXPECT_EQ(channel->GetValueAtDepth(Depth(1000.0)), 4.0f);
  EXPECT_EQ(channel->GetIndexAtDepth(Depth(1000.0)), 0u);
  EXPECT_EQ(channel->GetIndexAtDepth(Depth(3000.0)), 199u);
  EXPECT_EQ(channel->GetValueInterval(Depth(1000.0), Depth(1999.0)), Interval(kNoRange, kNoRange));

  // The search stays inside an index that is flat or falls.
  for (std::vector<double> const& odd : {std::vector<double>{5.0, 5.0, 5.0}, std::vector<double>{7.0, 6.0, 5.0}}) {
    for (double d : {4.0, 5.0, 5.5, 6.0, 7.0, 8.0})
      EXPECT_LT(DepthChannel::LocateDepth(odd, d), odd.size()) << d;
    EXPECT_EQ(DepthChannel(odd, true).GetIndexAtDepth(Depth(5.0)), 0u);
  }
  EXPECT_EQ(DepthChannel::LocateDepth({}, 1.0), 0u);
  EXPECT_EQ(DepthChannel::LocateDepth({1.0}, 1.0), 0u);
}

// A LAS file with STEP 0.1 whose rows drift by 0.0009 either way, each within
// the reader's step tolerance. Read with the real reader, every sample is found
// at its own depth.
TEST(DepthLookupTest, DriftingLasFileFindsEverySample)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::vector<double> const depths = DriftingDepths();
  QString const path = modeltest::WriteLas(dir, "drift.las", modeltest::DepthLas(depths));
  LASFile file(path.toStdString());
  DepthLogPass const pass(file, path, LogPassIdentifier(0, "hash"), QPen(Qt::red));
  ASSERT_EQ(MetricDepths(pass.GetDepth()), depths);
  auto const gr = pass.GetDataChannel(0);
  ASSERT_TRUE(gr);
  ASSERT_EQ(gr->GetName(), "GR");
  EXPECT_EQ(WrongLookups(*gr), "");
  // The sample in the middle, 1.8 deeper than an even step puts it, holds 10 + 2000.
  EXPECT_EQ(gr->GetValueAtDepth(Depth(depths[2000])), 2010.0f);
}

}  // namespace
