// The stored order of the pipe strings.
#include "well/PipeStringData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

PipeString String(QString const& name, bool tubing, double id, double od = -999.25)
{
  return PipeString(name, Depth(1000), tubing,
                    {PipeComponent(Diameter(od), Diameter(id), 0.f, Length(1000), name)});
}

QStringList Names(PipeStringData const& data)
{
  QStringList names;
  for (PipeString const& string : data.GetPipeStringVector())
    names << string.GetName();
  return names;
}

}  // namespace

TEST(PipeStringDataTest, TubingFirstThenAscendingNominalId)
{
  PipeStringData data;
  EXPECT_TRUE(data.GetPipeStringVector().empty());

  data.SetPipeStringVector({String("casing 8.681", false, 8.681), String("tubing 2.992", true, 2.992),
                            String("casing 6.184", false, 6.184)});
  EXPECT_EQ(Names(data), QStringList({"tubing 2.992", "casing 6.184", "casing 8.681"}));

  // Tubing stands before every casing whatever its size; a null nominal ID
  // (no diameter at all) comes first in its group.
  data.SetPipeStringVector({String("casing 4", false, 4.0), String("tubing 6", true, 6.0),
                            String("casing null", false, -999.25), String("tubing 2", true, 2.0)});
  EXPECT_EQ(Names(data), QStringList({"tubing 2", "tubing 6", "casing null", "casing 4"}));
}

// A nominal ID that is not a number (a negative OD, or a damaged project file)
// must not break the sort: such strings go last in their group.
TEST(PipeStringDataTest, UndefinedNominalIdsSortLastInTheirGroup)
{
  double const nan = std::numeric_limits<double>::quiet_NaN();
  std::mt19937 random(11);
  std::uniform_real_distribution<double> size(2.0, 10.0);
  std::vector<PipeString> strings;
  for (int i = 0; i < 120; ++i)
  {
    bool const tubing = i % 2 == 0;
    if (i % 5 == 0)
      strings.push_back(String(QString::number(i), tubing, -999.25, -3.0));  // OD - log10(OD) is NaN
    else if (i % 7 == 0)
      strings.push_back(String(QString::number(i), tubing, nan));
    else
      strings.push_back(String(QString::number(i), tubing, size(random)));
  }
  ASSERT_TRUE(std::isnan(strings[0].GetNominalID().GetInch()));

  PipeStringData data;
  data.SetPipeStringVector(strings);
  std::vector<PipeString> const& sorted = data.GetPipeStringVector();
  ASSERT_EQ(sorted.size(), strings.size());
  for (std::size_t i = 1; i < sorted.size(); ++i)
  {
    PipeString const& previous = sorted[i - 1];
    PipeString const& current = sorted[i];
    ASSERT_FALSE(!previous.GetIsTubing() && current.GetIsTubing()) << i;
    if (previous.GetIsTubing() != current.GetIsTubing())
      continue;
    double const a = previous.GetNominalID().GetInch();
    double const b = current.GetNominalID().GetInch();
    EXPECT_TRUE(std::isnan(b) || (!std::isnan(a) && a <= b)) << i;
  }
}
