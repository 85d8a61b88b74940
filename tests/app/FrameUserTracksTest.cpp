// The main window's forwards to the user tracks, the zone track's columns and
// the trajectory read-out of the status bar.
#include "FrameDataSupport.h"

#include "display/views/DeviationDataView.h"
#include "display/views/ScaleItemParameters.h"
#include "display/views/UserDataView.h"
#include "display/views/ZoneView.h"
#include "model/BaseLog.h"
#include "model/core/Length.h"
#include "survey/DirectionalSurveyItem.h"
#include "survey/DirectionalSurveyTieInData.h"

#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using cxtest::FrameDataTest;
using cxtest::LasFile;

// Adds to FrameDataTest a spy on the column window's saved-state signal, which the pens and fills
// test counts to tell whether a forward marked the project modified.
class FrameUserTracks : public FrameDataTest
{
protected:
  // The reports that mark the project modified: a pen or fill is kept by the
  // project file with the column window's state.
  std::unique_ptr<QSignalSpy> Marks(int surveyKey)
  {
    // Each call builds a new spy; assigning it to the same pointer drops the old one, so a count
    // covers only the calls made after the newest spy.
    return std::make_unique<QSignalSpy>(Window(surveyKey), &ColumnWindow::SavedStateChanged_Signal);
  }
};

TEST_F(FrameUserTracks, StatusBarShowsTheTrajectory)
{
  // Metric depth is set first so that the read-out is in metres and the trajectory units are
  // deg/30m.
  SettingsSingleton::Instance()->SetMetricDepth(true);
  NewSurvey("S0");
  // Two stations from 0 to 100 m with inclination rising from 0 to 10 degrees: at 50 m the
  // read-out shows 5.00deg, a TVD just under 50 m, and a dogleg of 10 deg per 100 m, which is
  // 3.00deg/30m.
  frame_->SetTrajectorySurvey({DirectionalSurveyItem(Depth(0), 0.f, 0.f), DirectionalSurveyItem(Depth(100), 10.f, 0.f)},
                              DirectionalSurveyTieInData{});
  frame_->OnUpdateStatusBar(Depth(50), QString());
  EXPECT_EQ(frame_->statusBar()->currentMessage(),
            "Depth: 50.00m  ( 49.9m TVD, incl.: 5.00deg, DLS: 3.00deg/30m ). ");
  // 120 m lies below the last station at 100 m, so only the depth is shown, without the bracketed
  // trajectory part.
  frame_->OnUpdateStatusBar(Depth(120), QString());
  EXPECT_EQ(frame_->statusBar()->currentMessage(), "Depth: 120.00m. ");
}

TEST_F(FrameUserTracks, DeviationTrackFollowsTheSurvey)
{
  const int survey = NewSurvey("S0");
  // The deviation track is looked up among the splitter's children; it holds no curves before a
  // survey is set.
  auto* deviation = Window(survey)->GetScrollAreaWrapper()->GetSplitter()->findChild<DeviationDataView*>();
  ASSERT_NE(deviation, nullptr);
  EXPECT_TRUE(deviation->GetDepthCurves().empty());
  frame_->SetTrajectorySurvey({DirectionalSurveyItem(Depth(0), 0.f, 0.f), DirectionalSurveyItem(Depth(100), 10.f, 0.f)},
                              DirectionalSurveyTieInData{});
  // The views are refreshed explicitly after the survey is set, and only then are the curves
  // checked.
  frame_->UpdateAllDeviationDataViews();
  // Two curves come from the survey: the first has the mnemonic DEV, and the second is in the
  // depth unit chosen in the settings.
  ASSERT_EQ(deviation->GetDepthCurves().size(), 2u);
  EXPECT_EQ(deviation->GetDepthCurves().GetCurves()[0].GetCurveInfo().mnemonic, "DEV");
  EXPECT_EQ(deviation->GetDepthCurves().GetCurves()[1].GetCurveInfo().unit, Length::GetSettingsDepthUnit());
}

