/*
 * Tests a bare column window with no imported data: its fixed tracks, default depth range, and
 * unique track names. Most tests set a visible height and then drive zoom buttons, the scroll bar,
 * or wheel events. They check the view range and bar position against worked numbers. They also
 * check which changes go onto the undo stack, seen through the UpdateUndoRedoStatus_Signal undo
 * and redo flags.
 */
#include "ColumnTestSupport.h"

#include "display/column/MyAbstractScrollArea.h"
#include "display/views/AutomaticDataView.h"
#include "display/views/DepthAxis.h"
#include "display/views/DeviationDataView.h"
#include "display/views/UserDataView.h"
#include "display/views/ZoneView.h"
#include "well/WellSketchView.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <limits>

namespace {

class ColumnWindowBasics : public ColumnFixture
{
protected:
  // A view change as the wheel zoom makes it: a built wheel event.
  void Wheel(int angle)
  {
    // Control is set on the event and it is given straight to OnScrollZoomEvent, skipping the
    // scroll area; the y angle picks the zoom direction.
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    column_window_->OnScrollZoomEvent(&event);
  }
};

TEST_F(ColumnWindowBasics, NewWindowHasTheFourFixedTracksAndTheDefaultRange)
{
  EXPECT_EQ(TrackNames(false), (QStringList{"Depth", "Z", "Deviation", "Well Sketch"}));
  EXPECT_EQ(TrackNames(true), TrackNames(false));
  QStringList const kinds{DepthAxis::OBJECT_NAME_, ZoneView::OBJECT_NAME_, DeviationDataView::OBJECT_NAME_,
                          WellSketchView::OBJECT_NAME_};
  QList<BaseCombinedViewWidget*> const frames = column_window_->FindAllCombinedViewWidgets();
  ASSERT_EQ(frames.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(frames[i]->objectName(), "COMBINED_VIEW_WIDGET_OBJECT_NAME");
    EXPECT_EQ(frames[i]->GetBaseViewWidgetObjectName(), kinds[i]);
    // None of the fixed tracks holds data, so none of them reports a depth interval.
    EXPECT_FALSE(frames[i]->GetDepthInterval().has_value()) << i;
  }
  EXPECT_EQ(column_window_->GetTotalDisplayedInterval(), Range(0, 5000));
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
  // Before any visible height is known, the bar has no range at all (0 to 0); only the steps are
  // set, 50 per page and 30 per line.
  EXPECT_EQ(Bar()->minimum(), 0);
  EXPECT_EQ(Bar()->maximum(), 0);
  EXPECT_EQ(Bar()->value(), 0);
  EXPECT_EQ(Bar()->pageStep(), 50);
  EXPECT_EQ(Bar()->singleStep(), 30);
  // No height reported yet: scrolling and row conversion stay inside the view.
  column_window_->OnscrollContentsBy(0, 0);
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
  EXPECT_EQ(column_window_->ConvertYValueToDepth(100).GetValue_metric(), 0.0);

  QSignalSpy status(column_window_.get(), &ColumnWindow::UpdateUndoRedoStatus_Signal);
  // With nothing recorded, showing the scroll area reports both undo and redo as unavailable.
  column_window_->OnScrollAreaShowEvent();
  ASSERT_EQ(status.count(), 1);
  EXPECT_FALSE(status.at(0).at(0).toBool());
  EXPECT_FALSE(status.at(0).at(1).toBool());

  SettingsSingleton::Instance()->SetMetricDepth(false);
  auto feet = well_.MakeColumnWindow(1);
  // The new window's default bottom, made while feet are the setting, read back in metres.
  EXPECT_EQ(feet->GetTotalDisplayedInterval().bottom.GetValue_metric(), 4572.000056505203);
}

TEST_F(ColumnWindowBasics, UniqueNamesCountEveryTrackAndTheLocale)
{
  EXPECT_EQ(column_window_->GenerateUniqueViewWidgetName("GR"), "GR");
  column_window_->CreateDataView("GR", well_.currentLogPass, well_.markersA, well_.markersB, true);
  column_window_->CreateDataView("GR_#1", well_.currentLogPass, well_.markersA, well_.markersB, false);
  // The automatic GR is hidden and still counts.
  EXPECT_EQ(column_window_->GenerateUniqueViewWidgetName("GR"), "GR_#2");
  // Fixed tracks count as well, so "Depth" is already taken.
  EXPECT_EQ(column_window_->GenerateUniqueViewWidgetName("Depth"), "Depth_#1");

  // Renaming a user track to its own name makes it unique against itself.
  EXPECT_EQ(column_window_->RenameUserDataView("GR_#1", "GR_#1"), "GR_#1_#1");
  EXPECT_NE(column_window_->FindUserDataView("GR_#1_#1"), nullptr);
  // No user track called "nothing" exists, yet the call still returns a name, made unique against
  // the fixed Z track.
  EXPECT_EQ(column_window_->RenameUserDataView("nothing", "Z"), "Z_#1");
  // The GR created with true is not a user track, so the user lookup does not find it.
  EXPECT_EQ(column_window_->FindUserDataView("GR"), nullptr);
}

TEST_F(ColumnWindowBasics, WindowOutlivesItsScrollAreaInAForeignLayout)
{
  // In the main window the central widget owns the scroll area and may delete
  // it first; the column window then goes without touching it.
  QWidget central;
  auto* layout = new QHBoxLayout(&central);
  // After this the scroll area's parent is the foreign widget, so the column window no longer owns
  // it.
  column_window_->AddAddScrollAreaToLayout(layout);
  EXPECT_EQ(Wrapper()->GetScrollArea()->parentWidget(), &central);
  delete Wrapper()->GetScrollArea();
  // Both calls come after the scroll area is gone and must not reach it.
  column_window_->RemoveCursors();
  column_window_.reset();
}

TEST_F(ColumnWindowBasics, SplitterHandleColourFollowsTheSetting)
{
  EXPECT_TRUE(Wrapper()->GetSplitter()->styleSheet().isEmpty());
  SettingsSingleton::Instance()->SetOverrideDefaultSplitterHandleColor(true);
  SettingsSingleton::Instance()->SetSplitterHandleColor("000000");
  // The colour setting is read when a window is built: this window keeps the style even though the
  // override is switched off again just below.
  auto coloured = well_.MakeColumnWindow(1);
  SettingsSingleton::Instance()->SetOverrideDefaultSplitterHandleColor(false);
  EXPECT_EQ(coloured->GetScrollAreaWrapper()->GetSplitter()->styleSheet(), "QSplitter::handle{background: 000000;}");
}

TEST_F(ColumnWindowBasics, ScrollBarMapsTheViewIntoTheTotalRange)
{
  // 500 rows: with a 0-1000 m view that is 0.5 rows per metre, so the 5000 m total is 2500 rows,
  // and the bar maximum is 2500 - 500 = 2000.
  column_window_->OnVisibleHeightChanged(500);
  QSignalSpy scrolled(Wrapper(), &ScrollAreaWrapper::OnscrollContentsBy_Signal);

  column_window_->SetVisibleDepthInterval(Range(0, 1000));
  EXPECT_EQ(Bar()->maximum(), 2000);
  EXPECT_EQ(Bar()->value(), 0);
  // Top at 2000 m times 0.5 rows per metre puts the bar at 1000.
  column_window_->SetVisibleDepthInterval(Range(2000, 3000));
  EXPECT_EQ(Bar()->value(), 1000);
  // Moving the view in code moves the bar without raising the scroll signal.
  EXPECT_EQ(scrolled.count(), 0);

  struct Case
  {
    int value;
    double top;
  };
  // Going the other way, bar value divided by 0.5 gives the top: 2000 gives 4000, and the span
  // stays 1000 m.
  for (Case const& c : {Case{2000, 4000}, Case{1000, 2000}, Case{0, 0}}) {
    Bar()->setValue(c.value);
    EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), c.top, c.top + 1000)) << c.value;
  }
  EXPECT_GT(scrolled.count(), 0);

  // Degenerate or inverted total ranges are refused.
  column_window_->SetTotalDisplayedInterval(Range(2000, 1000));
  column_window_->SetTotalDisplayedInterval(Range(1500, 1500));
  EXPECT_EQ(column_window_->GetTotalDisplayedInterval(), Range(0, 5000));
  column_window_->SetTotalDisplayedInterval(Range(0, 2000));
  EXPECT_EQ(column_window_->GetTotalDisplayedInterval(), Range(0, 2000));
  // The 1000 m view at 0.5 rows per metre over a 2000 m total is 1000 rows, minus the 500-row
  // page, giving 500.
  EXPECT_EQ(Bar()->maximum(), 500);
}

