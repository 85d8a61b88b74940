/*
 * Exercises DataContainer through a fixture that writes small LAS files into a temporary directory
 * and imports them into surveys. The tests cover pass and channel lookups, what unknown survey
 * keys do, and that deleting a survey expires every pointer handed out for it. They also check
 * that well details are stored sorted and are cleared by ClearAll, and how depth shift and stretch
 * spread over a whole pass but not over storage channels. A last test checks that
 * DataContainerWrapper signals on GetWriteAccess(false) but not on GetWriteAccess(true).
 */
#include "ModelTestSupport.h"

#include "las/LASFile.h"
#include "model/DataContainerWrapper.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using modeltest::DepthLas;
using modeltest::MakeChannel;
using modeltest::MetricDepths;
using modeltest::ScopedPrompt;
using modeltest::TimeLas;
using modeltest::WriteLas;

// Hash that addresses a survey's storage channels instead of a pass, so
// DataChannelIdentifier(survey, kStorage, key) names storage channel key.
QString const kStorage = "DATA_STORAGE_IDENTIFIER";

// Each test gets a fresh container, a recording-depth prompt that answers 1500 and a metric
// depth-unit setting.
class DataContainerTest : public ::testing::Test
{
protected:
  // Writes the spec as a LAS file named name in dir_, reads it back and adds it to the survey; a
  // refused import, such as the same path twice in one survey, becomes a runtime_error so a test
  // cannot go on with an empty identifier.
  LogPassIdentifier Import(int surveyKey, QString const& name, modeltest::LasSpec const& spec)
  {
    QString const path = WriteLas(dir_, name, spec);
    LASFile file(path.toStdString());
    // The container is handed the path as well as the parsed file, and the same path is later used
    // to test duplicate detection.
    std::optional<LogPassIdentifier> const id = container_.AddImportedLogPassToSurvey(file, path, surveyKey);
    if (!id)
      throw std::runtime_error("not imported");
    return *id;
  }

  // Members are destroyed in reverse order, so the container goes before the unit setting, the
  // prompt and the directory that holds its files.
  QTemporaryDir dir_;
  ScopedPrompt prompt_{1500.0};
  modeltest::ScopedDepthUnit metric_{true};
  DataContainer container_;
};

