/*
 * Drives ColumnWindow's gesture handlers directly on the ColumnFixture's column: vertical
 * selection drags, shift and stretch drags, the stretch anchor dialog, cursor tracking, header
 * moves, track visibility, zoom home and scale undo. The tests check the view depth, emitted
 * signals, track order and undo and redo. SetUp collects every selection zone the window reports.
 * ConnectData plays the part of the main window by routing the apply signals into the fixture's
 * container, so that shifts and stretches really change the imported pass's depths. ShowWindow is
 * needed only where real widget geometry or painting matters.
 */
#include "ColumnTestSupport.h"

#include "display/views/AutomaticDataView.h"
#include "display/views/DeviationDataView.h"
#include "display/views/UserDataView.h"

#include <QApplication>
#include <QInputDialog>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Kind names used with the track lookups to tell automatic data tracks from user-created ones of
// the same name.
QString const kAutomaticKind = QStringLiteral("VIEW_WIDGET_AUTOMATIC_DATAVIEW");
QString const kUserKind = QStringLiteral("VIEW_WIDGET_USER_DATAVIEW");

class ColumnGestures : public ColumnFixture
{
protected:
  void SetUp() override
  {
    ColumnFixture::SetUp();
    // Every reported zone is appended, including the unnamed ones that zoom drags emit.
    QObject::connect(column_window_.get(), &ColumnWindow::SelectionEnd_Signal,
                     [this](Zone const& zone) { zones_.push_back(zone); });
  }

  // The main window's handlers of the two apply signals.
  void ConnectData()
  {
    // Without these connections the window would only emit the apply signals, and the pass depths
    // checked by the shift and stretch tests would not change.
    QObject::connect(column_window_.get(), &ColumnWindow::ApplyShift_Signal,
                     [this](DataChannelIdentifier const& channel, Depth const& shift) {
                       container_.ApplyShift(channel, shift);
                     });
    QObject::connect(column_window_.get(), &ColumnWindow::ApplyStretch_Signal,
                     [this](DataChannelIdentifier const& channel, Depth const& from, Depth const& to,
                            Depth const& anchor) { container_.ApplyStretch(channel, from, to, anchor); });
  }

  // The depth vector is held by weak pointer, so this copies it at call time and gives an empty
  // vector if it has expired.
  std::vector<double> Depths(DepthLogPass const& pass) const
  {
    std::shared_ptr<std::vector<double> const> const depths = pass.GetDepth().GetDepthVector_metric().lock();
    return depths ? *depths : std::vector<double>();
  }

  // Shows the scroll area so that the frames have real geometry.
  void ShowWindow(int width = 900)
  {
    // Waiting for exposure and then processing events lets layout finish before tests read
    // positions or grab images.
    QWidget* area = Wrapper()->GetScrollArea();
    area->resize(width, 400);
    area->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    QApplication::processEvents();
  }

  std::vector<Zone> zones_;
};

// With 501 rows there are 500 row steps, so rows 100 and 200 of a 1000 to 1100 m view fall at 1020
// and 1040 m.
TEST_F(ColumnGestures, VerticalZoomDragShowsTheDraggedDepths)
{
  Import(Fixture("gr_ccl_temp.las"));
  column_window_->OnVisibleHeightChanged(501);
  column_window_->ZoomVerticalIntervalToggled(true);
  column_window_->OnVerticalSelectionBegin(100);
  column_window_->OnVerticalSelectionEnd(100, 200);
  EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), 1020, 1040, 0.2));
  ASSERT_EQ(zones_.size(), 1u);
  EXPECT_TRUE(zones_[0].name.isEmpty());
  // A zoom drag still reports a zone, but without a name and with a non-finite top.
  EXPECT_FALSE(std::isfinite(zones_[0].depth.top.GetValue_metric()));

  // A view reaching above the total range: the drag starts at the total top.
  column_window_->SetVisibleDepthInterval(Range(980, 1080));
  // Row 250 maps to 980 + 50 = 1030 m, while row 0 maps to 980 m, which lies above the total
  // range, so the drag starts at 1000 m.
  column_window_->OnVerticalSelectionEnd(0, 250);
  EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), 1000, 1030, 1e-3));
  column_window_->Undo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(980, 1080));

  // Both modes: the drag zooms, the zone stays empty. Equal rows change nothing.
  column_window_->InterpretationZoneDefinitionToggled(true);
  column_window_->SetVisibleDepthInterval(Range(1000, 1100));
  column_window_->OnVerticalSelectionEnd(100, 200);
  EXPECT_TRUE(RangeNear(column_window_->GetViewDepth(), 1020, 1040, 0.2));
  EXPECT_TRUE(zones_.back().name.isEmpty());
  GenericInterval<Depth> const before = column_window_->GetViewDepth();
  column_window_->OnVerticalSelectionEnd(300, 300);
  EXPECT_EQ(column_window_->GetViewDepth(), before);
  EXPECT_TRUE(zones_.back().name.isEmpty());
  // Four zones: one from each drag, including the equal-row drag that changed nothing.
  EXPECT_EQ(zones_.size(), 4u);
}

