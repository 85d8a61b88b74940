// Converting the older flat pipe list into pipe strings.
#include "well/PipeListConversion.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

namespace {

// Defaults give a plain casing size for rows where only depths, kind and description matter.
Pipe Row(double top, double bottom, bool tubing, QString const& description, double od = 9.625,
         double id = 8.681, float weight = 40.f)
{
  return Pipe(GenericInterval<Depth>(Depth(top), Depth(bottom)), Diameter(od), Diameter(id),
              weight, tubing, description);
}

// Expected description and metric top and bottom of one component.
struct Placed
{
  QString description;
  double top;
  double bottom;
};

// Checks the count, then each component's description, ends and length (bottom minus top); a
// failed ASSERT returns from this helper only, not from the test.
void ExpectComponents(PipeString const& string, std::vector<Placed> const& expected)
{
  // The string's name labels a count mismatch.
  ASSERT_EQ(string.size(), static_cast<int>(expected.size())) << string.GetName().toStdString();
  for (unsigned int i = 0; i < expected.size(); ++i)
  {
    CalculatedPipeComponent const* component = string.GetComponent(i);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->description, expected[i].description) << i;
    EXPECT_DOUBLE_EQ(component->GetMinDepth().GetValue_metric(), expected[i].top) << i;
    EXPECT_DOUBLE_EQ(component->GetMaxDepth().GetValue_metric(), expected[i].bottom) << i;
    EXPECT_DOUBLE_EQ(component->length.GetValue_metric(), expected[i].bottom - expected[i].top)
        << i;
  }
}

// Collects the names in order, so one comparison checks both which strings exist and their order.
QStringList Names(std::vector<PipeString> const& strings)
{
  QStringList names;
  for (PipeString const& string : strings)
    names << string.GetName();
  return names;
}

}  // namespace

// Each casing row becomes its own string in entered order; all tubing rows merge into one string
// placed after them.
TEST(PipeListConversionTest, CasingRowsThenOneTubingStringInDepthOrder)
{
  // Tubing rows entered out of order; two of them share a top and sort by bottom.
  QList<Pipe> const pipes{
      Row(1500, 1520, true, "nipple", 4.5, 3.8, 12.6f),
      Row(0, 2000, false, "Production casing", 9.625, 8.681, 40.f),
      Row(0, 1500, true, "tubing joints", 4.5, 3.958, 12.6f),
      Row(0, 500, false, "Surface casing", 13.375, 12.415, 68.f),
      Row(1500, 1510, true, "short", 4.5, 3.958, 12.6f),
  };
  std::vector<PipeString> strings;
  ConvertPipeListToPipeStringVector(pipes, strings);

  ASSERT_EQ(Names(strings), (QStringList{"Production casing", "Surface casing", "Tubing"}));

  PipeString const& production = strings[0];
  EXPECT_FALSE(production.GetIsTubing());
  EXPECT_EQ(production.GetSetDepth().GetValue_metric(), 2000.0);
  ExpectComponents(production, {{"Production casing", 0, 2000}});
  CalculatedPipeComponent const* casing = production.GetComponent(0);
  EXPECT_EQ(casing->od.GetInch(), 9.625);
  EXPECT_EQ(casing->id.GetInch(), 8.681);
  EXPECT_EQ(casing->weight, 40.f);

  EXPECT_EQ(strings[1].GetSetDepth().GetValue_metric(), 500.0);
  ExpectComponents(strings[1], {{"Surface casing", 0, 500}});

  // Sorted by top, then bottom; set at the bottom of the last in that order;
  // the overlapping rows are laid end to end upward from there.
  PipeString const& tubing = strings[2];
  EXPECT_TRUE(tubing.GetIsTubing());
  // Sorted, the rows are 0-1500, 1500-1510, 1500-1520, so the set depth is the last bottom, 1520.
  EXPECT_EQ(tubing.GetSetDepth().GetValue_metric(), 1520.0);
  // Laid upward from 1520: nipple (20) at 1500-1520, short (10) at 1490-1500, joints (1500) at -10
  // to 1490.
  ExpectComponents(tubing, {{"tubing joints", -10, 1490}, {"short", 1490, 1500},
                            {"nipple", 1500, 1520}});
  // The nipple keeps its own ID of 3.8, not the joints' 3.958.
  EXPECT_EQ(tubing.GetComponent(2)->id.GetInch(), 3.8);
}

