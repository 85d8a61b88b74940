/*
 * Tests for the depth axis track. They cover depth, row and sample-index conversions including
 * degenerate input, the mouse press, move and release handling, the inverting cursor line, tick
 * step choice and drawing, label uniqueness, and falling back to a plain background. The fixture
 * shows 1000-1100 m on a 501-row axis, so row 0 is 1000 m, row 500 is 1100 m, and each row is 0.2
 * m.
 */
#include "display/column/BaseViewWidgetParameters.h"
#include "display/views/DepthAxis.h"
#include "display/views/DepthAxisRenderer.h"
#include "survey/DirectionalSurveyData.h"

#include "display/column/DisplayTestSupport.h"
#include "common/RecordingPaintDevice.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The depth axis with its gesture state open to the tests.
class ProbeAxis : public DepthAxis
{
public:
  using DepthAxis::DepthAxis;
  int PressX() const { return press_x_; }
  int PressY() const { return press_y_; }
  int HoverColumn() const { return hover_column_; }
};

class TrackViewTest : public DisplayTest
{
protected:
  void SetUp() override
  {
    DisplayTest::SetUp();
    parameters_.SetTotalDisplayedDepthInterval(Range(0, 5000));
    parameters_.SetViewDepthInterval(Range(1000, 1100));
    axis_ = std::make_unique<ProbeAxis>(nullptr, "Depth", &parameters_, survey_);
    axis_->resize(40, 501);
  }

  void Send(QEvent::Type type, QPointF const& position, Qt::MouseButton button = Qt::LeftButton)
  {
    // Only a press reports a held button. A move reports no button at all, and a release reports
    // the released button with nothing still held.
    Qt::MouseButtons const buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, position, axis_->mapToGlobal(position), type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(axis_.get(), &event);
  }

  BaseViewWidgetParameters parameters_;
  DirectionalSurveyData survey_;
  std::unique_ptr<ProbeAxis> axis_;
};

TEST_F(TrackViewTest, DepthsAndRowsConvertBothWays)
{
  // 1050 m is halfway down 1000-1100, and 500 row spans give row 250. Eleven samples over 100-200
  // m are 10 m apart, so 150 m is index 5. 149.9 m truncates to 4.
  EXPECT_EQ(BaseViewWidget::ConvertDepthToYValue(Depth(1050), 501, Range(1000, 1100)), 250);
  EXPECT_EQ(BaseViewWidget::ConvertDepthToYValue(Depth(1100), 501, Range(1000, 1100)), 500);
  EXPECT_DOUBLE_EQ(axis_->ConvertYValueToDepth(250).GetValue_metric(), 1050.0);
  EXPECT_EQ(BaseViewWidget::ConvertDepthToIndex(Depth(150), 11, Depth(100), Depth(200)), 5);
  EXPECT_EQ(BaseViewWidget::ConvertDepthToIndex(Depth(149.9), 11, Depth(100), Depth(200)), 4);
}

TEST_F(TrackViewTest, ConversionsStayDefinedOnDegenerateInput)
{
  struct RowCase
  {
    char const* what;
    double depth;
    int height;
    GenericInterval<Depth> interval;
    int expected;
  } const rows[] = {
    {"zero span", 1000, 501, Range(1000, 1000), 0},
    {"infinite end", 1000, 501, Range(1000, kInf), 0},
    {"empty interval", 1000, 501, GenericInterval<Depth>(), 0},
    {"NaN end", 1000, 501, Range(kNaN, 1100), 0},
    {"NaN depth", kNaN, 501, Range(1000, 1100), 0},
    {"far below", 1e300, 501, Range(1000, 1100), INT_MAX},
    {"far above", -1e300, 501, Range(1000, 1100), INT_MIN},
  };
  for (auto const& c : rows) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BaseViewWidget::ConvertDepthToYValue(Depth(c.depth), c.height, c.interval), c.expected);
  }

  struct IndexCase
  {
    char const* what;
    double depth;
    std::uint64_t count;
    double first, last;
    int expected;
  } const indices[] = {
    {"no samples", 150, 0, 100, 200, 0},
    {"one sample", 150, 1, 100, 200, 0},
    {"first equals last", 150, 11, 100, 100, 0},
    {"infinite last", 150, 11, 100, kInf, 0},
    {"far below", 1e300, 11, 100, 200, INT_MAX},
    {"NaN depth", kNaN, 11, 100, 200, 0},
  };
  for (auto const& c : indices) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BaseViewWidget::ConvertDepthToIndex(Depth(c.depth), c.count, Depth(c.first), Depth(c.last)), c.expected);
  }

  // On a one-row axis, row 0 still maps to the top depth, 1000 m.
  axis_->resize(40, 1);
  EXPECT_EQ(axis_->ConvertYValueToDepth(0).GetValue_metric(), 1000.0);
}

