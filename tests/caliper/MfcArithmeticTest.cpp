/*
 * Tests the mfc helper functions behind the finger display. They cover ID statistics from opposite
 * finger pairs and their text under the separator setting, the finger scale and trace spacing, and
 * colour scale presets from percentile triples. They also cover the initial colour scale and the
 * percentiles and value range over the visible rows. Missing readings and empty input are checked
 * to give N/A, nullopt, an invalid range or default values.
 */
#include "caliper/MfcArithmetic.h"

#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

float const kArithNaN = std::numeric_limits<float>::quiet_NaN();
double const kArithInf = std::numeric_limits<double>::infinity();

// Sets the separator selection for one block and restores the previous one, so US gives "4.00" and
// INTERNATIONAL gives "4,00".
class ScopedSeparator
{
public:
  explicit ScopedSeparator(Separator_Selection selection)
      : previous_(SettingsSingleton::Instance()->GetSeparatorSelection())
  {
    SettingsSingleton::Instance()->SetSeparatorSelection(selection);
  }
  ~ScopedSeparator() { SettingsSingleton::Instance()->SetSeparatorSelection(previous_); }

private:
  Separator_Selection previous_;
};

// Both ends are included, so Ramp(1, 100) yields 100 values.
std::vector<float> Ramp(int first, int last)
{
  std::vector<float> values;
  for (int v = first; v <= last; ++v)
    values.push_back(static_cast<float>(v));
  return values;
}

}  // namespace

TEST(MfcArithmeticTest, StatusPairsOppositeFingersInTheSettingsLocale)
{
  {
    ScopedSeparator const english(US);
    EXPECT_EQ(mfc::FormatIdStatus(mfc::CalculateIdStatistics(std::vector<float>(40, 2.0f))),
              "Min ID: 4.00  Average ID: 4.00  Max ID: 4.00");
  }
  {
    ScopedSeparator const german(INTERNATIONAL);
    EXPECT_EQ(mfc::FormatIdStatus(mfc::CalculateIdStatistics(std::vector<float>(40, 2.0f))),
              "Min ID: 4,00  Average ID: 4,00  Max ID: 4,00");
  }
  // Finger i pairs with finger i + 20; a 41st finger takes no part.
  std::vector<float> values(41, 0.0f);
  for (int i = 0; i < 20; ++i)
    values[i] = static_cast<float>(i);
  values[40] = 100.0f;
  // Finger i is paired with finger i + 20, so pair i holds i + 0 = i. The sums run 0 to 19 with
  // mean 9.5, and finger 40 at 100 changes nothing.
  auto const stats = mfc::CalculateIdStatistics(values);
  EXPECT_EQ(stats.pairs, 20);
  EXPECT_FLOAT_EQ(stats.min, 0.0f);
  EXPECT_FLOAT_EQ(stats.max, 19.0f);
  EXPECT_FLOAT_EQ(stats.average, 9.5f);
}

TEST(MfcArithmeticTest, StatusLeavesMissingReadingsOut)
{
  ScopedSeparator const english(US);
  std::vector<float> values(4, 2.0f);
  values[1] = kArithNaN;  // pair (1, 3) is left out
  values[2] = 3.0f;       // pair (0, 2) = 5
  EXPECT_EQ(mfc::FormatIdStatus(mfc::CalculateIdStatistics(values)), "Min ID: 5.00  Average ID: 5.00  Max ID: 5.00");

  QString const none = "Min ID: N/A  Average ID: N/A  Max ID: N/A";
  // 24 missing readings form 12 pairs with none valid, while one value or none forms no pair at
  // all.
  EXPECT_EQ(mfc::FormatIdStatus(mfc::CalculateIdStatistics(std::vector<float>(24, kArithNaN))), none);
  EXPECT_EQ(mfc::FormatIdStatus(mfc::CalculateIdStatistics({2.0f})), none);
  EXPECT_EQ(mfc::FormatIdStatus(mfc::CalculateIdStatistics({})), none);
}

