/*
 * Renders small scenes through the GL buffer, line and shader classes and checks the grabbed
 * pixels and captured output. Each test hands Render three callbacks: init builds shaders and
 * buffers once the context exists, paint draws them, and cleanup resets every GL object while the
 * widget still owns its context. Objects made in init live in unique_ptrs declared in the test so
 * that paint and cleanup can reach them. Tests that wrap Render in CaptureStdout and
 * GetCapturedStdout treat any printed text as a GL or shader error. Pixel positions assume the 200
 * by 200 view that the line draws pass.
 */
#include "common/GlTestSupport.h"
#include "gl/GlMath.h"
#include "gl/OpenGlBuffers.h"
#include "gl/ShaderProgram.h"

#include <QImage>
#include <QOpenGLFunctions_4_5_Core>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

namespace
{
// Shows a GL test widget, runs init once and paint at the grab, and returns the picture.
QImage Render(GlTestWidget::Callback paint, GlTestWidget::Callback init, GlTestWidget::Callback cleanup)
{
  GlTestWidget widget(std::move(paint), std::move(init), std::move(cleanup));
  widget.show();
  // The framebuffer is grabbed only after the window is exposed; if exposure or function lookup
  // fails, the test records a failure but still returns an image.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
  EXPECT_NE(widget.Functions(), nullptr);
  return widget.grabFramebuffer();
}

void ExpectColor(QImage const& image, int x, int y, int r, int g, int b, int tolerance)
{
  QColor const c = image.pixelColor(x, y);
  EXPECT_NEAR(c.red(), r, tolerance) << "at " << x << ", " << y;
  EXPECT_NEAR(c.green(), g, tolerance) << "at " << x << ", " << y;
  EXPECT_NEAR(c.blue(), b, tolerance) << "at " << x << ", " << y;
}

// Any pixel that is not pure black counts, so on a cleared black background this measures how many
// rows a horizontal band covers in one column.
int ColouredPixelsInColumn(QImage const& image, int x)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    count += image.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
  return count;
}

// Writes the values one after another from target with no bounds check, so the caller must make
// sure the buffer has room for all of them.
void Fill(float* target, std::initializer_list<float> values)
{
  for (float v : values)
    *target++ = v;
}
} // namespace

TEST(GlBuffers, ShadersCompileAndLinkSilently)
{
  CX_REQUIRE_GL_CORE();
  std::vector<GLint> linked;
  // Compile and link messages would be printed, so the capture must show that all four programs
  // build without a word.
  testing::internal::CaptureStdout();
  Render({},
         [&](QOpenGLFunctions_4_5_Core* f) {
           struct Paths
           {
             char const* v;
             char const* f;
             char const* g;
           };
           // The model pair, the basic pair alone, and the basic pair with each geometry stage; an
           // empty geometry path builds without reporting an error.
           for (Paths const& p : {Paths{GlShaders::ModelVertex, GlShaders::ModelFragment, ""},
                                  Paths{GlShaders::BasicVertex, GlShaders::BasicFragment, ""},
                                  Paths{GlShaders::BasicVertex, GlShaders::BasicFragment, GlShaders::LineGeometry},
                                  Paths{GlShaders::BasicVertex, GlShaders::BasicFragment,
                                        GlShaders::LineStripGeometry}})
           {
             ShaderProgram program(f, p.v, p.f, p.g);
             GLint status = 0;
             f->glGetProgramiv(program.GetProgram(), GL_LINK_STATUS, &status);
             linked.push_back(status);
           }
         },
         {});
  std::string const out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "");
  // A link status is recorded for each of the four programs, and each must be GL_TRUE.
  EXPECT_EQ(linked, std::vector<GLint>(4, GL_TRUE));
}

