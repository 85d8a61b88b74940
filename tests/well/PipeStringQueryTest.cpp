// Component lookup, volumes with their notes, the queries and assemblies over
// the stored strings, the interval volume sum and the diameter-overlap check.
#include "model/core/CoreTestSupport.h"
#include "well/PipeStringData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kQueryNull = -999.25;
constexpr double kQueryInf = std::numeric_limits<double>::infinity();

PipeComponent QueryJoint(double lengthMetres, double od, double id, QString const& description = "joint")
{
  return PipeComponent(Diameter(od), Diameter(id), 0.f, Length(lengthMetres), description);
}

// A string of one component over [top, bottom].
PipeString Single(QString const& name, bool tubing, double top, double bottom, double od, double id,
                  QString const& description = "joint")
{
  return PipeString(name, Depth(bottom), tubing, {QueryJoint(bottom - top, od, id, description)});
}

// A string of equal joints over [top, bottom].
PipeString Jointed(QString const& name, bool tubing, double top, double bottom, int joints, double od, double id)
{
  std::vector<PipeComponent> components;
  for (int i = 0; i < joints; ++i)
    components.push_back(QueryJoint((bottom - top) / joints, od, id, name + QString::number(i)));
  return PipeString(name, Depth(bottom), tubing, components);
}

PipeStringData Store(std::vector<PipeString> const& strings)
{
  PipeStringData data;
  data.SetPipeStringVector(strings);
  return data;
}

std::vector<std::vector<double>> Spans(std::list<CalculatedPipeComponent> const& chain)
{
  std::vector<std::vector<double>> spans;
  for (CalculatedPipeComponent const& c : chain)
    spans.push_back({c.GetMinDepth().GetValue_metric(), c.GetMaxDepth().GetValue_metric(), c.GetNonNullId().GetInch()});
  return spans;
}

class PipeStringQueryTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    UseUnitAndFormat(true, US);
  }
};

}  // namespace

// The three joints stack upward from the set depth 1000: a over [940, 950], b over [950, 970], c
// over [970, 1000]. At a shared end such as 950 the lookup gives the upper component, index 0, and
// any depth outside [940, 1000] gives -1.
TEST_F(PipeStringQueryTest, LooksUpTheUpperComponentAtAJoint)
{
  PipeString const string("S", Depth(1000), false, {QueryJoint(10, 7, 6.184, "a"), QueryJoint(20, 7, 6.184, "b"),
                                                   QueryJoint(30, 7, 6.184, "c")});
  struct Row { double depth; int index; };
  for (Row const row : {Row{939.9, -1}, Row{940, 0}, Row{950, 0}, Row{950.5, 1}, Row{1000, 2}, Row{1000.1, -1}})
  {
    SCOPED_TRACE(row.depth);
    EXPECT_EQ(string.FindComponentIndexAtDepth(Depth(row.depth)), row.index);
    CalculatedPipeComponent const* found = string.FindComponentAtDepth(Depth(row.depth));
    // The pointer found by depth is the string's own stored component, the same address
    // GetComponent returns for that index, so the two are compared as pointers.
    EXPECT_EQ(found, row.index < 0 ? nullptr : string.GetComponent(static_cast<unsigned int>(row.index)));
  }
  // An index past the last component gives a null pointer rather than failing.
  EXPECT_EQ(string.GetComponent(3), nullptr);
  // With no components nothing matches, not even the set depth itself.
  EXPECT_EQ(PipeString("E", Depth(10), false, {}).FindComponentIndexAtDepth(Depth(10)), -1);

  // A copy of component a over [940, 950]. Moving its top to 945 keeps the bottom at 950 and makes
  // the length 5. Its volume is that length times the cross section of ID 6.184.
  CalculatedPipeComponent moved = *string.GetComponent(0);
  moved.SetMinDepth(Depth(945));
  EXPECT_EQ(moved.GetMaxDepth().GetValue_metric(), 950.0);
  EXPECT_EQ(moved.length.GetValue_metric(), 5.0);
  EXPECT_DOUBLE_EQ(moved.CalculateVolume().volume.GetVolume_m3(),
                   5.0 * Diameter(6.184).GetCrossSection().GetM2());
}

