/*
 * Tests the named colour scales. ColorScaleFromName builds a BaseColorScale over an interval, and
 * calling that scale with a value returns a QColor taken from its entry table. These tests pin
 * down the edge cases: values outside the interval, NaN, degenerate and reversed intervals, and
 * unknown names. ExpectColours checks a list of value and colour pairs against one scale.
 */
#include "display/views/ColorScaleFromName.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ColourCase
{
  float value;
  QColor expected;
};

void ExpectColours(BaseColorScale const& scale, std::initializer_list<ColourCase> cases)
{
  for (ColourCase const& c : cases) {
    // Tags each failure with its value, so one failing pair can be told apart from the rest of the
    // list.
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    EXPECT_EQ(scale(c.value), c.expected);
  }
}

TEST(ColorScale, BlueGreenRedLooksUpTruncatedEntries)
{
  float const nan = std::numeric_limits<float>::quiet_NaN();
  // Values below the minimum and NaN give the first entry, blue. Values at or above the maximum
  // give white rather than the last entry. The values 0.25 and 0.75 give 254 rather than 255
  // because the entry index is truncated.
  ExpectColours(ColorScaleFromName("Blue-Green-Red", Interval(0.0, 1.0)),
                {{-3.0f, QColor(0, 0, 255)},
                 {0.0f, QColor(0, 0, 255)},
                 {0.25f, QColor(0, 254, 255)},
                 {0.5f, QColor(0, 255, 0)},
                 {0.75f, QColor(254, 255, 0)},
                 {0.999f, QColor(255, 1, 0)},
                 {1.0f, QColor(255, 255, 255)},
                 {2.0f, QColor(255, 255, 255)},
                 {nan, QColor(0, 0, 255)}});
}

TEST(ColorScale, BrownEndsAreBlackAndWhiteAndInterpolationTruncates)
{
  // Entries 0, 1 and 1022 sit at 0, 1/1023 and 1022/1023 of the interval.
  BaseColorScale const brown = ColorScaleFromName("Brown", Interval(0.0, 1023.0));
  ExpectColours(brown, {{0.0f, QColor(0, 0, 0)},
                        {1.0f, QColor(51, 21, 0)},
                        {1022.0f, QColor(244, 221, 178)},
                        {1023.0f, QColor(255, 255, 255)}});
}

TEST(ColorScale, NamesAreExactAndUnknownNamesGiveBlueGreenRed)
{
  // The list is compared element by element, so both the order and the spelling of the names
  // matter.
  EXPECT_EQ(GetColorScaleNames(), QStringList({"Blue-Green-Red", "Black&White", "Brown"}));
  Interval const unit(0.0, 1.0);
  // Entry 511 lies just short of the middle stop (160, 179, 176).
  EXPECT_EQ(ColorScaleFromName("Black&White", unit)(0.5f), QColor(159, 178, 175));
  // Lookup is case-sensitive: the lowercase name, like the empty one below, falls back to
  // Blue-Green-Red, whose midpoint is pure green.
  EXPECT_EQ(ColorScaleFromName("black&white", unit)(0.5f), QColor(0, 255, 0));
  EXPECT_EQ(ColorScaleFromName("", unit)(0.5f), QColor(0, 255, 0));
}

TEST(ColorScale, DegenerateIntervalSplitsAtTheValue)
{
  // With the minimum equal to the maximum, values at or below 5 give the first entry and values
  // above 5 give white.
  BaseColorScale const scale = ColorScaleFromName("Blue-Green-Red", Interval(5.0, 5.0));
  ExpectColours(scale, {{5.0f, QColor(0, 0, 255)}, {6.0f, QColor(255, 255, 255)}, {4.0f, QColor(0, 0, 255)}});
}

TEST(ColorScale, InvertedIntervalRunsBackwards)
{
  // Reversed bounds flip the mapping: 1.0 gives the first entry, 0.0 gives white, and 0.5 still
  // gives green.
  BaseColorScale const scale = ColorScaleFromName("Blue-Green-Red", Interval(1.0, 0.0));
  ExpectColours(scale, {{1.0f, QColor(0, 0, 255)}, {0.0f, QColor(255, 255, 255)}, {0.5f, QColor(0, 255, 0)}});
}

}  // namespace
