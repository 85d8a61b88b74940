/*
 * Tests the worker thread that paints per-finger readings into a colour map image and reports it
 * through ColorMapReady_Signal. Each test fixes the background colour, builds a thread from an
 * image size, shared rows, a finger count, a first and end pixel row, a depth interval and two
 * scale numbers, then starts it. RunToImage waits for the signal and then for the thread before
 * reading the image. The tests check band and finger colours, gaps and too-short input, and that
 * stopping or destroying a busy thread sends nothing.
 */
#include "caliper/MFC_ColorMapThread.h"

#include "model/core/SettingsSingleton.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

// 40 fingers, 400 rows: fingers 0-19 at 1.5, 20-39 at 2.5.
std::shared_ptr<std::vector<std::vector<float>>> SplitRows(std::size_t fingers = 40, std::size_t rows = 400)
{
  // Each inner vector holds one finger's readings down the rows, so on a 200-pixel-wide map the
  // value change at finger 20 falls at x 100.
  auto values = std::make_shared<std::vector<std::vector<float>>>();
  for (std::size_t f = 0; f < fingers; ++f)
    values->emplace_back(rows, f < fingers / 2 ? 1.5f : 2.5f);
  return values;
}

// Arguments 1 and 2 of ColorMapReady_Signal are compared with this interval's top and bottom.
GenericInterval<Depth> const kMapInterval(Depth(1000.0), Depth(1100.0));

// Sets the background colour in the settings singleton for one test and restores the previous
// colour on destruction, so later tests see the old setting.
class ScopedBackground
{
public:
  explicit ScopedBackground(QColor const& colour) : previous_(SettingsSingleton::Instance()->GetBackgroundColor())
  {
    SettingsSingleton::Instance()->SetBackgroundColor(colour);
  }
  ~ScopedBackground() { SettingsSingleton::Instance()->SetBackgroundColor(previous_); }

private:
  QColor previous_;
};

// Runs the thread to its end and returns the image it sent.
QImage RunToImage(MFC_ColorMapThread& thread, QList<QVariant>* arguments = nullptr)
{
  QSignalSpy ready(&thread, &MFC_ColorMapThread::ColorMapReady_Signal);
  thread.start();
  EXPECT_TRUE(ready.wait(30000));
  // Waiting for the thread after the signal ensures run() has returned before the caller's thread
  // object goes out of scope.
  thread.wait();
  // On timeout a null QImage comes back, so the caller's size or null check fails instead of
  // reading an empty spy.
  if (ready.isEmpty())
    return {};
  if (arguments)
    *arguments = ready.front();
  return ready.front().at(0).value<QImage>();
}

}  // namespace

TEST(MFC_ColorMapThreadTest, ColoursTheFingersBetweenTheBackgroundBands)
{
  ScopedBackground const background(QColor(10, 20, 30));
  // Rows 10 up to 410 of the 600-pixel image hold the map and the rest stays background; 40
  // fingers over 200 pixels give 5 pixels each, so x 94 and 106 lie in fingers 18 and 21, away
  // from the split at x 100.
  MFC_ColorMapThread thread(QSize(200, 600), SplitRows(), 40, 10, 410, kMapInterval, 2.0f, 0.5f);
  QList<QVariant> arguments;
  QImage const image = RunToImage(thread, &arguments);
  ASSERT_EQ(image.size(), QSize(200, 600));

  QRgb const back = qRgb(10, 20, 30);
  for (int y : {0, 9, 410, 599})
    for (int x : {0, 100, 199})
      EXPECT_EQ(image.pixel(x, y), back) << x << "," << y;
  for (int y : {10, 200, 409})
  {
    for (int x : {0, 50, 94})
      EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 174)) << x << "," << y;
    for (int x : {106, 150, 199})
      EXPECT_EQ(image.pixel(x, y), qRgb(174, 174, 174)) << x << "," << y;
  }
  // The signal carries the interval it was made for.
  EXPECT_EQ(arguments.at(1).value<Depth>(), kMapInterval.top);
  EXPECT_EQ(arguments.at(2).value<Depth>(), kMapInterval.bottom);
}

