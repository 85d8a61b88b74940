/*
 * Tests the depth window kept by BaseViewWidgetParameters: zooming about the centre or about a
 * fixed depth, clamping to the total range, a minimum span that follows from the screen's vertical
 * dpi and the visible pixel height, how setting the total range keeps or replaces the view, and
 * the streamed diagnostic text. Each test builds its parameters through Window, which fixes a 0 to
 * 5000 m total range and 500 pixels before setting the view.
 */
#include "display/column/BaseViewWidgetParameters.h"

#include "DisplayTestSupport.h"

#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class DepthWindowTest : public DisplayTest
{
protected:
  // Total 0-5000 m, 500 pixels high, the given view.
  BaseViewWidgetParameters Window(double top, double bottom)
  {
    BaseViewWidgetParameters p;
    p.SetTotalDisplayedDepthInterval(Range(0.0, 5000.0));
    p.SetVisibleHeightPixels(500);
    p.SetViewDepthInterval(Range(top, bottom));
    return p;
  }
};

// A factor above 1 zooms in by dividing the span, and a dpi of 0 leaves the screen unknown.
struct ZoomCase
{
  char const* what;
  double top, bottom;
  double stationary;  // NaN: zoom about the centre
  float factor;
  double dpi;
  double expectedTop, expectedBottom, tolerance;
};

TEST_F(DepthWindowTest, ZoomsWithinTheTotalRangeAndTheZoomLimit)
{
  // Worked numbers: 1000 to 1200 zoomed by 2 about 1100 gives 1050 to 1150. About 1150, which sits
  // at 0.75 of the span, the new 100 m span starts at 1150 - 75 = 1075. From 0 to 100, zooming by
  // 0.5 gives -50 to 150, and the top is clamped to 0 rather than the window being shifted down.
  // At 96 dpi, the limit over 500 pixels is 500 / 96 × 0.05 ≈ 0.2604 m, or 0.1302 m on each side.
  ZoomCase const cases[] = {
    {"zoom in about the centre", 1000, 1200, kNaN, 2.0f, 96, 1050, 1150, 1e-9},
    {"zoom out about the centre", 1050, 1150, kNaN, 0.5f, 96, 1000, 1200, 1e-9},
    {"wheel zoom keeps the depth in place", 1000, 1200, 1150, 2.0f, 96, 1075, 1175, 1e-4},
    {"zoom out at the top edge shortens the view", 0, 100, kNaN, 0.5f, 96, 0, 150, 1e-9},
    {"zoom out past both ends gives the total range", 1000, 4500, kNaN, 0.5f, 96, 0, 5000, 0.0},
    {"limit of 0.05 m per inch", 2499.85, 2500.15, kNaN, 2.0f, 96, 2500 - 0.1302, 2500 + 0.1302, 1e-3},
    {"limit widens a zero span about its centre", 1000, 1000, kNaN, 2.0f, 96, 999.8698, 1000.1302, 1e-3},
    {"no limit before the screen is known", 1000, 1200, kNaN, 2.0f, 0, 1050, 1150, 1e-9},
  };
  for (ZoomCase const& c : cases) {
    SCOPED_TRACE(c.what);
    // DPI_Y is a global, so each case sets it and the last value outlives this test.
    Corevantis::DPI_Y = c.dpi;
    BaseViewWidgetParameters p = Window(c.top, c.bottom);
    if (std::isnan(c.stationary))
      p.ApplyZoom(c.factor);
    else
      p.ZoomWithDepthStationary(Depth(c.stationary), c.factor);
    EXPECT_NEAR(p.GetViewDepthInterval().top.GetValue_metric(), c.expectedTop, c.tolerance);
    EXPECT_NEAR(p.GetViewDepthInterval().bottom.GetValue_metric(), c.expectedBottom, c.tolerance);
  }
}

// The second zoom shows that the floor holds rather than being applied only once.
TEST_F(DepthWindowTest, ZoomLimitStopsAtMinimumMetresPerPixel)
{
  BaseViewWidgetParameters p = Window(2499.85, 2500.15);
  p.ApplyZoom(2.0f);
  double const span = p.GetViewDepthInterval().bottom.GetValue_metric() - p.GetViewDepthInterval().top.GetValue_metric();
  EXPECT_NEAR(span, 0.2604, 0.001);
  // Zooming in again keeps the limit.
  p.ApplyZoom(2.0f);
  EXPECT_NEAR(p.GetViewDepthInterval().bottom.GetValue_metric() - p.GetViewDepthInterval().top.GetValue_metric(),
              0.2604, 0.001);
}

// Without pixel height there is no minimum span, but clamping still applies: 4900 to 5000 zoomed
// by 0.5 becomes 4850 to 5050, and the bottom is clamped to 5000.
TEST_F(DepthWindowTest, ZeroHeightDisablesTheLimitButNotTheClamp)
{
  BaseViewWidgetParameters p = Window(4900, 5000);
  p.SetVisibleHeightPixels(0);
  p.ApplyZoom(0.5f);
  EXPECT_EQ(p.GetViewDepthInterval(), Range(4850, 5000));
}

TEST_F(DepthWindowTest, SettingTheTotalRangeKeepsOrResetsTheView)
{
  struct Case
  {
    char const* what;
    GenericInterval<Depth> view;
    GenericInterval<Depth> total;
    GenericInterval<Depth> expectedView;
  } const cases[] = {
    {"empty view becomes the total", GenericInterval<Depth>(), Range(0, 5000), Range(0, 5000)},
    {"containing total keeps the view", Range(1000, 1200), Range(500, 1500), Range(1000, 1200)},
    {"view touching both ends is inside", Range(500, 1500), Range(500, 1500), Range(500, 1500)},
    {"cutting total resets the view", Range(1000, 1200), Range(1100, 3000), Range(1100, 3000)},
    {"NaN view end resets the view", Range(kNaN, 1200), Range(0, 5000), Range(0, 5000)},
    {"infinite view end resets the view", Range(1000, kInf), Range(0, 5000), Range(0, 5000)},
  };
  // The view is set before the total range, so the cases test only what
  // SetTotalDisplayedDepthInterval does with an existing view.
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    BaseViewWidgetParameters p;
    p.SetViewDepthInterval(c.view);
    p.SetTotalDisplayedDepthInterval(c.total);
    EXPECT_EQ(p.GetTotalDisplayedDepthInterval(), c.total);
    EXPECT_EQ(p.GetViewDepthInterval(), c.expectedView);
  }
}

// The expected text uses thousands separators and two decimals for depths, an integer for the
// height, no newline after the last line, and a lower-case "depth" in that line.
TEST_F(DepthWindowTest, DiagnosticTextHasFiveLabelledLines)
{
  BaseViewWidgetParameters p = Window(1000, 1200.5);
  QString text;
  QTextStream stream(&text);
  stream << p;
  stream.flush();
  EXPECT_EQ(text, QStringLiteral("Min Log Depth: 0.00\nMax Log Depth: 5,000.00\nTop View Depth: 1,000.00\n"
                                 "Visible Height: 500\nBottom View depth: 1,200.50"));
}

}  // namespace