// With no import the view is 0 to 5000 m, so rows 100 and 150 of 500 steps give 1000 to 1500 m.
// The view stays as it was.
TEST_F(ColumnGestures, ZoneModeReportsTheDraggedZone)
{
  column_window_->OnVisibleHeightChanged(501);
  column_window_->InterpretationZoneDefinitionToggled(true);
  column_window_->OnVerticalSelectionEnd(100, 150);
  ASSERT_EQ(zones_.size(), 1u);
  EXPECT_EQ(zones_[0].name, "Mouse Input");
  EXPECT_EQ(zones_[0].color, QColor(Qt::yellow));
  EXPECT_TRUE(RangeNear(zones_[0].depth, 1000, 1500, 1e-3));
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
}

TEST_F(ColumnGestures, SelectionZoomKeepsTheZoomFloor)
{
  column_window_->OnVisibleHeightChanged(500);
  column_window_->ZoomVerticalIntervalToggled(true);
  for (int i = 0; i < 10; ++i)
    column_window_->OnVerticalSelectionEnd(100, 102);
  GenericInterval<Depth> const view = column_window_->GetViewDepth();
  // The floor is 0.05 m per inch over 500 pixels at 96 dpi, about 0.2604 m, less a small
  // tolerance.
  EXPECT_GE(view.bottom.GetValue_metric() - view.top.GetValue_metric(), 0.05 / 96.0 * 500 - 1e-4);
}

TEST_F(ColumnGestures, ShiftDragIsOneUndoStep)
{
  ConnectData();
  std::shared_ptr<DepthLogPass const> const pass = Import(Fixture("gr_ccl_temp.las"));
  std::vector<double> const original = Depths(*pass);
  DataChannelIdentifier const channel(pass->GetLogPassIdentifier(), 1);
  // Five 1 m steps between start and completion form one undo step, and a first depth of 1000 m
  // ends at 1005 m.
  column_window_->OnShiftStart();
  for (int i = 0; i < 5; ++i)
    column_window_->OnShift(&channel, Depth(1.0));
  QSignalSpy completed(column_window_.get(), &ColumnWindow::DepthShiftCompleted_Signal);
  QSignalSpy intervals(column_window_.get(), &ColumnWindow::UpdateAllDepthIntervals_Signal);
  column_window_->OnShiftCompleted();
  EXPECT_EQ(completed.count(), 1);
  EXPECT_EQ(intervals.count(), 1);
  EXPECT_NEAR(Depths(*pass).front(), 1005, 1e-9);

  column_window_->Undo();
  EXPECT_EQ(Depths(*pass), original);
  column_window_->Redo();
  EXPECT_NEAR(Depths(*pass).front(), 1005, 1e-9);

  // A whole-pass step without a current pass records and emits nothing.
  QSignalSpy applied(column_window_.get(), &ColumnWindow::ApplyShift_Signal);
  column_window_->OnShiftStart();
  // A null channel means the whole current pass; with no current pass set, the step is dropped.
  column_window_->OnShift(nullptr, Depth(2.0));
  EXPECT_EQ(applied.count(), 0);
  // With a current pass it names the whole pass.
  well_.currentLogPass = pass;
  // The ignored 2 m step leaves the pass at 1005 m, so this -5 m whole-pass shift brings it back
  // to the original. Channel index -1 names the whole pass.
  column_window_->OnShift(nullptr, Depth(-5.0));
  column_window_->OnShiftCompleted();
  ASSERT_EQ(applied.count(), 1);
  EXPECT_EQ(applied.at(0).at(0).value<DataChannelIdentifier>(), DataChannelIdentifier(pass->GetLogPassIdentifier(), -1));
  EXPECT_EQ(Depths(*pass), original);
}

