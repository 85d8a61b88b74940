/*
 * Checks how the frame handles the end of a LAS export started without the menu. Start builds the
 * thread, the overlay and the signal wiring by hand. The tests then wait for both objects to be
 * deleted and check which boxes appeared, whether the file exists and whether the busy count is
 * back to zero.
 */
#include "FrameTestSupport.h"
#include "las/LasTestSupport.h"

#include "las/LogfileExporterThread.h"
#include "model/DepthLogPass.h"
#include "model/widgets/ProgressIndicatorOverlay.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using cxtest::CloseBox;
using cxtest::FrameTest;
using cxtest::ModalScript;
using cxtest::ShownBox;

// Runs a log-pass export the way the data browser's "Export" does: the thread
// under a progress overlay on the main window, the result to the frame's
// result slot, thread and overlay deleted once the thread has finished, and
// the frame busy meanwhile.
class FrameExport : public FrameTest
{
protected:
  // Writes the F1 fixture and wraps it as a depth log pass with identifier 1; both tests export
  // this same pass.
  void SetUp() override
  {
    FrameTest::SetUp();
    LASFile file(fixtures_.Write(lastest::F1));
    pass_ = std::make_shared<DepthLogPass>(file, "F1.las", LogPassIdentifier(1, "hash"), QPen());
  }

  void Start(QString const& path)
  {
    auto* thread = new LogfileExporterThread(pass_, path, true);
    auto* overlay = new ProgressIndicatorOverlay(frame_.get(), 500, 40, thread->GetProgressCounter());
    overlay->show();
    thread_ = thread;
    overlay_ = overlay;
    CorevantisFrame* frame = frame_.get();
    // Busy is raised before start and lowered only on finished, so each export brings the count
    // back to where it was exactly once.
    frame->RaiseBusy();
    QObject::connect(thread, &LogfileExporterThread::resultReady, frame, &CorevantisFrame::OnConversionFinished);
    // finished is emitted from the worker thread to receivers that live on the main thread, so
    // these handlers run through the event loop; the waits below spin that loop.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, overlay, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, frame, [frame] { frame->LowerBusy(); });
    thread->start();
  }

  bool Finished()
  {
    // Each QPointer becomes null once deleteLater has run, so two nulls mean the finished handlers
    // were processed; gives up after 20 s.
    return QTest::qWaitFor([&] { return thread_.isNull() && overlay_.isNull(); }, 20000);
  }

  lastest::Fixtures fixtures_;
  QTemporaryDir folder_;
  std::shared_ptr<DepthLogPass> pass_;
  QPointer<LogfileExporterThread> thread_;
  QPointer<ProgressIndicatorOverlay> overlay_;
};

TEST_F(FrameExport, SuccessShowsNoBoxAndTheOverlayGoes)
{
  ShownBox shown;
  ModalScript script;
  script.Then(CloseBox(&shown));
  QString const path = folder_.filePath("well_a.las");
  Start(path);
  ASSERT_TRUE(Finished());
  // A short wait lets a box posted after the deletions appear before the step count is checked.
  QTest::qWait(50);
  // The only step is still pending, so no box appeared on success.
  EXPECT_EQ(script.Remaining(), 1u);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(frame_->GetBusyCount(), 0);
}

TEST_F(FrameExport, FailureShowsOneParentlessBoxWithTheText)
{
  ShownBox shown;
  ModalScript script;
  // The second CloseBox would catch a duplicate box; it must stay unused.
  script.Then(CloseBox(&shown)).Then(CloseBox(nullptr));
  QString const path = folder_.filePath("missing/well_a.las");
  Start(path);
  ASSERT_TRUE(Finished());
  // Waits until the first box has been closed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return script.Remaining() == 1; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(script.Remaining(), 1u);
  EXPECT_EQ(shown.text,
            "Unable to write file: " + path + ": the folder " + folder_.filePath("missing") + " does not exist");
  EXPECT_FALSE(shown.hasParent);
  EXPECT_EQ(frame_->GetBusyCount(), 0);
}

}  // namespace