TEST(MfcArithmeticTest, FingerScaleLayout)
{
  struct LayoutCase
  {
    char const* what;
    std::vector<Interval> ranges;
    bool shared;
    Interval expected;
  };
  std::vector<Interval> const forty(40, Interval(1.8, 2.2));
  std::vector<Interval> firstMissing = forty;
  firstMissing.front() = Interval();
  firstMissing.back() = Interval(kArithNaN, kArithNaN);
  firstMissing[5] = Interval(1.7, 2.3);
  // The side-by-side maxima match finger count times the width of the union of valid ranges. That
  // is 40 × 0.4 = 16 for equal ranges, and 40 × 0.6 = 24 when finger 5 widens the union to 1.7–2.3
  // and the empty and NaN ranges are skipped.
  std::vector<LayoutCase> const cases{
      {"shared", forty, true, Interval(1.8, 3.8)},
      {"side by side", forty, false, Interval(1.8, 16.0)},
      {"negative minimum", {Interval(-0.5, 2.0), Interval(1.0, 2.0)}, true, Interval(0.0, 10.0)},
      {"ends without readings take the union", firstMissing, false, Interval(1.7, 40 * (2.3 - 1.7))},
      {"no readings at all", std::vector<Interval>(24, Interval()), true, Interval(0.0, 1.0)},
      {"no fingers", {}, false, Interval(0.0, 1.0)},
  };
  for (LayoutCase const& c : cases)
  {
    Interval const scale = mfc::CalculateFingerScale(c.ranges, c.shared);
    EXPECT_NEAR(scale.min, c.expected.min, 1e-4) << c.what;
    EXPECT_NEAR(scale.max, c.expected.max, 1e-4) << c.what;
  }
}

TEST(MfcArithmeticTest, SpacingPutsTheLastTraceAtTheRightEdge)
{
  std::vector<Interval> const forty(40, Interval(1.8, 2.2));
  Interval const scale = mfc::CalculateFingerScale(forty, false);
  float const width = 400.0f;
  float const spacing = mfc::CalculateSpacing(width, forty.back(), scale, 40);
  // Trace 39 starts at floor(39 × spacing), and its range maximum maps to a fraction of the width;
  // together they should reach the right edge within a pixel.
  double const lastEnd =
      std::floor(39 * spacing) + (forty.back().max - scale.min) / (scale.max - scale.min) * width;
  EXPECT_NEAR(lastEnd, width, 1.0);

  // A single finger and a zero-width scale both give a spacing of 0.
  EXPECT_EQ(mfc::CalculateSpacing(width, Interval(1.8, 2.2), Interval(1.8, 3.8), 1), 0.0f);
  EXPECT_EQ(mfc::CalculateSpacing(width, Interval(), Interval(1.8, 1.8), 40), 0.0f);
}

TEST(MfcArithmeticTest, ColourScalePresets)
{
  // From the triple 1.8, 2.0, 2.6, max contrast is centred at the mid-point (1.8 + 2.6) / 2 = 2.2
  // with half the spread, (2.6 − 1.8) / 2 = 0.4.
  auto const contrast = mfc::MaxContrastScale({1.8f, 2.0f, 2.6f});
  ASSERT_TRUE(contrast);
  EXPECT_NEAR(contrast->first, 2.2, 1e-6);
  EXPECT_NEAR(contrast->second, 0.4, 1e-6);
  // ID-centred keeps the median 2.0 and takes 0.2, the smaller of its distances to 1.8 and 2.6.
  auto const centred = mfc::IdCenteredScale({1.8f, 2.0f, 2.6f});
  ASSERT_TRUE(centred);
  EXPECT_NEAR(centred->first, 2.0, 1e-6);
  EXPECT_NEAR(centred->second, 0.2, 1e-6);

  // One sample: no variation.
  EXPECT_EQ(mfc::MaxContrastScale({2.5f, 2.5f, 2.5f})->second, 0.0);
  EXPECT_EQ(mfc::IdCenteredScale({2.5f, 2.5f, 2.5f})->second, 0.0);

  // A triple of missing readings changes nothing.
  EXPECT_FALSE(mfc::MaxContrastScale({kArithNaN, kArithNaN, kArithNaN}));
  EXPECT_FALSE(mfc::IdCenteredScale({1.0f, kArithNaN, 3.0f}));
}