TEST_F(ColumnWindowBasics, PlainWheelScrollsAndCtrlWheelOnlyReports)
{
  column_window_->OnVisibleHeightChanged(500);
  column_window_->SetVisibleDepthInterval(Range(0, 1000));
  auto* area = Wrapper()->GetScrollArea();
  area->resize(400, 500);
  area->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
  // Done again once the area is shown, so the checks below start from 500 rows and 0-1000 m
  // whatever the show and resize changed.
  column_window_->OnVisibleHeightChanged(500);
  column_window_->SetVisibleDepthInterval(Range(0, 1000));
  // A wheel event made by the test is not passed from a track up to the scroll
  // area as a real one is, so it goes to the scroll area's viewport.
  QWidget* view = area->viewport();
  QSignalSpy zoom(Wrapper(), &ScrollAreaWrapper::OnScrollZoomEvent_Signal);

  // The event takes the modifiers held at the moment it is sent, so the key press below turns it
  // into a Ctrl wheel.
  auto sendWheel = [&](int angle) {
    QWheelEvent event(QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
  };
  // A plain wheel step down scrolls the bar and view deeper and emits no zoom signal.
  sendWheel(-120);
  EXPECT_GT(Bar()->value(), 0);
  EXPECT_EQ(zoom.count(), 0);
  EXPECT_GT(column_window_->GetViewDepth().top.GetValue_metric(), 0.0);

  int const value = Bar()->value();
  QTest::keyPress(area->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
  ASSERT_TRUE(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
  sendWheel(-120);
  QTest::keyRelease(area->windowHandle(), Qt::Key_Control, Qt::NoModifier);
  // With Ctrl held, the wheel only reports a zoom through the wrapper's signal; it leaves the bar
  // where it was.
  EXPECT_EQ(zoom.count(), 1);
  EXPECT_EQ(Bar()->value(), value);
}

TEST_F(ColumnWindowBasics, ZoomButtonsAreUndoneAndRedone)
{
  column_window_->OnVisibleHeightChanged(500);
  QSignalSpy status(column_window_.get(), &ColumnWindow::UpdateUndoRedoStatus_Signal);
  // Each zoom-in halves the span about its centre: 0-5000 becomes 1250-3750, then 1875-3125.
  column_window_->OnZoomIn();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1250, 3750));
  column_window_->OnZoomIn();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1875, 3125));
  // 500 rows over 1250 m is 0.4 rows per metre: 5000 m totals 2000 rows, minus the 500-row page
  // gives 1500, and 1875 m times 0.4 gives 750.
  EXPECT_EQ(Bar()->maximum(), 1500);
  EXPECT_EQ(Bar()->value(), 750);

  column_window_->Undo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1250, 3750));
  // The bar follows an undone zoom, so the next step scrolls from there.
  EXPECT_EQ(Bar()->maximum(), 500);
  EXPECT_EQ(Bar()->value(), 250);
  // A 30-row line step at 0.2 rows per metre moves the view 150 m, from 1250-3750 to 1400-3900.
  Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), 1400, 3900));

  column_window_->Undo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
  // Both zoom-ins are undone: nothing is left to undo, and redo is now available.
  EXPECT_EQ(status.last().at(0).toBool(), false);
  EXPECT_EQ(status.last().at(1).toBool(), true);
  column_window_->Redo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1250, 3750));

  // A new zoom forgets what could be redone.
  column_window_->OnZoomIn();
  EXPECT_EQ(status.last().at(0).toBool(), true);
  EXPECT_EQ(status.last().at(1).toBool(), false);

  column_window_->OnZoomHome();
  // Zooming out from the home view leaves it at 0-5000.
  column_window_->OnZoomOut();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
}

