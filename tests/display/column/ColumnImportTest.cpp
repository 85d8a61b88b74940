/*
 * Tests how LAS imports and restored passes become tracks in a column window, and how deleting
 * their data removes those tracks again. Each test reads a fixture through the real data container
 * into the fixture's survey and hands the pass to the window, as the main window does. The tests
 * then check the track list, the visible and total depth ranges, and the undo stack. A few tests
 * also drive a ColumnWindowMap, whose operations fan out to every window it holds or throw
 * std::out_of_range on a missing key.
 */
#include "ColumnTestSupport.h"

#include "../views/ChannelFixture.h"

#include "display/column/ColumnWindowMap.h"
#include "display/views/AutomaticDataView.h"
#include "display/views/UserDataView.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Object names that FindCombinedViewWidget and DataView take to tell an automatic track from a
// user track with the same name.
QString const AUTOMATIC = QStringLiteral("VIEW_WIDGET_AUTOMATIC_DATAVIEW");
QString const USER = QStringLiteral("VIEW_WIDGET_USER_DATAVIEW");
// Tracks every window starts with, in this order, ahead of any track an import adds.
QStringList const FIXED{"Depth", "Z", "Deviation", "Well Sketch"};

class ColumnImport : public ColumnFixture
{
protected:
  // Returns -1 when no track of that kind and name exists (or it holds no data view), so a missing
  // track fails differently from an empty one (0).
  int CurveCount(QString const& kind, QString const& name) const
  {
    BaseDataView const* view = DataView(kind, name);
    return view ? static_cast<int>(view->GetDepthCurves().GetCurves().size()) : -1;
  }
};

TEST_F(ColumnImport, FirstTracksFollowThePriorityList)
{
  struct Case
  {
    char const* file;
    QStringList visible;
    QStringList hidden;
  };
  Case const cases[] = {
    {"gr_ccl_temp.las", {"GR", "CCL", "TEMP"}, {}},
    {"priority7.las", {"GR", "SPIN", "CCL", "PFC1", "LSPD"}, {"TEMP", "XCAL"}},
    {"unlisted.las", {"AAA"}, {"BBB", "CCC"}},
  };
  // Each case gets a fresh window, because tracks from an earlier import would otherwise stay in
  // the list and shift the positions compared below.
  for (Case const& c : cases) {
    column_window_ = well_.MakeColumnWindow();
    Import(Fixture(c.file));
    QStringList visible = TrackNames(true);
    // The first four entries must be the fixed tracks; only what follows them is compared with the
    // case.
    ASSERT_GE(visible.size(), 4) << c.file;
    EXPECT_EQ(visible.mid(0, 4), FIXED) << c.file;
    visible = visible.mid(4);
    // Both lists are sorted, so only which imported tracks are shown is checked, not the order
    // they appear in.
    std::sort(visible.begin(), visible.end());
    QStringList expected = c.visible;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(visible, expected) << c.file;
    // A hidden mnemonic must still have an automatic track, or the dereference of the lookup
    // fails; the track just is not shown.
    for (QString const& name : c.hidden)
      EXPECT_TRUE(column_window_->FindCombinedViewWidget(AUTOMATIC, name)->isHidden()) << c.file;
  }
}

TEST_F(ColumnImport, ImportZoomsToTheDataWithoutRecordingWhileTokenLives)
{
  {
    // Undo recording stays off while this token is in scope: here the zoom-in (1000-1100 to
    // 1025-1075, half the span about 1050) survives the Undo.
    DisableToken job = column_window_->GetUndoDisableToken();
    Import(Fixture("gr_ccl_temp.las"));
    EXPECT_EQ(column_window_->GetTotalDisplayedInterval(), Range(1000, 1100));
    EXPECT_EQ(column_window_->GetViewDepth(), Range(1000, 1100));
    column_window_->OnZoomIn();
    column_window_->Undo();
    EXPECT_EQ(column_window_->GetViewDepth(), Range(1025, 1075));
  }
  // Once the token is gone, zooms are recorded again, so Undo after home and zoom-in returns to
  // the imported range 1000-1100.
  column_window_->OnVisibleHeightChanged(500);
  column_window_->OnZoomHome();
  column_window_->OnZoomIn();
  column_window_->Undo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1000, 1100));
}

