#pragma once

#include "caliper/MFC_3DView.h"
#include "common/GlTestSupport.h"
#include "model/core/Depth.h"

#include <QImage>
#include <QOpenGLFunctions_4_5_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// A caliper model as the track sends it: fingers radii[f][row], an optional
// bearing curve after them, and the row depths.
struct CaliperModel
{
  std::shared_ptr<std::vector<std::vector<float>>> radii;
  std::shared_ptr<std::vector<Depth>> depths;
  bool hasBearing = false;
};

// rows x fingers with radius(f, row); depths from top in steps of step metres.
inline CaliperModel MakeModel(std::size_t rows, std::size_t fingers,
                              std::function<float(std::size_t, std::size_t)> const& radius, double top = 1000.0,
                              double step = 0.5, std::vector<float> const* bearing = nullptr)
{
  CaliperModel model;
  model.radii = std::make_shared<std::vector<std::vector<float>>>(fingers, std::vector<float>(rows));
  for (std::size_t f = 0; f < fingers; ++f)
    for (std::size_t d = 0; d < rows; ++d)
      (*model.radii)[f][d] = radius(f, d);
  if (bearing)
  {
    model.radii->push_back(*bearing);
    model.hasBearing = true;
  }
  model.depths = std::make_shared<std::vector<Depth>>();
  for (std::size_t d = 0; d < rows; ++d)
    model.depths->push_back(Depth(top + static_cast<double>(d) * step));
  return model;
}

inline CaliperModel UniformModel(std::size_t rows, std::size_t fingers, float radius)
{
  return MakeModel(rows, fingers, [radius](std::size_t, std::size_t) { return radius; });
}

// A 3D view of N fingers, owned by the test.
struct ViewFixture
{
  std::shared_ptr<std::vector<float>> values;
  std::unique_ptr<MFC_3DView> view;

  explicit ViewFixture(std::size_t fingers = 40)
      : values(std::make_shared<std::vector<float>>(fingers, 0.0f)), view(std::make_unique<MFC_3DView>(values))
  {
  }

  void Send(CaliperModel const& model) { view->Update3DModel(model.radii, model.depths, model.hasBearing); }

  QImage Show(int width = 400, int height = 400)
  {
    view->resize(width, height);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view->grabFramebuffer();
  }
};

inline bool Near(QColor const& colour, int r, int g, int b, int tolerance)
{
  return std::abs(colour.red() - r) <= tolerance && std::abs(colour.green() - g) <= tolerance &&
         std::abs(colour.blue() - b) <= tolerance;
}

// Pixels within tolerance of the colour.
inline int CountPixels(QImage const& image, int r, int g, int b, int tolerance)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Near(image.pixelColor(x, y), r, g, b, tolerance))
        ++count;
  return count;
}

// The first pending GL error of the view's context.
inline GLenum PendingGlError(MFC_3DView& view)
{
  view.makeCurrent();
  auto* f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_5_Core>(view.context());
  GLenum first = GL_NO_ERROR;
  for (GLenum e = f->glGetError(); e != GL_NO_ERROR; e = f->glGetError())
    if (first == GL_NO_ERROR)
      first = e;
  view.doneCurrent();
  return first;
}