TEST(GlBuffers, ModelShaderShadesByNormal)
{
  CX_REQUIRE_GL_CORE();
  struct Case
  {
    Vector3 normal;
    int blue;
  };
  // A normal facing the viewer and one facing away both give 153, which is 0.6 of full blue, while
  // a sideways normal gives 76, about 0.3; the two z cases show that the sign of the normal does
  // not change the shade.
  for (Case const& c : {Case{{0, 0, 1}, 153}, Case{{0, 0, -1}, 153}, Case{{1, 0, 0}, 76}})
  {
    std::unique_ptr<ShaderProgram> shader;
    std::unique_ptr<IndexedVertexVAO> square;
    testing::internal::CaptureStdout();
    QImage const image = Render(
        [&](QOpenGLFunctions_4_5_Core*) {
          shader->UseShaderProgram();
          shader->SetMatrix4("transform", Matrix4::Identity());
          square->Draw();
        },
        [&](QOpenGLFunctions_4_5_Core* f) {
          shader = std::make_unique<ShaderProgram>(f, GlShaders::ModelVertex, GlShaders::ModelFragment, "");
          square = std::make_unique<IndexedVertexVAO>(f, GL_TRIANGLES);
          // Buffer 0 holds positions, buffer 1 a per-vertex colour and buffer 2 normals; 12 floats
          // is four vertices of three components each.
          for (int i = 0; i < 3; ++i)
            square->AddArrayBuffer(12);
          Fill(square->GetArrayBuffer(0), {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0});
          for (int v = 0; v < 4; ++v)
          {
            Fill(square->GetArrayBuffer(1) + 3 * v, {0, 0, 1});
            Fill(square->GetArrayBuffer(2) + 3 * v, {c.normal.x(), c.normal.y(), c.normal.z()});
          }
          // Every buffer must be submitted after it is filled, or the GPU would draw whatever the
          // buffer held before.
          for (std::size_t n = 0; n < 3; ++n)
            square->SubmitArrayBuffer(n);
          square->AddElementBuffer(6);
          // Two triangles, (0,1,2) and (0,2,3), share the diagonal and together cover the quad.
          unsigned int const indices[6] = {0, 1, 2, 0, 2, 3};
          std::copy(indices, indices + 6, square->GetElementBuffer());
          square->SubmitElementBuffer();
        },
        [&](QOpenGLFunctions_4_5_Core*) {
          square.reset();
          shader.reset();
        });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The centre lies inside the quad and gets the shaded blue, while the corner pixel lies
    // outside it and must stay exactly black.
    ExpectColor(image, 100, 100, 0, 0, c.blue, 1);
    ExpectColor(image, 10, 10, 0, 0, 0, 0);
  }
}

TEST(GlBuffers, RectsFillWithBasicColour)
{
  CX_REQUIRE_GL_CORE();
  std::unique_ptr<OpenGlRects> rects;
  std::vector<float> stored;
  QImage const image = Render([&](QOpenGLFunctions_4_5_Core*) { rects->Draw(Matrix4::Identity()); },
                              [&](QOpenGLFunctions_4_5_Core* f) {
                                // The colour (1, 0.5, 0) reads back as 255, 128, 0, because 0.5
                                // times 255 is 127.5 and the tolerance of 1 absorbs the rounding.
                                rects = std::make_unique<OpenGlRects>(f, Vector3(1, 0.5f, 0));
                                rects->AddRect({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0},
                                               {-0.5f, 0.5f, 0});
                                // The floats are read back before submission to check how AddRect
                                // splits the four corners.
                                stored = rects->Buffer().GetFloatArray();
                                rects->SubmitArrayBuffer();
                              },
                              [&](QOpenGLFunctions_4_5_Core*) { rects.reset(); });
  // Corners a, b, c, d are stored as triangles (a, b, c) and (a, c, d), giving 18 floats.
  std::vector<float> const expected = {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0,
                                       -0.5f, -0.5f, 0, 0.5f, 0.5f,  0, -0.5f, 0.5f, 0};
  EXPECT_EQ(stored, expected);
  for (QPoint p : {QPoint(60, 60), QPoint(140, 60), QPoint(60, 140), QPoint(140, 140), QPoint(100, 100)})
    ExpectColor(image, p.x(), p.y(), 255, 128, 0, 1);
  // Pixel (20, 100) lies left of the quad's edge at 50, so it stays black.
  ExpectColor(image, 20, 100, 0, 0, 0, 0);
}

