/*
 * Tests the automatic track, which puts every assigned depth and time channel on one shared scale
 * with one header row: how that scale grows, is reset and reported for undo, how highlighted and
 * hidden passes render, which curve the tracker follows, and how a field LAS file is shown. The
 * fixture builds the view from the shared CurveTest parameters, markers and survey, and renders it
 * into an image pre-filled with kBackground so drawn pixels can be told from empty ones.
 */
#include "display/views/AutomaticDataView.h"
#include "display/views/TimeCurveOverlay.h"
#include "las/LASFile.h"

#include "CurveTestSupport.h"
#include "common/RecordingPaintDevice.h"
#include "common/TestData.h"

using namespace curvetest;

namespace {

// A pass whose identifier (and so its channels' identifiers) carries the hash.
std::shared_ptr<DepthLogPass> PassWithHash(QString const& hash, std::vector<float> values, double first, double last,
                                           QPen const& pen)
{
  // Passes "/data/<hash>.las" as the path; the remaining arguments go to MakePass unchanged.
  return MakePass(hash, "/data/" + hash.toStdString() + ".las", std::move(values), first, last, false, pen);
}

class AutomaticDataViewTest : public CurveTest
{
protected:
  // The view gets the pass only as a weak pointer, so resetting the test's shared pointer takes it
  // away, as the tracker test relies on.
  std::unique_ptr<AutomaticDataView> MakeAutomatic(std::weak_ptr<DepthLogPass const> const& pass, int width = 100,
                                                   int height = 101)
  {
    auto view = std::make_unique<AutomaticDataView>(nullptr, "GR", &parameters_, pass, markers_a_, markers_b_,
                                                    survey_);
    view->resize(width, height);
    return view;
  }

  static QImage RenderAutomatic(AutomaticDataView& view, GenericInterval<Depth> const& interval)
  {
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    // Renders the given depth interval at 96 dpi.
    view.RenderToPainter(painter, interval, 96.0, true);
    return image;
  }
};

TEST_F(AutomaticDataViewTest, SharedScaleWidensWithEachPassAndHeaderHasOneLine)
{
  auto first = PassWithHash("one", {10, 40}, 0, 100, QPen(Qt::green));
  auto second = PassWithHash("two", {5, 120}, 0, 100, QPen(Qt::magenta));
  auto view = MakeAutomatic(first);
  EXPECT_EQ(view->objectName(), QString("VIEW_WIDGET_AUTOMATIC_DATAVIEW"));
  std::vector<QString> names;
  QObject::connect(view.get(), &BaseViewWidget::SetScaleName_Signal, [&](QString const& n) { names.push_back(n); });

  view->AssignDepthDataChannel(first->GetDataChannel(1));
  EXPECT_EQ(view->GetSharedScale(), Interval(10, 40));
  view->HorizontalZoom(0, 50);
  // Zooming to 0-50 keeps the first half of the 10-40 scale: 10 + 30 × 50/100 = 25.
  EXPECT_EQ(view->GetSharedScale(), Interval(10, 25));
  view->AssignDepthDataChannel(second->GetDataChannel(1));
  // The second pass's range 5-120 widens the scale, rounded to 0-120, and replaces the zoomed
  // 10-25.
  EXPECT_EQ(view->GetSharedScale(), Interval(0, 120));
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), QString("GR"));

  auto const scales = view->GetScales();
  ASSERT_EQ(scales.size(), 1u);
  EXPECT_EQ(scales[0]->scale, Interval(0, 120));
  EXPECT_EQ(scales[0]->curve_index, 0);
  EXPECT_EQ(scales[0]->header_row.mnemonic, QString("GR"));

  // Several records: the first one's scale; an empty list changes nothing.
  auto a = std::make_shared<ScaleItemParameters>();
  a->scale = Interval(1, 2);
  auto b = std::make_shared<ScaleItemParameters>();
  b->scale = Interval(3, 4);
  view->SetScales(std::vector<std::shared_ptr<ScaleItemParameters>>{a, b});
  EXPECT_EQ(view->GetSharedScale(), Interval(1, 2));
  view->SetScales(std::vector<std::shared_ptr<ScaleItemParameters>>{});
  EXPECT_EQ(view->GetSharedScale(), Interval(1, 2));

  // Time logs join the shared scale.
  auto log = MakeTimeLog({-30, 20}, {0, 1}, 50);
  view->AssignTimeDataChannel(TimeChannel(log));
  // The time log's -30 lowers the minimum while 120 stays the maximum.
  EXPECT_EQ(view->GetSharedScale(), Interval(-30, 120));
}

