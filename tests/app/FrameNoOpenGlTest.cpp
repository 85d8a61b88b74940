// The 3D windows on the offscreen platform, which cannot show OpenGL widgets
// (run under an X display or without one): they say so once and never crash.
#include "FrameTestSupport.h"

#include "caliper/MFC_3DView.h"
#include "caliper/MFC_3D_Window.h"
#include "model/DataContainer.h"
#include "survey/WellTrajectory3DWindow.h"

#include <QApplication>

namespace {

using cxtest::FrameTest;

// Boxes matches this string against both the title and the text of each box.
QString const kNoOpenGl = QStringLiteral("Unable to get OpenGL functions. Are OpenGL drivers installed on system?");

// Message boxes open now whose title or text is the one given.
std::vector<QMessageBox*> Boxes(QString const& text)
{
  std::vector<QMessageBox*> boxes;
  // allWidgets also returns hidden widgets, so a box that has been closed but not deleted still
  // counts.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && (box->text() == text || box->windowTitle() == text))
      boxes.push_back(box);
  return boxes;
}

void CloseBoxes()
{
  for (QMessageBox* box : Boxes(kNoOpenGl))
    box->close();
  // Flushing deferred deletions removes boxes that delete themselves on close, so later counts
  // leave them out.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FrameNoOpenGl : public FrameTest
{
protected:
  // Counts only visible top-level trajectory windows; hidden ones that are still alive do not
  // count.
  static int VisibleTrajectoryWindows()
  {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (dynamic_cast<WellTrajectory3DWindow*>(w) && w->isVisible())
        ++count;
    return count;
  }
};

TEST_F(FrameNoOpenGl, TrajectoryWindowTellsOnceEachTime)
{
  // The test only means something on the offscreen platform and stops at once elsewhere.
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  // A two-point trajectory gives the 3D command something to show.
  frame_->GetDataContainerWrapper().GetWriteAccess(true).SetTrajectorySurvey(
      {{Depth(0), 0, 0}, {Depth(1000), 0, 0}}, DirectionalSurveyTieInData());
  QAction* show3d = Action("&Show 3D Well Trajectory");
  // Runs twice: each trigger must show its own single box, after CloseBoxes has cleared the
  // previous one.
  for (int attempt = 0; attempt < 2; ++attempt)
  {
    SCOPED_TRACE(attempt);
    show3d->trigger();
    QTest::qWait(50);
    // Deletes a window that may have removed itself, so the visible-window count is current.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Boxes(kNoOpenGl).size(), 1u);
    EXPECT_EQ(VisibleTrajectoryWindows(), 0);
    CloseBoxes();
  }
}

TEST_F(FrameNoOpenGl, CaliperWindowIsEmptyAndTellsOnce)
{
  auto values = std::make_shared<std::vector<float>>(40, 0.0f);
  {
    MFC_3D_Window window("[FING] (fing40.las)", values, 2.0, 0.5);
    auto radii = std::make_shared<std::vector<std::vector<float>>>(40, std::vector<float>(20, 2.0f));
    auto depths = std::make_shared<std::vector<Depth>>();
    for (int row = 0; row < 20; ++row)
      depths->push_back(Depth(1000.0 + 0.5 * row));
    // Two rounds of show, update and hide must still end with a single box.
    for (int round = 0; round < 2; ++round)
    {
      window.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      emit window.Update3DModel_Signal(radii, depths, false);
      emit window.Update3DMouseCursor_Signal(Depth(1005.0));
      window.OnCenterChanged(2.5);
      window.resize(300, 500);
      QTest::qWait(50);
      window.hide();
    }
    window.show();
    QTest::qWait(50);
    EXPECT_TRUE(window.isVisible());
    // The window stays visible with an empty, hidden 3D view that has no GL functions.
    EXPECT_FALSE(window.Get3DView()->isVisible());
    EXPECT_FALSE(window.Get3DView()->HasGlFunctions());
    ASSERT_EQ(Boxes(kNoOpenGl).size(), 1u);
    EXPECT_EQ(Boxes(kNoOpenGl).front()->text(),
              "f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_5_Core>"
              "(current_context) did not return any functions. 3D rendering disabled.");
  }
  // The box went with the window's view.
  EXPECT_TRUE(Boxes(kNoOpenGl).empty());
}

}  // namespace