TEST_F(ColumnGestures, StretchStepsAcrossTheAnchorAreDropped)
{
  ConnectData();
  std::shared_ptr<DepthLogPass const> const pass = Import(Fixture("gr_ccl_temp.las"));
  std::vector<double> const original = Depths(*pass);
  DataChannelIdentifier const channel(pass->GetLogPassIdentifier(), 1);

  column_window_->OnDepthStretchStarted();
  // Moving 1000 m to 1010 m about an anchor at 900 m gives a factor of 110 / 100, so a depth of
  // 1100 m becomes 900 + 200 × 1.1 = 1120 m.
  column_window_->OnStretch(&channel, Depth(1000), Depth(1010), Depth(900));
  column_window_->OnDepthStretchCompleted();
  EXPECT_NEAR(Depths(*pass).back(), 1120, 1e-3);
  column_window_->Undo();
  for (std::size_t i = 0; i < original.size(); ++i)
    EXPECT_NEAR(Depths(*pass)[i], original[i], 1e-3) << i;

  QSignalSpy applied(column_window_.get(), &ColumnWindow::ApplyStretch_Signal);
  column_window_->OnDepthStretchStarted();
  struct Step
  {
    double from, to;
  };
  // The four steps land on, start on, cross, and stay below the 1050 m anchor. The single signal
  // with a to-depth of 1030 m, and the factor (1030 - 1050) / (1040 - 1050) = 2 in the check on
  // the first depth, show that only the last step is applied.
  for (Step const& step : {Step{1060, 1050}, Step{1050, 1040}, Step{1055, 1045}, Step{1040, 1030}})
    column_window_->OnStretch(&channel, Depth(step.from), Depth(step.to), Depth(1050));
  column_window_->OnDepthStretchCompleted();
  ASSERT_EQ(applied.count(), 1);
  EXPECT_EQ(applied.at(0).at(2).value<Depth>().GetValue_metric(), 1030);
  EXPECT_NEAR(Depths(*pass).front(), 1050 + (1000 - 1050) * 2.0, 1e-3);
  column_window_->Undo();
  for (std::size_t i = 0; i < original.size(); ++i)
    EXPECT_NEAR(Depths(*pass)[i], original[i], 1e-3) << i;
}

TEST_F(ColumnGestures, StretchModeAsksForTheAnchor)
{
  // Answers the anchor question once it is on screen.
  QTimer timer;
  bool accept = false;
  // Polls every 10 ms, because the input dialog runs its own modal loop and blocks StretchToggled
  // until it is answered.
  QObject::connect(&timer, &QTimer::timeout, [&timer, &accept] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
      return;
    timer.stop();
    EXPECT_EQ(dialog->windowTitle(), "Stretch Anchor Depth");
    EXPECT_EQ(dialog->labelText(), "Stretch Anchor Depth[m]");
    dialog->setDoubleValue(1234.5);
    accept ? dialog->accept() : dialog->reject();
  });
  auto answer = [&timer, &accept](bool yes) {
    accept = yes;
    timer.start(10);
  };
  // The timer is started before the toggle so that it fires inside the dialog's event loop. A
  // rejected dialog still leaves stretch checked, with the anchor left at 0.
  answer(false);
  EXPECT_TRUE(column_window_->StretchToggled(true));
  EXPECT_TRUE(column_window_->GetBaseViewWidgetParameters()->GetStretchChecked());
  EXPECT_EQ(column_window_->GetBaseViewWidgetParameters()->GetStretchAnchorDepth().GetValue_metric(), 0.0);
  answer(true);
  EXPECT_TRUE(column_window_->StretchToggled(true));
  EXPECT_EQ(column_window_->GetBaseViewWidgetParameters()->GetStretchAnchorDepth().GetValue_metric(), 1234.5);
  EXPECT_TRUE(column_window_->StretchToggled(false));
  EXPECT_FALSE(column_window_->GetBaseViewWidgetParameters()->GetStretchChecked());
}

TEST_F(ColumnGestures, CursorCrossesEveryTrackAndLeavingTurnsWheelZoomOff)
{
  // The hidden Z track shows whether the cursor line reaches tracks that are not visible.
  BaseCombinedViewWidget* zone = column_window_->FindCombinedViewWidget("Z");
  zone->hide();
  QWidget* hiddenView = zone->GetBaseViewWidget();
  hiddenView->resize(40, 100);
  QWidget* source = column_window_->FindCombinedViewWidget("Deviation")->GetBaseViewWidget();
  source->resize(40, 100);
  QSignalSpy status(column_window_.get(), &ColumnWindow::UpdateStatusBar_Signal);

  // A real mouse move over one track.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 10), source->mapToGlobal(QPointF(5, 10)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(source, &move);
  ASSERT_EQ(status.count(), 1);
  QImage const picture = hiddenView->grab().toImage();
  // Rows 10 and 40 differ only if a cursor line was drawn at the pointer's row 10.
  EXPECT_NE(picture.pixelColor(20, 10), picture.pixelColor(20, 40));

  // Leaving the track clears every cursor and turns the wheel zoom off.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(source, &leave);
  ASSERT_EQ(status.count(), 2);
  // Leaving reports a NaN depth with empty text, which clears the status bar.
  EXPECT_TRUE(std::isnan(status.at(1).at(0).value<Depth>().GetValue_metric()));
  EXPECT_TRUE(status.at(1).at(1).toString().isEmpty());
  QImage const cleared = hiddenView->grab().toImage();
  EXPECT_EQ(cleared.pixelColor(20, 10), cleared.pixelColor(20, 40));
  column_window_->OnVisibleHeightChanged(500);
  // A Control wheel event that would zoom a live track leaves the 0 to 5000 m view alone, because
  // leaving turned wheel zoom off.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
  column_window_->OnScrollZoomEvent(&wheel);
  EXPECT_EQ(column_window_->GetViewDepth(), Range(0, 5000));
}