TEST_F(PipeStringQueryTest, VolumesAndTheirNotes)
{
  PipeString const full("S", Depth(100), false, {QueryJoint(100, 7, 6.184, "J")});
  CalculatedPipeComponent::VolumeResult const volume = full.GetComponent(0)->CalculateVolume();
  // The volume is 100 m of length times the cross section of ID 6.184.
  EXPECT_NEAR(volume.volume.GetVolume_m3(), 1.9377434449769515, 1e-12);
  // The same volume in barrels with three decimals, which fixes the unit conversion the notes and
  // reports rely on.
  EXPECT_EQ(volume.volume.GetVolumeString_bbls(3, false), "12.188");
  EXPECT_TRUE(volume.note.empty());

  // J has no ID of its own: the 2.992 of the longer joint stands in.
  PipeString const substituted("S", Depth(1000), true, {QueryJoint(9.45, 3.5, kQueryNull, "J"), QueryJoint(100, 3.5, 2.992, "K")});
  CalculatedPipeComponent const& j = *substituted.GetComponent(0);
  EXPECT_EQ(j.GetNonNullId().GetInch(), 2.992);
  // The note quotes the component's full length in the current depth unit, with three decimals,
  // and the ID that stood in.
  EXPECT_EQ(j.CalculateVolume().note,
            "ID not available for component \"J\" w/ Length: 9.450m. Substituted with ID = 2.992.");
  EXPECT_DOUBLE_EQ(j.CalculateVolume(Depth(2)).volume.GetVolume_m3(), 2 * Diameter(2.992).GetCrossSection().GetM2());

  // With depth in feet the same note quotes 9.45 / 0.3048 = 31.004 ft.
  SettingsSingleton::Instance()->SetMetricDepth(false);
  EXPECT_EQ(j.CalculateVolume().note,
            "ID not available for component \"J\" w/ Length: 31.004ft. Substituted with ID = 2.992.");
  // Metric depth is restored so the expectations below still read metres.
  SettingsSingleton::Instance()->SetMetricDepth(true);

  // The only component has neither diameter, so the string has no nominal value to stand in. Both
  // volume and displacement throw std::invalid_argument naming the component's description.
  PipeString const none("S", Depth(10), false, {QueryJoint(10, kQueryNull, kQueryNull, "J")});
  try
  {
    none.GetComponent(0)->CalculateVolume();
    // Reached only if the call returns normally.
    ADD_FAILURE() << "no exception";
  }
  catch (std::invalid_argument const& e)
  {
    EXPECT_STREQ(e.what(), "Error: Null-value in volume calculation of following component: J");
  }
  try
  {
    none.GetComponent(0)->CalculatePluggedDisplacement();
    ADD_FAILURE() << "no exception";
  }
  catch (std::invalid_argument const& e)
  {
    EXPECT_STREQ(e.what(), "Error: Null-value in displacement calculation of following component: J");
  }

  PipeString const odOnly("S", Depth(1000), false, {QueryJoint(10, kQueryNull, 6, "P"), QueryJoint(50, 7, 6, "Q")});
  // P has no OD, so the 7 of Q, the only component with an OD, stands in and the displacement note
  // says so.
  EXPECT_EQ(odOnly.GetComponent(0)->CalculatePluggedDisplacement().note,
            "OD not available for component \"P\" w/ Length: 10.000m. Substituted with OD = 7.000.");
  // Plugged displacement uses the full OD cross section, here 50 times the area of OD 7, and not
  // the bore.
  EXPECT_DOUBLE_EQ(odOnly.GetComponent(1)->CalculatePluggedDisplacement().volume.GetVolume_m3(),
                   50 * Diameter(7).GetCrossSection().GetM2());
}

