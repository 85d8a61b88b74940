/*
 * Tests the two trajectory views that the main window opens from its menu: the 3D well trajectory
 * window and the vertical section chart. SetStations writes a survey through the data container's
 * write access. The views are then found among the top-level widgets or the frame's children. A
 * survey that is too short opens no view. Each view is expected to open only once, to follow
 * survey and setting changes, and to be deleted when it is closed, when the project is cleared or
 * when the frame goes.
 */
#include "FrameTestSupport.h"

#include "common/GlTestSupport.h"
#include "display/views/XYChart.h"
#include "gl/OpenGlBuffers.h"
#include "model/DataContainer.h"
#include "model/core/Corevantis.h"
#include "survey/WellTrajectory3DWindow.h"

#include <QApplication>

#include <cmath>

namespace {

using cxtest::FrameTest;

class FrameTrajectory : public FrameTest
{
protected:
  void SetStations(std::vector<DirectionalSurveyItem> const& stations)
  {
    // The tie-in is reset to a default on each call, and the open views are expected to pick up
    // the new stations on their own.
    frame_->GetDataContainerWrapper().GetWriteAccess(true).SetTrajectorySurvey(stations,
                                                                                DirectionalSurveyTieInData());
  }

  static std::vector<WellTrajectory3DWindow*> TrajectoryWindows()
  {
    std::vector<WellTrajectory3DWindow*> windows;
    // The 3D window has no parent, so it is searched among the top-level widgets rather than among
    // the frame's children.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* window = dynamic_cast<WellTrajectory3DWindow*>(w))
        windows.push_back(window);
    return windows;
  }

  std::vector<XYChart*> Charts() const
  {
    std::vector<XYChart*> charts;
    for (XYChart* chart : frame_->findChildren<XYChart*>())
      if (chart->windowTitle() == QStringLiteral("Vertical Section") || chart->isWindow())
        charts.push_back(chart);
    return charts;
  }

  static QSize Fraction(double f)
  {
    // Sizes are a share of the usable screen, rounded per side: 0.8 of 1920 by 1080 gives 1536 by
    // 864.
    QSize const screen = Corevantis::available_screen_size_pixels;
    return {static_cast<int>(std::lround(screen.width() * f)), static_cast<int>(std::lround(screen.height() * f))};
  }
};

TEST_F(FrameTrajectory, ActionsAreWiredAndEnabled)
{
  for (char const* text : {"&Show Vertical Section", "&Show 3D Well Trajectory"})
  {
    QAction* action = Action(text);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled()) << text;
    EXPECT_FALSE(frame_->GetUnwiredActions().contains(action)) << text;
  }
}

TEST_F(FrameTrajectory, ThreeDWindowOpensOnceFollowsTheSurveyAndGoesWithTheProject)
{
  CX_REQUIRE_GL_CORE();
  SettingsSingleton::Instance()->SetMetricDepth(true);
  QAction* show3d = Action("&Show 3D Well Trajectory");

  SetStations({{Depth(0), 0, 0}});
  // A single station is too short for a trajectory, so no window opens.
  show3d->trigger();
  EXPECT_TRUE(TrajectoryWindows().empty());

  SetStations({{Depth(0), 0, 0}, {Depth(3000), 0, 0}});
  show3d->trigger();
  ASSERT_EQ(TrajectoryWindows().size(), 1u);
  QPointer<WellTrajectory3DWindow> window = TrajectoryWindows().front();
  EXPECT_EQ(window->windowTitle(), "3D Well Trajectory");
  EXPECT_EQ(window->parentWidget(), nullptr);
  QSize const expected = Fraction(0.8);
  EXPECT_NEAR(window->width(), expected.width(), 1);
  EXPECT_NEAR(window->height(), expected.height(), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
  // Grabbing the framebuffer renders the window once, so the tube and its vertex buffer exist
  // before their size is read.
  window->grabFramebuffer();
  std::size_t const vertices = window->GetTube()->GetVertexBufferSize();

  // A second trigger must reuse the open window instead of creating another.
  show3d->trigger();
  EXPECT_EQ(TrajectoryWindows().size(), 1u);
  EXPECT_EQ(TrajectoryWindows().front(), window.data());

  // A new survey is assigned in place: the window labels it, the tube stays.
  SetStations({{Depth(0), 0, 0}, {Depth(5000), 0, 0}});
  window->grabFramebuffer();
  bool found = false;
  for (WellLabel const& label : window->GetLabels())
    found = found || label.text == QStringLiteral("4000");
  EXPECT_TRUE(found);
  EXPECT_EQ(window->GetTube()->GetVertexBufferSize(), vertices);

  // Cut below two stations: R keeps the camera, the labels go.
  Vector3 const translation = window->GetViewTranslation();
  SetStations({{Depth(0), 0, 0}});
  QTest::keyClick(window.data(), Qt::Key_R);
  window->grabFramebuffer();
  EXPECT_TRUE(window->GetLabels().empty());
  EXPECT_EQ(window->GetViewTranslation().y(), translation.y());

  // Closed, it is deleted; the next command makes a new one.
  SetStations({{Depth(0), 0, 0}, {Depth(1000), 0, 0}});
  window->close();
  QTest::qWait(10);
  // Closing is expected to schedule the window's deletion; delivering the deferred-delete events
  // here makes the QPointer null right away instead of at some later pass of the loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  show3d->trigger();
  ASSERT_EQ(TrajectoryWindows().size(), 1u);
  window = TrajectoryWindows().front();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));

  frame_->ClearAll();
  EXPECT_TRUE(window.isNull());

  // The frame's destruction takes an open window with it.
  SetStations({{Depth(0), 0, 0}, {Depth(1000), 0, 0}});
  show3d->trigger();
  ASSERT_EQ(TrajectoryWindows().size(), 1u);
  window = TrajectoryWindows().front();
  frame_.reset();
  EXPECT_TRUE(window.isNull());
}

