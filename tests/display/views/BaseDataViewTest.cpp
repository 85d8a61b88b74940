/*
 * Tests the shared data track: the static default-scale and grid helpers, the colour and scale
 * each assigned curve gets, resets, list-based scale setting, horizontal zoom and shift by mouse
 * drag, removal of dependent curves, marker and baseline drawing, and the saved record.
 * Parameterised tables cover the default scale and the baseline position; the other tests build a
 * view through the CurveTest fixture and drive it by calls, synthetic mouse events, or rendering
 * into images and a RecordingPaintDevice.
 */
#include "display/views/BaseDataView.h"
#include "display/views/TimeCurve.h"
#include "project/ViewRecords.h"

#include "CurveTestSupport.h"
#include "common/RecordingPaintDevice.h"

#include <QApplication>
#include <QMouseEvent>

#include <tuple>

using namespace curvetest;

namespace {

struct DefaultScaleCase
{
  Interval values;
  Interval expected;
};

class DefaultScaleTest : public ::testing::TestWithParam<DefaultScaleCase>
{
};

// Each row gives a value range and the scale expected: 3.2-7.9 becomes 3-8, -0.37 to 1.42 becomes
// -0.4 to 1.5, and a zero-width 5-5 opens to 4-6.
TEST_P(DefaultScaleTest, RoundsToPowerOfTenBelowWidth)
{
  Interval const r = BaseDataView::CalculateDefaultHorizontalScale(GetParam().values);
  EXPECT_NEAR(r.min, GetParam().expected.min, 1e-9);
  EXPECT_NEAR(r.max, GetParam().expected.max, 1e-9);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Table, DefaultScaleTest,
                         ::testing::Values(DefaultScaleCase{{3.2, 7.9}, {3, 8}}, DefaultScaleCase{{0, 250}, {0, 250}},
                                           DefaultScaleCase{{-0.37, 1.42}, {-0.4, 1.5}},
                                           DefaultScaleCase{{5, 5}, {4, 6}},
                                           // Ranges without finite ends get (0, 1), never NaN.
                                           DefaultScaleCase{{kInf, -kInf}, {0, 1}},
                                           DefaultScaleCase{{kDNaN, 3}, {0, 1}}));

void SendMouse(QWidget& widget, QEvent::Type type, int x, int y)
{
  // Press and move report the left button as held and the release reports none, while the button
  // that changed is always the left one.
  Qt::MouseButtons const buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  // sendEvent delivers synchronously, so the view's signals have fired when this returns.
  QApplication::sendEvent(&widget, &event);
}

class BaseDataViewTest : public CurveTest
{
};

TEST_F(BaseDataViewTest, CurvesTakeTheSixColoursInTurnAndAChannelOnlyOnce)
{
  auto view = MakeView();
  std::vector<std::shared_ptr<StorageDataChannel>> channels;
  for (int i = 0; i < 7; ++i) {
    channels.push_back(MakeChannel({float(i), float(i + 10)}, 0, 100, DataChannelIdentifier(0, "p", i)));
    EXPECT_TRUE(view->AssignDepthDataChannel(channels.back()).first);
  }
  // Six colours in turn, then the seventh channel starts over at red.
  std::vector<QColor> const expected{Qt::red, Qt::green, Qt::cyan, Qt::magenta, Qt::yellow, Qt::white, Qt::red};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(view->GetDepthCurves().GetCurves()[i].GetCurvePen().color(), expected[i]) << i;

  // A shown channel: not added, the existing curve, scale and pen unchanged.
  view->SetScales(channels[2]->GetDataChannelIdentifier(), Interval(-7, 7));
  // Assigning a shown channel again returns false with a pointer to its existing curve, leaving
  // the -7..7 scale and the cyan pen.
  auto const [added, curve] = view->AssignDepthDataChannel(channels[2]);
  EXPECT_FALSE(added);
  ASSERT_EQ(curve, &view->Curves().GetCurves()[2]);
  EXPECT_EQ(curve->GetScale(), Interval(-7, 7));
  EXPECT_EQ(curve->GetCurvePen().color(), QColor(Qt::cyan));
  EXPECT_EQ(view->GetDepthCurves().size(), 7u);
}

TEST_F(BaseDataViewTest, AllNaNChannelGetsUnitScaleAndVisibleResetKeepsScaleWithoutSamples)
{
  auto view = MakeView();
  auto nan = MakeChannel({kNaN, kNaN, kNaN}, 0, 100, DataChannelIdentifier(0, "p", 1));
  auto deep = MakeChannel({1, 2, 3}, 500, 600, DataChannelIdentifier(0, "p", 2));
  auto shallow = MakeChannel({3.2f, 7.9f, 5.0f}, 0, 100, DataChannelIdentifier(0, "p", 3));
  view->AssignDepthDataChannel(nan);
  view->AssignDepthDataChannel(deep);
  view->AssignDepthDataChannel(shallow);
  auto scales = view->GetScales();
  ASSERT_EQ(scales.size(), 3u);
  // A channel with only NaN samples gets the unit scale 0-1.
  EXPECT_EQ(scales[0]->scale, Interval(0, 1));

  view->SetScales(deep->GetDataChannelIdentifier(), Interval(-5, 5));
  view->SetScales(shallow->GetDataChannelIdentifier(), Interval(-5, 5));
  // Resetting to the visible 0-100 m leaves the NaN channel at 0-1 and rounds the shallow
  // channel's 3.2-7.9 to 3-8.
  view->ResetScalesToVisibleDepth();
  scales = view->GetScales();
  EXPECT_EQ(scales[0]->scale, Interval(0, 1));
  EXPECT_EQ(scales[1]->scale, Interval(-5, 5));  // no sample between 0 and 100 m
  EXPECT_EQ(scales[2]->scale, Interval(3, 8));
}

TEST_F(BaseDataViewTest, SetScalesByListStopsAfterExistingCurves)
{
  auto view = MakeView();
  auto a = MakeChannel({1, 2}, 0, 100, DataChannelIdentifier(0, "p", 1));
  view->AssignDepthDataChannel(a);
  auto record = std::make_shared<ScaleItemParameters>();
  record->scale = Interval(10, 20);
  int updates = 0;
  QObject::connect(view.get(), &BaseViewWidget::SetScale_Signal, [&] { ++updates; });
  // Two records for one curve: the second has no curve to go to and throws std::out_of_range.
  EXPECT_THROW(view->SetScales(std::vector<std::shared_ptr<ScaleItemParameters>>{record, record}), std::out_of_range);
  // The first record's scale was applied before the throw, yet no scale signal went out.
  EXPECT_EQ(view->GetDepthCurves().GetCurves()[0].GetScale(), Interval(10, 20));
  EXPECT_EQ(updates, 0);
}

TEST_F(BaseDataViewTest, HorizontalZoomDragEmitsOneUndoRecordAndAClickNothing)
{
  parameters_.SetHorizontalZoomChecked(true);
  auto view = MakeView(400, 101);
  auto a = MakeChannel({1, 2}, 0, 100, DataChannelIdentifier(0, "p", 1));
  view->AssignDepthDataChannel(a);
  view->SetScales(a->GetDataChannelIdentifier(), Interval(0, 200));
  view->SetSelectedScaleCurveInfo(view->GetScales()[0]);

  std::vector<std::tuple<QString, DataChannelIdentifier, Interval, Interval>> undo;
  QObject::connect(view.get(), &BaseDataView::PushUndoObject_Signal,
                   [&](QString const& n, DataChannelIdentifier const& id, Interval const& b, Interval const& a2) {
                     undo.emplace_back(n, id, b, a2);
                   });
  int zoomEnds = 0;
  QObject::connect(view.get(), &BaseDataView::HorizontalZoomEnd_Signal, [&] { ++zoomEnds; });

  SendMouse(*view, QEvent::MouseButtonPress, 100, 50);
  // A press and release at one spot is a click: no undo record and no zoom end.
  SendMouse(*view, QEvent::MouseButtonRelease, 100, 50);
  EXPECT_TRUE(undo.empty());
  EXPECT_EQ(zoomEnds, 0);

  SendMouse(*view, QEvent::MouseButtonPress, 100, 50);
  SendMouse(*view, QEvent::MouseMove, 200, 50);
  // The release position sets the zoom, not the last move: at 0.5 scale units per pixel, x = 100
  // and x = 300 give 50 and 150.
  SendMouse(*view, QEvent::MouseButtonRelease, 300, 50);
  ASSERT_EQ(undo.size(), 1u);
  // The undo record carries the view's name, the zoomed curve's identifier and the scales before
  // and after.
  EXPECT_EQ(std::get<0>(undo[0]), QString("track"));
  EXPECT_EQ(std::get<1>(undo[0]), a->GetDataChannelIdentifier());
  EXPECT_EQ(std::get<2>(undo[0]), Interval(0, 200));
  EXPECT_EQ(std::get<3>(undo[0]), Interval(50, 150));
  EXPECT_EQ(view->GetDepthCurves().GetCurves()[0].GetScale(), Interval(50, 150));
  EXPECT_EQ(zoomEnds, 1);
}

TEST_F(BaseDataViewTest, ShiftDragSendsOneRequestPerRowChange)
{
  parameters_.SetShiftChecked(true);
  auto view = MakeView(400, 101);  // 100 m over 101 rows: 1 m per row
  std::vector<double> shifts;
  int started = 0;
  int completed = 0;
  QObject::connect(view.get(), &BaseDataView::ApplyShift_Signal,
                   [&](DataChannelIdentifier const* id, Depth const& shift) {
                     // The shift is sent for no particular channel, as a null identifier pointer.
                     EXPECT_EQ(id, nullptr);
                     shifts.push_back(shift.GetValue_metric());
                   });
  QObject::connect(view.get(), &BaseDataView::ShiftStarted_Signal, [&] { ++started; });
  QObject::connect(view.get(), &BaseDataView::ShiftCompleted_Signal, [&] { ++completed; });

  SendMouse(*view, QEvent::MouseButtonPress, 10, 20);
  SendMouse(*view, QEvent::MouseMove, 10, 21);
  SendMouse(*view, QEvent::MouseMove, 10, 21);  // same row: nothing
  SendMouse(*view, QEvent::MouseMove, 10, 22);
  SendMouse(*view, QEvent::MouseMove, 10, 23);
  // The release on the last move's row adds no shift: three moves to new rows give three 1 m
  // shifts.
  SendMouse(*view, QEvent::MouseButtonRelease, 10, 23);
  ASSERT_EQ(shifts.size(), 3u);
  for (double s : shifts)
    EXPECT_NEAR(s, 1.0, 1e-9);

  shifts.clear();
  SendMouse(*view, QEvent::MouseButtonPress, 10, 20);
  // Jumping three rows in one move sends one 3 m shift, not three.
  SendMouse(*view, QEvent::MouseMove, 10, 23);
  SendMouse(*view, QEvent::MouseButtonRelease, 10, 23);
  ASSERT_EQ(shifts.size(), 1u);
  EXPECT_NEAR(shifts[0], 3.0, 1e-9);
  // Each drag starts and completes once.
  EXPECT_EQ(started, 2);
  EXPECT_EQ(completed, 2);

  // After the release, moves send nothing.
  SendMouse(*view, QEvent::MouseMove, 10, 40);
  EXPECT_EQ(shifts.size(), 1u);
}

TEST_F(BaseDataViewTest, DeleteDependenciesRemovesDepthAndTimeCurvesInOneCall)
{
  auto view = MakeView();
  auto a = MakeChannel({1, 2}, 0, 100, DataChannelIdentifier(0, "p", 1));
  auto b = MakeChannel({1, 2}, 0, 100, DataChannelIdentifier(0, "p", 2));
  auto log = MakeTimeLog({1, 2, 3}, {0, 1, 2}, 50);
  view->AssignDepthDataChannel(a);
  view->AssignDepthDataChannel(b);
  EXPECT_TRUE(view->AssignTimeDataChannel(TimeChannel(log)));
  int updates = 0;
  QObject::connect(view.get(), &BaseViewWidget::SetScale_Signal, [&] { ++updates; });

  // The first identifier matches none of the three curves and emits nothing; in both calls the
  // return equals the curves that remain.
  EXPECT_EQ(view->DeleteDependencies(DataChannelIdentifier(1, "", -1)), 3);
  EXPECT_EQ(updates, 0);
  // The second removes the depth and time curves together, emitting one scale signal, and the view
  // then has no depth interval.
  EXPECT_EQ(view->DeleteDependencies(DataChannelIdentifier(0, "", -1)), 0);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(view->GetDepthCurves().empty());
  EXPECT_TRUE(view->GetTimeCurves().empty());
  EXPECT_FALSE(view->GetDepthInterval().has_value());
}

TEST_F(BaseDataViewTest, MarkersAtTheIntervalEndsAreDrawnOthersNot)
{
  auto view = MakeView(200, 101);
  QList<DepthMarker> const markers{DepthMarker(Depth(0), "top"), DepthMarker(Depth(100), "bottom"),
                                   DepthMarker(Depth(-1), "above"), DepthMarker(Depth(101), "below"),
                                   DepthMarker(Depth(50), "middle")};
  RecordingPaintDevice device(200, 101);
  QPainter painter(&device);
  view->RenderDepthMarkers(painter, markers, Range(0, 100), Qt::yellow);
  painter.end();
  // Markers at exactly 0 and 100 m are drawn and those at -1 and 101 m are not, in list order.
  EXPECT_EQ(device.Strings(), (std::vector<QString>{"top", "bottom", "middle"}));
  EXPECT_EQ(device.Texts()[0].colour, QColor(Qt::yellow));

  QImage image(200, 101, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter imagePainter(&image);
  // An unlabelled marker at 50 m: pixels near both edges of row 50 turn yellow while the centre
  // stays black.
  view->RenderDepthMarkers(imagePainter, {DepthMarker(Depth(50), "")}, Range(0, 100), Qt::yellow);
  imagePainter.end();
  EXPECT_EQ(image.pixelColor(5, 50), QColor(Qt::yellow));
  EXPECT_EQ(image.pixelColor(195, 50), QColor(Qt::yellow));
  EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::black));
}

