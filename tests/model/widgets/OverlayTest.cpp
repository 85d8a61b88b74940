#include "model/ProgressCounter.h"
#include "model/widgets/BusyOverlay.h"
#include "model/widgets/BusyOverlayWrapper.h"
#include "model/widgets/OverlayWidget.h"
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A timer period long enough that no tick comes during a test.
constexpr int kNoTick = 10000000;

QImage Render(QWidget& widget)
{
  return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool IsDark(QImage const& image, int x, int y)
{
  return qGray(image.pixel(x, y)) < 80;
}

TEST(OverlayWidget, EveryOverlayCoversItsParentAndStaysOnTop)
{
  const std::shared_ptr<ProgressCounter> counter = std::make_shared<ProgressCounter>();
  const std::pair<const char*, std::function<QWidget*(QWidget*)>> kinds[] = {
      {"plain", [](QWidget* parent) { return new OverlayWidget(parent); }},
      {"busy", [](QWidget* parent) { return new BusyOverlay(parent, kNoTick, 0.1); }},
      {"progress",
       [&](QWidget* parent) { return new ProgressIndicatorOverlay(parent, kNoTick, 40, counter); }},
  };
  for (auto const& [name, make] : kinds)
  {
    SCOPED_TRACE(name);
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    QWidget* overlay = make(&parent);
    overlay->show();
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 300, 200));

    parent.resize(500, 120);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 500, 120));

    // A widget added later lies underneath and gets no mouse input.
    auto* later = new QLabel("later", &parent);
    later->setGeometry(10, 10, 100, 50);
    later->show();
    EXPECT_EQ(parent.childAt(20, 20), overlay);

    // Moved to another parent, it covers that one and leaves the first alone.
    QWidget other;
    other.resize(80, 60);
    other.show();
    overlay->setParent(&other);
    EXPECT_EQ(overlay->size(), QSize(80, 60));
    parent.resize(400, 400);
    other.resize(90, 70);
    EXPECT_EQ(overlay->size(), QSize(90, 70));
    delete overlay;
  }
}

TEST(BusyOverlay, DrawsEightDotsThatTurnByOneEighthPerTick)
{
  QWidget parent;
  parent.resize(404, 300);
  parent.show();
  BusyOverlay spinner(&parent, kNoTick, 0.1);
  ASSERT_EQ(spinner.size(), QSize(404, 300));

  // m = 300, R = 14, L = 10, r = 2: the first dot has radius 4 and its centre
  // lies 2 px left of and 12 px above the widget centre (201, 149).
  const QImage start = Render(spinner);
  EXPECT_TRUE(IsDark(start, 199, 137));
  EXPECT_TRUE(IsDark(start, 199 + 3, 137));
  EXPECT_FALSE(IsDark(start, 199 + 5, 137));
  EXPECT_FALSE(IsDark(start, 201, 149));
  // The veil is white at alpha 200.
  EXPECT_EQ(start.pixelColor(5, 5).alpha(), 200);
  EXPECT_EQ(start.pixelColor(5, 5).red(), 255);

  spinner.OnTimeOut();
  spinner.OnTimeOut();
  // Turned by 90 degrees clockwise: the first dot now lies 12 px right and
  // 2 px above the centre.
  const QImage turned = Render(spinner);
  EXPECT_TRUE(IsDark(turned, 213, 147));
  EXPECT_NE(turned, start);

  for (int tick = 0; tick < 6; ++tick)
    spinner.OnTimeOut();
  EXPECT_EQ(Render(spinner), start);
}

TEST(BusyOverlayWrapper, JobsShareOneSpinnerThatGoesWithTheLastOne)
{
  QWidget frame;
  frame.resize(200, 100);
  auto spinners = [&] { return frame.findChildren<BusyOverlay*>().size(); };

  auto* first = new BusyOverlayWrapper(&frame, kNoTick, 0.1);
  auto* second = new BusyOverlayWrapper(&frame, 50, 0.5);
  auto* third = new BusyOverlayWrapper(&frame, 50, 0.5);
  EXPECT_EQ(spinners(), 1);
  BusyOverlay* shared = frame.findChild<BusyOverlay*>();
  delete first;
  delete second;
  EXPECT_EQ(spinners(), 1);
  EXPECT_EQ(frame.findChild<BusyOverlay*>(), shared);
  delete third;
  EXPECT_EQ(spinners(), 0);

  // A later job makes a fresh spinner, over its own widget.
  QWidget other;
  auto* later = new BusyOverlayWrapper(&other, kNoTick, 0.1);
  EXPECT_EQ(spinners(), 0);
  EXPECT_EQ(other.findChildren<BusyOverlay*>().size(), 1);
  delete later;
  EXPECT_EQ(other.findChildren<BusyOverlay*>().size(), 0);
}

TEST(BusyOverlayWrapper, TheCoveredWidgetMayGoFirst)
{
  auto* frame = new QWidget;
  auto* job = new BusyOverlayWrapper(frame, kNoTick, 0.1);
  delete frame;  // takes the spinner with it
  delete job;    // must not touch the deleted spinner

  QWidget next;
  auto* again = new BusyOverlayWrapper(&next, kNoTick, 0.1);
  EXPECT_EQ(next.findChildren<BusyOverlay*>().size(), 1);
  delete again;
}

TEST(ProgressIndicatorOverlay, ShowsTheCountersTextAndKeepsItWhenTheCounterIsGone)
{
  QWidget frame;
  frame.resize(600, 400);
  frame.show();
  auto counter = std::make_shared<ProgressCounter>();
  counter->SetDescription("Exporting");
  counter->SetTotalNumberOfIterations(100);
  counter->SetProgress(42);

  ProgressIndicatorOverlay overlay(&frame, 5, 40, counter);
  EXPECT_EQ(overlay.GetText(), " \n 0 %");
  const QImage before = Render(overlay);
  EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.GetText() == "Exporting \n 42 %"; }));
  const QImage drawn = Render(overlay);
  EXPECT_NE(drawn, before);

  counter.reset();
  QTest::qWait(50);  // several ticks without a counter
  EXPECT_EQ(overlay.GetText(), "Exporting \n 42 %");
  EXPECT_EQ(Render(overlay), drawn);
}

}  // namespace
