// The caliper tube view on a real OpenGL 4.5 core context (Mesa under Xvfb).
#include "Caliper3DTestSupport.h"

#include "gl/OpenGlBuffers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions_4_5_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QWheelEvent>

#include <gmock/gmock.h>

#include <cmath>

namespace
{

// Reads vertex number vertex from a flat xyz float buffer; vertex 5 starts at index 15.
Vector3 At(float const* buffer, std::size_t vertex)
{
  return {buffer[3 * vertex], buffer[3 * vertex + 1], buffer[3 * vertex + 2]};
}

float VectorLength(Vector3 const& v)
{
  return std::sqrt(v.x() * v.x() + v.y() * v.y() + v.z() * v.z());
}

// The bearing (degrees) that marks the given finger of a 40-finger tool.
constexpr float BEARING_OF_FINGER_10 = 267.7f;
} // namespace

// Geometry

TEST(MFC_3DViewGeometry, MeshWireframeAndBearingSizes)
{
  CX_REQUIRE_GL_CORE();
  struct Case
  {
    std::size_t rows, fingers;
  };
  // The cases cover the smallest model of two rows, the 40-finger tool, and an uneven row and
  // finger count, which exercises the size formulas below.
  for (Case c : {Case{2, 8}, Case{5, 40}, Case{37, 24}})
  {
    SCOPED_TRACE(testing::Message() << c.rows << " rows x " << c.fingers << " fingers");
    ViewFixture f(c.fingers);
    std::vector<float> const bearing(c.rows, 90.0f);
    f.Send(MakeModel(c.rows, c.fingers, [](std::size_t, std::size_t) { return 2.0f; }, 1000.0, 0.5, &bearing));
    f.Show();
    ASSERT_NE(f.view->GetMesh(), nullptr);
    ASSERT_NE(f.view->GetWireframe(), nullptr);
    ASSERT_NE(f.view->GetBearingLine(), nullptr);
    // Sizes count floats and indices: three coordinates per vertex, six triangle indices per
    // finger for each gap between adjacent rows, and four line indices in the wireframe; for 5
    // rows x 40 fingers that gives 600, 960 and 640.
    EXPECT_EQ(f.view->GetMesh()->GetVertexBufferSize(), 3 * c.rows * c.fingers);
    EXPECT_EQ(f.view->GetMesh()->GetElementBufferSize(), 6 * c.fingers * (c.rows - 1));
    EXPECT_EQ(f.view->GetWireframe()->GetElementBufferSize(), 4 * c.fingers * (c.rows - 1));
    // A constant bearing: one point per row.
    EXPECT_EQ(f.view->GetBearingLine()->GetElementBufferSize(), 2 * (c.rows - 1));
    // Finger 0 of the top row lies on +y at z = 0; the last row is the model length down.
    float const* vertices = f.view->GetMesh()->GetVertexBuffer();
    Vector3 const top = At(vertices, 0);
    EXPECT_FLOAT_EQ(top.x(), 0.0f);
    EXPECT_FLOAT_EQ(top.y(), 1.0f);
    EXPECT_FLOAT_EQ(top.z(), 0.0f);
    // Whatever the depth span (0.5 m for two rows, 18 m for 37 rows), the last row lands at z =
    // -100, which is the initial model length.
    EXPECT_NEAR(At(vertices, (c.rows - 1) * c.fingers).z(), -100.0f, 1e-3);
    // A quarter turn round the ring from finger 0 lies on +x at the same unit distance at which
    // finger 0 lies on +y; for 8 fingers this is finger 2.
    EXPECT_NEAR(At(vertices, c.fingers / 4).x(), 1.0f, 1e-5);
  }
}

TEST(MFC_3DViewGeometry, BearingFingers)
{
  struct Case
  {
    float bearing;
    std::size_t finger;
  };
  // Finger numbers fall as the bearing rises: 0 degrees gives finger 39, 180 gives 19, and 360
  // wraps to finger 0; negative, over-range, NaN and infinite bearings all give finger 0.
  for (Case c : {Case{0.0f, 39}, Case{360.0f, 0}, Case{-1.0f, 0}, Case{400.0f, 0}, Case{180.0f, 19},
                 Case{BEARING_OF_FINGER_10, 10}, Case{std::nanf(""), 0}, Case{INFINITY, 0}})
    EXPECT_EQ(MFC_3DView::BearingFinger(c.bearing, 40), c.finger) << c.bearing;
}