TEST_F(FrameUserTracks, PensScalesAndFillsThroughTheMainWindow)
{
  const int survey = NewSurvey("S0");
  QStringList curves;
  // Nine curves C1 to C9, which become channels 0 to 8 of the imported pass.
  for (int i = 1; i <= 9; ++i)
    curves << QStringLiteral("C%1").arg(i);
  Import({Write("nine.las", LasFile(1000, 1100, 10, curves))});
  const LogPassIdentifier pass = *frame_->GetCurrentLogPassIdentifier();
  // CreateUserDataView returns the name it gave the track, which here is the requested "U".
  EXPECT_EQ(frame_->CreateUserDataView(survey, "U"), "U");
  ColumnWindow* window = Window(survey);
  UserDataView* user = frame_->FindUserView(survey, "U");
  ASSERT_NE(user, nullptr);

  // Each channel is dropped through the window's signal, as a drag onto the track would do.
  for (int i = 0; i < 9; ++i)
    emit window->DataChannelDroppedOnUserDataView_Signal("U", DataChannelIdentifier(pass, i));
  ASSERT_EQ(user->GetDataChannelIDs().size(), 9u);
  EXPECT_EQ(frame_->GetUserDataViewPen(survey, "U", DataChannelIdentifier(pass, 2)).color(), QColor(Qt::cyan));
  // Channels 2 and 8 both get a cyan pen, so pens repeat within the nine curves.
  EXPECT_EQ(frame_->GetUserDataViewPen(survey, "U", DataChannelIdentifier(pass, 8)).color(), QColor(Qt::cyan));

  // Dropped again: still one curve, with its first pen and scale.
  frame_->SetUserDataViewScaleInterval(survey, "U", DataChannelIdentifier(pass, 1), Interval(0, 200));
  emit window->DataChannelDroppedOnUserDataView_Signal("U", DataChannelIdentifier(pass, 1));
  EXPECT_EQ(user->GetDataChannelIDs().size(), 9u);
  EXPECT_EQ(user->GetCurve(DataChannelIdentifier(pass, 1))->GetScale(), Interval(0, 200));
  // The pen is still the first one given to channel 1, LogPassColors[1].
  EXPECT_EQ(frame_->GetUserDataViewPen(survey, "U", DataChannelIdentifier(pass, 1)).color(), QColor(LogPassColors[1]));

  // A new pen: the header line follows, and the project is marked modified once.
  QSignalSpy header(user, &BaseViewWidget::SetScale_Signal);
  auto marks = Marks(survey);
  frame_->SetUserDataViewPen(survey, "U", DataChannelIdentifier(pass, 2), QPen(Qt::magenta, 2));
  EXPECT_EQ(marks->count(), 1);
  ASSERT_EQ(header.count(), 1);
  // The signal's argument holds one ScaleItemParameters per curve, in curve order, so index 2
  // carries channel 2's new pen.
  auto const lines = header.at(0).at(0).value<std::vector<std::shared_ptr<ScaleItemParameters>>>();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[2]->pen, QPen(Qt::magenta, 2));

  // A channel that is not in an existing track throws invalid_argument, whereas an unknown track
  // name is ignored silently, as the end of the test shows.
  EXPECT_THROW(frame_->SetUserDataViewPen(survey, "U", DataChannelIdentifier(pass, 42), QPen()),
               std::invalid_argument);
  EXPECT_THROW(frame_->SetUserDataViewScaleInterval(survey, "U", DataChannelIdentifier(pass, 42), Interval(0, 1)),
               std::invalid_argument);

  // Fills.
  FillAreaDefinition fill;
  fill.curve_a = DataChannelIdentifier(pass, 1);
  fill.curve_b = DataChannelIdentifier(pass, 2);
  fill.colour = Qt::red;
  // A fresh spy, so the earlier pen change is not counted again.
  marks = Marks(survey);
  frame_->SetAreaFillDefinitions(survey, "U", {fill});
  EXPECT_EQ(marks->count(), 1);
  ASSERT_EQ(frame_->GetAreaFillDefinitions(survey, "U").size(), 1u);
  EXPECT_EQ(frame_->GetAreaFillDefinitions(survey, "U")[0].curve_b, DataChannelIdentifier(pass, 2));

  // An unknown track: nothing happens, nothing is marked.
  marks = Marks(survey);
  frame_->SetUserDataViewPen(survey, "none", DataChannelIdentifier(pass, 2), QPen(Qt::blue));
  frame_->SetAreaFillDefinitions(survey, "none", {fill});
  frame_->SetUserDataViewScaleInterval(survey, "none", DataChannelIdentifier(pass, 2), Interval(0, 1));
  EXPECT_EQ(marks->count(), 0);
  // The getters give a default QPen and an empty list for the missing track, and U's pen for
  // channel 2 is untouched.
  EXPECT_EQ(frame_->GetUserDataViewPen(survey, "none", DataChannelIdentifier(pass, 2)), QPen());
  EXPECT_TRUE(frame_->GetAreaFillDefinitions(survey, "none").empty());
  EXPECT_EQ(frame_->GetUserDataViewPen(survey, "U", DataChannelIdentifier(pass, 2)), QPen(Qt::magenta, 2));
}

