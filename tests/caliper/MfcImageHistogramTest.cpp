/*
 * Checks CalculateMfcImageHistogram, which bins the finite values of the first given number of
 * rows (one per finger) over their common range. Later rows, NaN and infinities are left out. With
 * no finite value at all, the range is invalid and both vectors are empty.
 */
#include "caliper/MfcImageHistogram.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>

TEST(MfcImageHistogramTest, CountsAllFingersOverTheirCommonRange)
{
  // Finger 0 in 1.9-2.1, finger 1 in 2.0-2.4, 100 rows each; the bearing row stays out.
  std::vector<std::vector<float>> rows(3);
  for (int r = 0; r < 100; ++r)
  {
    rows[0].push_back(1.9f + 0.2f * r / 99.0f);
    rows[1].push_back(2.0f + 0.4f * r / 99.0f);
    rows[2].push_back(360.0f);
  }
  MfcHistogram const histogram = CalculateMfcImageHistogram(rows, 2, 50);
  EXPECT_FLOAT_EQ(static_cast<float>(histogram.range.min), 1.9f);
  EXPECT_FLOAT_EQ(static_cast<float>(histogram.range.max), 2.4f);
  ASSERT_EQ(histogram.counts.size(), 50u);
  ASSERT_EQ(histogram.centres.size(), 50u);
  // Two fingers of 100 values each make 200; the 360 row would have stretched the range had it
  // counted.
  EXPECT_EQ(std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0), 200);
  EXPECT_LT(histogram.centres.front(), histogram.centres.back());
}

TEST(MfcImageHistogramTest, MissingReadingsAndInfinitiesStayOut)
{
  float const nan = std::numeric_limits<float>::quiet_NaN();
  float const inf = std::numeric_limits<float>::infinity();
  std::vector<std::vector<float>> rows{{1.0f, nan, 2.0f, inf}, {-inf, 1.5f}};
  MfcHistogram const histogram = CalculateMfcImageHistogram(rows, 2, 10);
  // Only 1.0, 2.0 and 1.5 are finite, giving the range 1 to 2 and three counts.
  EXPECT_EQ(histogram.range, Interval(1.0, 2.0));
  EXPECT_EQ(std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0), 3);

  // No rows (a view never drawn): an empty histogram.
  MfcHistogram const empty = CalculateMfcImageHistogram({{}, {nan}}, 2, 50);
  EXPECT_FALSE(empty.range.IsValid());
  EXPECT_TRUE(empty.counts.empty());
  EXPECT_TRUE(empty.centres.empty());
}