TEST_F(DataContainerTest, PassesAndChannelLookups)
{
  // AddSurvey returns a pair whose first member is the new survey key.
  int const survey = container_.AddSurvey("S").first;
  // GR appears twice, at channel indices 1 and 3, so the lookups below can tell first-match from
  // all-match behaviour.
  LogPassIdentifier const pass = Import(survey, "p.las", DepthLas({1000, 1001}, {"SPIF1", "GR", "SPIF2", "GR"}));
  LogPassIdentifier const time = Import(survey, "t.las", TimeLas({0, 1}));

  QString const path = dir_.filePath("p.las");
  LASFile again(path.toStdString());
  // The same path is refused a second time in the same survey (empty optional) but accepted into
  // another survey.
  EXPECT_FALSE(container_.AddImportedLogPassToSurvey(again, path, survey));
  int const other = container_.AddSurvey("Other").first;
  EXPECT_TRUE(container_.AddImportedLogPassToSurvey(again, path, other));

  // A time log is not a depth pass: the depth lookup gives an expired pointer while the time
  // lookup finds it.
  EXPECT_TRUE(container_.GetDepthLogPass(time).expired());
  EXPECT_FALSE(container_.GetTimeLog(time).expired());
  EXPECT_EQ(container_.GetDataChannelNames(pass), (QList<QString>{"SPIF1", "GR", "SPIF2", "GR"}));

  // Each pattern is matched on its own and the results are appended, so repeating SPIF* yields
  // indices 0 and 2 twice.
  auto const twice = container_.GetDataChannelIdentifiers(pass, QList<QString>{"SPIF*", "SPIF*"});
  std::list<DataChannelIdentifier> const expected{{pass, 0}, {pass, 2}, {pass, 0}, {pass, 2}};
  EXPECT_EQ(twice, expected);
  // Pattern lookup ignores case, so "gr" finds both GR channels; the single-channel lookup below
  // is case-sensitive, and "gr" finds nothing and throws.
  EXPECT_EQ(container_.GetDataChannelIdentifiers(pass, QString("gr")).size(), 2u);
  EXPECT_TRUE(container_.GetDataChannelIdentifiers(time, QString("*")).empty());
  // With the exact mnemonic only the first match comes back: index 1, not 3.
  EXPECT_THROW(container_.GetDepthDataChannel(pass, QString("gr")), std::bad_optional_access);
  EXPECT_EQ(container_.GetDepthDataChannel(pass, QString("GR")).lock()->GetDataChannelIdentifier(),
            DataChannelIdentifier(pass, 1));
  EXPECT_EQ(container_.GetCurveInfo({pass, 2}).mnemonic, "SPIF2");

  // A storage key that does not exist surfaces std::map::at's out_of_range, not an expired
  // pointer.
  try {
    container_.GetDataChannel(DataChannelIdentifier(survey, kStorage, 5));
    FAIL() << "no exception";
  } catch (std::out_of_range const& e) {
    EXPECT_STREQ(e.what(), "map::at");
  }
  // Copying returns the new storage key; the copy gets its own name built from the survey key, L0
  // and the mnemonic.
  int const key = container_.CopyDataChannelToStorage({pass, 1}, survey);
  auto const stored = container_.GetDataChannel(DataChannelIdentifier(survey, kStorage, key)).lock();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetName(), QString("S%1_L0_GR").arg(survey));
  EXPECT_EQ(container_.GetStorageKeys(survey), QList<int>{key});
  // The rename returns the name it actually applied.
  EXPECT_EQ(container_.RenameStorageDataChannel(stored->GetDataChannelIdentifier(), "Mine"), "Mine");
  EXPECT_EQ(container_.GetTimeDataChannel({time, 0}).lock()->GetLogDepth().GetValue_metric(), 1500.0);

  // Unknown survey: lookups answer empty, changes throw.
  EXPECT_TRUE(container_.GetDepthLogPass(LogPassIdentifier(99, pass.hash)).expired());
  // Lookups under survey 99, which was never added, answer with expired pointers, empty lists and
  // -1, while every change below throws.
  EXPECT_TRUE(container_.GetDataChannel(DataChannelIdentifier(99, pass.hash, 0)).expired());
  EXPECT_TRUE(container_.GetDepthLogNames(99).isEmpty());
  EXPECT_EQ(container_.GetLogPassNumber(LogPassIdentifier(99, pass.hash)), -1);
  EXPECT_TRUE(container_.GetSurveyName(99).isEmpty());
  EXPECT_THROW(container_.SetSurveyText(99, "x"), std::out_of_range);
  EXPECT_THROW(container_.GetInterpretationZones(99), std::out_of_range);
  EXPECT_THROW(container_.CopyDataChannelToStorage({pass, 1}, 99), std::out_of_range);
  // An unknown source pass reports std::bad_weak_ptr, unlike the unknown target survey on the line
  // above, which reports out_of_range.
  EXPECT_THROW(container_.CopyDataChannelToStorage({LogPassIdentifier(99, pass.hash), 1}, survey), std::bad_weak_ptr);
}

TEST_F(DataContainerTest, DeletingASurveyExpiresEverything)
{
  int const survey = container_.AddSurvey("S").first;
  LogPassIdentifier const pass = Import(survey, "p.las", DepthLas({1000, 1001}));
  LogPassIdentifier const time = Import(survey, "t.las", TimeLas({0, 1}));
  // Hands a ready-made channel to the survey's storage and returns the key it was filed under.
  int const key = container_.MoveStorageDataChannelToStorage(survey, MakeChannel({1, 2}, {1, 2}));
  // weak_ptr<void const> lets passes, logs, channels and the survey share one array for the expiry
  // check.
  std::weak_ptr<void const> const handedOut[] = {
      container_.GetDepthLogPass(pass), container_.GetTimeLog(time), container_.GetDataChannel({pass, 0}),
      container_.GetDataChannel({time, 0}), container_.GetStorageDataChannel(survey, key),
      container_.GetSurvey(survey)};
  // Once the survey is deleted, every pointer must expire, so no other owner of these objects may
  // remain.
  container_.DeleteSurvey(survey);
  for (auto const& pointer : handedOut)
    EXPECT_TRUE(pointer.expired());
  EXPECT_TRUE(container_.GetAllSurveyKeys().isEmpty());
}