TEST_F(FrameUserTracks, PerforationsGetAColumnInTheZoneTrack)
{
  const int survey = NewSurvey("S0");
  ColumnWindow* window = Window(survey);
  auto* zones = window->GetScrollAreaWrapper()->GetSplitter()->findChild<ZoneView*>();
  ASSERT_NE(zones, nullptr);
  // There are no zone columns before any zone is set.
  EXPECT_EQ(zones->CountNumberOfZoneColumns(), 0);
  frame_->SetPerforationZones({Zone(GenericInterval<Depth>(Depth(1020), Depth(1040)), "P1", Qt::red)});
  // The window is redrawn before the columns are counted.
  window->RedrawAllViewWidgets();
  EXPECT_EQ(zones->CountNumberOfZoneColumns(), 1);

  // A zone drawn with "I" checked adds the interpretation column.
  Action("&Define Interpretation Zones [I]")->trigger();
  // The zone is handed in as the end of a mouse selection would hand it.
  frame_->OnSelectionEnd(Zone(GenericInterval<Depth>(Depth(1020), Depth(1040)), "Mouse Input", Qt::yellow));
  EXPECT_EQ(zones->CountNumberOfZoneColumns(), 2);
  // Boxes are looked up by pixel, so the view is given a size and painted with grab() before the
  // search.
  zones->resize(100, 2000);
  zones->grab();
  const GenericInterval<Depth> view = Window(survey)->GetBaseViewWidgetParameters()->GetViewDepthInterval();
  // The pixel row of 1030 m, the middle of the 1020 to 1040 zone, in the view's current depth
  // interval.
  const int row = BaseViewWidget::ConvertDepthToYValue(Depth(1030), zones->height(), view);
  ZoneBoundingBox const* box = nullptr;
  // The row is scanned from the left until a box in the Interpretation column is found, so the
  // perforation column's box at the same row is passed over.
  for (int x = 0; x < zones->width() && box == nullptr; ++x)
  {
    ZoneBoundingBox const* found = zones->FineZoneBoundingBox(x, row);
    if (found != nullptr && found->column_label == "Interpretation")
      box = found;
  }
  ASSERT_NE(box, nullptr);
  // The interpretation box spans the whole selected zone, 1020 to 1040 m.
  EXPECT_EQ(box->interval.top.GetValue_metric(), 1020.0);
  EXPECT_EQ(box->interval.bottom.GetValue_metric(), 1040.0);
}

}  // namespace