TEST_F(ColumnImport, SecondCopyJoinsTheExistingTracks)
{
  Import(Fixture("gr_ccl_temp.las"));
  QStringList const before = TrackNames(false);
  // The same contents under a second path, so the container loads it as a new pass rather than
  // finding the first file again.
  QTemporaryDir dir;
  QString const copy = dir.filePath("copy.las");
  ASSERT_TRUE(QFile::copy(Fixture("gr_ccl_temp.las"), copy));
  Import(copy);
  // The second pass adds no track and no "_#1" duplicate; instead each existing automatic track
  // holds one curve from each pass.
  EXPECT_EQ(TrackNames(false), before);
  EXPECT_FALSE(TrackNames(false).contains("GR_#1"));
  for (char const* name : {"GR", "CCL", "TEMP"})
    EXPECT_EQ(CurveCount(AUTOMATIC, name), 2) << name;
}

TEST_F(ColumnImport, RepeatedMnemonicSharesOneTrack)
{
  // The fixture repeats SFLU: both curves go into one track, while ILD, named once, gets one
  // curve.
  Import(Fixture("dup_mnem.las"));
  EXPECT_EQ(TrackNames(false).count("SFLU"), 1);
  EXPECT_EQ(CurveCount(AUTOMATIC, "SFLU"), 2);
  EXPECT_EQ(CurveCount(AUTOMATIC, "ILD"), 1);
}

TEST_F(ColumnImport, AutomaticGrTakesTheCurveBesideAUserGr)
{
  // priority7 fills all five first places from the priority list, gr_ccl_temp
  // three of them (then the places by position, where the user track stands).
  for (char const* file : {"priority7.las", "gr_ccl_temp.las"}) {
    SCOPED_TRACE(file);
    column_window_ = well_.MakeColumnWindow();
    // A user GR track made before the import; it is hidden so the check below can see whether the
    // import shows it.
    column_window_->CreateDataView("GR", well_.currentLogPass, well_.markersA, well_.markersB, false);
    column_window_->FindCombinedViewWidget(USER, "GR")->hide();
    QTemporaryDir dir;
    QString const copy = dir.filePath(file);
    ASSERT_TRUE(QFile::copy(Fixture(file), copy));
    Import(copy);
    // The imported GR curve goes only to the automatic GR track; the user track of the same name
    // gets nothing.
    EXPECT_EQ(CurveCount(USER, "GR"), 0);
    EXPECT_EQ(CurveCount(AUTOMATIC, "GR"), 1);
    EXPECT_FALSE(column_window_->FindCombinedViewWidget(AUTOMATIC, "GR")->isHidden());
    // Only for this file does the test also check that the user GR stays hidden after the import.
    if (QString(file) == "priority7.las") {
      EXPECT_TRUE(column_window_->FindCombinedViewWidget(USER, "GR")->isHidden());
    }
  }
}