TEST_F(FrameTrajectory, ThreeDWindowNumbersFollowTheSeparator)
{
  CX_REQUIRE_GL_CORE();
  SettingsSingleton::Instance()->SetMetricDepth(true);
  SetStations({{Depth(0), 0, 0}, {Depth(3000), 0, 0}});
  Action("&Show 3D Well Trajectory")->trigger();
  ASSERT_EQ(TrajectoryWindows().size(), 1u);
  QPointer<WellTrajectory3DWindow> window = TrajectoryWindows().front();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
  window->grabFramebuffer();
  // The camera distance has decimals: the view translation's last number.
  auto translation = [&] { return window->GetCameraReadout().value(1); };
  EXPECT_TRUE(translation().contains('.')) << translation().toStdString();

  // The window is drawn anew by the change alone, with the new separator.
  QAction* separator = Action("&Toggle Separator");
  separator->trigger();
  ASSERT_EQ(SettingsSingleton::Instance()->GetDecimalSeparator(), QLatin1Char(','));
  // QTRY_VERIFY keeps running the event loop, because the new separator appears only after the
  // window has redrawn.
  QTRY_VERIFY(translation().contains(','));
  EXPECT_FALSE(translation().contains('.')) << translation().toStdString();
  separator->trigger();
  QTRY_VERIFY(translation().contains('.'));
  window->close();
}

TEST_F(FrameTrajectory, VerticalSectionChart)
{
  QAction* showSection = Action("&Show Vertical Section");
  showSection->trigger();
  EXPECT_TRUE(Charts().empty());

  SetStations({{Depth(0), 45, 90}, {Depth(500), 45, 90}, {Depth(1000), 45, 90}});
  // 1000 times the square root of one half is about 707.1, and in feet (factor 3.2808) about
  // 2319.8; this value is expected as both the horizontal reach and the negative depth of the
  // section.
  double const extent = 1000 * std::sqrt(0.5);
  struct Case
  {
    bool metric;
    double factor;
  };
  // Each unit is checked on a new chart, because the previous chart is closed and deleted at the
  // end of the iteration.
  for (Case const& c : {Case{true, 1.0}, Case{false, 3.2808398544653277}})
  {
    SCOPED_TRACE(c.metric);
    SettingsSingleton::Instance()->SetMetricDepth(c.metric);
    showSection->trigger();
    ASSERT_EQ(Charts().size(), 1u);
    QPointer<XYChart> chart = Charts().front();
    EXPECT_TRUE(chart->isWindow());
    // Unlike the 3D window, the chart is a window parented to the frame, and ClearAll below is
    // expected to delete it.
    EXPECT_EQ(chart->parentWidget(), frame_.get());
    EXPECT_EQ(chart->windowTitle(), "Vertical Section");
    EXPECT_EQ(chart->size(), Fraction(0.6));
    EXPECT_NEAR(chart->GetXDataRange().min, 0.0, 1e-3);
    EXPECT_NEAR(chart->GetXDataRange().max, extent * c.factor, 1e-2);
    EXPECT_NEAR(chart->GetYDataRange().min, -extent * c.factor, 1e-2);
    EXPECT_NEAR(chart->GetYDataRange().max, 0.0, 1e-3);

    showSection->trigger();
    ASSERT_EQ(Charts().size(), 1u);
    EXPECT_EQ(Charts().front(), chart.data());

    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chart.isNull());
  }
  showSection->trigger();
  ASSERT_EQ(Charts().size(), 1u);
  QPointer<XYChart> chart = Charts().front();
  frame_->ClearAll();
  EXPECT_TRUE(chart.isNull());
}

}  // namespace
