// Runs with Mesa held to OpenGL 3.3: the window must open without the 4.5 core
// functions, say so once, stay black and not crash.
#include "Trajectory3DTestSupport.h"

#include <QApplication>
#include <QMessageBox>

namespace
{
int MessageBoxesWith(QString const& text)
{
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->text() == text)
      ++count;
  return count;
}
} // namespace

TEST(WellTrajectory3DNoCore, OpensBlackAndTellsOnce)
{
  QString const text = QStringLiteral("Unable to get OpenGL functions. Are OpenGL drivers installed on system?");
  {
    WindowFixture f(VerticalSurvey(0, 1000), {Component(WellComponentType::Sleeve, 500)});
    QImage const first = f.Show();
    f.window->resize(300, 500);
    QTest::keyClick(f.window.get(), Qt::Key_W);
    QImage const second = f.window->grabFramebuffer();
    QTest::qWait(50);
    EXPECT_FALSE(f.window->IsGlReady());
    EXPECT_EQ(MessageBoxesWith(text), 1);
    for (QImage const& image : {first, second})
      for (QPoint p : {QPoint(0, 0), QPoint(150, 150), QPoint(20, 10)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black));
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMessageBox*>(w))
      delete w;
}