TEST_F(TrackViewTest, VerticalSelectionReportsRowsSmallerFirst)
{
  // With vertical zoom on, the begin signal is wired back to its slot so that a press starts a
  // selection.
  parameters_.SetVerticalZoomChecked(true);
  std::vector<std::pair<int, int>> ends;
  QObject::connect(axis_.get(), &BaseViewWidget::VerticalSelectionBegin_Signal, axis_.get(),
                   &BaseViewWidget::VerticalSelectionBegin);
  QObject::connect(axis_.get(), &BaseViewWidget::VerticalSelectionEnd_Signal,
                   [&](int upper, int lower) { ends.emplace_back(upper, lower); });

  Send(QEvent::MouseButtonPress, QPointF(5, 300.7));
  Send(QEvent::MouseButtonRelease, QPointF(5, 120.2));
  Send(QEvent::MouseButtonPress, QPointF(5, 77), Qt::RightButton);
  Send(QEvent::MouseButtonRelease, QPointF(5, 77), Qt::RightButton);
  // Pressing low and releasing high still reports the smaller row first. A right click at one row
  // gives a zero-height selection.
  EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{120, 300}, {77, 77}}));
}

TEST_F(TrackViewTest, PressPointRoundsWhileMovesTruncate)
{
  // The press point rounds x 10.5 up to 11 and y 20.4 down to 20. A release resets the press to
  // -1.
  Send(QEvent::MouseButtonPress, QPointF(10.5, 20.4));
  EXPECT_EQ(axis_->PressX(), 11);
  EXPECT_EQ(axis_->PressY(), 20);
  Send(QEvent::MouseButtonRelease, QPointF(10.5, 20.4));
  EXPECT_EQ(axis_->PressX(), -1);
  // A press left of the widget leaves PressX at -1.
  Send(QEvent::MouseButtonPress, QPointF(-0.5, 3));
  EXPECT_EQ(axis_->PressX(), -1);
  Send(QEvent::MouseButtonRelease, QPointF(-0.5, 3));

  std::vector<std::pair<int, double>> moves;
  QObject::connect(axis_.get(), &BaseViewWidget::MouseMove_Signal,
                   [&](int row, Depth const& depth, QString const& text) {
                     EXPECT_TRUE(text.isEmpty());
                     moves.emplace_back(row, depth.GetValue_metric());
                   });
  // A move truncates 10.7 to column 10 and 250.9 to row 250, which is 1050 m. The move signal
  // carries no text.
  Send(QEvent::MouseMove, QPointF(10.7, 250.9));
  EXPECT_EQ(axis_->HoverColumn(), 10);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].first, 250);
  EXPECT_DOUBLE_EQ(moves[0].second, 1050.0);
}

TEST_F(TrackViewTest, CursorLinesInvertAndRestore)
{
  // The left half is white and the right half black, so inversion shows as a swap of the two
  // colours on the cursor row only.
  axis_->resize(40, 20);
  QImage image(40, 20, QImage::Format_RGB32);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      image.setPixelColor(x, y, x < 20 ? Qt::white : Qt::black);
  QImage const original = image;

  axis_->MoveCursor(7);
  {
    QPainter painter(&image);
    axis_->RenderMouseCursor(painter);
  }
  EXPECT_EQ(image.pixelColor(3, 7), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(30, 7), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(3, 8), QColor(Qt::white));
  {
    QPainter painter(&image);
    axis_->RenderMouseCursor(painter);
  }
  EXPECT_EQ(image, original);
}

TEST_F(TrackViewTest, TickStepIsOneTwoOrFiveTimesAPowerOfTen)
{
  struct Case
  {
    char const* what;
    bool metric;
    double inches;
    GenericInterval<Depth> interval;
    int height, dpi;
    // Each step is 1, 2 or 5 times a power of ten. The first tick is the first multiple of the
    // step at or below the top. For example, 103-153 m gets step 5 and first tick 105, and
    // 100.2-105.2 m gets step 0.5 and first tick 100.5.
    double step, first;
  } const cases[] = {
    {"kilometre on screen", true, 1.0, Range(0, 1000), 960, 96, 100, 0},
    {"fifty metres", true, 1.0, Range(103, 153), 960, 96, 5, 105},
    {"five metres", true, 1.0, Range(100.2, 105.2), 960, 96, 0.5, 100.5},
    {"page, r exactly 7.5", true, 2.5, Range(0, 200), 2000, 300, 50, 0},
    {"feet", false, 1.0, Range(0, 304.8), 960, 96, 100, 0},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    // Depth units are a shared setting, so each case sets its own before computing.
    SettingsSingleton::Instance()->SetMetricDepth(c.metric);
    DepthAxisRenderer renderer;
    renderer.CalculateAxisScale(c.inches, c.interval, c.height, c.dpi);
    EXPECT_TRUE(renderer.HasTicks());
    EXPECT_NEAR(renderer.GetTickStep(), c.step, 1e-9);
    EXPECT_NEAR(renderer.GetFirstTick(), c.first, 1e-9);
  }
}