TEST_F(PipeStringQueryTest, StoredOrderAndSingleStringQueries)
{
  // Stored order puts tubing first and then sorts each group by ascending nominal ID: T2 (2.441),
  // T (2.992), C6 (6.184), C8 (8.681).
  PipeStringData const data = Store({Single("C8", false, 0, 3000, 9.625, 8.681), Single("T", true, 0, 2500, 3.5, 2.992),
                                     Single("C6", false, 0, 2800, 7, 6.184), Single("T2", true, 2600, 2700, 2.875, 2.441)});
  std::vector<QString> names;
  for (PipeString const& s : data.GetPipeStringVector())
    names.push_back(s.GetName());
  EXPECT_EQ(names, (std::vector<QString>{"T2", "T", "C6", "C8"}));

  // The first tubing in stored order is found, T2, not the longer T.
  EXPECT_EQ(data.FindTubing()->GetName(), "T2");
  // The largest pipe is the string with the largest nominal ID, C8.
  EXPECT_EQ(data.FindLargestPipe()->GetName(), "C8");
  // At 2900 only C8, over [0, 3000], covers the depth.
  EXPECT_EQ(data.FindLargestPipeAtDepth(Depth(2900))->GetName(), "C8");
  // At 100 the inner pipe is T, because T2 covers only [2600, 2700].
  EXPECT_EQ(data.FindInnerPipeAtDepth(Depth(100))->GetName(), "T");
  EXPECT_EQ(data.FindInnerPipeComponentAtDepth(Depth(2900))->GetNonNullId().GetInch(), 8.681);
  // Below every string's bottom nothing is found.
  EXPECT_EQ(data.FindLargestPipeAtDepth(Depth(3000.5)), nullptr);
  // Only the first tubing string is looked at.
  EXPECT_EQ(data.FindTubingComponentAtDepth(Depth(100)), nullptr);
  // 2650 lies inside T2, the first tubing, so a component is found there.
  EXPECT_NE(data.FindTubingComponentAtDepth(Depth(2650)), nullptr);

  // Indexes refer to the sorted order, so index 1 is T and index 2 is C6.
  PipeString const& tubing = data.GetPipeStringVector()[1];
  PipeString const& c6 = data.GetPipeStringVector()[2];
  // The pipe just outside T at 100 is the next larger string covering that depth, C6, and its
  // component carries ID 6.184.
  EXPECT_EQ(data.FindOutsidePipeAtDepth(tubing, Depth(100))->GetName(), "C6");
  EXPECT_EQ(data.FindOutsideComponentAtDepth(tubing, Depth(100))->GetNonNullId().GetInch(), 6.184);
  EXPECT_EQ(data.FindInsidePipeAtDepth(c6, Depth(100))->GetName(), "T");
  EXPECT_EQ(data.FindOutsidePipeAtDepth(c6, Depth(100))->GetName(), "C8");

  // The interval spans every stored string: the shallowest top 0 and the deepest bottom 3000.
  auto interval = data.GetDepthInterval();
  ASSERT_TRUE(interval.has_value());
  EXPECT_EQ(interval->top.GetValue_metric(), 0.0);
  EXPECT_EQ(interval->bottom.GetValue_metric(), 3000.0);
  // Empty data gives no interval at all.
  EXPECT_FALSE(PipeStringData().GetDepthInterval().has_value());
  // One string without components still gives a value, whose top is the empty string's infinite
  // top.
  auto const noComponents = Store({PipeString("E", Depth(10), false, {})}).GetDepthInterval();
  ASSERT_TRUE(noComponents.has_value());
  EXPECT_EQ(noComponents->top.GetValue_metric(), kQueryInf);

  // A null own OD finds no inner string, even with a smaller one standing inside.
  PipeStringData const nullOd = Store({Single("T", true, 0, 1000, 3.5, 2.992), Single("C", false, 0, 1000, kQueryNull, 6.184)});
  EXPECT_EQ(nullOd.FindInsidePipeAtDepth(nullOd.GetPipeStringVector()[1], Depth(500)), nullptr);
}