// The depth window changes while the track is hidden, so the image differs only if showing the
// track repaints it.
TEST_F(ColumnGestures, TrackZoomedWhileHiddenIsRedrawnWhenShown)
{
  ShowWindow();
  BaseCombinedViewWidget* depth = column_window_->FindCombinedViewWidget("Depth");
  QImage const before = depth->GetBaseViewWidget()->grab().toImage();
  depth->hide();
  column_window_->SetVisibleDepthInterval(Range(1234, 1240));
  depth->show();
  QApplication::processEvents();
  EXPECT_NE(depth->GetBaseViewWidget()->grab().toImage(), before);
}

TEST_F(ColumnGestures, HeaderDragSwapsNeighbours)
{
  ShowWindow();
  auto order = [this] { return TrackNames(false); };
  // The global x of a frame's centre; a drop 2 pixels past the centre swaps the two neighbours,
  // and 2 pixels before it swaps them back.
  auto middle = [this](char const* name) {
    BaseCombinedViewWidget* frame = column_window_->FindCombinedViewWidget(name);
    return Wrapper()->SplitterMapToGlobal(QPointF(frame->pos())).x() + frame->width() / 2;
  };
  BaseCombinedViewWidget* deviation = column_window_->FindCombinedViewWidget("Deviation");
  column_window_->OnMoveViewWidget(deviation, QPointF(middle("Well Sketch") + 2, 0));
  EXPECT_EQ(order(), (QStringList{"Depth", "Z", "Well Sketch", "Deviation"}));
  column_window_->OnMoveViewWidget(deviation, QPointF(middle("Well Sketch") - 2, 0));
  EXPECT_EQ(order(), (QStringList{"Depth", "Z", "Deviation", "Well Sketch"}));
  QApplication::processEvents();
  column_window_->OnMoveViewWidget(deviation, QPointF(middle("Z") - 2, 0));
  EXPECT_EQ(order(), (QStringList{"Depth", "Deviation", "Z", "Well Sketch"}));

  // Hidden tracks are passed over.
  column_window_->CreateDataView("U", well_.currentLogPass, well_.markersA, well_.markersB, false);
  QApplication::processEvents();
  // The target is taken before Well Sketch is hidden, since hiding it moves the frames to its
  // right.
  double const target = middle("U") + 2;
  column_window_->FindCombinedViewWidget("Well Sketch")->hide();
  QApplication::processEvents();
  // Z is dropped far past U; the hidden Well Sketch is passed over and keeps its position relative
  // to U.
  column_window_->OnMoveViewWidget(column_window_->FindCombinedViewWidget("Z"), QPointF(target + 500, 0));
  EXPECT_EQ(order(), (QStringList{"Depth", "Deviation", "Well Sketch", "U", "Z"}));
}

TEST_F(ColumnGestures, ChosenTracksMoveToTheFront)
{
  Import(Fixture("gr_ccl_temp.las"));
  ShowWindow(800);
  column_window_->FindCombinedViewWidget("Z")->hide();
  column_window_->FindCombinedViewWidget(kAutomaticKind, "GR")->hide();
  QApplication::processEvents();
  // The named tracks are shown and moved to the front in the given order, and every other track
  // gets a width of 0.
  column_window_->UpdateVisibleViewWidgets(QList<QString>{"Z", "GR"});
  QApplication::processEvents();
  EXPECT_EQ(TrackNames(true), (QStringList{"Z", "GR"}));
  EXPECT_EQ(TrackNames(false).mid(0, 2), (QStringList{"Z", "GR"}));
  QList<int> const sizes = Wrapper()->GetSplitterSizes();
  // Z takes its size hint; GR, which stretches, the rest of the row.
  EXPECT_EQ(sizes[0], 50);
  EXPECT_GT(sizes[1], Wrapper()->GetWidth() / 2);
  for (int i = 2; i < sizes.size(); ++i)
    EXPECT_EQ(sizes[i], 0) << i;
}