TEST_F(ColumnImport, TimeLogChannelsJoinTracksWithoutThePostfix)
{
  // The postfix is recognised only as the exact upper-case "_SL" at the end of the name; longer or
  // lower-case endings give an empty result.
  EXPECT_EQ(column_window_->CheckForTimeLogPostFix("GR_SL"), "_SL");
  EXPECT_EQ(column_window_->CheckForTimeLogPostFix("GR_SLX"), "");
  EXPECT_EQ(column_window_->CheckForTimeLogPostFix("gr_sl"), "");

  // Alone, the time log spans one depth: the default range stays.
  ImportTimeLog(Fixture("timelog.las"));
  // The default 0-5000 range has not moved, so a time log over a single depth does not refit the
  // total range.
  EXPECT_EQ(column_window_->GetTotalDisplayedInterval(), Range(0, 5000));
  EXPECT_NE(column_window_->FindCombinedViewWidget(AUTOMATIC, "GR"), nullptr);
  EXPECT_NE(column_window_->FindCombinedViewWidget(AUTOMATIC, "PRES"), nullptr);
  // The channel called GR_SL lands in a track called GR, with the postfix dropped.
  EXPECT_EQ(column_window_->FindCombinedViewWidget(AUTOMATIC, "GR_SL"), nullptr);

  // Into a survey that has GR already.
  column_window_ = well_.MakeColumnWindow();
  // A new survey, so the next import and time log go into it, away from the passes the first part
  // of the test loaded.
  survey_key_ = container_.AddSurvey(QStringLiteral("Second")).first;
  Import(Fixture("gr_ccl_temp.las"));
  QStringList const before = TrackNames(false);
  ImportTimeLog(Fixture("timelog.las"));
  // The time log adds only PRES; its GR channel joins the GR track the import made, as a time
  // curve.
  EXPECT_EQ(TrackNames(false), before + QStringList{"PRES"});
  BaseDataView const* gr = DataView(AUTOMATIC, "GR");
  ASSERT_NE(gr, nullptr);
  EXPECT_EQ(gr->GetTimeCurves().size(), 1u);
}

TEST_F(ColumnImport, RestoredPassCreatesTracksOnly)
{
  // Load alone adds the pass to the container without showing it; the window only learns of it
  // through AddRestoredDepthLog.
  std::shared_ptr<DepthLogPass const> const pass =
    container_.GetDepthLogPass(Load(Fixture("gr_ccl_temp.las"))).lock();
  column_window_->AddRestoredDepthLog(pass.get(), well_.currentLogPass, well_.markersA, well_.markersB);
  // A restored pass makes its tracks but leaves them hidden, and the view keeps the default range
  // instead of zooming to the data.
  EXPECT_EQ(TrackNames(true), FIXED);
  EXPECT_EQ(TrackNames(false), FIXED + QStringList({"GR", "CCL", "TEMP"}));
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
}

TEST_F(ColumnImport, DeletingDependenciesReachesEveryWindow)
{
  std::shared_ptr<DepthLogPass const> const pass =
    container_.GetDepthLogPass(Load(Fixture("gr_ccl_temp.las"))).lock();
  ASSERT_TRUE(pass);
  LogPassIdentifier const id = pass->GetLogPassIdentifier();
  // Two wildcards are tried: a pass identifier with channel -1, and a survey key with an empty
  // name and -1; both must reach this pass's data.
  for (DataChannelIdentifier const& wildcard :
       {DataChannelIdentifier(id, -1), DataChannelIdentifier(id.surveyKey, QString(), -1)}) {
    SCOPED_TRACE(wildcard.logPassIdentifier.hash.toStdString());
    ColumnWindowMap map;
    for (int key : {0, 1}) {
      // The map is handed the raw window; the test does not delete it afterwards itself.
      ColumnWindow* window = well_.MakeColumnWindow(key).release();
      map.CreateColumnWindow(key, window);
      window->AddImportedDepthLog(pass.get(), well_.currentLogPass, well_.markersA, well_.markersB);
      auto* user = qobject_cast<BaseDataView*>(
        window->CreateDataView_Public("Mine", well_.currentLogPass, well_.markersA, well_.markersB, false));
      ASSERT_NE(user, nullptr);
      // The user track "Mine" is given channel 1 of the same pass, so the deletion must also empty
      // user tracks, not only automatic ones.
      EXPECT_TRUE(window->AddDepthDataChannelToDataView(user, pass->GetDataChannel(1)));
    }
    map.DeleteDependencies(wildcard);
    for (int key : {0, 1}) {
      ColumnWindow* window = map.GetColumnWindow(key);
      EXPECT_TRUE(window->FindAllAutomaticDataViews().isEmpty()) << key;
      ASSERT_NE(window->FindUserDataView("Mine"), nullptr) << key;
      EXPECT_TRUE(window->FindUserDataView("Mine")->GetScales().empty()) << key;
      // No visible data is left: the range stays where the import put it.
      EXPECT_EQ(window->GetTotalDisplayedInterval(), Range(1000, 1100)) << key;
    }
    // After key 1 is removed, both looking it up and removing it again throw std::out_of_range.
    map.DeleteColumnWindow(1);
    EXPECT_THROW(map.GetColumnWindow(1), std::out_of_range);
    EXPECT_THROW(map.DeleteColumnWindow(1), std::out_of_range);
    map.HideAll();
    // Clearing twice in a row must not fail; afterwards even key 0 is gone.
    map.Clear();
    map.Clear();
    try {
      map.GetColumnWindow(0);
      ADD_FAILURE() << "no exception";
    } catch (std::out_of_range const& error) {
      // The expected text is the one the standard library's map::at throws.
      EXPECT_STREQ(error.what(), "map::at");
    }
  }
}

