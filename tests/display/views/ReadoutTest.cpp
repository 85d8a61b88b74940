/*
 * Tests for a depth track's readouts: the status text of the selected curve, the measurement
 * arrow's depth and value differences, and the curve tracker label with its side switching. The
 * fixture puts a GR curve over 0-100 m on a 101-row track, so row r is r metres. Measure sets
 * press, hover and cursor, and can render the tracker first to obtain the tracked curve. It then
 * clears the recording, so that only the measurement strings are returned.
 */
#include "display/views/BaseDataView.h"

#include "CurveTestSupport.h"
#include "common/RecordingPaintDevice.h"

using namespace curvetest;

namespace {

class ReadoutTest : public CurveTest
{
protected:
  // A track 100 m over 101 rows with a curve GR in API over 0-100 m.
  void SetUpCurve(std::vector<float> values, int width, Interval const& scale)
  {
    // 101 rows over the 0-100 m channel make each row exactly one metre.
    view_ = MakeView(width, 101);
    channel_ = MakeChannel(std::move(values), 0, 100, DataChannelIdentifier(0, "p", 1));
    view_->AssignDepthDataChannel(channel_);
    view_->SetScales(channel_->GetDataChannelIdentifier(), scale);
    // Selecting the first scale line makes status and measurement texts name GR.
    view_->SetSelectedScaleCurveInfo(view_->GetScales()[0]);
  }

  std::vector<QString> Measure(int pressRow, int cursorRow, int pressX, int hoverX, bool tracking)
  {
    view_->SetPress(pressX, pressRow);
    view_->SetHover(hoverX);
    view_->MoveCursor(cursorRow);
    RecordingPaintDevice device(view_->width(), view_->height());
    QPainter painter(&device);
    // The tracker must be rendered before RenderMeasurements, which takes the tracked curve. The
    // Clear that follows drops the tracker's own label from the result.
    DepthCurve const* tracked = tracking ? view_->RenderCurveTracker(painter) : nullptr;
    device.Clear();
    view_->RenderMeasurements(painter, tracked);
    painter.end();
    return device.Strings();
  }

  std::unique_ptr<TestView> view_;
  std::shared_ptr<StorageDataChannel> channel_;
};

TEST_F(ReadoutTest, StatusTextNamesTheSelectedCurveValue)
{
  SetUpCurve({1, 2}, 800, Interval(0, 100));
  auto other = MakeView(800, 101);
  // A view with no selected scale line reports "No Selected Curve".
  EXPECT_EQ(other->GetStatusMessage(10, 30).second, QString("No Selected Curve"));
  // The value comes from the column, not the curve: 361 of 800 columns on a 0-100 scale gives 361
  // / 800 * 100 = 45.125. Row 30 gives 30 m.
  std::pair<Depth, QString> const status = view_->GetStatusMessage(361, 30);
  EXPECT_EQ(status.second, QString("GR: 45.125API"));
  EXPECT_NEAR(status.first.GetValue_metric(), 30.0, 1e-9);

  // A record whose curve is gone: no text.
  auto stale = std::make_shared<ScaleItemParameters>();
  // curve_index 3 points past the view's curves, so the status text is empty.
  stale->curve_index = 3;
  view_->SetSelectedScaleCurveInfo(stale);
  EXPECT_EQ(view_->GetStatusMessage(10, 30).second, QString());
}

TEST_F(ReadoutTest, MeasurementWritesDepthTextBeyond25RowsAndValueDifferences)
{
  SetUpCurve({1, 2}, 400, Interval(0, 10));
  // Scale 0-10 over 400 columns makes a column worth 0.025. Hover 102 minus press 100 gives 0.05,
  // which is written in exponent form. Rows 10 to 35 differ by 25, which is not beyond 25, so no
  // depth text appears.
  std::vector<QString> texts = Measure(10, 35, 100, 102, false);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], QString("ΔGR: 5.00e-02API"));

  // 26 rows now passes the threshold and adds the depth line. 20 columns times 0.025 gives 0.50.
  texts = Measure(10, 36, 100, 120, false);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], QString("Δ [m]: 26.00 (MD)"));
  EXPECT_EQ(texts[1], QString("ΔGR: 0.50API"));

  // Upwards the difference is negative.
  texts = Measure(60, 20, 100, 100, false);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], QString("Δ [m]: -40.00 (MD)"));
}

TEST_F(ReadoutTest, TrackedMeasurementRunsBetweenTheCurveValues)
{
  // Eleven samples over 0-100 m are 10 m apart, each holding depth + 10, so 20 m reads 30 and 80 m
  // reads 90.
  SetUpCurve({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 400, Interval(0, 200));
  // Press and pointer on one row: the arrow has no length whatever the columns.
  std::vector<QString> texts = Measure(50, 50, 10, 300, true);
  ASSERT_FALSE(texts.empty());
  // The comparison ignores case, so the exponent letter may be upper or lower case.
  EXPECT_EQ(texts.back().compare(QString("ΔGR: 0.00e+00API"), Qt::CaseInsensitive), 0) << texts.back().toStdString();

  // 20 m to 80 m: 30 to 90 API.
  texts = Measure(20, 80, 10, 300, true);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), QString("ΔGR: 60.00API"));
}