TEST_F(DataContainerTest, WellDetailsAreKeptSorted)
{
  // Zones get an empty name by default and are always red, so only the depths and the name decide
  // equality.
  auto zone = [](double top, double bottom, QString const& name = QString()) {
    return Zone({Depth(top), Depth(bottom)}, name, Qt::red);
  };
  // Given unsorted, with two zones sharing the top 1000 to check that the bottom breaks ties.
  QList<Zone> const given{zone(1200, 1210), zone(1000, 1020), zone(1000, 1010)};
  container_.SetPerforationZones(given);
  EXPECT_EQ(container_.GetPerforationZones(), (QList<Zone>{zone(1000, 1010), zone(1000, 1020), zone(1200, 1210)}));
  // The caller's list keeps its order; the container sorts its own copy.
  EXPECT_EQ(given.first(), zone(1200, 1210));

  // Depths that are not numbers (a damaged file) go last and do not break the sort.
  QList<Zone> damaged;
  // Multiples of 3 from 0 to 39 are 14 zones with a NaN top; the other 26 have tops 100 - i,
  // falling, so the container has to reorder them.
  for (int i = 0; i < 40; ++i)
    damaged.append(i % 3 == 0 ? zone(std::nan(""), 1.0) : zone(double(100 - i), 1.0));
  container_.SetPerforationZones(damaged);
  auto const& sorted = container_.GetPerforationZones();
  ASSERT_EQ(sorted.size(), 40);
  // The 26 numeric zones come first, in order, and the 14 NaN zones follow.
  for (int i = 0; i < 26; ++i)
    EXPECT_FALSE(std::isnan(sorted[i].depth.top.GetValue_metric())) << i;
  for (int i = 26; i < 40; ++i)
    EXPECT_TRUE(std::isnan(sorted[i].depth.top.GetValue_metric())) << i;
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.begin() + 26));

  // Markers are stored sorted by depth: 100, 300, 500.
  container_.SetMarkersA({DepthMarker(Depth(500), "c"), DepthMarker(Depth(100), "a"), DepthMarker(Depth(300), "b")});
  EXPECT_EQ(container_.GetMarkersA(),
            (QList<DepthMarker>{DepthMarker(Depth(100), "a"), DepthMarker(Depth(300), "b"), DepthMarker(Depth(500), "c")}));

  ZoneTrack second("Second");
  second.SetZones({zone(30, 40, "y"), zone(10, 20, "x")});
  ZoneTrack first("First");
  first.SetZones({zone(5, 6, "z")});
  // The tracks keep their given order, Second before First, while each track's zones are sorted (x
  // at 10-20 before y at 30-40).
  container_.SetZoneTracks({second, first});
  ASSERT_EQ(container_.GetZoneTracks().size(), 2);
  EXPECT_EQ(container_.GetZoneTracks()[0].GetName(), "Second");
  EXPECT_EQ(container_.GetZoneTracks()[0].GetZones().first().name, "x");

  container_.SetWellName("Well 1");
  container_.SetTrajectorySurvey({DirectionalSurveyItem(Depth(100), 1.0f, 2.0f)}, DirectionalSurveyTieInData());
  EXPECT_EQ(container_.GetDirectionalSurveyVector().size(), 1u);
  container_.AddSurvey("S");
  // ClearAll empties surveys, zones, tracks and trajectory data but keeps the well name, as the
  // checks below show.
  container_.ClearAll();
  EXPECT_EQ(container_.GetWellName(), "Well 1");
  EXPECT_TRUE(container_.GetAllSurveyKeys().isEmpty());
  EXPECT_TRUE(container_.GetPerforationZones().isEmpty());
  EXPECT_TRUE(container_.GetZoneTracks().isEmpty());
  EXPECT_TRUE(container_.GetDirectionalSurveyVector().empty());
  EXPECT_TRUE(container_.GetTrajectorySurvey().empty());
  EXPECT_FALSE(container_.GetWellTrajectory(Depth(100)).has_value());
}

