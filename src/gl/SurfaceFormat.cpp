/*
 * Sets the process-wide default GL surface format and probes once whether GL widgets can be shown
 * on the running platform.
 */
#include "gl/SurfaceFormat.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

void SetDefaultSurfaceFormat()
{
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(4, 5);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  format.setSamples(0);
  QSurfaceFormat::setDefaultFormat(format);
}

bool CanShowOpenGlWidgets()
{
  // A function-local static, so the probe runs on the first call only and later calls return the
  // cached answer.
  static bool const usable = [] {
    QString const platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
      return false;
    QOpenGLContext context;
    if (!context.create())
      return false;
    QOffscreenSurface surface;
    // The surface takes the context's actual format, so makeCurrent pairs two matching formats.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
      return false;
    // Releases the context so the probe leaves nothing current; both temporaries are destroyed
    // when the lambda returns.
    context.doneCurrent();
    return true;
  }();
  return usable;
}
