/*
 * Saves a sample project, loads it into a fresh container and saves it again, requiring identical
 * bytes and equal data. The data checked covers surveys, log passes bit for bit, time logs,
 * storage channels, well details and the column-window records with their view records. Further
 * tests round-trip trajectory stations, caliper view records and hand-built files that use older
 * sections. Values kept as floats are compared with their float-rounded doubles, which shows where
 * the file keeps only 32-bit precision.
 */
#include "ProjectTestSupport.h"

#include "../model/ModelTestSupport.h"

#include "display/views/ScaleItemParameters.h"
#include "model/DataContainer.h"
#include "model/DepthLogPass.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "model/TimeLog.h"
#include "project/CX1LoadFile.h"
#include "well/PipeString.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using projecttest::Bytes;
using projecttest::ReadAll;
using projecttest::SampleProject;
using projecttest::Save;
using projecttest::WriteAll;

namespace {

template <typename T>
bool BitwiseEqual(std::vector<T> const& a, std::vector<T> const& b)
{
  // memcmp compares the raw bytes, so NaN samples at the same positions compare equal where ==
  // would fail, and 0.0 differs from -0.0.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

class ProjectRoundTripTest : public ::testing::Test
{
protected:
  QString Path(QString const& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
  modeltest::ScopedPrompt prompt_{1500.0};
  modeltest::ScopedDepthUnit metric_{true};
};

TEST_F(ProjectRoundTripTest, SaveLoadSaveGivesIdenticalBytesAndData)
{
  SampleProject project(dir_);
  Save(Path("a.cx1"), project.container.GetReadAccess(), project.currentKey, project.windows);

  DataContainerWrapper loaded;
  // result.column_windows must be set; its records feed the second save, together with the current
  // key 3.
  ProjectLoadResult const result = LoadProjectFile(Path("a.cx1"), loaded);
  ASSERT_TRUE(result.column_windows);
  EXPECT_EQ(result.current_survey_key, 3);
  // Saving what was loaded must reproduce a.cx1 byte for byte, so any field the load lost or
  // altered shows up here.
  Save(Path("b.cx1"), loaded.GetReadAccess(), result.current_survey_key, *result.column_windows);
  EXPECT_EQ(ReadAll(Path("a.cx1")), ReadAll(Path("b.cx1")));

  DataContainer const& before = project.container.GetReadAccess();
  DataContainer const& after = loaded.GetReadAccess();
  ASSERT_EQ(after.GetAllSurveyKeys(), (QList<int>{0, 3}));
  EXPECT_EQ(after.GetAllSurveyNames(), before.GetAllSurveyNames());
  // This checks that a non-ASCII survey text survives the round trip.
  EXPECT_EQ(after.GetSurveyText(3), QString("Brønn ✓"));
  EXPECT_EQ(after.GetInterpretationZones(3), before.GetInterpretationZones(3));
  EXPECT_EQ(after.GetInterpretationParameters(3).GetSpinnerMnem(), "SPIN");
  EXPECT_FALSE(after.GetInterpretationParameters(3).GetUseSecondCaliper());

  // Samples and raw indexes bit for bit, NaN included.
  for (int key : {0, 3})
  {
    auto const hashes = before.GetDepthLogIdentifierHashes(key);
    ASSERT_EQ(after.GetDepthLogIdentifierHashes(key), hashes);
    for (QString const& hash : hashes)
    {
      auto const a = before.GetDepthLogPass(LogPassIdentifier(key, hash)).lock();
      auto const b = after.GetDepthLogPass(LogPassIdentifier(key, hash)).lock();
      ASSERT_TRUE(a && b);
      // Each column and the raw depths are compared for every log pass of both surveys, found by
      // hash.
      ASSERT_EQ(a->GetColumns().size(), b->GetColumns().size());
      for (std::size_t i = 0; i < a->GetColumns().size(); ++i)
        EXPECT_TRUE(BitwiseEqual(*a->GetColumns()[i], *b->GetColumns()[i])) << hash.toStdString() << " " << i;
      EXPECT_TRUE(BitwiseEqual(a->GetDepth().GetRawDepths(), b->GetDepth().GetRawDepths()));
      EXPECT_EQ(a->GetDepth().IsNativeDepthMetric(), b->GetDepth().IsNativeDepthMetric());
      EXPECT_EQ(a->GetProperties().pen.color(), b->GetProperties().pen.color());
      EXPECT_EQ(a->GetFilePathAndName(), b->GetFilePathAndName());
    }
  }
  auto const metricPass = after.GetDepthLogPass(LogPassIdentifier(0, after.GetDepthLogIdentifierHashes(0).at(0))).lock();
  // The shift is kept as a float, so 0.1 comes back as the double of 0.1f, about
  // 0.100000001490116.
  EXPECT_EQ(metricPass->GetShift().GetValue_metric(), static_cast<double>(0.1f));
  EXPECT_NEAR(metricPass->GetShift().GetValue_metric(), 0.100000001490116, 1e-15);
  auto const timeHashes = after.GetTimeLogIdentifierHashes(3);
  ASSERT_EQ(timeHashes.size(), 1);
  auto const timeLog = after.GetTimeLog(LogPassIdentifier(3, timeHashes.at(0))).lock();
  ASSERT_TRUE(timeLog);
  EXPECT_EQ(timeLog->GetTime(), (std::vector<double>{0.0, 1.0, 2.0}));
  EXPECT_DOUBLE_EQ(timeLog->GetLogDepth().GetValue_metric(), 1500.0);
  ASSERT_EQ(after.GetStorageKeys(3), before.GetStorageKeys(3));
  auto const storage = after.GetStorageDataChannel(3, after.GetStorageKeys(3).at(0)).lock();
  auto const original = before.GetStorageDataChannel(3, before.GetStorageKeys(3).at(0)).lock();
  EXPECT_EQ(storage->GetName(), original->GetName());
  EXPECT_EQ(modeltest::Samples(*storage), modeltest::Samples(*original));

  // Well details.
  EXPECT_EQ(after.GetWellName(), "A/B:C");
  EXPECT_EQ(after.GetPerforationZones(), before.GetPerforationZones());
  EXPECT_EQ(after.GetZoneTracks(), before.GetZoneTracks());
  ASSERT_EQ(after.GetDirectionalSurveyVector().size(), 1u);
  EXPECT_EQ(after.GetDirectionalSurveyVector(), before.GetDirectionalSurveyVector());
  EXPECT_DOUBLE_EQ(after.GetDirectionalSurveyTieInData().ew.GetValue_metric(), -3.0);
  EXPECT_EQ(after.GetComponents(), before.GetComponents());
  EXPECT_EQ(after.GetMarkersB(), before.GetMarkersB());
  auto const& strings = after.GetPipeStringData().GetPipeStringVector();
  ASSERT_EQ(strings.size(), 2u);
  // The order of the loaded strings is not relied on; the casing is found by its name.
  PipeString const* casing = strings[0].GetName() == "Casing" ? &strings[0] : &strings[1];
  ASSERT_TRUE(casing->ContainsOuterCementData());
  EXPECT_DOUBLE_EQ(casing->GetOuterCementData().top.GetValue_metric(), 1500.0);
  EXPECT_DOUBLE_EQ(casing->GetOuterCementData().bottom.GetValue_metric(), 2000.0);
  auto const components = casing->GetPipeComponentVector();
  EXPECT_DOUBLE_EQ(components[0].od.GetInch(), 9.625);
  // The second component's OD equals the float-rounded 0.1, so it too passes through a float.
  EXPECT_DOUBLE_EQ(components[1].od.GetInch(), static_cast<double>(0.1f));

  // Column-window records.
  COLUMN_WINDOW_Struct const& window = result.column_windows->at(3);
  EXPECT_TRUE(window.override_flag);
  EXPECT_DOUBLE_EQ(window.total_displayed_interval.top.GetValue_metric(), 1000.0);
  EXPECT_DOUBLE_EQ(window.view_bottom.GetValue_metric(), 1040.0);
  // A zero among the splitter sizes survives the round trip.
  EXPECT_EQ(window.splitter_sizes, (QList<int>{60, 0, 120, 200, 90}));
  ASSERT_EQ(window.view_records.size(), 5u);
  // Record types are told apart by dynamic_cast; the record at index 2 is not checked here.
  auto const* axis = dynamic_cast<VIEW_WIDGET_STRUCT const*>(window.view_records[0].get());
  ASSERT_TRUE(axis);
  EXPECT_EQ(axis->view_name, "Depth");
  auto const* automatic = dynamic_cast<INTERMEDIATE_DATAVIEW_STRUCT const*>(window.view_records[1].get());
  ASSERT_TRUE(automatic);
  EXPECT_FALSE(automatic->shown);
  EXPECT_TRUE(automatic->show_markers_a);
  ASSERT_EQ(automatic->scales.size(), 1u);
  // Scale limits come back float-rounded, so 0.1 becomes double(0.1f).
  EXPECT_EQ(automatic->scales[0]->scale.min, static_cast<double>(0.1f));
  EXPECT_EQ(automatic->scales[0]->scale.max, static_cast<double>(0.7f));
  EXPECT_EQ(automatic->scales[0]->pen.style(), Qt::DashLine);
  auto const* user = dynamic_cast<USER_DATAVIEW_STRUCT const*>(window.view_records[3].get());
  ASSERT_TRUE(user);
  EXPECT_EQ(user->view_name, "Brønn view");
  EXPECT_EQ(user->curves.size(), 2u);
  ASSERT_EQ(user->fills.size(), 1u);
  EXPECT_EQ(user->fills[0].method, A_LEFT_OF_VALUE);
  // The fill pattern is compared as its integer value.
  EXPECT_EQ(static_cast<int>(user->fills[0].pattern), 14);
  EXPECT_EQ(user->fills[0].value, 2.5f);
  EXPECT_EQ(user->fills[0].colour, QColor(200, 100, 50));
  auto const* image = dynamic_cast<IMAGE_DATAVIEW_STRUCT const*>(window.view_records[4].get());
  ASSERT_TRUE(image);
  // -3.25 and 1000 are exact in float, so this check holds whatever width they are stored in.
  EXPECT_EQ(image->color_interval.min, -3.25);
  EXPECT_EQ(image->color_interval.max, 1000.0);
  EXPECT_EQ(image->color_scale_name, "Blue-Green-Red");
  ASSERT_EQ(window.screens.size(), 2u);
  EXPECT_EQ(window.screens.begin()->first, "A");
  EXPECT_EQ(*window.screens.at("B"), (ScreenEntries{{"Depth", 60}, {"GR", 0}}));
  EXPECT_EQ(window.current_screen_name, "A");
}

TEST_F(ProjectRoundTripTest, SingleAndSeveralStationsRoundTrip)
{
  // Counts 1 and 3 are tried; station i sits at depth 100 × (i + 1) with the values 1 × i and 10 ×
  // i.
  for (std::size_t count : {1u, 3u})
  {
    DataContainerWrapper container;
    std::vector<DirectionalSurveyItem> stations;
    for (std::size_t i = 0; i < count; ++i)
      stations.emplace_back(Depth(100.0 * (i + 1)), 1.0f * i, 10.0f * i);
    // The tie-in is passed along with the stations, but only the stations are compared after
    // loading.
    container.GetWriteAccess(true).SetTrajectorySurvey(stations, DirectionalSurveyTieInData{1.0, 2.0, 3.0});
    Save(Path("s.cx1"), container.GetReadAccess(), -1, {});
    DataContainerWrapper loaded;
    LoadProjectFile(Path("s.cx1"), loaded);
    EXPECT_EQ(loaded.GetReadAccess().GetDirectionalSurveyVector(), stations) << count;
  }
}

TEST_F(ProjectRoundTripTest, CaliperRecordsRoundTripWithTheirDefaults)
{
  COLUMN_WINDOW_Struct window;
  auto caliper = std::make_unique<MFC_DATAVIEW_STRUCT>();
  caliper->view_name = "MFC";
  caliper->nominal_id = 6.276;
  caliper->nominal_od = 7.0;
  caliper->color_scale_center = 0.5;
  caliper->color_scale_variation = 0.25;
  caliper->pass_key = "abc";
  caliper->mnemonic_pattern = "RADI[";
  window.view_records.push_back(std::move(caliper));
  window.splitter_sizes = {40};
  DataContainerWrapper container;
  container.GetWriteAccess(false).AddSurvey(0, "S");
  ColumnWindowRecords windows;
  // One survey with key 0 and one window record under key 0 are enough for the caliper record to
  // be written and read back.
  windows.emplace(0, std::move(window));
  Save(Path("c.cx1"), container.GetReadAccess(), 0, windows);
  DataContainerWrapper loaded;
  ProjectLoadResult const result = LoadProjectFile(Path("c.cx1"), loaded);
  auto const* record = dynamic_cast<MFC_DATAVIEW_STRUCT const*>(result.column_windows->at(0).view_records.at(0).get());
  ASSERT_TRUE(record);
  // nominal_id is kept as a float, so 6.276 comes back as double(6.276f); 7.0 and 0.25 are exact
  // in float and compare equal as written.
  EXPECT_EQ(record->nominal_id, static_cast<double>(6.276f));
  EXPECT_EQ(record->nominal_od, 7.0);
  EXPECT_EQ(record->mnemonic_pattern, "RADI[");
  EXPECT_EQ(record->color_scale_variation, 0.25);

  // The defaults come from a default-constructed record, in which color_scale_center starts as
  // NaN.
  MFC_DATAVIEW_STRUCT const defaults;
  EXPECT_EQ(defaults.nominal_id, 3.9579999446868896);
  EXPECT_EQ(defaults.nominal_od, 4.5);
  EXPECT_TRUE(std::isnan(defaults.color_scale_center));
}

// Older well-details sections are still read.
TEST_F(ProjectRoundTripTest, LegacySectionsLoad)
{
  // A legacy zone holds its top, a bottom of top + 5, a name and three ints.
  auto zone = [](double top, std::string const& name) {
    return Bytes().f64(top).f64(top + 5).str(name).i32(1).i32(2).i32(3);
  };
  Bytes zones;
  // The zones are written c, a, b with tops 30, 10 and 20; loading reorders them so that a, with
  // top 10, comes first.
  zones.i32(3).raw(zone(30, "c").data()).raw(zone(10, "a").data()).raw(zone(20, "b").data());
  Bytes stations;
  // Two stations, each made of one double and two floats.
  stations.i32(2).f64(10).f32(1).f32(2).f64(20).f32(3).f32(4);
  Bytes strings;
  auto component = Bytes().f32(9.625f).f32(8.5f).f32(40).str("j").f64(1000);
  strings.i32(2);
  // Both strings have the same depth of 1000, the same component and a flag of 0.
  strings.f64(1000).str("S1").u8(0).i32(1).raw(component.data());
  strings.f64(1000).str("S2").u8(0).i32(1).raw(component.data());
  Bytes pipes;
  // One legacy pipe, which loads as the tubing string beside the two casings, making three strings
  // in all.
  pipes.i32(1).f64(0).f64(500).f32(4.5f).f32(3.958f).f32(12.6f).u8(1).str("old tubing");

  for (std::uint8_t thirdFlag : {0, 1})
  {
    Bytes cement;
    // Three cement entries: c1 with data, a second flagged 0, and a third whose flag is the loop
    // variable. With flag 1 a third data entry follows and LoadMain throws out_of_range.
    cement.i32(3).u8(1).str("c1").f64(100).f64(200).u8(0).u8(thirdFlag);
    if (thirdFlag)
      cement.str("c3").f64(1).f64(2);
    Bytes file;
    file.header().str("MAIN");
    file.section("PRODUCTION_ZONES_DATA", zones);
    file.section("TRAJECTORY_SURVEY_DATA", stations);
    file.section("PIPE_STRING_DATA", strings);
    file.section("OUTER_CEMENT", cement);
    file.section("PIPES_DATA", pipes);
    // The 0 byte ends the MAIN block.
    file.u8(0);
    WriteAll(Path("legacy.cx1"), QByteArray::fromStdString(file.data()));
    DataContainer container;
    CX1LoadFile reader(Path("legacy.cx1").toStdString());
    if (thirdFlag)
    {
      // continue skips the value checks, which apply only to the loadable file with flag 0.
      EXPECT_THROW(reader.LoadMain(container), std::out_of_range);
      continue;
    }
    auto const [key, count] = reader.LoadMain(container);
    // Without a current-key section or a survey-map section, the key -1 and the count 0 are
    // returned.
    EXPECT_EQ(key, -1);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(container.GetZoneTracks().size(), 1);
    // The legacy zones are gathered into one track named "No Name".
    EXPECT_EQ(container.GetZoneTracks().at(0).GetName(), "No Name");
    ASSERT_EQ(container.GetZoneTracks().at(0).GetZones().size(), 3);
    EXPECT_EQ(container.GetZoneTracks().at(0).GetZones().at(0).name, "a");
    EXPECT_EQ(container.GetDirectionalSurveyVector().size(), 2u);
    // The legacy stations carry no tie-in, so TVD reads 0.
    EXPECT_EQ(container.GetDirectionalSurveyTieInData().tvd.GetValue_metric(), 0.0);
    auto const& held = container.GetPipeStringData().GetPipeStringVector();
    ASSERT_EQ(held.size(), 3u);
    // Equal-rank strings keep their file order; the cement lands on the first.
    std::vector<QString> casings;
    for (auto const& string : held)
      if (!string.GetIsTubing())
        casings.push_back(string.GetName());
    EXPECT_EQ(casings, (std::vector<QString>{"S1", "S2"}));
    for (auto const& string : held)
      EXPECT_EQ(string.ContainsOuterCementData(), string.GetName() == "S1") << string.GetName().toStdString();
  }
}

}  // namespace