TEST_F(ColumnWindowBasics, ZoomInStopsAtTheFloorAboutTheCentre)
{
  column_window_->OnVisibleHeightChanged(500);
  // Thirty halvings would take 5000 m below the floor, so the span stops at the floor, centred on
  // 2500.
  for (int i = 0; i < 30; ++i)
    column_window_->OnZoomIn();
  GenericInterval<Depth> const view = column_window_->GetViewDepth();
  double const span = view.bottom.GetValue_metric() - view.top.GetValue_metric();
  // The floor span here equals 0.05 / 96 times the 500-row height.
  EXPECT_NEAR(span, 0.05 / 96.0 * 500, 1e-3);
  EXPECT_NEAR((view.top.GetValue_metric() + view.bottom.GetValue_metric()) / 2, 2500, 1e-3);
}

TEST_F(ColumnWindowBasics, CtrlWheelZoomsAboutTheCursorRowWithoutUndo)
{
  // 501 rows over 5000 m: ten metres per row, exact in single precision.
  column_window_->OnVisibleHeightChanged(501);
  Wheel(120);
  // Without a cursor row the wheel is ignored (see the test below).
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));  // the mouse is over no track

  column_window_->MoveCursors(125, Depth(1250), QString());
  // Ten metres per row puts cursor row 125 at 1250 m; the span halves to 2500 m and the top
  // becomes 1250 - 125 * 5 = 625, so the row still reads 1250.
  Wheel(120);
  EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), 625, 3125));
  EXPECT_NEAR(column_window_->ConvertYValueToDepth(125).GetValue_metric(), 1250, 1e-6);

  Wheel(-120);
  EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), 0, 5000));
  column_window_->SetVisibleDepthInterval(Range(1000, 2000));
  // An angle of 0 zooms out like a negative one: in 1000-2000, row 125 is at 1250 m; doubling the
  // span gives 4 m per row and a top of 1250 - 500 = 750.
  Wheel(0);
  EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), 750, 2750));

  column_window_->RemoveCursors();
  Wheel(120);
  // With the cursors removed there is no anchor row, so the wheel leaves the view as it was.
  EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), 750, 2750));

  QSignalSpy status(column_window_.get(), &ColumnWindow::UpdateUndoRedoStatus_Signal);
  column_window_->OnScrollAreaShowEvent();
  // None of the wheel zooms were recorded, so undo is still unavailable.
  EXPECT_FALSE(status.at(0).at(0).toBool());
}

}  // namespace