TEST_F(ReadoutTest, TrackerLabelSwitchesSidesWithHysteresis)
{
  // A constant 30 on a scale of 0 to 30 / fraction places the value at that fraction of the
  // 100-column width. The label moves left above 0.6 and back right below 0.4, and 0.5 keeps
  // whichever side it had.
  SetUpCurve({30, 30}, 100, Interval(0, 100));
  view_->MoveCursor(50);
  struct Step
  {
    double fraction;
    bool left;
  };
  // Changing only the scale between steps lets the label side carry over from one render to the
  // next.
  for (Step const& step : {Step{0.3, false}, Step{0.5, false}, Step{0.61, true}, Step{0.5, true}, Step{0.39, false}}) {
    view_->SetScales(channel_->GetDataChannelIdentifier(), Interval(0, 30.0 / step.fraction));
    RecordingPaintDevice device(100, 101);
    QPainter painter(&device);
    EXPECT_NE(view_->RenderCurveTracker(painter), nullptr);
    painter.end();
    EXPECT_EQ(view_->GetTrackerLabelLeft(), step.left) << step.fraction;
    ASSERT_EQ(device.Strings(), std::vector<QString>{"30.00"});
    if (step.left)
      EXPECT_LT(device.Texts()[0].position.x(), 30) << step.fraction;
    else
      EXPECT_GT(device.Texts()[0].position.x(), 50) << step.fraction;
  }
}

TEST_F(ReadoutTest, NoTrackerMarkOverMissingValues)
{
  // Samples sit at 0, 25, 50, 75 and 100 m, so the cursor at 50 m lands on NaN. No label is drawn,
  // and the image is left unchanged.
  SetUpCurve({10, kNaN, kNaN, kNaN, 50}, 100, Interval(0, 100));
  view_->MoveCursor(50);
  RecordingPaintDevice device(100, 101);
  QPainter painter(&device);
  EXPECT_NE(view_->RenderCurveTracker(painter), nullptr);
  painter.end();
  EXPECT_TRUE(device.Strings().empty());

  QImage image(100, 101, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter imagePainter(&image);
  view_->RenderCurveTracker(imagePainter);
  imagePainter.end();
  QImage blank(100, 101, QImage::Format_RGB32);
  blank.fill(Qt::black);
  EXPECT_EQ(image, blank);

  // The measurement falls back to the press and hover columns.
  std::vector<QString> const texts = Measure(50, 50, 10, 30, true);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), QString("ΔGR: 20.00API"));

  // On the curve's end depths no tracker is drawn.
  view_->MoveCursor(0);
  RecordingPaintDevice edge(100, 101);
  QPainter edgePainter(&edge);
  view_->RenderCurveTracker(edgePainter);
  edgePainter.end();
  EXPECT_TRUE(edge.Strings().empty());
}

TEST_F(ReadoutTest, TrackerShowsTheSampleAtTheCursorOnAnUnevenIndex)
{
  // Sample k at k m down to 29 m, then a gap of 10 m: sample k at k + 10 m down
  // to 70 m. Each sample holds its number.
  std::vector<float> values;
  std::vector<double> depths;
  for (int k = 0; k <= 60; ++k) {
    values.push_back(static_cast<float>(k));
    depths.push_back(k < 30 ? k : k + 10.0);
  }
  view_ = MakeView(400, 101);
  // MakeChannelAt places each sample at its own depth instead of spreading the samples evenly over
  // an interval.
  channel_ = MakeChannelAt(values, depths, DataChannelIdentifier(0, "p", 1));
  view_->AssignDepthDataChannel(channel_);
  view_->SetScales(channel_->GetDataChannelIdentifier(), Interval(0, 100));
  view_->SetSelectedScaleCurveInfo(view_->GetScales()[0]);
  struct Case
  {
    // The view is 101 rows over the channel's 0-70 m span at the default interval. The test relies
    // on the row number equalling depth in metres.
    int row;  // = depth in metres
    char const* label;
  };
  // In the gap the sample above it is shown.
  for (Case const& c : {Case{10, "10.00"}, Case{29, "29.00"}, Case{35, "29.00"}, Case{50, "40.00"},
                        Case{69, "59.00"}}) {
    view_->MoveCursor(c.row);
    RecordingPaintDevice device(view_->width(), view_->height());
    QPainter painter(&device);
    EXPECT_NE(view_->RenderCurveTracker(painter), nullptr);
    painter.end();
    EXPECT_EQ(device.Strings(), std::vector<QString>{c.label}) << c.row;
  }
}

}  // namespace