struct BaselineCase
{
  Interval scale;
  int column;  // -1: no baseline
};

class BaselineTest : public CurveTest, public ::testing::WithParamInterface<BaselineCase>
{
};

TEST_P(BaselineTest, StandsAtZeroOnlyWhenTheScaleSpansIt)
{
  auto view = MakeView(400, 101);
  // Values far off the scale: only the baseline shows.
  auto a = MakeChannel({5000, 5000}, 0, 100, DataChannelIdentifier(0, "p", 1));
  view->AssignDepthDataChannel(a);
  view->SetScales(a->GetDataChannelIdentifier(), GetParam().scale);
  view->SetSelectedScaleCurveInfo(view->GetScales()[0]);
  QImage const image = Render(*view, Range(0, 100));
  std::vector<int> columns;
  // Row 10 is scanned across the full width; with the samples off scale, any drawn pixel there is
  // the baseline.
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixelColor(x, 10) != kBackground)
      columns.push_back(x);
  }
  if (GetParam().column < 0)
    EXPECT_TRUE(columns.empty());
  else
    EXPECT_EQ(columns, std::vector<int>{GetParam().column});

  // Turning the baseline off leaves row 10 empty for every scale.
  view->SetShowBaseline(false);
  EXPECT_FALSE(RowHasNonBackground(Render(*view, Range(0, 100)), 10));
}