// Sorted b, a, c; stacking upward from 1105.5 gives c at 1100-1105.5, a at 1000-1100 and b at
// 900-1000, exactly the entered depths.
TEST(PipeListConversionTest, ContiguousTubingKeepsItsEnteredDepths)
{
  std::vector<PipeString> strings;
  ConvertPipeListToPipeStringVector({Row(1000, 1100, true, "a", 4.5, 3.958),
                                     Row(900, 1000, true, "b", 4.5, 3.958),
                                     Row(1100, 1105.5, true, "c", 4.5, 3.958)},
                                    strings);
  ASSERT_EQ(Names(strings), QStringList{"Tubing"});
  EXPECT_EQ(strings[0].GetSetDepth().GetValue_metric(), 1105.5);
  ExpectComponents(strings[0], {{"b", 900, 1000}, {"a", 1000, 1100}, {"c", 1100, 1105.5}});
}

// Lower keeps 1200-1300; upper, 100 long, lands at 1100-1200, so the 1100-1200 gap is closed by
// moving it down 100.
TEST(PipeListConversionTest, TubingGapsCloseUpwardFromTheDeepestBottom)
{
  std::vector<PipeString> strings;
  ConvertPipeListToPipeStringVector(
      {Row(1200, 1300, true, "lower", 4.5, 3.958), Row(1000, 1100, true, "upper", 4.5, 3.958)},
      strings);
  ASSERT_EQ(strings.size(), 1u);
  EXPECT_EQ(strings[0].GetSetDepth().GetValue_metric(), 1300.0);
  ExpectComponents(strings[0], {{"upper", 1100, 1200}, {"lower", 1200, 1300}});
}

// Duplicate casing rows give two strings of the same name, an empty description gives an empty
// name, and an empty list adds nothing.
TEST(PipeListConversionTest, WhichStringsAreAppended)
{
  struct Case
  {
    char const* name;
    QList<Pipe> pipes;
    QStringList expected;
  };
  std::vector<Case> const cases{
      {"empty list", {}, {}},
      {"casing only", {Row(0, 500, false, "A"), Row(0, 500, false, "A")}, {"A", "A"}},
      {"tubing only", {Row(0, 10, true, "x"), Row(10, 20, true, "y")}, {"Tubing"}},
      {"empty description", {Row(0, 500, false, "")}, {""}},
      {"tubing between casings", {Row(0, 500, false, "A"), Row(0, 10, true, "t"),
                                  Row(0, 900, false, "B")},
       {"A", "B", "Tubing"}},
  };
  // Each case starts from an empty vector; its name labels any failure.
  for (Case const& c : cases)
  {
    std::vector<PipeString> strings;
    ConvertPipeListToPipeStringVector(c.pipes, strings);
    EXPECT_EQ(Names(strings), c.expected) << c.name;
  }
}

// Conversion appends only: an entry already in the vector stays first and equal to what it was.
TEST(PipeListConversionTest, EarlierStringsStayInFront)
{
  PipeString const earlier("Liner", Depth(2500), false,
                           {PipeComponent(Diameter(7), Diameter(6.2), 26.f, Length(600), "liner")});
  std::vector<PipeString> strings{earlier};
  ConvertPipeListToPipeStringVector({Row(0, 10, true, "t"), Row(0, 500, false, "A")}, strings);
  ASSERT_EQ(Names(strings), (QStringList{"Liner", "A", "Tubing"}));
  EXPECT_EQ(strings[0], earlier);
}
