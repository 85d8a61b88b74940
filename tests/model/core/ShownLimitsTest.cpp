// Limits as the user reads them: a number typed as a limit is shown is inside,
// one beyond it is not, and a number taken stays within the limits held.
#include "CoreTestSupport.h"

#include "model/core/ShownLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

class ShownLimitsTest : public cxtest::DefaultSettingsTest
{
};

TEST_F(ShownLimitsTest, ADepthTypedAsAnEndIsShownIsThatEnd)
{
  struct Case
  {
    bool metric;
    double bottom;  // metres held
    char const* shown;
    double typed;  // settings unit
    std::optional<double> taken;  // metres; nothing when refused
  };
  double const feetFromFile = 5000 * 0.3048;  // a well-details file in feet
  double const feetTyped = 5000 * 0.30480000376701355;
  for (Case const c : {
           Case{false, feetFromFile, "5,000.00", 5000.0, feetFromFile},
           Case{false, feetFromFile, "5,000.00", 4999.99, 4999.99 * 0.30480000376701355},
           Case{false, feetFromFile, "5,000.00", 5000.01, std::nullopt},
           Case{false, feetTyped, "5,000.00", 5000.0, feetTyped},
           Case{true, 1523.996, "1,524.00", 1524.0, 1523.996},
           Case{true, 1523.996, "1,524.00", 1523.998, 1523.996},
           Case{true, 1523.996, "1,524.00", 1524.001, std::nullopt},
           Case{true, 1524.004, "1,524.00", 1524.004, std::nullopt},  // beyond the end as shown
           Case{true, 1524.004, "1,524.00", 1524.0, 1524.0},
       })
  {
    SCOPED_TRACE(std::string(c.shown) + " typed " + std::to_string(c.typed));
    UseUnitAndFormat(c.metric, US);
    ShownDepthLimits const limits(GenericInterval<Depth>(Depth(0.0), Depth(c.bottom)), 2);
    EXPECT_EQ(limits.GetTopText(), "0.00");
    EXPECT_EQ(limits.GetBottomText(), c.shown);
    std::optional<Depth> const taken = limits.Take(c.typed);
    ASSERT_EQ(taken.has_value(), c.taken.has_value());
    if (c.taken)
    {
      EXPECT_DOUBLE_EQ(taken->GetValue_metric(), *c.taken);
      EXPECT_LE(taken->GetValue_metric(), c.bottom);
    }
  }
}

TEST_F(ShownLimitsTest, ADepthInMetresIsJudgedWithoutItsConversionNoise)
{
  UseUnitAndFormat(false, US);
  ShownDepthLimits const limits(GenericInterval<Depth>(Depth(0.0), Depth(5000 * 0.3048)), 2);
  // 5000 ft typed elsewhere and converted: just beyond the end held, at it as shown.
  std::optional<Depth> const atEnd = limits.Take(Depth(5000 * 0.30480000376701355));
  ASSERT_TRUE(atEnd.has_value());
  EXPECT_EQ(atEnd->GetValue_metric(), 5000 * 0.3048);
  EXPECT_FALSE(limits.Take(Depth(5000.01 * 0.30480000376701355)).has_value());
  EXPECT_FALSE(limits.Take(Depth(std::nan(""))).has_value());
  EXPECT_FALSE(limits.Take(Depth(-0.01)).has_value());
}

TEST_F(ShownLimitsTest, LimitsShownWithSignificantDigitsInEachNumberFormat)
{
  struct Case
  {
    Separator_Selection format;
    char const* low;
    char const* high;
  };
  for (Case const c : {Case{US, "0.1", "1,524"}, Case{INTERNATIONAL, "0,1", "1.524"}})
  {
    SCOPED_TRACE(c.high);
    UseUnitAndFormat(true, c.format);
    ShownLimits const limits(0.10000001, 1523.99997, 'g', 6);
    EXPECT_EQ(limits.GetLowText(), c.low);
    EXPECT_EQ(limits.GetHighText(), c.high);
    EXPECT_EQ(limits.Take(1524.0), 1523.99997);
    EXPECT_EQ(limits.Take(0.1), 0.10000001);
    EXPECT_EQ(limits.Take(1000.0), 1000.0);
    EXPECT_FALSE(limits.Take(1524.01).has_value());
    EXPECT_FALSE(limits.Take(0.09).has_value());
    EXPECT_FALSE(limits.Take(HUGE_VAL).has_value());
  }
  // An empty range takes nothing.
  EXPECT_FALSE(ShownLimits(HUGE_VAL, -HUGE_VAL, 'f', 2).Take(0.0).has_value());
}

}  // namespace