TEST(GlBuffers, LinesKeepPixelThicknessAtAnyDistance)
{
  CX_REQUIRE_GL_CORE();
  // Eight runs: two distances, two thicknesses, and both the separate-lines and line-strip
  // classes.
  for (float distance : {10.0f, 1000.0f})
    for (int thickness : {3, 1})
      for (bool strip : {false, true})
      {
        SCOPED_TRACE(testing::Message() << "distance " << distance << " thickness " << thickness
                                        << (strip ? " strip" : " lines"));
        // Half a pixel above the centre line, so the band's edges fall between pixel rows.
        float const pixel = 2.0f * 0.41421356f * distance / 200.0f;
        // pixel is the world height of one screen row at this distance; 0.41421356 is the
        // reciprocal of the 2.4142134 scale that Perspective gives for 45, so the visible height
        // is 2 × 0.414 × distance spread over 200 rows. At distance 10 that is about 0.0414, which
        // puts y at about 0.0207.
        float const y = 0.5f * pixel;
        // The line is pushed distance units in front of the camera, so the same world offset
        // shrinks on screen as distance grows.
        Matrix4 const transform =
            Matrix4::Perspective(1, 100000, 1, 45) * Matrix4::Translate(Vector3(0, 0, -distance));
        std::unique_ptr<OpenGlLines> lines;
        std::unique_ptr<OpenGlLineStrip> lineStrip;
        testing::internal::CaptureStdout();
        QImage const image = Render(
            [&](QOpenGLFunctions_4_5_Core*) {
              if (strip)
                lineStrip->Draw(transform, Vector2(200, 200));
              else
                lines->Draw(transform, Vector2(200, 200));
            },
            [&](QOpenGLFunctions_4_5_Core* f) {
              if (strip)
              {
                lineStrip = std::make_unique<OpenGlLineStrip>(f, thickness, Vector3(1, 1, 1));
                // Three vertices from -distance to distance reach past both sides of the view, so
                // columns 50 and 150 both cross the band.
                lineStrip->AddVertexBuffer({-distance, y, 0, 0, y, 0, distance, y, 0});
                lineStrip->SubmitArrayBuffer();
              }
              else
              {
                lines = std::make_unique<OpenGlLines>(f, thickness, Vector3(1, 1, 1));
                lines->AddLine({-distance, y, 0}, {distance, y, 0});
                lines->SubmitArrayBuffer();
              }
            },
            [&](QOpenGLFunctions_4_5_Core*) {
              lines.reset();
              lineStrip.reset();
            });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // The band is thickness rows tall at both distances, which shows that the width is kept in
        // pixels and not in world units.
        EXPECT_EQ(ColouredPixelsInColumn(image, 50), thickness);
        EXPECT_EQ(ColouredPixelsInColumn(image, 150), thickness);
      }
}

TEST(GlBuffers, IndexedArraysAndSharedVertexBuffer)
{
  CX_REQUIRE_GL_CORE();
  std::unique_ptr<IndexedVertexVAO> vao;
  std::unique_ptr<IndexedVertexVaoSharedVBO> shared;
  std::unique_ptr<ShaderProgram> basic;
  std::vector<unsigned int> indicesAfterGrowth;
  // Counts how many of the three out-of-range calls throw std::out_of_range.
  int throws = 0;
  QImage const image = Render(
      [&](QOpenGLFunctions_4_5_Core*) {
        basic->UseShaderProgram();
        basic->SetVector3("color", Vector3(0, 1, 0));
        basic->SetMatrix4("transform", Matrix4::Identity());
        shared->Draw();
      },
      [&](QOpenGLFunctions_4_5_Core* f) {
        vao = std::make_unique<IndexedVertexVAO>(f, GL_TRIANGLES);
        vao->AddArrayBuffer(9);
        vao->AddArrayBuffer(9);
        // Only array buffers 0 and 1 exist, so reading, fetching the VBO of, or submitting buffer
        // 2 must each throw.
        for (auto const& call : std::initializer_list<std::function<void()>>{
                 [&] { vao->GetArrayBuffer(2); }, [&] { vao->GetVBO(2); }, [&] { vao->SubmitArrayBuffer(2); }})
        {
          try
          {
            call();
          }
          catch (std::out_of_range const&)
          {
            ++throws;
          }
        }
        vao->AddElementBuffer(6);
        for (unsigned int i = 0; i < 6; ++i)
          vao->GetElementBuffer()[i] = i + 1;
        vao->AddElementBuffer(9);
        indicesAfterGrowth.assign(vao->GetElementBuffer(), vao->GetElementBuffer() + vao->GetElementBufferSize());

        Fill(vao->GetArrayBuffer(0), {-0.8f, -0.8f, 0, 0.8f, -0.8f, 0, 0, 0.8f, 0});
        vao->SubmitArrayBuffer(0);
        // The second VAO draws from the first VAO's vertex buffer 0, so cleanup resets shared
        // before vao.
        shared = std::make_unique<IndexedVertexVaoSharedVBO>(f, GL_TRIANGLES, vao->GetVBO(0));
        shared->AddElementBuffer(3);
        shared->GetElementBuffer()[0] = 0;
        shared->GetElementBuffer()[1] = 1;
        shared->GetElementBuffer()[2] = 2;
        shared->SubmitElementBuffer();
        basic = std::make_unique<ShaderProgram>(f, GlShaders::BasicVertex, GlShaders::BasicFragment, "");
      },
      [&](QOpenGLFunctions_4_5_Core*) {
        shared.reset();
        vao.reset();
        basic.reset();
      });
  EXPECT_EQ(throws, 3);
  EXPECT_EQ(indicesAfterGrowth, (std::vector<unsigned int>{1, 2, 3, 4, 5, 6, 0, 0, 0}));
  // Image rows grow downwards, so row 120 is slightly below the centre and inside the green
  // triangle, whose base lies along the bottom of the view.
  ExpectColor(image, 100, 120, 0, 255, 0, 0);
  ExpectColor(image, 5, 5, 0, 0, 0, 0);
}

