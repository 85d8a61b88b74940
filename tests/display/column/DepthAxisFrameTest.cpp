/*
 * Exercises the depth-axis track frame over a column window fixture: its initial state, when a
 * dragged title hides it, how mouse moves and resizes reach the column window, what it prints, and
 * how its unit label follows the column window. SetUp builds a fresh frame for each test and must
 * run after the base fixture, because the frame needs the column window and the well's survey
 * data. Tests that depend on geometry or global positions call ShowFrame first.
 */
#include "display/column/DepthAxisCombinedViewWidget.h"
#include "display/column/DepthAxisScale.h"
#include "display/column/DepthUnitLabel.h"
#include "display/views/BaseViewWidget.h"

#include "ColumnWindowFixture.h"
#include "common/RecordingPaintDevice.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <utility>
#include <vector>

namespace {

class DepthAxisFrameTest : public ColumnWindowTest
{
protected:
  void SetUp() override
  {
    ColumnWindowTest::SetUp();
    // The frame gets no parent widget, so the fixture's unique_ptr alone owns and deletes it.
    frame_ = std::make_unique<DepthAxisCombinedViewWidget>(nullptr, column_window_.get(), "Depth",
                                                           column_window_->GetBaseViewWidgetParameters(),
                                                           well_.surveyData);
  }

  void ShowFrame()
  {
    frame_->resize(60, 400);
    frame_->show();
    // Global positions and laid-out sizes only mean something once the window is exposed, so a
    // test stops here if it never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
  }

  std::unique_ptr<DepthAxisCombinedViewWidget> frame_;
};

TEST_F(DepthAxisFrameTest, NewFrameIsHiddenAndNamedByKind)
{
  EXPECT_TRUE(frame_->isHidden());
  EXPECT_EQ(frame_->objectName(), "COMBINED_VIEW_WIDGET_OBJECT_NAME");
  EXPECT_EQ(frame_->GetBaseViewWidgetObjectName(), "VIEW_WIDGET_DEPTHAXIS");
  EXPECT_EQ(frame_->GetBaseViewWidgetName(), "Depth");
  EXPECT_FALSE(frame_->GetDepthInterval().has_value());
  EXPECT_EQ(frame_->sizeHint(), QSize(50, 50));
  EXPECT_NE(qobject_cast<DepthAxisScale*>(frame_->GetBaseScaleView()), nullptr);
}

TEST_F(DepthAxisFrameTest, TitleReleasedOutsideTheFrameHidesIt)
{
  ShowFrame();
  int const top = frame_->mapToGlobal(QPoint(0, 0)).y();
  // Positions are global y values. Both top + 10 and the bottom edge at top + height count as
  // inside the frame; only a point above the top hides it.
  frame_->MoveButtonReleased(top + 10);
  EXPECT_TRUE(frame_->isVisible());
  frame_->MoveButtonReleased(top + frame_->height());
  EXPECT_TRUE(frame_->isVisible());
  frame_->MoveButtonReleased(top - 1);
  EXPECT_FALSE(frame_->isVisible());
}

TEST_F(DepthAxisFrameTest, GesturesReachTheColumnWindow)
{
  ShowFrame();
  BaseViewWidget* view = frame_->GetBaseViewWidget();
  // The view's size reached the depth window when it was laid out.
  EXPECT_EQ(column_window_->GetBaseViewWidgetParameters()->GetVisibleHeightPixels(), view->height());

  std::vector<std::pair<double, QString>> reports;
  QObject::connect(column_window_.get(), &ColumnWindow::UpdateStatusBar_Signal,
                   [&](Depth const& depth, QString const& text) { reports.emplace_back(depth.GetValue_metric(), text); });
  // Position 100 is in view coordinates, and the global point is derived from it so the two agree.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 100), view->mapToGlobal(QPointF(5, 100)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(view, &move);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_DOUBLE_EQ(reports[0].first, view->ConvertYValueToDepth(100).GetValue_metric());
  // The fixture's depth window maps row 0 to 0 and the last row, height - 1, to 5000. So row 100
  // of the view lies at 100 · 5000 / (h − 1).
  EXPECT_NEAR(reports[0].first, 100 * 5000.0 / (view->height() - 1), 1e-9);
  EXPECT_TRUE(reports[0].second.isEmpty());

  frame_->resize(60, 300);
  // The resize is applied through the event loop. Only after that must the new view height have
  // reached the parameters again.
  QCoreApplication::processEvents();
  EXPECT_EQ(column_window_->GetBaseViewWidgetParameters()->GetVisibleHeightPixels(), view->height());
}

TEST_F(DepthAxisFrameTest, PrintsTicksTitleAndUnit)
{
  QImage image(100, 960, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    frame_->RenderDataview(painter, GenericInterval<Depth>(Depth(0), Depth(1000)), 96, 96, 0, 200);
  }
  // 2.5 inches per label at 96 dpi over 960 rows of 1000 m: a tick every 200 m.
  int const row = BaseViewWidget::ConvertDepthToYValue(Depth(200), 960, GenericInterval<Depth>(Depth(0), Depth(1000)));
  for (int x = 0; x < 100; ++x)
    ASSERT_EQ(image.pixelColor(x, row), QColor(Qt::black)) << x;
  // Thirty rows below the tick, the middle column is white again, so the tick is a thin line and
  // not a band.
  EXPECT_EQ(image.pixelColor(50, row + 30), QColor(Qt::white));

  frame_->GetBaseScaleView()->SetName("Depth");
  RecordingPaintDevice header(100, 40);
  {
    QPainter painter(&header);
    // Viewport and window of one 20-unit band on a 40-unit device: the title must land in the
    // first band and the unit below it.
    painter.setViewport(0, 0, 100, 20);
    painter.setWindow(0, 0, 100, 20);
    frame_->RenderScales(painter, 40, Qt::blue);
  }
  ASSERT_NE(header.Find("Depth"), nullptr);
  ASSERT_NE(header.Find("[m]"), nullptr);
  EXPECT_LT(header.Find("Depth")->position.y(), 20);
  EXPECT_GT(header.Find("[m]")->position.y(), 20);
}

TEST_F(DepthAxisFrameTest, UnitChangeOfTheColumnWindowRepaintsTheHeader)
{
  ShowFrame();
  auto* label = frame_->findChild<DepthUnitLabel*>();
  ASSERT_NE(label, nullptr);
  // qWaitFor keeps running the event loop, so a label that is updated by a later queued event
  // still passes.
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "[m]"; }));
  // Changing the setting alone changes nothing visible; the column window's signal is what makes
  // the frame's label reread it.
  SettingsSingleton::Instance()->SetMetricDepth(false);
  emit column_window_->DepthUnitChanged_Signal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "[ft]"; }));
}

}  // namespace