TEST(MFC_ColorMapThreadTest, CentreValueIsGreenAndMissingReadingsShowTheBackground)
{
  ScopedBackground const background(QColor(10, 20, 30));
  auto rows = std::make_shared<std::vector<std::vector<float>>>();
  rows->push_back(std::vector<float>(100, 2.0f));
  std::vector<float> withGap(100, 2.0f);
  for (std::size_t r = 40; r < 60; ++r)
    withGap[r] = std::numeric_limits<float>::quiet_NaN();
  rows->push_back(withGap);
  rows->push_back(std::vector<float>(80, 2.0f));  // shorter: the first 80 rows count

  // Three fingers over 300 pixels put finger 1, the one with the gap, at x 100 to 199.
  MFC_ColorMapThread thread(QSize(300, 100), rows, 3, 0, 100, kMapInterval, 2.0f, 0.5f);
  QImage const image = RunToImage(thread);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.pixel(10, 5), qRgb(0, 174, 0));
  EXPECT_EQ(image.pixel(150, 5), qRgb(0, 174, 0));
  // 80 rows stretched to 100: source row 40 + 9.6 lies in the gap.
  QColor const gap = image.pixelColor(150, 62);
  EXPECT_NEAR(gap.red(), 10, 2);
  EXPECT_NEAR(gap.green(), 20, 2);
  EXPECT_NEAR(gap.blue(), 30, 2);
}

TEST(MFC_ColorMapThreadTest, NoRowsGiveTheBackgroundOnly)
{
  ScopedBackground const background(QColor(10, 20, 30));
  auto rows = std::make_shared<std::vector<std::vector<float>>>(2);
  MFC_ColorMapThread thread(QSize(50, 60), rows, 2, 10, 50, kMapInterval, 2.0f, 0.5f);
  QImage const image = RunToImage(thread);
  EXPECT_EQ(image.pixel(5, 5), qRgb(10, 20, 30));
  // Three fingers asked for but only two rows given: construction throws instead of starting.
  EXPECT_THROW(MFC_ColorMapThread(QSize(50, 60), rows, 3, 0, 60, kMapInterval, 2.0f, 0.5f), std::out_of_range);
}

TEST(MFC_ColorMapThreadTest, StoppedWorkSendsNothing)
{
  // 80 fingers of 200000 rows each keep run() busy long enough to be stopped midway.
  auto* thread = new MFC_ColorMapThread(QSize(400, 600), SplitRows(80, 200000), 80, 0, 600, kMapInterval, 2.0f, 0.5f);
  QPointer<MFC_ColorMapThread> guard(thread);
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  QSignalSpy ready(thread, &MFC_ColorMapThread::ColorMapReady_Signal);
  QSignalSpy started(thread, &QThread::started);
  thread->start();
  // Any of the three states passes, because the thread may already be running or finished before
  // the spy sees the started signal.
  ASSERT_TRUE(started.wait(10000) || thread->isRunning() || thread->isFinished());
  thread->RequestTerminate();
  // The check relies on RequestTerminate returning only after the thread has finished.
  EXPECT_TRUE(thread->isFinished());
  // The thread deletes itself on the GUI thread; nothing arrives.
  for (int i = 0; i < 20 && guard; ++i)
    QTest::qWait(10);
  EXPECT_TRUE(ready.isEmpty());
  EXPECT_TRUE(guard.isNull());
}

TEST(MFC_ColorMapThreadTest, DeletingARunningThreadStopsItFirst)
{
  auto thread = std::make_unique<MFC_ColorMapThread>(QSize(400, 600), SplitRows(80, 200000), 80, 0, 600,
                                                     kMapInterval, 2.0f, 0.5f);
  int arrived = 0;
  QObject::connect(thread.get(), &MFC_ColorMapThread::ColorMapReady_Signal, [&arrived] { ++arrived; });
  thread->start();
  // The object is destroyed while run() is busy; the 20 ms wait gives any queued signal time to
  // arrive, and none may.
  thread.reset();
  QTest::qWait(20);
  EXPECT_EQ(arrived, 0);
}