// Zero sits at column 400 × 50/200 = 100 for -50..150 and at 400 × 10/110 ≈ 36 for -10..100; a
// scale that reaches zero only at an end, 0-100 or -10..0, gets no baseline.
INSTANTIATE_TEST_SUITE_P(Table, BaselineTest,
                         ::testing::Values(BaselineCase{{-50, 150}, 100}, BaselineCase{{-10, 100}, 400 * 10 / 110},
                                           BaselineCase{{0, 100}, -1}, BaselineCase{{-10, 0}, -1}));

TEST_F(BaseDataViewTest, RecordRoundTripKeepsNameAndFlags)
{
  auto view = MakeView();
  view->SetShowMarkersA(true);
  view->SetShowBaseline(false);
  // The record holds the view name "track" and the three display flags.
  BASE_DATAVIEW_STRUCT record = view->WriteState_BaseDataView();
  EXPECT_EQ(record.view_name, "track");
  EXPECT_TRUE(record.show_markers_a);
  EXPECT_FALSE(record.show_markers_b);
  EXPECT_FALSE(record.show_baseline);

  // A non-ASCII name checks that the name survives the round trip intact.
  record.view_name = "Ölspur";
  auto other = MakeView();
  other->RestoreState_BaseDataView(record);
  EXPECT_EQ(other->GetName(), QString("Ölspur"));
  EXPECT_TRUE(other->GetShowMarkersA());
  EXPECT_FALSE(other->GetShowMarkersB());
  EXPECT_FALSE(other->GetShowBaseline());
}

