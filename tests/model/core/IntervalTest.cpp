/*
 * Checks the Interval value type, a pair of double ends min and max, for clamping, widening,
 * emptiness, sorting, shifting, order and travel in a QVariant, comparing whole intervals with ==
 * after each step.
 */
#include "model/core/Interval.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Each end is clamped on its own, so {-5, 5} in {0, 10} lifts only min, to 0.
TEST(Interval, ForceInsideMovesEachEndOnItsOwn)
{
  struct Case
  {
    Interval start;
    Interval bounds;
    Interval expected;
  };
  const Case cases[] = {
      {{20, 30}, {0, 10}, {0, 10}},  // a min above the bounds becomes bounds.min
      {{5, 30}, {0, 10}, {5, 10}},
      {{-5, 5}, {0, 10}, {0, 5}},
      {{2, 8}, {0, 10}, {2, 8}},
      {{0, 10}, {0, 10}, {0, 10}},
  };
  for (Case const& c : cases)
  {
    Interval i = c.start;
    i.ForceInside(c.bounds);
    EXPECT_EQ(i, c.expected) << c.start.min << ", " << c.start.max;
  }
}

TEST(Interval, ExpandChangesAndReturnsTheInterval)
{
  Interval i(0, 10);
  // Expand(0.1) adds a tenth of the width, 10 × 0.1 = 1, to each side.
  const Interval returned = i.Expand(0.1);
  EXPECT_EQ(i, Interval(-1, 11));
  EXPECT_EQ(returned, Interval(-1, 11));
  EXPECT_EQ(i.Delta(), 12.0);
  EXPECT_EQ(i.Center(), 5.0);
}

TEST(Interval, DefaultIsEmptyAndNotValid)
{
  const Interval empty;
  EXPECT_FALSE(empty.IsValid());
  for (double x : {0.0, -inf, inf, 1e308})
    EXPECT_FALSE(empty.Contains(x)) << x;
  // An empty interval has width minus infinity; an infinite end makes an interval invalid, and
  // huge finite ends do not.
  EXPECT_EQ(empty.Delta(), -inf);

  EXPECT_TRUE(Interval(-1e308, 1e308).IsValid());
  EXPECT_FALSE(Interval(0, inf).IsValid());
  EXPECT_FALSE(Interval(-inf, 0).IsValid());
}

TEST(Interval, EndsAreStoredAsPassedUntilSorted)
{
  Interval i(5, 1);
  EXPECT_EQ(i.min, 5.0);
  // Contains uses the ends as stored, so the reversed interval holds nothing until Sort swaps
  // them.
  EXPECT_FALSE(i.Contains(3));
  i.Sort();
  EXPECT_EQ(i, Interval(1, 5));
  EXPECT_TRUE(i.Contains(3));
  EXPECT_TRUE(i.Contains(1));
  EXPECT_TRUE(i.Contains(5));
  i.Sort();
  EXPECT_EQ(i, Interval(1, 5));
}

TEST(Interval, InsideShiftAndOrder)
{
  EXPECT_TRUE(Interval(2, 3).IsInside(Interval(2, 3)));
  EXPECT_TRUE(Interval(2, 3).IsInside(Interval(0, 10)));
  EXPECT_FALSE(Interval(-1, 3).IsInside(Interval(0, 10)));
  EXPECT_FALSE(Interval(2, 11).IsInside(Interval(0, 10)));

  Interval i(1, 2);
  i += 3;
  EXPECT_EQ(i, Interval(4, 5));
  i -= 1;
  EXPECT_EQ(i, Interval(3, 4));
  EXPECT_EQ(i + 1, Interval(4, 5));
  EXPECT_EQ(i - 1, Interval(2, 3));

  // The order compares min first, so (1, 9) comes before (2, 0).
  EXPECT_TRUE(Interval(1, 9) < Interval(2, 0));
  EXPECT_TRUE(Interval(1, 2) < Interval(1, 3));
  EXPECT_FALSE(Interval(1, 3) < Interval(1, 3));
  EXPECT_FALSE(Interval(1, 2) == Interval(1, 3));

  const QVariant v = QVariant::fromValue(Interval(1, 2));
  EXPECT_EQ(v.value<Interval>(), Interval(1, 2));
  EXPECT_EQ(QVariant::compare(QVariant::fromValue(Interval(1, 2)),
                              QVariant::fromValue(Interval(1, 3))),
            QPartialOrdering::Less);
}

}  // namespace
