// Runs with Mesa held to OpenGL 3.3: the view must open without the 4.5 core
// functions, say so once, stay black and not crash.
#include "Caliper3DTestSupport.h"

#include <QApplication>
#include <QMessageBox>

namespace
{
std::vector<QMessageBox*> MessageBoxes()
{
  std::vector<QMessageBox*> boxes;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w))
      boxes.push_back(box);
  return boxes;
}
} // namespace

TEST(MFC_3DViewNoCore, OpensBlackAndTellsOnce)
{
  {
    ViewFixture f;
    f.Send(UniformModel(20, 40, 2.0f));
    QImage const first = f.Show();
    f.view->resize(300, 500);
    for (Qt::Key key : {Qt::Key_F, Qt::Key_D, Qt::Key_R})
      QTest::keyClick(f.view.get(), key);
    f.view->OnUpdate3DMouseCursor(Depth(1005.0));
    f.view->SetCenterScale(2.5);
    QImage const second = f.view->grabFramebuffer();
    QTest::qWait(50);
    EXPECT_FALSE(f.view->HasGlFunctions());
    EXPECT_EQ(f.view->GetMesh(), nullptr);
    EXPECT_FALSE(f.view->IsCursorShown());
    std::vector<QMessageBox*> const boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front()->windowTitle(),
              "Unable to get OpenGL functions. Are OpenGL drivers installed on system?");
    EXPECT_EQ(boxes.front()->text(), "f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_5_Core>"
                                     "(current_context) did not return any functions. 3D rendering disabled.");
    EXPECT_TRUE(boxes.front()->testAttribute(Qt::WA_DeleteOnClose));
    for (QImage const& image : {first, second})
      EXPECT_EQ(CountPixels(image, 0, 0, 0, 0), image.width() * image.height());
  }
  // The box was the view's child and went with it.
  EXPECT_TRUE(MessageBoxes().empty());
}