TEST_F(DataContainerTest, DepthCorrections)
{
  int const survey = container_.AddSurvey("S").first;
  LogPassIdentifier const pass = Import(survey, "p.las", DepthLas({1000, 1001}, {"A", "B", "C", "D"}));
  LogPassIdentifier const otherPass = Import(survey, "q.las", DepthLas({1000, 1001}));
  // The copy of channel 3 gets its own depth index, so corrections to the pass must not reach it.
  int const copyKey = container_.CopyDataChannelToStorage({pass, 3}, survey);
  // A storage channel that belongs to no pass, on the same depths 1000 and 1001.
  int const aloneKey = container_.MoveStorageDataChannelToStorage(survey, MakeChannel({1, 2}, {1000, 1001}));
  auto depthsOf = [this](DataChannelIdentifier const& id) {
    return MetricDepths(container_.GetDepthDataChannel(id).lock()->GetDepth());
  };
  std::vector<double> const original{1000, 1001};
  std::vector<double> const moved{1002, 1003};

  // The shift is addressed through channel 3, yet all four channels of the pass move from
  // 1000/1001 to 1002/1003 because they share the pass depth.
  container_.ApplyShift(DataChannelIdentifier(pass, 3), Depth(2.0));
  for (int channel = 0; channel < 4; ++channel)
    EXPECT_EQ(depthsOf({pass, channel}), moved) << channel;
  // The other pass and the storage copy keep 1000/1001.
  EXPECT_EQ(depthsOf({otherPass, 0}), original);
  EXPECT_EQ(depthsOf({survey, kStorage, copyKey}), original);

  // A storage channel is shifted on its own: 1000/1001 minus 1 gives 999/1000, and nothing else
  // moves.
  container_.ApplyShift(DataChannelIdentifier(survey, kStorage, aloneKey), Depth(-1.0));
  EXPECT_EQ(depthsOf({survey, kStorage, aloneKey}), (std::vector<double>{999, 1000}));
  EXPECT_EQ(depthsOf({survey, kStorage, copyKey}), original);
  EXPECT_EQ(depthsOf({pass, 0}), moved);

  // Stretch about anchor 1002 taking 1003 to 1004, a factor of (1004-1002)/(1003-1002) = 2: 1002
  // stays and 1003 becomes 1004.
  container_.ApplyStretch(pass, Depth(1003.0), Depth(1004.0), Depth(1002.0));
  EXPECT_EQ(depthsOf({pass, 1}), (std::vector<double>{1002, 1004}));

  // A pass channel's identifier corrects its pass, never storage channel 0.
  int const zeroKey = container_.GetStorageKeys(survey).first();
  // Channel index 0 of a pass must correct the pass, even though a storage channel with key
  // zeroKey also exists.
  container_.SetDepthStretchShift(DataChannelIdentifier(pass, 0), 1.1f, Depth(0.5));
  auto const passData = container_.GetDepthLogPass(pass).lock();
  // The stretch is kept as the float 1.1f widened to double, hence this exact value.
  EXPECT_EQ(passData->GetStretch(), 1.10000002384185791015625);
  EXPECT_EQ(passData->GetShift().GetValue_metric(), 0.5);
  EXPECT_EQ(depthsOf({survey, kStorage, zeroKey}), original);

  // Setting stretch 1 and shift 0 replaces the earlier -1 shift, so the storage channel is back at
  // 1000/1001.
  container_.SetDepthStretchShift(DataChannelIdentifier(survey, kStorage, aloneKey), 1.0f, Depth(0.0));
  EXPECT_EQ(depthsOf({survey, kStorage, aloneKey}), original);

  // A missing storage key throws out_of_range, while a missing pass hash throws runtime_error.
  EXPECT_THROW(container_.ApplyShift(DataChannelIdentifier(survey, kStorage, 42), Depth(1.0)), std::out_of_range);
  EXPECT_THROW(container_.ApplyShift(LogPassIdentifier(survey, "absent"), Depth(1.0)), std::runtime_error);
}

TEST(DataContainerWrapperTest, WriteAccessAnnouncesItself)
{
  DataContainerWrapper wrapper;
  QSignalSpy spy(&wrapper, &DataContainerWrapper::DataContainerWriteAccessRequested_Signal);
  // Each GetWriteAccess(false) emits the request signal once.
  wrapper.GetWriteAccess(false);
  wrapper.GetWriteAccess(false);
  EXPECT_EQ(spy.count(), 2);
  // GetWriteAccess(true) emits nothing, so the count stays at 2.
  wrapper.GetWriteAccess(true).SetWellName("W");
  EXPECT_EQ(wrapper.GetReadAccess().GetWellName(), "W");
  EXPECT_EQ(spy.count(), 2);
  // Read and write access hand out the same container object.
  EXPECT_EQ(&wrapper.GetReadAccess(), &wrapper.GetWriteAccess(true));
}

}  // namespace
