/*
 * Prepares and checks OpenGL for tests, and gives them a small GL widget. PrepareGlTests sets the
 * default surface format, registers resources and pins the software rasteriser library in memory.
 * HasCoreProfile45 creates a context on an offscreen surface and reports why it is not 4.5 core.
 * GlTestWidget is fixed at 200x200 and fetches the 4.5 core functions in initializeGL. It hands
 * those functions to the init callback, to the paint callback after clearing to black, and to the
 * cleanup callback from its destructor.
 */
#include "common/GlTestSupport.h"

#include "gl/SurfaceFormat.h"
#include "resources/Resources.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_4_5_Core>
#include <QOpenGLVersionFunctionsFactory>

#include <dlfcn.h>

void PrepareGlTests()
{
  SetDefaultSurfaceFormat();
  RegisterResources();
  // Mesa unloads its driver before the leak report, which then cannot name the
  // driver's one-time allocations; keeping it loaded lets the suppressions match.
  for (char const* path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib64/dri/swrast_dri.so",
                           "/usr/lib/dri/swrast_dri.so"})
  {
    // RTLD_NODELETE keeps the library mapped after any dlclose. The first path that loads ends the
    // loop, and none loading leaves the tests unaffected.
    if (dlopen(path, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE))
      break;
  }
}

// reason must point to a string; it is written only when false is returned.
bool HasCoreProfile45(QString* reason)
{
  QOpenGLContext context;
  if (!context.create())
  {
    *reason = QStringLiteral("no OpenGL context could be created");
    return false;
  }
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!context.makeCurrent(&surface))
  {
    *reason = QStringLiteral("the OpenGL context could not be made current");
    return false;
  }
  QSurfaceFormat const format = context.format();
  bool const ok = format.version() >= qMakePair(4, 5) && format.profile() == QSurfaceFormat::CoreProfile &&
                  QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_5_Core>(&context) != nullptr;
  if (!ok)
    *reason = QStringLiteral("the context is OpenGL %1.%2").arg(format.majorVersion()).arg(format.minorVersion());
  context.doneCurrent();
  return ok;
}

GlTestWidget::GlTestWidget(Callback paint, Callback init, Callback cleanup)
    : paint_(std::move(paint)), init_(std::move(init)), cleanup_(std::move(cleanup))
{
  setFixedSize(200, 200);
}

GlTestWidget::~GlTestWidget()
{
  // Cleanup runs only if initializeGL obtained functions, and makeCurrent is needed because the
  // destructor may run with another context current.
  if (cleanup_ && functions_)
  {
    makeCurrent();
    cleanup_(functions_);
    doneCurrent();
  }
}

void GlTestWidget::initializeGL()
{
  // This is null when the context lacks 4.5 core; then init never runs and paintGL draws nothing.
  functions_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_5_Core>(QOpenGLContext::currentContext());
  if (functions_ && init_)
    init_(functions_);
}

void GlTestWidget::paintGL()
{
  if (!functions_)
    return;
  functions_->glClearColor(0, 0, 0, 1);
  functions_->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (paint_)
    paint_(functions_);
}