TEST_F(TrackViewTest, AxisDrawsMajorHalfAndTenthTicks)
{
  QImage image(100, 960, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    // 1000 m over 960 rows puts 100 m at row 96, which gets a full-width major tick. The 50 m tick
    // at row 48 spans columns 0-20 and 80-99. The 10 m tick near row 10 spans 0-5 and 95-99.
    DepthAxisRenderer::RenderToPainter(painter, Range(0, 1000), 96, 1.0, Qt::white, false);
  }
  auto black = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
  for (int x = 0; x < 100; ++x)
    ASSERT_TRUE(black(x, 96)) << x;
  EXPECT_TRUE(black(0, 48) && black(20, 48) && black(80, 48) && black(99, 48));
  EXPECT_FALSE(black(21, 48) || black(50, 48) || black(79, 48));
  EXPECT_TRUE(black(0, 10) && black(5, 10) && black(95, 10) && black(99, 10));
  EXPECT_FALSE(black(6, 10) || black(50, 10) || black(94, 10));

  RecordingPaintDevice labels(100, 960);
  {
    QPainter painter(&labels);
    // With a 0.5 m step the labels keep one decimal, so both 100.5 and 101.0 appear.
    DepthAxisRenderer::RenderToPainter(painter, Range(100.2, 105.2), 96, 1.0, Qt::white, false);
  }
  EXPECT_NE(labels.Find("100.5"), nullptr);
  EXPECT_NE(labels.Find("101.0"), nullptr);
  RecordingPaintDevice whole(100, 960);
  {
    QPainter painter(&whole);
    // With the last argument true, the "100" label is bold and is drawn at or above its tick row,
    // 96.
    DepthAxisRenderer::RenderToPainter(painter, Range(0, 1000), 96, 1.0, Qt::white, true);
  }
  ASSERT_NE(whole.Find("100"), nullptr);
  EXPECT_TRUE(whole.Find("100")->bold);
  EXPECT_LE(whole.Find("100")->position.y(), 96);
}

// Zoomed in, the labels carry as many decimals as the step needs; steps of
// 0.5 and 0.2 keep one.
TEST_F(TrackViewTest, AxisLabelsNeverRepeat)
{
  SettingsSingleton::Instance()->SetMetricDepth(true);
  struct Case
  {
    GenericInterval<Depth> interval;
    char const* label;  // one label it must show
  } const cases[] = {
    {Range(543.6, 543.9), "543.70"},
    {Range(543.6, 543.65), "543.605"},
    {Range(100, 105), "101.5"},
    {Range(100, 102), "100.2"},
  };
  for (auto const& c : cases) {
    RecordingPaintDevice device(100, 960);
    {
      QPainter painter(&device);
      DepthAxisRenderer::RenderToPainter(painter, c.interval, 96, 1.0, Qt::white, false);
    }
    std::vector<QString> const labels = device.Strings();
    SCOPED_TRACE(c.label);
    ASSERT_GE(labels.size(), 2u);
    // The labels are unique when the set built from them is as large as the list.
    EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(), labels.size());
    EXPECT_NE(device.Find(c.label), nullptr);
  }
}

TEST_F(TrackViewTest, AxisWithoutUsableScaleDrawsOnlyItsBackground)
{
  struct Case
  {
    char const* what;
    GenericInterval<Depth> interval;
    double dpi;
  } const cases[] = {
    {"zero length", Range(1000, 1000), 96},
    {"no resolution", Range(0, 1000), 0},
    {"NaN resolution", Range(0, 1000), kNaN},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image(50, 200, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
      QPainter painter(&image);
      DepthAxisRenderer::RenderToPainter(painter, c.interval, c.dpi, 1.0, Qt::lightGray, true);
    }
    QImage expected(50, 200, QImage::Format_RGB32);
    expected.fill(Qt::lightGray);
    EXPECT_EQ(image, expected);
  }
  DepthAxisRenderer renderer;
  // A zero height, NaN inches or a huge inch value yields no ticks.
  renderer.CalculateAxisScale(1.0, Range(0, 1000), 0, 96);
  EXPECT_FALSE(renderer.HasTicks());
  renderer.CalculateAxisScale(kNaN, Range(0, 1000), 960, 96);
  EXPECT_FALSE(renderer.HasTicks());
  renderer.CalculateAxisScale(1e300, Range(0, 1000), 960, 96);
  EXPECT_FALSE(renderer.HasTicks());
}

TEST_F(TrackViewTest, EmptyColumnWindowShowsPlainLightGrey)
{
  // An empty view interval paints the whole grabbed axis light grey.
  parameters_.SetViewDepthInterval(GenericInterval<Depth>());
  axis_->resize(40, 100);
  QImage const image = axis_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage expected(image.size(), QImage::Format_RGB32);
  expected.fill(Qt::lightGray);
  EXPECT_EQ(image, expected);
}

TEST_F(TrackViewTest, AxisTrackBasics)
{
  EXPECT_EQ(axis_->objectName(), "VIEW_WIDGET_DEPTHAXIS");
  EXPECT_EQ(axis_->GetDescription(), "Depth axis");
  // The size hint is fixed and does not depend on the 40 x 501 size the fixture set.
  EXPECT_EQ(axis_->sizeHint(), QSize(38, 50));
  EXPECT_EQ(axis_->GetName(), "Depth");
  EXPECT_EQ(axis_->GetTopDepthVisible().GetValue_metric(), 1000.0);
  EXPECT_EQ(axis_->GetBottomDepthVisible().GetValue_metric(), 1100.0);
}

}  // namespace