TEST_F(AutomaticDataViewTest, ResetsReportOneUndoRecordForTheWholeTrack)
{
  auto pass = PassWithHash("one", {3.2f, 7.9f}, 0, 100, QPen(Qt::green));
  auto deep = PassWithHash("deep", {100, 200}, 500, 600, QPen(Qt::green));
  auto view = MakeAutomatic(pass);
  view->AssignDepthDataChannel(pass->GetDataChannel(1));
  view->AssignDepthDataChannel(deep->GetDataChannel(1));
  view->SetScales(DataChannelIdentifier(), Interval(-1, 1));

  std::vector<std::tuple<DataChannelIdentifier, Interval, Interval>> undo;
  QObject::connect(view.get(), &BaseDataView::PushUndoObject_Signal,
                   [&](QString const&, DataChannelIdentifier const& id, Interval const& b, Interval const& a) {
                     undo.emplace_back(id, b, a);
                   });
  view->ResetHorizontalScale_Clicked();
  // One reset over both passes gives one record with an empty channel identifier, from -1..1 to
  // 0-200, the default scale for values from 3.2 to 200.
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(std::get<0>(undo[0]), DataChannelIdentifier());
  EXPECT_EQ(std::get<1>(undo[0]), Interval(-1, 1));
  EXPECT_EQ(std::get<2>(undo[0]), Interval(0, 200));

  // The deep pass has no sample in 0-100 m and is left out.
  std::vector<Interval> const ranges = view->GetMinMaxInInterval(Depth(0), Depth(100));
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0], Interval(3.2f, 7.9f));
  view->ResetScalesToVisibleDepth_Clicked();
  // Only the shallow pass's 3.2-7.9 falls in 0-100 m; the visible reset rounds that to 3-8 and
  // adds a second undo record.
  EXPECT_EQ(view->GetSharedScale(), Interval(3, 8));
  EXPECT_EQ(undo.size(), 2u);

  // No sample in view: the scale stays.
  parameters_.SetViewDepthInterval(Range(200, 300));
  // Neither pass has a sample between 200 and 300 m, so the reset keeps 3-8.
  view->ResetScalesToVisibleDepth();
  EXPECT_EQ(view->GetSharedScale(), Interval(3, 8));
}

TEST_F(AutomaticDataViewTest, HighlightedPassDrawsWideCyanAndHiddenPassNothing)
{
  auto pass = PassWithHash("one", {50, 50}, 0, 100, QPen(Qt::green, 1));
  auto view = MakeAutomatic(pass, 100, 101);
  view->AssignDepthDataChannel(pass->GetDataChannel(1));
  view->SetScales(DataChannelIdentifier(), Interval(0, 100));
  // Value 50 on a 0-100 scale across 100 pixels lands in column 50.
  EXPECT_EQ(ColumnsOf(RenderAutomatic(*view, Range(0, 100)), 50, Qt::green), std::vector<int>{50});

  LogPassProperties properties = pass->GetProperties();
  properties.highlighted = true;
  pass->SetProperties(properties);
  // Highlighting replaces the green line with a cyan one four pixels wide, columns 48 to 51.
  EXPECT_EQ(ColumnsOf(RenderAutomatic(*view, Range(0, 100)), 50, Qt::cyan), (std::vector<int>{48, 49, 50, 51}));

  properties.hidden = true;
  pass->SetProperties(properties);
  EXPECT_FALSE(RowHasNonBackground(RenderAutomatic(*view, Range(0, 100)), 50));
  // A hidden pass draws nothing yet keeps its scale record.
  EXPECT_EQ(view->GetScales().size(), 1u);
}