TEST_F(ColumnImport, TotalRangeRefitsToTheDataLeft)
{
  std::shared_ptr<DepthLogPass const> const pass = Import(Fixture("gr_ccl_temp.las"));
  // A user track over a shorter range keeps data after the pass is gone.
  auto* user = qobject_cast<BaseDataView*>(
    column_window_->CreateDataView_Public("Mine", well_.currentLogPass, well_.markersA, well_.markersB, false));
  ASSERT_NE(user, nullptr);
  // Three samples between 1020 and 1040, under an identifier unrelated to the imported pass, so
  // the deletion below leaves them.
  std::shared_ptr<StorageDataChannel> const channel = MakeChannel({1, 2, 3}, 1020, 1040, DataChannelIdentifier(0, "x", 0));
  EXPECT_TRUE(column_window_->AddDepthDataChannelToDataView(user, channel));
  column_window_->DeleteDependencies(DataChannelIdentifier(pass->GetLogPassIdentifier(), -1));
  // With the pass gone, the total range shrinks from the pass's 1000-1100 to the only data left,
  // 1020-1040.
  EXPECT_EQ(column_window_->GetTotalDisplayedInterval(), Range(1020, 1040));
  EXPECT_EQ(TrackNames(false), FIXED + QStringList{"Mine"});
}

TEST_F(ColumnImport, DeleteCustomDataViewLeavesTheAutomaticNamesake)
{
  Import(Fixture("gr_ccl_temp.las"));
  column_window_->CreateDataView("GR", well_.currentLogPass, well_.markersA, well_.markersB, false);
  // Deleting by name touches only the user track; the automatic GR from the import stays.
  column_window_->DeleteCustomDataView("GR");
  EXPECT_EQ(column_window_->FindUserDataView("GR"), nullptr);
  EXPECT_NE(column_window_->FindCombinedViewWidget(AUTOMATIC, "GR"), nullptr);
}

TEST_F(ColumnImport, MapDeletesAnOverwrittenWindow)
{
  ColumnWindowMap map;
  // A QPointer turns null when the window it watches is destroyed, which shows whether the map
  // deleted it.
  QPointer<ColumnWindow> const first = column_window_.release();
  map.CreateColumnWindow(0, first);
  // Creating a second window under key 0 replaces the first one, and the first must be deleted
  // then.
  map.CreateColumnWindow(0, well_.MakeColumnWindow().release());
  EXPECT_TRUE(first.isNull());
  EXPECT_FALSE(map.GetColumnWindow(0).isNull());
  map.Clear();
  EXPECT_THROW(map.GetColumnWindow(0), std::out_of_range);
}

}  // namespace