TEST_F(ColumnGestures, ZoomHomeAndScaleAdjustmentAreOneStepEach)
{
  Import(Fixture("gr_ccl_temp.las"));
  column_window_->OnVisibleHeightChanged(500);
  BaseDataView* gr = DataView(kAutomaticKind, "GR");
  ASSERT_NE(gr, nullptr);
  ASSERT_EQ(gr->GetScales().size(), 1u);
  DataChannelIdentifier const channel = gr->GetDepthCurves().GetCurves().front().GetDataChannelIdentifier();
  Interval const home = gr->GetScales()[0]->scale;
  Interval const zoomed(52, 54);

  gr->SetScales(channel, zoomed);
  // The scale change is pushed as its own undo step before the zoom-in step.
  emit gr->PushUndoObject_Signal("GR", channel, home, zoomed);
  column_window_->OnZoomIn();
  // Hidden tracks are reset too.
  column_window_->FindCombinedViewWidget(kAutomaticKind, "GR")->hide();
  // From 1000 to 1100 m, the zoom in gave 1025 to 1075 m. Zoom home restores both the view and the
  // hidden track's scale in one step, which three undos then unwind: zoom home, the zoom in, and
  // the scale change.
  column_window_->OnZoomHome();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1000, 1100));
  EXPECT_EQ(gr->GetScales()[0]->scale, home);
  column_window_->Undo();
  EXPECT_EQ(column_window_->GetViewDepth(), Range(1025, 1075));
  EXPECT_EQ(gr->GetScales()[0]->scale, zoomed);
  column_window_->Undo();
  column_window_->Undo();
  EXPECT_EQ(gr->GetScales()[0]->scale, home);

  // A user GR beside the automatic GR: undo touches the track that changed.
  auto* user = qobject_cast<BaseDataView*>(
    column_window_->CreateDataView_Public("GR", well_.currentLogPass, well_.markersA, well_.markersB, false));
  column_window_->AddDepthDataChannelToDataView(user, gr->GetDepthCurves().GetCurves().front().GetRawCurve());
  Interval const userHome = user->GetScales()[0]->scale;
  // The automatic GR gets a scale of its own (unrecorded), so that an undo
  // applied to the wrong track would show.
  Interval const aside(3, 7);
  ASSERT_NE(aside, userHome);
  gr->SetScales(channel, aside);
  user->SetScales(channel, zoomed);
  // The undo step names the track "GR" and its channel, which both GR tracks share; the asserts
  // check that only the user track is restored.
  emit user->PushUndoObject_Signal("GR", channel, userHome, zoomed);
  column_window_->Undo();
  EXPECT_EQ(user->GetScales()[0]->scale, userHome);
  EXPECT_EQ(gr->GetScales()[0]->scale, aside);
  gr->SetScales(channel, home);

  // The track is gone: redoing its change does nothing.
  column_window_->DeleteCustomDataView("GR");
  column_window_->Redo();
  EXPECT_EQ(gr->GetScales()[0]->scale, home);
}

TEST_F(ColumnGestures, ScaleAdjustmentToTheVisibleDepthIsOneStep)
{
  Import(Fixture("gr_ccl_temp.las"));
  Import(Fixture("unlisted.las"));
  BaseDataView* gr = DataView(kAutomaticKind, "GR");
  BaseDataView* aaa = DataView(kAutomaticKind, "AAA");
  ASSERT_NE(gr, nullptr);
  ASSERT_NE(aaa, nullptr);
  DataChannelIdentifier const channel = gr->GetDepthCurves().GetCurves().front().GetDataChannelIdentifier();
  Interval const wide(0, 1000);
  gr->SetScales(channel, wide);
  column_window_->SetVisibleDepthInterval(Range(1000, 1020));
  Interval const aaaBefore = aaa->GetScales()[0]->scale;

  // The adjustment changes GR's 0 to 1000 scale, and a single undo restores it while leaving AAA's
  // scale as it was before.
  column_window_->AdjustScalesToVisibleDepth();
  EXPECT_NE(gr->GetScales()[0]->scale, wide);
  column_window_->Undo();
  EXPECT_EQ(gr->GetScales()[0]->scale, wide);
  EXPECT_EQ(aaa->GetScales()[0]->scale, aaaBefore);
}

}  // namespace
