#pragma once

#include <QOpenGLWidget>
#include <QString>

#include <functional>

class QOpenGLFunctions_4_5_Core;

// Called by the GL tests' main before the application object exists: the
// program's surface format, its compiled-in resources, and Mesa's software
// driver kept loaded until exit so that the leak report can name its blocks.
void PrepareGlTests();

// True when an OpenGL 4.5 core-profile context can be made on this display;
// otherwise false with the reason.
bool HasCoreProfile45(QString* reason);

// Fails the current test unless a 4.5 core context is available.
#define CX_REQUIRE_GL_CORE()                                                                               \
  do                                                                                                       \
  {                                                                                                        \
    QString cxGlReason;                                                                                    \
    ASSERT_TRUE(HasCoreProfile45(&cxGlReason))                                                             \
        << cxGlReason.toStdString()                                                                        \
        << " - GL tests need an OpenGL 4.5 core context: run them under "                                  \
           "xvfb-run -a -s \"-screen 0 1920x1080x24\"";                                                     \
  } while (false)

// A 200 x 200 GL widget that clears to black and runs a callback in
// initializeGL and in paintGL, with the context current.
class GlTestWidget : public QOpenGLWidget
{
public:
  using Callback = std::function<void(QOpenGLFunctions_4_5_Core*)>;
  explicit GlTestWidget(Callback paint, Callback init = {}, Callback cleanup = {});
  ~GlTestWidget() override;

  QOpenGLFunctions_4_5_Core* Functions() const { return functions_; }

protected:
  void initializeGL() override;
  void paintGL() override;

private:
  Callback paint_;
  Callback init_;
  Callback cleanup_;
  QOpenGLFunctions_4_5_Core* functions_ = nullptr;
};