TEST(MFC_3DViewGeometry, BearingPolylineFillsTheShorterWayRound)
{
  // This inverts the mapping checked above, so each case starts and ends exactly on a finger:
  // finger 0 is 360 degrees and finger 39 is 0 degrees.
  auto bearingOf = [](std::size_t finger) { return (39.0f - static_cast<float>(finger)) / 39.0f * 360.0f; };
  struct Case
  {
    std::size_t from, to;
    std::vector<unsigned int> secondRow;  // fingers appended on row 1
  };
  // Row 1 appends the fingers passed between the two bearings. The path wraps across 39/0 when
  // that way is shorter (2 to 37 goes 1, 0, 39, 38, 37), and an exact half-turn of 20 fingers
  // steps through decreasing finger numbers in both directions.
  for (Case const& c : {Case{10, 15, {11, 12, 13, 14, 15}}, Case{15, 10, {14, 13, 12, 11, 10}},
                        Case{39, 0, {0}}, Case{0, 39, {39}}, Case{10, 11, {11}}, Case{2, 37, {1, 0, 39, 38, 37}},
                        Case{37, 2, {38, 39, 0, 1, 2}}, Case{0, 20, {39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28,
                                                                     27, 26, 25, 24, 23, 22, 21, 20}},
                        Case{20, 0, {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}})
  {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    std::vector<unsigned int> const points =
        MFC_3DView::BearingPolyline({bearingOf(c.from), bearingOf(c.to)}, 40, 2);
    std::vector<unsigned int> expected{static_cast<unsigned int>(c.from)};
    for (unsigned int finger : c.secondRow)
      expected.push_back(40 + finger);
    EXPECT_EQ(points, expected);
  }
}

TEST(MFC_3DViewGeometry, NormalsOfStraightWallsAndOfASteps)
{
  CX_REQUIRE_GL_CORE();
  ViewFixture f(8);
  // Show comes before Send here, so the mesh is built from the model as soon as it is sent.
  f.Show();
  f.Send(UniformModel(5, 8, 2.0f));
  float const* normals = f.view->GetMesh()->GetNormalBuffer();
  for (std::size_t v = 0; v < 40; ++v)
  {
    SCOPED_TRACE(v);
    Vector3 const n = At(normals, v);
    // Vertices 0-7 and 32-39 are the first and last rows and carry zero normals; vertices on the
    // inner rows of a straight wall point radially, with unit length and no z part.
    if (v < 8 || v >= 32)
      EXPECT_EQ(VectorLength(n), 0.0f);
    else
    {
      EXPECT_NEAR(VectorLength(n), 1.0f, 1e-5);
      EXPECT_NEAR(n.z(), 0.0f, 1e-5);
    }
  }
  // The radius steps from 2 to 3 below row 2: the rows round the step lean along the axis.
  f.Send(MakeModel(5, 8, [](std::size_t, std::size_t row) { return row <= 2 ? 2.0f : 3.0f; }));
  normals = f.view->GetMesh()->GetNormalBuffer();
  for (std::size_t finger = 0; finger < 8; ++finger)
  {
    // Row 1 has radius 2 on both sides and stays flat, while row 2 has row 3 at radius 3 below it,
    // so its normal tilts along the axis and still has unit length.
    EXPECT_NEAR(At(normals, 1 * 8 + finger).z(), 0.0f, 1e-6);
    EXPECT_GT(std::abs(At(normals, 2 * 8 + finger).z()), 1e-3f);
    EXPECT_NEAR(VectorLength(At(normals, 2 * 8 + finger)), 1.0f, 1e-5);
  }
}

// Pixels

TEST(MFC_3DViewPixels, MiddleOfAUniformTubeShowsThirtyPercentOfItsColour)
{
  CX_REQUIRE_GL_CORE();
  struct Case
  {
    float radius;
    int r, g, b;
  };
  // Expected colours are about 30 percent of full brightness (0.3 * 255 is about 76): at centre 2,
  // radius 2 expects green, 1.5 expects blue, and 2.5 expects equal channels.
  for (Case c : {Case{2.0f, 0, 76, 0}, Case{1.5f, 0, 0, 76}, Case{2.5f, 76, 76, 76}})
  {
    SCOPED_TRACE(c.radius);
    ViewFixture f;
    f.Send(UniformModel(50, 40, c.radius));
    QImage const image = f.Show();
    QColor const middle = image.pixelColor(200, 200);
    EXPECT_TRUE(Near(middle, c.r, c.g, c.b, 3)) << middle.name().toStdString();
    // The help text is white at the top left.
    EXPECT_GT(CountPixels(image.copy(0, 0, 220, 110), 255, 255, 255, 40), 0);
  }
}

TEST(MFC_3DViewPixels, WireframeCursorAndBearingLine)
{
  CX_REQUIRE_GL_CORE();
  // Standard output is captured across the whole lifetime of the view, so the check after the
  // block also sees anything printed while the view is being destroyed.
  testing::internal::CaptureStdout();
  {
    ViewFixture f;
    std::vector<float> const bearing(60, BEARING_OF_FINGER_10);
    f.Send(MakeModel(60, 40, [](std::size_t, std::size_t) { return 2.0f; }, 1000.0, 0.5, &bearing));
    QImage image = f.Show();
    // Before F is pressed, the image must hold no wireframe green (0, 127, 0) and no yellow
    // bearing line.
    EXPECT_EQ(CountPixels(image, 0, 127, 0, 1), 0);
    EXPECT_EQ(CountPixels(image, 255, 255, 0, 40), 0) << "no bearing line without the wireframe";

    // F: green lines and the yellow bearing line along the finger facing the camera.
    QTest::keyClick(f.view.get(), Qt::Key_F);
    EXPECT_TRUE(f.view->IsWireframeShown());
    image = f.view->grabFramebuffer();
    EXPECT_GT(CountPixels(image, 0, 127, 0, 1), 100);
    // Three columns across the middle each cross the yellow line in 2 to 4 pixels, so the line is
    // thin and runs along the tube.
    for (int x : {150, 200, 250})
    {
      SCOPED_TRACE(x);
      int yellow = 0;
      for (int y = 180; y < 220; ++y)
        if (Near(image.pixelColor(x, y), 255, 255, 0, 40))
          ++yellow;
      EXPECT_GE(yellow, 2);
      EXPECT_LE(yellow, 4);
    }
    EXPECT_EQ(PendingGlError(*f.view), static_cast<GLenum>(GL_NO_ERROR));

    // A cursor in the middle row brings the cyan band; leaving the track removes it.
    EXPECT_EQ(CountPixels(image, 0, 255, 255, 10), 0);
    // The offset is span * 30.5 / 60, so the fraction times 60 rows is 30.5, which truncates to
    // inner row 30 and stays clear of a row boundary.
    f.view->OnUpdate3DMouseCursor(Depth(1000.0 + 29.5 * 30.5 / 60.0));
    EXPECT_TRUE(f.view->IsCursorShown());
    image = f.view->grabFramebuffer();
    EXPECT_GT(CountPixels(image, 0, 255, 255, 10), 0);
    f.view->OnMouseLeave();
    image = f.view->grabFramebuffer();
    EXPECT_EQ(CountPixels(image, 0, 255, 255, 10), 0);
    EXPECT_EQ(PendingGlError(*f.view), static_cast<GLenum>(GL_NO_ERROR));
  }
  std::string const out = testing::internal::GetCapturedStdout();
  // Nothing the view printed to standard output may contain ERROR.
  EXPECT_THAT(out, testing::Not(testing::HasSubstr("ERROR")));
}

TEST(MFC_3DViewPixels, ModelSentBeforeTheFirstShowIsDrawnAtOnce)
{
  CX_REQUIRE_GL_CORE();
  ViewFixture f;
  f.Send(UniformModel(50, 40, 2.0f));
  // A model sent before the first show is not built yet (count 0); the first show must build it
  // and draw the green middle at once.
  EXPECT_EQ(f.view->GetMeshBuildCount(), 0);
  QImage const first = f.Show();
  EXPECT_TRUE(Near(first.pixelColor(200, 200), 0, 76, 0, 3));
}

TEST(MFC_3DViewPixels, AViewMovedIntoAnotherWindowDrawsWithItsNewContext)
{
  CX_REQUIRE_GL_CORE();
  QWidget host;  // outlives the view, which the fixture deletes first
  ViewFixture f;
  f.Send(UniformModel(50, 40, 2.0f));
  f.Show();
  // The move replaces the view's context: nothing of the old one may be used.
  host.resize(400, 400);
  f.view->setParent(&host);
  f.view->move(0, 0);
  f.view->show();
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  QImage const image = f.view->grabFramebuffer();
  EXPECT_TRUE(Near(image.pixelColor(200, 200), 0, 76, 0, 3)) << image.pixelColor(200, 200).name().toStdString();
  // PendingGlError drains every queued error and reports the first one, so any error raised in the
  // new context fails this check.
  EXPECT_EQ(PendingGlError(*f.view), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(MFC_3DViewPixels, CursorBandRows)
{
  CX_REQUIRE_GL_CORE();
  ViewFixture f(8);
  f.Send(UniformModel(10, 8, 2.0f));
  f.Show();
  // Rows 0 ... 9 at 1000 ... 1004.5; the row of a depth is trunc(10 * fraction).
  for (double depth : {1000.0, 1004.5, 999.0, 1100.0, 1004.1})
  {
    f.view->OnUpdate3DMouseCursor(Depth(depth));
    EXPECT_FALSE(f.view->IsCursorShown()) << depth;
  }
  // trunc(10 * 0.5 / 4.5) = trunc(1.11) = 1.
  f.view->OnUpdate3DMouseCursor(Depth(1000.5));  // row 1: the band covers rows 0 to 2
  ASSERT_TRUE(f.view->IsCursorShown());
  float* band = f.view->GetCursorBand()->GetArrayBuffer(0);
  float const* mesh = f.view->GetMesh()->GetVertexBuffer();
  // The band's 24 vertices are three rings of 8, and their z values match mesh rows 0 to 2.
  for (std::size_t v = 0; v < 24; ++v)
    EXPECT_EQ(band[3 * v + 2], mesh[3 * v + 2]) << v;
  // Three rings have two gaps between them, with six indices per finger in each gap: 2 * 6 * 8 =
  // 96.
  EXPECT_EQ(f.view->GetCursorBand()->GetElementBufferSize(), 12u * 8u);
}

TEST(MFC_3DViewPixels, CursorBandFindsItsRowAcrossAGap)
{
  CX_REQUIRE_GL_CORE();
  ViewFixture f(8);
  // Rows 0 ... 4 at 1000 ... 1002, rows 5 ... 9 at 1010 ... 1012: no rows where
  // the track had no samples.
  CaliperModel model = UniformModel(10, 8, 2.0f);
  for (std::size_t d = 0; d < 10; ++d)
    (*model.depths)[d] = Depth((d < 5 ? 1000.0 : 1007.5) + 0.5 * static_cast<double>(d));
  f.Send(model);
  f.Show();
  // Row 6 is at 1010.5 m: its place among the rows is 6 of 9, so the band's
  // middle ring is row trunc(10 * 6 / 9) = 6.
  f.view->OnUpdate3DMouseCursor(Depth(1010.5));
  ASSERT_TRUE(f.view->IsCursorShown());
  float const* band = f.view->GetCursorBand()->GetArrayBuffer(0);
  float const* mesh = f.view->GetMesh()->GetVertexBuffer();
  // Ring r of the band matches mesh row 5 + r, so the band covers rows 5, 6 and 7 around row 6
  // even though the depths jump between rows 4 and 5.
  for (std::size_t ring = 0; ring < 3; ++ring)
    for (std::size_t finger = 0; finger < 8; ++finger)
      EXPECT_EQ(band[3 * (ring * 8 + finger) + 2], mesh[3 * ((5 + ring) * 8 + finger) + 2]) << ring << " " << finger;
}

// Degenerate models: kept, but nothing is built or drawn.
TEST(MFC_3DViewPixels, DegenerateModelsDrawNothing)
{
  CX_REQUIRE_GL_CORE();
  struct Case
  {
    char const* name;
    CaliperModel model;
  };
  std::vector<float> const nanBearing(3, std::nanf(""));
  // The cases are a single row, a zero depth span (step 0) and 39 fingers in a 40-finger view.
  // Each one follows a drawn 20-row model; it must blank the view, while keys and cursor calls
  // leave the length factor and the model length of 100 as they were.
  for (Case const& c : {Case{"one row", UniformModel(1, 40, 2.0f)},
                        Case{"zero span", MakeModel(4, 40, [](std::size_t, std::size_t) { return 2.0f; }, 1000.0, 0.0)},
                        Case{"too few fingers", UniformModel(5, 39, 2.0f)}})
  {
    SCOPED_TRACE(c.name);
    ViewFixture f;
    f.Send(UniformModel(20, 40, 2.0f));
    f.Show();
    double const factor = f.view->GetLengthFactor();
    f.Send(c.model);
    EXPECT_FALSE(f.view->HasDrawableModel());
    f.view->OnUpdate3DMouseCursor(Depth(1000.0));
    for (Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_R, Qt::Key_F})
      QTest::keyClick(f.view.get(), key);
    EXPECT_FALSE(f.view->IsCursorShown());
    EXPECT_EQ(f.view->GetLengthFactor(), factor);
    EXPECT_EQ(f.view->GetModelLength().GetValue_metric(), 100.0);
    QImage const image = f.view->grabFramebuffer();
    EXPECT_EQ(CountPixels(image, 0, 0, 0, 0), image.width() * image.height());
  }
  // A bearing that is not a number marks finger 0.
  ViewFixture f;
  // With three rows of NaN bearing, the first bearing-line index is vertex 0, which is finger 0 of
  // row 0.
  f.Send(MakeModel(3, 40, [](std::size_t, std::size_t) { return 2.0f; }, 1000.0, 0.5, &nanBearing));
  f.Show();
  ASSERT_NE(f.view->GetBearingLine(), nullptr);
  EXPECT_EQ(f.view->GetBearingLine()->GetElementBuffer()[0], 0u);
}

// Controls

TEST(MFC_3DViewControls, KeysScaleTheTube)
{
  CX_REQUIRE_GL_CORE();
  ViewFixture f;
  f.Send(UniformModel(21, 40, 2.0f));  // 10 m
  f.Show();
  // A factor of 10 maps the 10 m of track onto the default model length of 100.
  EXPECT_DOUBLE_EQ(f.view->GetLengthFactor(), 10.0);
  QTest::keyClick(f.view.get(), Qt::Key_D);
  QTest::keyClick(f.view.get(), Qt::Key_D);
  // Each D doubles the factor (10, 20, 40), so the model length becomes 400 and the last row, row
  // 20, sits at z = -400.
  EXPECT_DOUBLE_EQ(f.view->GetLengthFactor(), 40.0);
  EXPECT_DOUBLE_EQ(f.view->GetModelLength().GetValue_metric(), 400.0);
  EXPECT_NEAR(At(f.view->GetMesh()->GetVertexBuffer(), 20 * 40).z(), -400.0f, 1e-3);
  // A halves the factor, bringing the model length back to 200.
  QTest::keyClick(f.view.get(), Qt::Key_A);
  EXPECT_DOUBLE_EQ(f.view->GetModelLength().GetValue_metric(), 200.0);
  // From the starting radius scale of 0.5, W doubles it to 1; each S then halves it, so two
  // presses give 0.25.
  QTest::keyClick(f.view.get(), Qt::Key_W);
  EXPECT_FLOAT_EQ(f.view->GetRadiusScale(), 1.0f);
  QTest::keyClick(f.view.get(), Qt::Key_S);
  QTest::keyClick(f.view.get(), Qt::Key_S);
  EXPECT_FLOAT_EQ(f.view->GetRadiusScale(), 0.25f);
  QTest::keyClick(f.view.get(), Qt::Key_F);
  QTest::keyClick(f.view.get(), Qt::Key_Left);
  // R brings the length, the factor, the radius scale and the wireframe back to their start
  // values, and afterwards the camera x reads -80 even though Left was pressed.
  QTest::keyClick(f.view.get(), Qt::Key_R);
  EXPECT_DOUBLE_EQ(f.view->GetModelLength().GetValue_metric(), 100.0);
  EXPECT_DOUBLE_EQ(f.view->GetLengthFactor(), 10.0);
  EXPECT_FLOAT_EQ(f.view->GetRadiusScale(), 0.5f);
  EXPECT_FALSE(f.view->IsWireframeShown());
  EXPECT_FLOAT_EQ(f.view->GetCameraTranslation().x(), -80.0f);
}

TEST(MFC_3DViewControls, WheelRollsAndMouseTurnsAndPans)
{
  CX_REQUIRE_GL_CORE();
  ViewFixture f;
  f.Send(UniformModel(21, 40, 2.0f));
  f.Show();
  auto wheel = [&](int delta) {
    QPointF const at(200, 200);
    QWheelEvent event(at, f.view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.view.get(), &event);
  };
  // Each wheel notch of 120 rolls the view by 15 degrees; 24 notches reach 360, which is kept
  // rather than wrapped to 0, and one notch back gives 345.
  wheel(120);
  EXPECT_FLOAT_EQ(f.view->GetRollAngle(), 15.0f);
  for (int i = 1; i < 24; ++i)
    wheel(120);
  EXPECT_FLOAT_EQ(f.view->GetRollAngle(), 360.0f);
  wheel(-120);
  EXPECT_FLOAT_EQ(f.view->GetRollAngle(), 345.0f);

  auto drag = [&](Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(f.view.get(), button, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), f.view->mapToGlobal(QPointF(to)), Qt::NoButton, button,
                     Qt::NoModifier);
    QApplication::sendEvent(f.view.get(), &move);
    QTest::mouseRelease(f.view.get(), button, Qt::NoModifier, to);
  };
  // A left drag turns the view by half a degree per pixel from 270: +20 px gives 280, +200 px
  // wraps 380 to 20, and -100 px takes 20 - 50 round to 330.
  drag(Qt::LeftButton, QPoint(100, 100), QPoint(120, 100));
  EXPECT_FLOAT_EQ(f.view->GetViewAngles().y(), 280.0f);
  drag(Qt::LeftButton, QPoint(100, 100), QPoint(300, 100));
  EXPECT_FLOAT_EQ(f.view->GetViewAngles().y(), 20.0f);
  drag(Qt::LeftButton, QPoint(300, 100), QPoint(200, 100));
  EXPECT_FLOAT_EQ(f.view->GetViewAngles().y(), 330.0f);

  // A right drag pans as MoveView does at the same orbit angle.
  ViewFixture other;
  // other is never shown; a 120-pixel drag brings it to the same 330-degree orbit angle as f (270
  // + 60), so the two pans can be compared.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(other.view.get(), &press);
  QMouseEvent turn(QEvent::MouseMove, QPointF(120, 0), QPointF(120, 0), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(other.view.get(), &turn);
  ASSERT_FLOAT_EQ(other.view->GetViewAngles().y(), 330.0f);
  other.view->MoveView(7, -3);
  // A right drag of (7, -3) must move the camera in x and z exactly as MoveView(7, -3) does.
  drag(Qt::RightButton, QPoint(50, 50), QPoint(57, 47));
  EXPECT_FLOAT_EQ(f.view->GetCameraTranslation().x(), other.view->GetCameraTranslation().x());
  EXPECT_FLOAT_EQ(f.view->GetCameraTranslation().z(), other.view->GetCameraTranslation().z());
  EXPECT_NE(f.view->GetCameraTranslation().x(), -80.0f);
}

TEST(MFC_3DViewControls, HiddenViewKeepsModelsAndBuildsOnShow)
{
  CX_REQUIRE_GL_CORE();
  ViewFixture f;
  f.Show();
  f.Send(UniformModel(20, 40, 2.0f));
  // While the view is shown, each Send and each scale change rebuilds the mesh at once.
  EXPECT_EQ(f.view->GetMeshBuildCount(), 1);
  f.view->SetCenterScale(2.2);
  EXPECT_EQ(f.view->GetMeshBuildCount(), 2);
  f.view->hide();
  for (int i = 0; i < 3; ++i)
    f.Send(UniformModel(20 + i, 40, 2.0f));
  f.view->SetVariation(0.3);
  // While the view is hidden, the models and the variation are only stored; the build count stays
  // at 2.
  EXPECT_EQ(f.view->GetMeshBuildCount(), 2);
  f.view->show();
  // Show builds once, from the last model sent (22 rows), not once for each model that was stored.
  EXPECT_EQ(f.view->GetMeshBuildCount(), 3);
  EXPECT_EQ(f.view->GetMesh()->GetVertexBufferSize(), 3u * 22u * 40u);
  f.Send(UniformModel(30, 40, 2.0f));
  EXPECT_EQ(f.view->GetMeshBuildCount(), 4);
}
