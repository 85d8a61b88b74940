/*
 * Tests IntermediateDataView using the CurveTest helpers. The tests cover hidden passes, where
 * time-log overlay bars are placed, marker text colours on print and on screen, saving and
 * restoring scales through a record, and repainting from a cache when the cursor moves. Each test
 * builds a view and its channels, renders through Render or RenderToPainter, and then checks pixel
 * rows, overlay geometry and visibility, recorded text, or the view's render_calls counter.
 */
#include "display/views/IntermediateDataView.h"
#include "display/views/TimeCurveOverlay.h"
#include "project/ViewRecords.h"

#include "CurveTestSupport.h"
#include "common/RecordingPaintDevice.h"

#include <QTest>

using namespace curvetest;

namespace {

// Adds nothing to CurveTest; it only gives the tests their suite name.
class IntermediateDataViewTest : public CurveTest
{
};

TEST_F(IntermediateDataViewTest, HiddenPassIsNotDrawnButKeepsItsHeaderLine)
{
  auto view = MakeView(100, 101);
  auto pass = MakePass({50, 50, 50}, 0, 100);
  view->AssignDepthDataChannel(pass->GetDataChannel(1));
  view->SetScales(pass->GetDataChannel(1)->GetDataChannelIdentifier(), Interval(0, 100));
  EXPECT_TRUE(RowHasNonBackground(Render(*view, Range(0, 100)), 50));

  LogPassProperties properties = pass->GetProperties();
  properties.hidden = true;
  // Hiding goes through the pass's properties, not the view, yet the view still lists one scale.
  pass->SetProperties(properties);
  EXPECT_FALSE(RowHasNonBackground(Render(*view, Range(0, 100)), 50));
  EXPECT_EQ(view->GetScales().size(), 1u);
}

TEST_F(IntermediateDataViewTest, TimeLogBarsSitOnTheirRowInsideTheView)
{
  auto view = MakeView(200, 101);
  auto inside = MakeTimeLog({20, 30, 60}, {0, 1, 2}, 51, "inside");
  auto top = MakeTimeLog({20, 30}, {0, 1}, 0, "top");
  auto bottom = MakeTimeLog({20, 30}, {0, 1}, 100, "bottom");
  auto empty = MakeTimeLog({kNaN, kNaN}, {0, 1}, 40, "empty");
  // The overlays are expected in assignment order: inside, top, bottom, empty.
  for (auto const& log : {inside, top, bottom, empty})
    view->AssignTimeDataChannel(TimeChannel(log));
  QList<TimeCurveOverlay*> const overlays = view->findChildren<TimeCurveOverlay*>();
  ASSERT_EQ(overlays.size(), 4);
  for (TimeCurveOverlay* overlay : overlays)
    overlay->GetTimeCurve().SetScales(Interval(0, 100));
  view->show();
  Render(*view, Range(0, 100));

  // 96 dpi: a half height of 6 pixels, a 12-pixel bar centred on row 51.
  TimeCurveOverlay* bar = overlays[0];
  EXPECT_TRUE(bar->isVisible());
  // Left 40, top 51 - 6 = 45, width 120 - 40 = 80, height 12.
  EXPECT_EQ(bar->geometry(), QRect(40, 51 - 6, 120 - 40, 12));
  // The bars at depth 0 and at depth 100 are expected to be hidden.
  EXPECT_FALSE(overlays[1]->isVisible());
  EXPECT_FALSE(overlays[2]->isVisible());
  EXPECT_FALSE(overlays[3]->isVisible());  // no finite value, no place
  // Painting an overlay of a channel without values does not fail either.
  EXPECT_FALSE(overlays[3]->grab().isNull());

  // A printed page leaves the overlays as they are.
  Render(*view, Range(60, 100), false);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->geometry().top(), 45);
  // On screen the same interval hides it.
  Render(*view, Range(60, 100), true);
  EXPECT_FALSE(bar->isVisible());
}

TEST_F(IntermediateDataViewTest, PrintDrawsMarkersBlack)
{
  markers_a_ = {DepthMarker(Depth(30), "A1")};
  markers_b_ = {DepthMarker(Depth(60), "B1")};
  // The text colour is set before the view is built; on screen the markers are expected in yellow.
  SettingsSingleton::Instance()->SetViewWidgetTextColor(Qt::yellow);
  auto view = MakeView(100, 101);
  view->SetShowMarkersA(true);
  view->SetShowMarkersB(true);
  struct Case
  {
    bool screen;
    QColor colour;
  };
  // screen false is the printed case, which expects black; screen true expects the settings
  // colour.
  for (Case const& c : {Case{false, Qt::black}, Case{true, Qt::yellow}}) {
    RecordingPaintDevice device(100, 101);
    QPainter painter(&device);
    view->RenderToPainter(painter, Range(0, 100), 96, c.screen);
    painter.end();
    // ASSERT stops the case before Texts() is indexed when fewer than two strings were drawn.
    ASSERT_EQ(device.Strings(), (std::vector<QString>{"A1", "B1"}));
    EXPECT_EQ(device.Texts()[0].colour, c.colour);
    EXPECT_EQ(device.Texts()[1].colour, c.colour);
  }
  // With markers A switched off, only the B marker's label is expected.
  view->SetShowMarkersA(false);
  RecordingPaintDevice device(100, 101);
  QPainter painter(&device);
  view->RenderToPainter(painter, Range(0, 100), 96, true);
  painter.end();
  EXPECT_EQ(device.Strings(), (std::vector<QString>{"B1"}));
}