TEST(MfcArithmeticTest, InitialColourScale)
{
  auto const percentiles = Corevantis::GetPercentiles(Ramp(1, 100), 0.02f, 0.5f, 0.98f);
  EXPECT_EQ(percentiles, (mfc::Percentiles{3.0f, 51.0f, 99.0f}));
  // Percentiles 3, 51, 99 give the median 51 as centre and (99 − 3) / 2 = 48 as the second value;
  // a NaN or infinite percentile falls back to DEFAULT_COLOR_SCALE.
  EXPECT_EQ(mfc::InitialColorScale(percentiles), (mfc::ColorScale{51.0, 48.0}));
  EXPECT_EQ(mfc::InitialColorScale({kArithNaN, kArithNaN, kArithNaN}), mfc::DEFAULT_COLOR_SCALE);
  EXPECT_EQ(mfc::InitialColorScale({1.0f, 2.0f, static_cast<float>(kArithInf)}), mfc::DEFAULT_COLOR_SCALE);
}

TEST(MfcArithmeticTest, VisiblePercentilesAndRangeOverTheRows)
{
  // 1...100 spread over two fingers.
  std::vector<std::vector<float>> rows{Ramp(1, 50), Ramp(51, 100)};
  // The two rows together hold 1 to 100, so the 2%, 50% and 98% points match the single-ramp case
  // above.
  auto const p = mfc::VisiblePercentiles(rows, 2, 0.02f, 0.5f, 0.98f);
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, (mfc::Percentiles{3.0f, 51.0f, 99.0f}));

  // The bearing row beyond the fingers and the tail of a longer row stay out.
  std::vector<std::vector<float>> uneven{{1.0f, 2.0f}, {3.0f, 4.0f, 500.0f}, {360.0f, 360.0f}};
  // Only the first two rows count, each up to the shorter length of 2. The values 1 to 4 remain,
  // so 500 and 360 never reach the 90% point.
  EXPECT_EQ(std::get<2>(*mfc::VisiblePercentiles(uneven, 2, 0.0f, 0.5f, 0.9f)), 4.0f);

  // Missing readings are left out; nothing to take from gives nothing.
  std::vector<std::vector<float>> gaps{{kArithNaN, 2.0f}, {kArithNaN, kArithNaN}};
  // Only 2.0 is valid, so all three percentiles are 2.0, and inputs with no valid value give
  // nullopt.
  EXPECT_EQ(*mfc::VisiblePercentiles(gaps, 2, 0.0f, 0.5f, 0.9f), (mfc::Percentiles{2.0f, 2.0f, 2.0f}));
  EXPECT_FALSE(mfc::VisiblePercentiles({{kArithNaN}}, 1, 0.02f, 0.5f, 0.98f));
  EXPECT_FALSE(mfc::VisiblePercentiles({{}, {}}, 2, 0.02f, 0.5f, 0.98f));
  EXPECT_FALSE(mfc::VisiblePercentiles({}, 40, 0.02f, 0.5f, 0.98f));

  std::vector<std::vector<float>> bands{{1.9f, 2.0f, 2.1f, kArithNaN}, {2.0f, 2.4f, 2.2f}};
  // The range is taken over valid values in the first two rows: 1.9 to 2.4, with the NaN skipped.
  Interval const range = mfc::RowValueRange(bands, 2);
  EXPECT_FLOAT_EQ(static_cast<float>(range.min), 1.9f);
  EXPECT_FLOAT_EQ(static_cast<float>(range.max), 2.4f);
  EXPECT_FALSE(mfc::RowValueRange({{kArithNaN}}, 1).IsValid());
}
