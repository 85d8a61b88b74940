/*
 * Drives ProgressCounter through tables of iterations and checks that the reported percent is the
 * whole part of iteration × 100 / total, stopping at 100, and that GetProgress returns the
 * description beside it. Each case builds a fresh counter, so only the calls inside one case
 * affect each other, and a new total starts the percent again at 0.
 */
#include "model/ProgressCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step
{
  unsigned int iteration;
  int percent;  // expected after the call
};

struct CounterCase
{
  const char* name;
  unsigned int total;
  std::vector<Step> steps;
};

TEST(ProgressCounter, PercentFollowsTheIterationsInWholeSteps)
{
  // The {500, 99} step after {999, 99} shows that a smaller iteration does not lower the percent;
  // with total 50 each iteration is worth 2 %, so 49 gives 98.
  const CounterCase cases[] = {
      {"total 1000",
       1000,
       {{0, 0}, {9, 0}, {10, 1}, {15, 1}, {20, 2}, {999, 99}, {500, 99}, {1000, 100}}},
      {"total 50, below one iteration per percent", 50, {{0, 0}, {1, 2}, {2, 4}, {49, 98}}},
      // i × 100 no longer fits 32 bits.
      {"fifty million", 50000000, {{45000000, 90}, {49999999, 99}}},
      {"largest total", 4294967295u, {{4294967294u, 99}, {4294967295u, 100}}},
      {"no iterations", 0, {{0, 0}, {7, 0}}},
      {"past the end", 10, {{5, 50}, {1000, 100}}},
  };
  for (CounterCase const& c : cases)
  {
    SCOPED_TRACE(c.name);
    ProgressCounter counter;
    counter.SetTotalNumberOfIterations(c.total);
    EXPECT_EQ(counter.GetProgress().second, 0);
    for (Step const& step : c.steps)
    {
      counter.SetProgress(step.iteration);
      EXPECT_EQ(counter.GetProgress().second, step.percent) << "iteration " << step.iteration;
    }
  }
}

TEST(ProgressCounter, DescriptionTravelsWithThePercentAndANewTotalStartsAgain)
{
  ProgressCounter counter;
  EXPECT_EQ(counter.GetProgress(), std::make_pair(QString(), 0));
  counter.SetDescription("Exporting");
  counter.SetTotalNumberOfIterations(200);
  counter.SetProgress(150);
  EXPECT_EQ(counter.GetProgress(), std::make_pair(QString("Exporting"), 75));

  counter.SetTotalNumberOfIterations(1000);
  EXPECT_EQ(counter.GetProgress().second, 0);
  counter.SetProgress(9);  // below the first threshold of the new total
  EXPECT_EQ(counter.GetProgress().second, 0);
  counter.SetProgress(10);
  EXPECT_EQ(counter.GetProgress().second, 1);
}

}  // namespace