TEST(GlBuffers, PipeArraySizes)
{
  CX_REQUIRE_GL_CORE();
  struct Case
  {
    int rings;
    std::size_t floats;
    std::size_t indices;
  };
  std::vector<std::pair<std::size_t, std::size_t>> sizes;
  std::unique_ptr<OpenGlPipe> pipe;
  testing::internal::CaptureStdout();
  Render([&](QOpenGLFunctions_4_5_Core*) { pipe->DrawBuffer(); },
         [&](QOpenGLFunctions_4_5_Core* f) {
           pipe = std::make_unique<OpenGlPipe>(f, GL_TRIANGLES);
           // Each GenerateBuffers call replaces the previous sizes, and the last call, with zero
           // rings, leaves empty buffers that are then submitted and drawn.
           for (int rings : {3, 1, 0})
           {
             pipe->GenerateBuffers(rings, 8);
             sizes.emplace_back(pipe->GetVertexBufferSize(), pipe->GetElementBufferSize());
           }
           pipe->SubmitBuffers();
         },
         [&](QOpenGLFunctions_4_5_Core*) { pipe.reset(); });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Three rings of 8 points give 3 × 8 × 3 = 72 floats and (3 − 1) × 8 × 6 = 96 indices for the
  // two bands between rings; one ring gives 24 floats and no indices because there is no second
  // ring to join; zero rings gives nothing.
  EXPECT_EQ(sizes, (std::vector<std::pair<std::size_t, std::size_t>>{{72, 96}, {24, 0}, {0, 0}}));
}

TEST(GlBuffers, UnreadableShadersAndUnknownUniforms)
{
  CX_REQUIRE_GL_CORE();
  std::vector<std::string> errors;
  std::string uniformOutput;
  Render({},
         [&](QOpenGLFunctions_4_5_Core* f) {
           // Each entry makes a different stage unreadable; a file that cannot be opened throws
           // std::invalid_argument naming the stage and the path.
           for (auto const& paths : std::vector<std::array<std::string, 3>>{
                    {GlShaders::BasicVertex, GlShaders::BasicFragment, ":/nope/geometry.txt"},
                    {":/nope/vertex.txt", GlShaders::BasicFragment, ""},
                    {GlShaders::BasicVertex, ":/nope/fragment.txt", ""}})
           {
             try
             {
               ShaderProgram program(f, paths[0], paths[1], paths[2]);
             }
             catch (std::invalid_argument const& e)
             {
               errors.push_back(e.what());
             }
           }
           try
           {
             // The lines class builds its own shaders; "lines" is absent from the expected list,
             // so constructing it must not throw.
             OpenGlLines lines(f, 3, Vector3(1, 1, 1));
             (void)lines;
           }
           catch (std::invalid_argument const&)
           {
             errors.push_back("lines");
           }
           ShaderProgram program(f, GlShaders::BasicVertex, GlShaders::BasicFragment, "");
           program.UseShaderProgram();
           // The capture starts only after the programs are built, so it holds just what the
           // unknown uniform produces.
           testing::internal::CaptureStdout();
           program.SetFloat("nope", 1.0f);
           uniformOutput = testing::internal::GetCapturedStdout();
         },
         {});
  EXPECT_EQ(errors, (std::vector<std::string>{"Failed to open geometry shader file: :/nope/geometry.txt",
                                              "Failed to open vertex shader file: :/nope/vertex.txt",
                                              "Failed to open fragment shader file: :/nope/fragment.txt"}));
  // An unknown uniform name is reported on stdout rather than thrown.
  EXPECT_EQ(uniformOutput, "GetUniformLocation Unknown uniform name: nope\n");
}