TEST_F(PipeStringQueryTest, Assemblies)
{
  // Each row pairs a set of strings with one assembly query, written as a captureless lambda that
  // converts to the function pointer, and with the expected spans of {top, bottom, effective ID}.
  struct Row
  {
    char const* name;
    std::vector<PipeString> strings;
    std::list<CalculatedPipeComponent> (*assembly)(PipeStringData const&);
    std::vector<std::vector<double>> spans;
  };
  // In the first row the path runs down both tubing joints to 2500 and then continues in the
  // casing to 3000. In the liner rows the casing C sorts after L by ID, so index 1 is C, and the
  // path hands over to L at its top of 1900. The accessible tubing stops at 1500, where L starts
  // inside it.
  std::vector<Row> const rows = {
    {"tubing then the casing below it",
     {Jointed("T", true, 0, 2500, 2, 3.5, 2.992), Jointed("C", false, 0, 3000, 3, 7, 6.184)},
     [](PipeStringData const& d) { return d.FindInnerComponentsFromTop(); },
     {{0, 1250, 2.992}, {1250, 2500, 2.992}, {2500, 3000, 6.184}}},
    {"casing down into its liner",
     {Jointed("C", false, 0, 2000, 2, 9.625, 8.681), Single("L", false, 1900, 3000, 7, 6.184)},
     [](PipeStringData const& d) { return d.TraceDownwards(d.GetPipeStringVector()[1], Depth(0)); },
     {{0, 1000, 8.681}, {1000, 1900, 8.681}, {1900, 3000, 6.184}}},
    {"no tubing: the shallowest casing",
     {Single("C", false, 0, 2000, 9.625, 8.681), Single("L", false, 1900, 3000, 7, 6.184)},
     [](PipeStringData const& d) { return d.FindInnerComponentsFromTop(); },
     {{0, 1900, 8.681}, {1900, 3000, 6.184}}},
    {"A-annulus from the shallowest casing top",
     {Single("T", true, 0, 1500, 3.5, 2.992), Single("C", false, 100, 2000, 7, 6.184)},
     [](PipeStringData const& d) { return d.Find_A_AnnulusAssembly(); },
     {{100, 2000, 6.184}}},
    {"production casing from a depth",
     {Single("C", false, 0, 2000, 9.625, 8.681), Single("L", false, 1900, 3000, 7, 6.184)},
     [](PipeStringData const& d) { return d.FindProductionCasings(Depth(2500)); },
     {{2500, 3000, 6.184}}},
    {"accessible tubing ends at a liner hung in it",
     {Jointed("T", true, 0, 2000, 2, 5.5, 4.892), Single("L", false, 1500, 2500, 3.5, 2.992)},
     [](PipeStringData const& d) { return d.FindAccessibleTubingAssembly(); },
     {{0, 1000, 4.892}, {1000, 1500, 4.892}}},
    {"complete tubing",
     {Jointed("T", true, 0, 2000, 2, 5.5, 4.892)},
     [](PipeStringData const& d) { return d.FindCompleteTubingAssembly(); },
     {{0, 1000, 4.892}, {1000, 2000, 4.892}}},
    {"outermost pipe inside one component",
     {Single("T", true, 0, 2000, 3.5, 2.992), Single("C", false, 0, 3000, 7, 6.184)},
     [](PipeStringData const& d) { return d.TraceOuterPipeDownwards({Depth(100), Depth(200)}); },
     {{100, 200, 6.184}}},
    {"outermost pipe across a liner shoe",
     {Single("C", false, 0, 2000, 9.625, 8.681), Single("L", false, 1900, 3000, 7, 6.184)},
     [](PipeStringData const& d) { return d.TraceOuterPipeDownwards({Depth(1000), Depth(2500)}); },
     {{1000, 2000, 8.681}, {2000, 2500, 6.184}}},
    {"nothing without strings", {}, [](PipeStringData const& d) { return d.FindInnerComponentsFromTop(); }, {}},
    {"no A-annulus without tubing",
     {Single("C", false, 0, 3000, 7, 6.184)},
     [](PipeStringData const& d) { return d.Find_A_AnnulusAssembly(); }, {}},
  };
  for (Row const& row : rows)
  {
    SCOPED_TRACE(row.name);
    // Each row gets a fresh store, so the rows do not share strings.
    EXPECT_EQ(Spans(row.assembly(Store(row.strings))), row.spans);
  }

  PipeStringData const liner = Store({Single("C", false, 0, 2000, 9.625, 8.681), Single("L", false, 1900, 3000, 7, 6.184)});
  // After sorting, index 1 holds casing C, which the assertion confirms before the liner lookups
  // use it.
  PipeString const& casing = liner.GetPipeStringVector()[1];
  ASSERT_EQ(casing.GetName(), "C");
  // At 2500, below C's shoe at 2000, the liner L hung from C is found.
  ASSERT_NE(liner.FindAttachedLiner(casing, Depth(2500)), nullptr);
  EXPECT_EQ(liner.FindAttachedLiner(casing, Depth(2500))->GetName(), "L");
  // At 3000, the liner's own bottom, no liner is reported.
  EXPECT_EQ(liner.FindAttachedLiner(casing, Depth(3000)), nullptr);
}