TEST_F(IntermediateDataViewTest, RecordRoundTripKeepsScalesAtFloatPrecision)
{
  auto view = MakeView();
  auto a = MakeChannel({1, 2}, 0, 100, DataChannelIdentifier(0, "p", 1));
  auto b = MakeChannel({3, 4}, 0, 100, DataChannelIdentifier(0, "p", 2), "RHOB");
  view->AssignDepthDataChannel(a);
  view->AssignDepthDataChannel(b);
  // 0.1f is already float-rounded, so the round trip below leaves it unchanged.
  view->SetScales(a->GetDataChannelIdentifier(), Interval(0.1f, 150));
  view->SetScales(b->GetDataChannelIdentifier(), Interval(2.95, 1.95));
  view->SetShowMarkersB(true);
  INTERMEDIATE_DATAVIEW_STRUCT const record = view->WriteState_IntermediateDataView();
  ASSERT_EQ(record.scales.size(), 2u);
  EXPECT_EQ(record.scales[1]->header_row.mnemonic, QString("RHOB"));
  // The second scale record carries the RHOB channel's mnemonic and a curve_index of 1.
  EXPECT_EQ(record.scales[1]->curve_index, 1);

  auto restored = MakeView();
  restored->AssignDepthDataChannel(a);
  restored->AssignDepthDataChannel(b);
  // The saved records travel through a float field of the project file.
  INTERMEDIATE_DATAVIEW_STRUCT copy = record;
  // The value is rounded through a float in memory: GCC 12 at -O2 and above
  // drops a plain double-float-double round trip written into a record just
  // copied by make_shared, which left the double in place in optimised builds.
  auto throughFloat = [](double value) {
    volatile float stored = static_cast<float>(value);
    return static_cast<double>(stored);
  };
  for (auto& scale : copy.scales) {
    // Each scale is copied first so that rounding does not change the items still shared with
    // record.
    scale = std::make_shared<ScaleItemParameters>(*scale);
    scale->scale = Interval(throughFloat(scale->scale.min), throughFloat(scale->scale.max));
  }
  restored->RestoreState_IntermediateDataView(copy);
  EXPECT_EQ(restored->GetName(), QString("track"));
  EXPECT_TRUE(restored->GetShowMarkersB());
  EXPECT_FALSE(restored->GetShowMarkersA());
  EXPECT_TRUE(restored->GetShowBaseline());
  auto const scales = restored->GetScales();
  EXPECT_EQ(scales[0]->scale, Interval(0.1f, 150));
  // 2.95 and 1.95 come back as their float-rounded values, not as the doubles that were set.
  EXPECT_EQ(scales[1]->scale, Interval(2.95f, 1.95f));

  auto shorter = MakeView();
  shorter->AssignDepthDataChannel(a);
  // The record holds two scales but this view has one channel, so restoring throws
  // std::out_of_range.
  EXPECT_THROW(shorter->RestoreState_IntermediateDataView(copy), std::out_of_range);
  // The first scale was already applied before the throw.
  EXPECT_EQ(shorter->GetScales()[0]->scale, Interval(0.1f, 150));
}

TEST_F(IntermediateDataViewTest, CursorMovesRepaintFromTheCachedPicture)
{
  auto view = MakeView(100, 101);
  auto a = MakeChannel({1, 2}, 0, 100, DataChannelIdentifier(0, "p", 1));
  view->AssignDepthDataChannel(a);
  view->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  view->grab();
  // render_calls counts full renders; the first grab of the exposed view needs at least one.
  int const calls = view->render_calls;
  EXPECT_GE(calls, 1);
  for (int row = 0; row < 5; ++row) {
    view->MoveCursor(row * 10);
    view->grab();
  }
  // Cursor moves repaint from the cached picture without rendering again.
  EXPECT_EQ(view->render_calls, calls);
  view->ForceRedraw();
  view->grab();
  // ForceRedraw discards the cache, so the next grab renders exactly once more.
  EXPECT_EQ(view->render_calls, calls + 1);
}

}  // namespace