TEST_F(AutomaticDataViewTest, TrackerFollowsTheConstructionPassInsideItsRange)
{
  auto own = PassWithHash("own", {20, 20}, 10, 90, QPen(Qt::green));
  auto other = PassWithHash("other", {70, 70}, 0, 100, QPen(Qt::green));
  auto view = MakeAutomatic(own, 100, 101);
  view->AssignDepthDataChannel(other->GetDataChannel(1));
  view->AssignDepthDataChannel(own->GetDataChannel(1));
  view->SetScales(DataChannelIdentifier(), Interval(0, 100));
  view->SetSelectedScaleCurveInfo(view->GetScales()[0]);

  // Moves the cursor to a row and records what the tracker draws; with 101 rows over 0-100 m, row
  // r is r metres.
  auto track = [&](int row) {
    view->MoveCursor(row);
    RecordingPaintDevice device(100, 101);
    QPainter painter(&device);
    DepthCurve const* curve = view->RenderCurveTracker(painter);
    painter.end();
    return std::make_pair(curve, device.Strings());
  };
  // At 50 m only the pass given to the constructor is followed, although the other pass covers 50
  // m too, and its value prints with two decimals.
  auto const inside = track(50);
  ASSERT_NE(inside.first, nullptr);
  EXPECT_EQ(inside.first->GetLogPassProperties().identifier, LogPassIdentifier(0, "own"));
  EXPECT_EQ(inside.second, std::vector<QString>{"20.00"});
  EXPECT_EQ(track(10).first, nullptr);  // exactly on the pass's first depth
  // The last depth and a depth above the pass also give no curve, so the tracker works only
  // strictly inside the pass.
  EXPECT_EQ(track(90).first, nullptr);
  EXPECT_EQ(track(5).first, nullptr);

  own.reset();
  // Once the pass is destroyed the tracker follows nothing, while both curves stay in the view.
  EXPECT_EQ(track(50).first, nullptr);
  EXPECT_EQ(view->GetDepthCurves().size(), 2u);
}

// The field file read by the LAS reader: IDGR over its five rows and GSGR,
// missing in all of them.
TEST_F(AutomaticDataViewTest, FieldFileTracks)
{
  QString const path = cxtest::DataPath("las/1001178549.las");
  LASFile file(path.toStdString());
  auto pass = std::make_shared<DepthLogPass>(file, path, LogPassIdentifier(0, "field"), QPen(Qt::green));
  // The view spans the pass's whole depth range, so rows 0 and 100 fall on its first and last
  // depth.
  parameters_.SetViewDepthInterval(GenericInterval<Depth>(pass->GetMinDepth(), pass->GetMaxDepth()));

  struct Case
  {
    QString mnemonic;
    Interval scale;
    bool drawn;
  };
  for (Case const& c : {Case{"IDGR", {47.7, 50.7}, true}, Case{"GSGR", {0, 1}, false}}) {
    auto view = MakeAutomatic(pass, 100, 101);
    int const index = pass->FindDataChannelByMnem(c.mnemonic);
    ASSERT_GE(index, 0);
    view->AssignDepthDataChannel(pass->GetDataChannel(index));
    // IDGR's scale comes from its values; GSGR, missing everywhere, falls back to 0-1 and draws in
    // none of the checked rows.
    EXPECT_NEAR(view->GetSharedScale().min, c.scale.min, 1e-9) << c.mnemonic.toStdString();
    EXPECT_NEAR(view->GetSharedScale().max, c.scale.max, 1e-9) << c.mnemonic.toStdString();
    QImage const image = RenderAutomatic(*view, parameters_.GetViewDepthInterval());
    EXPECT_EQ(RowHasNonBackground(image, 0), c.drawn);
    EXPECT_EQ(RowHasNonBackground(image, 100), c.drawn);
    EXPECT_EQ(RowHasNonBackground(image, 50), c.drawn);
  }
}

}  // namespace