TEST_F(BaseDataViewTest, PrintGridIgnoresDegenerateSteps)
{
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  // Zero, negative, NaN and infinite steps must each draw nothing, so column 50 stays black in
  // every row.
  for (double step : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    BaseDataView::GenerateGridLines(painter, Range(0, 100), 10, step);
  painter.end();
  for (int y = 0; y < 100; ++y)
    EXPECT_FALSE(image.pixelColor(50, y) != QColor(Qt::black)) << y;

  QImage grid(100, 101, QImage::Format_RGB32);
  grid.fill(Qt::black);
  QPainter gridPainter(&grid);
  BaseDataView::GenerateGridLines(gridPainter, Range(0, 100), 10, 50);
  gridPainter.end();
  // The major line at 10 m is solid across the width; vertical lines at fifths.
  for (int x = 0; x < 100; x += 7)
    EXPECT_EQ(grid.pixelColor(x, 10), QColor(Qt::darkGray)) << x;
  // Column 20 is counted rather than checked row by row, so a broken or dashed vertical line
  // passes when more than 40 of 101 rows are marked; pixel (21, 57) checks that the next column
  // stays clear.
  int marked = 0;
  for (int y = 0; y < 101; ++y)
    marked += grid.pixelColor(20, y) != QColor(Qt::black) ? 1 : 0;
  EXPECT_GT(marked, 40);
  EXPECT_EQ(grid.pixelColor(21, 57), QColor(Qt::black));
}

}  // namespace