TEST_F(PipeStringQueryTest, IntervalVolumeSum)
{
  PipeString const string("S", Depth(1000), false, {QueryJoint(500, 7, 6.184, "I"), QueryJoint(500, 7, 6.184, "J")});
  std::vector<CalculatedPipeComponent> const v = string.GetPipeComponentVector();
  // The interval sum takes a std::list, so the placed components are copied into one.
  std::list<CalculatedPipeComponent> const chain(v.begin(), v.end());
  double const perMetre = Diameter(6.184).GetCrossSection().GetM2();

  QString breakdown;
  auto result = PipeStringData::CalculateVolume(chain, {Depth(500), Depth(600)}, &breakdown);
  EXPECT_DOUBLE_EQ(result.volume.GetVolume_m3(), 100 * perMetre);
  // Each breakdown line gives the pipe, its cut depths with two decimals, the volume of that cut
  // and the running total, both in barrels with one decimal.
  EXPECT_EQ(breakdown, "Pipe: J. From: 500.00 m MD,  To: 600.00 m MD,  Volume: 12.2 bbls,  "
                       "Accumulated Vol: 12.2 bbls \n");

  breakdown.clear();
  result = PipeStringData::CalculateVolume(chain, {Depth(400), Depth(1000)}, &breakdown);
  EXPECT_DOUBLE_EQ(result.volume.GetVolume_m3(), 600 * perMetre);
  EXPECT_EQ(breakdown.count("Pipe: "), 2);

  // An interval above every component sums to zero and adds no notes; an empty chain also gives
  // zero.
  result = PipeStringData::CalculateVolume(chain, {Depth(-100), Depth(-10)}, nullptr);
  EXPECT_EQ(result.volume.GetVolume_m3(), 0.0);
  EXPECT_TRUE(result.notes.isEmpty());
  EXPECT_EQ(PipeStringData::CalculateVolume({}, {Depth(0), Depth(10)}, nullptr).volume.GetVolume_m3(), 0.0);

  // The cut component's note quotes its length in the list.
  PipeString const substituted("S", Depth(100), false, {QueryJoint(40, 7, kQueryNull, "N"), QueryJoint(60, 7, 6.184, "K")});
  std::vector<CalculatedPipeComponent> const w = substituted.GetPipeComponentVector();
  // The interval [10, 20] cuts only 10 m from N, yet the note quotes N's full 40 m.
  result = PipeStringData::CalculateVolume({w.begin(), w.end()}, {Depth(10), Depth(20)}, nullptr);
  EXPECT_EQ(result.notes, QStringList{"ID not available for component \"N\" w/ Length: 40.000m. Substituted with ID = 6.184."});
}

TEST_F(PipeStringQueryTest, DiameterOverlapReport)
{
  // The tubing's OD 4.5 exceeds the casing's ID 4.0 over the same depths. Each side is reported
  // once, tubing first, and the report ends with the warning.
  PipeStringData const overlap = Store({PipeString("Csg", Depth(1000), false, {QueryJoint(1000, 5.0, 4.0, "C")}),
                                        PipeString("Tubing", Depth(1000), true, {QueryJoint(1000, 4.5, 3.958, "T")})});
  EXPECT_EQ(overlap.CheckForDiameterOverlap(),
            "Tubing: T (OD: 4.50 ) overlaps with C(ID: 4.00 (OUTSIDE)) at 0.00 m\n\n"
            "Csg: C (ID: 4.00 ) overlaps with T(OD: 4.50 (INSIDE)) at 0.00 m\n\n"
            "!!!This can affect the Well Sketch and Volume Calculations. Please correct the casing / tubing ID/OD in "
            "the Well Details dialog.!!!");

  // A missing ID is taken as -999.25 and overlaps a real OD; a missing OD never
  // overlaps.
  QString const warning = "!!!This can affect the Well Sketch and Volume Calculations. Please correct the casing / "
                          "tubing ID/OD in the Well Details dialog.!!!";
  struct Row { char const* name; double casingOd; double casingId; double tubingOd; QString report; };
  // OD equal to ID (touching) is not an overlap, so only an OD strictly above the ID is reported.
  // The null -999.25 taken as the ID still counts as below any real OD, while a null OD never
  // overlaps.
  for (Row const& row :
       {Row{"touching", 5.0, 4.5, 4.5, QString()},
        Row{"casing ID not entered", 5.0, kQueryNull, 4.5,
            "T: T (OD: 4.50 ) overlaps with C(ID: -999.25 (OUTSIDE)) at 0.00 m\n\n"
            "C: C (ID: -999.25 ) overlaps with T(OD: 4.50 (INSIDE)) at 0.00 m\n\n" + warning},
        Row{"tubing OD not entered", 5.0, 4.0, kQueryNull, QString()},
        Row{"neither entered", 5.0, kQueryNull, kQueryNull, QString()}})
  {
    SCOPED_TRACE(row.name);
    // The descriptions match the string names, so each report line reads "C: C" or "T: T".
    PipeStringData const data = Store({Single("C", false, 0, 1000, row.casingOd, row.casingId, "C"),
                                       Single("T", true, 0, 1000, row.tubingOd, 3.958, "T")});
    EXPECT_EQ(data.CheckForDiameterOverlap(), row.report);
  }
  // With no strings the report is empty.
  EXPECT_EQ(PipeStringData().CheckForDiameterOverlap(), QString());
}
