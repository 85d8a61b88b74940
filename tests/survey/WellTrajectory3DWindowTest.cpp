/*
 * Tests the 3D well trajectory window end to end: the tube mesh built from a survey, the initial
 * camera and its mouse, wheel and key controls, the scale box with its grid, walls and
 * projections, the drawn picture, and the window's life when reparented or when its survey
 * changes. Most tests build a WindowFixture around a survey and call Show to get a first frame.
 * They then read buffers back through GetTube and GetScale, or sample pixels from grabFramebuffer.
 * Tests that need a real context start with CX_REQUIRE_GL_CORE; the camera and bounds tests drive
 * the window or OpenGl3DScale without showing anything. Mouse and wheel input goes straight to the
 * widget as synthetic events through the helpers below.
 */
#include "Trajectory3DTestSupport.h"

#include "gl/OpenGlBuffers.h"
#include "gl/ShaderProgram.h"
#include "model/core/SettingsSingleton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace
{
// Reads the index-th xyz triple from a flat float buffer, so index counts vertices, not floats.
Vector3 Vertex(float const* array, std::size_t index)
{
  return {array[3 * index], array[3 * index + 1], array[3 * index + 2]};
}

float Length3(Vector3 const& v)
{
  return std::sqrt(v.x() * v.x() + v.y() * v.y() + v.z() * v.z());
}

float Dot(Vector3 const& a, Vector3 const& b)
{
  return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}

// Averages the eight vertices of one ring; rings are stored one after another, eight vertices
// each, so ring r starts at vertex 8r.
Vector3 RingCentre(OpenGlPipe const& tube, std::size_t ring)
{
  Vector3 sum;
  for (std::size_t k = 0; k < 8; ++k)
    sum = sum + Vertex(tube.GetVertexBuffer(), 8 * ring + k);
  return sum / 8.0f;
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
  // QMouseEvent carries both positions, so the local point is also mapped to screen coordinates
  // through the widget.
  QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// A press, one move and a release: the whole drag arrives as a single step of the full offset, so
// the expected angles and translations follow from the total pixel distance.
void Drag(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to)
{
  SendMouse(w, QEvent::MouseButtonPress, from, button, button);
  SendMouse(w, QEvent::MouseMove, to, Qt::NoButton, button);
  SendMouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

void Wheel(QWidget* w, int delta)
{
  // A delta of 120 is one standard wheel notch; the tests read it back as 15 degrees of model
  // angle.
  QWheelEvent event(QPointF(10, 10), QPointF(w->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

void ExpectVector(Vector3 const& v, float x, float y, float z, float tolerance)
{
  EXPECT_NEAR(v.x(), x, tolerance);
  EXPECT_NEAR(v.y(), y, tolerance);
  EXPECT_NEAR(v.z(), z, tolerance);
}

// Compares colours channel by channel within a tolerance, since shading makes exact pixel values
// vary slightly.
bool Near(QColor const& c, int r, int g, int b, int tolerance)
{
  return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance &&
         std::abs(c.blue() - b) <= tolerance;
}
} // namespace

TEST(WellTrajectory3DTube, RingsVerticesAndIndices)
{
  CX_REQUIRE_GL_CORE();
  struct Case
  {
    double bottom;
    double top;
    int rings;
    std::size_t vertices;
    std::size_t indices;
  };
  // Rings come every half metre of path, floor(length × 2): 1000 m gives 2000 rings, 8 vertices
  // each so 16000, and 1999 gaps × 8 quads × 6 indices = 95952; 1 m gives 2 rings and 48 indices;
  // 0.75 m gives one ring and no triangles; 0.3 m gives nothing.
  for (Case const& c : {Case{1000, 0, 2000, 16000, 95952}, Case{1, 0, 2, 16, 48}, Case{0.75, 0, 1, 8, 0},
                        Case{1000.3, 1000, 0, 0, 0}})
  {
    SCOPED_TRACE(c.bottom);
    WindowFixture f(VerticalSurvey(c.top, c.bottom));
    // The ring count is known before the window is shown, while the buffer sizes are read only
    // after Show.
    EXPECT_EQ(f.window->GetRingCount(), c.rings);
    QImage const image = f.Show();
    ASSERT_TRUE(f.window->IsGlReady());
    OpenGlPipe const& tube = *f.window->GetTube();
    EXPECT_EQ(tube.GetVertexBufferSize() / 3, c.vertices);
    EXPECT_EQ(tube.GetElementBufferSize(), c.indices);
    // Ring 1999 lies 1999 × 0.5 = 999.5 down on negative y, centred on the vertical axis.
    if (c.rings == 2000)
      ExpectVector(RingCentre(tube, 1999), 0, -999.5f, 0, 1e-3f);
    if (c.rings == 0)
    {
      // Only the box: the wall shows at the left edge.
      EXPECT_TRUE(Near(image.pixelColor(20, 200), 204, 204, 204, 3)) << image.pixelColor(20, 200).name().toStdString();
    }
  }
}

TEST(WellTrajectory3DTube, VerticalRingsNormalsIndicesAndColours)
{
  CX_REQUIRE_GL_CORE();
  WindowFixture f(VerticalSurvey(0, 1.5));
  f.Show();
  OpenGlPipe const& tube = *f.window->GetTube();
  // 1.5 m gives 3 rings × 8 vertices × 3 floats = 72.
  ASSERT_EQ(tube.GetVertexBufferSize(), 3u * 24);
  for (std::size_t ring = 0; ring < 3; ++ring)
  {
    // Ring r sits 0.5 r below the top, on negative y.
    Vector3 const centre(0, -0.5f * ring, 0);
    // Vertex 0 of each ring points along +z and vertex 2 along −x, both at radius 5.
    ExpectVector(Vertex(tube.GetVertexBuffer(), 8 * ring) - centre, 0, 0, 5, 1e-4f);
    ExpectVector(Vertex(tube.GetVertexBuffer(), 8 * ring + 2) - centre, -5, 0, 0, 1e-4f);
    for (std::size_t k = 0; k < 8; ++k)
    {
      Vector3 const normal = Vertex(tube.GetNormalBuffer(), 8 * ring + k);
      // Only the inner ring gets unit outward normals, its offset divided by the radius 5; the
      // first and last rings carry all-zero normals, checked exactly.
      if (ring == 1)
      {
        Vector3 const outward = (Vertex(tube.GetVertexBuffer(), 8 * ring + k) - centre) / 5.0f;
        ExpectVector(normal, outward.x(), outward.y(), outward.z(), 1e-4f);
      }
      else
        ExpectVector(normal, 0, 0, 0, 0);
      // Every vertex is coloured pure blue.
      ExpectVector(Vertex(tube.GetColorBuffer(), 8 * ring + k), 0, 0, 1, 0);
    }
  }
  std::vector<unsigned int> const indices(tube.GetElementBuffer(), tube.GetElementBuffer() + 18);
  // Each quad between neighbouring rings is two triangles on vertices k and k+1 of one ring and
  // the same two plus 8 on the next; the first and third groups of six are checked, for k = 0 and
  // k = 1.
  EXPECT_EQ(std::vector<unsigned int>(indices.begin(), indices.begin() + 6),
            (std::vector<unsigned int>{0, 1, 8, 1, 9, 8}));
  EXPECT_EQ(std::vector<unsigned int>(indices.begin() + 12, indices.begin() + 18),
            (std::vector<unsigned int>{1, 2, 9, 2, 10, 9}));
}

TEST(WellTrajectory3DTube, InclinedTubeIsRoundAndSquareToThePath)
{
  CX_REQUIRE_GL_CORE();
  WindowFixture f(MakeSurvey({{Depth(0), 45, 90}, {Depth(100), 45, 90}}));
  f.Show();
  OpenGlPipe const& tube = *f.window->GetTube();
  // A 45° inclination at azimuth 90 runs east and down equally; x is east and y is up, so the unit
  // direction is (√0.5, −√0.5, 0).
  Vector3 const direction(std::sqrt(0.5f), -std::sqrt(0.5f), 0);
  // 24 floats per ring, 8 vertices × 3; 100 m at two rings per metre gives 200.
  std::size_t const rings = tube.GetVertexBufferSize() / 24;
  ASSERT_EQ(rings, 200u);
  for (std::size_t ring = 0; ring < rings; ++ring)
  {
    Vector3 const centre = RingCentre(tube, ring);
    for (std::size_t k = 0; k < 8; ++k)
    {
      Vector3 const radius = Vertex(tube.GetVertexBuffer(), 8 * ring + k) - centre;
      // Each vertex lies 5 from its ring centre with an offset perpendicular to the path, so the
      // rings are circles square to the tube.
      ASSERT_NEAR(Length3(radius), 5.0f, 1e-3f) << ring << " " << k;
      ASSERT_NEAR(Dot(radius, direction), 0.0f, 1e-3f) << ring << " " << k;
    }
  }
}

TEST(WellTrajectory3DCamera, InitialCamera)
{
  struct Case
  {
    char const* name;
    DirectionalSurveyData survey;
    Vector3 angles;
    Vector3 translation;
  };
  // The translation moves the path's midpoint to the origin and backs off along the view: 1000 m
  // at 45° reaches 707.107 east and down, so the midpoint is 353.553 each way. The distances
  // 938.909, 1327.817 and 132.782 are each 1.32782 times the path's largest extent (707.107, 1000,
  // 100). A path heading north turns the camera to yaw 270 and puts the distance on x; north is
  // −z, so +353.553 undoes the midpoint's z.
  Case const cases[] = {
      {"inclined east", MakeSurvey({{Depth(0), 45, 90}, {Depth(1000), 45, 90}}), {0, 0, 0},
       {-353.553f, 353.553f, -938.909f}},
      {"inclined north", MakeSurvey({{Depth(0), 45, 0}, {Depth(1000), 45, 0}}), {0, 270, 0},
       {-938.909f, 353.553f, 353.553f}},
      {"vertical", VerticalSurvey(0, 1000), {0, 0, 0}, {0, 500, -1327.817f}},
      {"deep start", VerticalSurvey(2000, 2100), {0, 0, 0}, {0, 2050, -132.782f}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    QList<WellComponent> const none;
    WellTrajectory3DWindow window(c.survey, none);
    ExpectVector(window.GetCameraAngles(), c.angles.x(), c.angles.y(), c.angles.z(), 0.01f);
    ExpectVector(window.GetViewTranslation(), c.translation.x(), c.translation.y(), c.translation.z(), 0.01f);
    // A new window starts with no model rotation.
    EXPECT_EQ(window.GetModelAngle(), 0.0f);
  }
}

TEST(WellTrajectory3DCamera, AnglesAndWrapping)
{
  struct Direction
  {
    Vector3 v;
    float yaw;
  };
  // Yaw is measured from −z towards +x: −z is 0, +x 90, +z 180, −x 270, and the diagonal (1, 0,
  // −1) 45.
  for (Direction const& d : {Direction{{0, 0, -1}, 0}, Direction{{1, 0, 0}, 90}, Direction{{0, 0, 1}, 180},
                             Direction{{-1, 0, 0}, 270}, Direction{{1, 0, -1}, 45}})
    EXPECT_NEAR(WellTrajectory3DWindow::GetYRotation(d.v), d.yaw, 1e-4) << d.yaw;
  // Angles wrap into (0, 360]: −10 gives 350, 370 gives 10, 725 gives 5, and 360 stays 360 rather
  // than becoming 0.
  for (auto [in, out] : std::vector<std::pair<float, float>>{{-10, 350}, {370, 10}, {360, 360}, {725, 5}})
    EXPECT_FLOAT_EQ(WellTrajectory3DWindow::WrapAngle(in), out) << in;
}

TEST(WellTrajectory3DCamera, MouseWheelAndKeys)
{
  DirectionalSurveyData const survey = VerticalSurvey(0, 1000);
  QList<WellComponent> const none;
  WellTrajectory3DWindow window(survey, none);
  // The window lives on the stack here, so delete-on-close is turned off to keep Qt from deleting
  // it.
  window.setAttribute(Qt::WA_DeleteOnClose, false);

  window.setXRotation(80);
  // A 30 px drag down from 80 would pitch past straight down, so the angle stays at 80.
  Drag(&window, Qt::LeftButton, {100, 100}, {100, 130});
  EXPECT_FLOAT_EQ(window.GetCameraAngles().x(), 80) << "looking past straight down is refused";
  window.setXRotation(0);
  // Vertical drags pitch half a degree per pixel: 20 px up from 0 gives −10, wrapped to 350; the
  // 20 px right drag then yaws 10.
  Drag(&window, Qt::LeftButton, {100, 100}, {100, 80});
  EXPECT_FLOAT_EQ(window.GetCameraAngles().x(), 350);
  Drag(&window, Qt::LeftButton, {100, 100}, {120, 100});
  EXPECT_FLOAT_EQ(window.GetCameraAngles().y(), 10);

  // One notch turns the model 15°; a notch back from 0 wraps to 345.
  Wheel(&window, 120);
  EXPECT_FLOAT_EQ(window.GetModelAngle(), 15);
  window.setPipeRotation(0);
  Wheel(&window, -120);
  EXPECT_FLOAT_EQ(window.GetModelAngle(), 345);

  // R resets the view; its translation becomes the base that the key moves below are measured
  // from.
  QTest::keyClick(&window, Qt::Key_R);
  Vector3 const start = window.GetViewTranslation();
  EXPECT_EQ(window.GetModelAngle(), 0.0f);
  // A moves +20 on x, W +50 on z and Q −50 on y, each added to the last.
  QTest::keyClick(&window, Qt::Key_A);
  ExpectVector(window.GetViewTranslation() - start, 20, 0, 0, 1e-3f);
  QTest::keyClick(&window, Qt::Key_W);
  ExpectVector(window.GetViewTranslation() - start, 20, 0, 50, 1e-3f);
  QTest::keyClick(&window, Qt::Key_Q);
  ExpectVector(window.GetViewTranslation() - start, 20, -50, 50, 1e-3f);
  // A right drag moves sideways and along the view.
  Drag(&window, Qt::RightButton, {100, 100}, {110, 102});
  // The 10 px right, 2 px down drag takes 10 off x and 10 off z: from (20, −50, 50) to (10, −50,
  // 40).
  ExpectVector(window.GetViewTranslation() - start, 10, -50, 40, 1e-3f);
  // Labels start shown and L hides them.
  EXPECT_TRUE(window.LabelsShown());
  QTest::keyClick(&window, Qt::Key_L);
  EXPECT_FALSE(window.LabelsShown());
}

TEST(WellTrajectory3DScale, BoundsAndWallCorner)
{
  struct Case
  {
    char const* name;
    DirectionalSurveyData survey;
    OpenGl3DScale::Bounds bounds;
    int checked; // bounds compared, from min x
  };
  // Bounds run min x, max x, min y, max y, min z, max z; a vertical 1000 m path gets 100 of room
  // on every side, so y spans −1100 to 100.
  Case const cases[] = {
      {"vertical", VerticalSurvey(0, 1000), {-100, 100, -1100, 100, -100, 100}, 6},
      {"east 30 to 70", [] {
         DirectionalSurveyTieInData tieIn;
         tieIn.ew = Depth(30);
         return DirectionalSurveyData({{Depth(0), 90, 90}, {Depth(40), 90, 90}}, tieIn);
       }(),
       // A horizontal path: only east is exact, TVD and north carry rounding noise.
       {-100, 200, -100, 100, -100, 100}, 2},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The bounds come from the survey alone, with no window or context.
    OpenGl3DScale const scale(c.survey);
    OpenGl3DScale::Bounds const b = scale.CalculateScaleMinMax();
    for (int i = 0; i < c.checked; ++i)
      EXPECT_NEAR(b[i], c.bounds[i], 1e-3) << i;
  }
  // The walls go to the far side of the box from the camera at -t, near the
  // origin and at map coordinates alike.
  struct Corner
  {
    char const* name;
    Vector3 t;
    OpenGl3DScale::Bounds box;
    Vector3 corner;
  };
  OpenGl3DScale::Bounds const nearBox = {-100, 100, -1100, 100, -100, 100};
  OpenGl3DScale::Bounds const farBox = {499900, 500200, -1100, 100, -6000200, -5999900};
  // The camera sits at −t; each wall corner takes min y and, on x and z, the box side away from
  // the camera. With t = (−500500, 0, 5999000) the camera is at x 500500, past max x 500200, and z
  // −5999000, past max z −5999900, so the corner takes min x 499900 and min z −6000200.
  Corner const corners[] = {
      {"camera south-east of the origin", {-1, 0, -1}, nearBox, {-100, -1100, -100}},
      {"camera north-west of the origin", {1, 0, 1}, nearBox, {100, -1100, 100}},
      {"camera south-east of a far box", {-500500, 0, 5999000}, farBox, {499900, -1100, -6000200}},
      {"camera north-west of a far box", {-499000, 0, 6001000}, farBox, {500200, -1100, -5999900}},
      {"camera west and south of a far box", {-499500, 0, 5999500}, farBox, {500200, -1100, -6000200}},
  };
  for (Corner const& c : corners)
  {
    SCOPED_TRACE(c.name);
    OpenGl3DScale::Bounds const& b = c.box;
    // Tolerance zero: even at map coordinates the corner must equal the bound values exactly.
    ExpectVector(OpenGl3DScale::CalculatePlaneCoord(c.t, b[0], b[1], b[2], b[3], b[4], b[5]), c.corner.x(),
                 c.corner.y(), c.corner.z(), 0);
  }
}

TEST(WellTrajectory3DScale, GridLinesAndProjections)
{
  CX_REQUIRE_GL_CORE();
  struct Case
  {
    bool metric;
    std::size_t major;
    std::size_t minor;
  };
  // For this 1000 m path metric depth gives 8 major and 30 minor lines, imperial 12 and 40.
  for (Case const& c : {Case{true, 8, 30}, Case{false, 12, 40}})
  {
    SCOPED_TRACE(c.metric);
    // The setting is put back to metric right after Show, and the grids read below still reflect
    // the value set before it.
    SettingsSingleton::Instance()->SetMetricDepth(c.metric);
    WindowFixture f(MakeSurvey({{Depth(0), 0, 0}, {Depth(500), 0, 0}, {Depth(1000), 0, 0}}));
    f.Show();
    SettingsSingleton::Instance()->SetMetricDepth(true);
    OpenGl3DScale const& scale = f.window->GetScale();
    ASSERT_NE(scale.MajorGrid(), nullptr);
    // Each grid line is two xyz points, 6 floats; the walls are 18 vertices, and each projection
    // has one point per survey station, 3 here.
    EXPECT_EQ(scale.MajorGrid()->Buffer().GetFloatArray().size() / 6, c.major);
    EXPECT_EQ(scale.MinorGrid()->Buffer().GetFloatArray().size() / 6, c.minor);
    EXPECT_EQ(scale.Walls()->Buffer().GetFloatArray().size() / 3, 18u);
    for (OpenGlLineStrip const* projection :
         {scale.PlanProjection(), scale.NorthSouthProjection(), scale.EastWestProjection()})
      EXPECT_EQ(projection->Buffer().GetFloatArray().size() / 3, 3u);
  }
}

TEST(WellTrajectory3DPicture, TubeWallsAndHelpText)
{
  CX_REQUIRE_GL_CORE();
  // The same picture is expected for a well starting at the surface and one starting 2000 deep.
  for (double top : {0.0, 2000.0})
  {
    SCOPED_TRACE(top);
    WindowFixture f(VerticalSurvey(top, top + 100));
    f.Show();
    QTest::keyClick(f.window.get(), Qt::Key_L);
    QImage const image = f.window->grabFramebuffer();
    // Shaded tube blue near the centre, grey wall at the left edge.
    EXPECT_TRUE(Near(image.pixelColor(200, 200), 0, 0, 153, 3)) << image.pixelColor(200, 200).name().toStdString();
    EXPECT_TRUE(Near(image.pixelColor(20, 200), 204, 204, 204, 3)) << image.pixelColor(20, 200).name().toStdString();
    // More than 50 pure white pixels must appear in the top-left 200 × 160 corner, where the help
    // text is drawn.
    int white = 0;
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 200; ++x)
        white += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 50);
  }
}

TEST(WellTrajectory3DPicture, WholePathInViewWhereverTheWellLies)
{
  CX_REQUIRE_GL_CORE();
  // The tie-in of 6000000 north and 500000 east puts the well at map coordinates far from the
  // origin.
  DirectionalSurveyTieInData far;
  far.ns = Depth(6000000);
  far.ew = Depth(500000);
  // Vertical to 1000 m, a build to horizontal, then 3 km along the azimuth.
  auto horizontal = [](float azimuth) {
    return std::vector<DirectionalSurveyItem>{
        {Depth(0), 0, 0}, {Depth(1000), 0, azimuth}, {Depth(1500), 90, azimuth}, {Depth(4500), 90, azimuth}};
  };
  struct Case
  {
    char const* name;
    DirectionalSurveyData survey;
  };
  Case const cases[] = {
      {"vertical at a far tie-in", DirectionalSurveyData({{Depth(0), 0, 0}, {Depth(1000), 0, 0}}, far)},
      {"3 km horizontal section east", MakeSurvey(horizontal(90))},
      {"3 km horizontal section north at a far tie-in", DirectionalSurveyData(horizontal(0), far)},
      {"3 km horizontal section south-west at a far tie-in", DirectionalSurveyData(horizontal(225), far)},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    WindowFixture f(c.survey);
    f.Show();
    QTest::keyClick(f.window.get(), Qt::Key_L);
    QImage const image = f.window->grabFramebuffer();
    // Tube pixels: blue, shaded; walls are grey, projections red.
    QRect tube;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
      {
        QColor const p = image.pixelColor(x, y);
        // A pixel counts as tube when blue is at least 60 and red and green are at most 30; tube
        // grows to the bounding rectangle of all such pixels.
        if (p.blue() >= 60 && p.red() <= 30 && p.green() <= 30)
        {
          ++count;
          tube |= QRect(x, y, 1, 1);
        }
      }
    EXPECT_GT(count, 150);
    // Inside the window with a margin, and filling it up or across.
    EXPECT_TRUE(image.rect().adjusted(3, 3, -3, -3).contains(tube)) << tube.x() << ' ' << tube.y() << ' '
                                                                    << tube.width() << ' ' << tube.height();
    // The tube's bounds must cover at least 70% of the image width or of its height.
    EXPECT_GT(std::max(tube.width() / double(image.width()), tube.height() / double(image.height())), 0.7);
  }
}

TEST(WellTrajectory3DPicture, AWindowMovedIntoAnotherDrawsWithItsNewContext)
{
  CX_REQUIRE_GL_CORE();
  QWidget host; // outlives the window, which the fixture deletes first
  WindowFixture f(VerticalSurvey(0, 100));
  f.Show();
  QTest::keyClick(f.window.get(), Qt::Key_L);
  QImage const first = f.window->grabFramebuffer();
  // The move replaces the context: the objects of the old one go with it
  // and the new one gets its own.
  host.resize(400, 400);
  // Reparenting makes the window a child of host; once host is exposed the window must be GL-ready
  // again and draw the same picture.
  f.window->setParent(&host);
  f.window->move(0, 0);
  f.window->show();
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  ASSERT_TRUE(f.window->IsGlReady());
  EXPECT_EQ(f.window->grabFramebuffer(), first);
}

TEST(WellTrajectory3DPicture, ResetRestoresThePicture)
{
  CX_REQUIRE_GL_CORE();
  WindowFixture f(VerticalSurvey(0, 100));
  f.Show();
  QTest::keyClick(f.window.get(), Qt::Key_L);
  QImage const first = f.window->grabFramebuffer();
  // Keys, both drags and a wheel notch change translation, angles and model angle, so the picture
  // must differ before R restores it.
  for (Qt::Key key : {Qt::Key_W, Qt::Key_A, Qt::Key_Q})
    QTest::keyClick(f.window.get(), key);
  Drag(f.window.get(), Qt::LeftButton, {100, 100}, {130, 110});
  Drag(f.window.get(), Qt::RightButton, {100, 100}, {90, 120});
  Wheel(f.window.get(), 120);
  QImage const moved = f.window->grabFramebuffer();
  EXPECT_NE(moved, first);
  QTest::keyClick(f.window.get(), Qt::Key_R);
  EXPECT_EQ(f.window->grabFramebuffer(), first);
}

TEST(WellTrajectory3DPicture, NoErrorsWhileOpenPaintResizeAndClose)
{
  CX_REQUIRE_GL_CORE();
  // Stdout is captured across the window's whole life, including its destruction at the end of the
  // block, and must contain no ERROR.
  testing::internal::CaptureStdout();
  {
    WindowFixture f(MakeSurvey({{Depth(0), 0, 0}, {Depth(800), 20, 40}, {Depth(2500), 60, 100}}),
                    {Component(WellComponentType::Sleeve, 1800)});
    f.Show();
    f.window->resize(300, 500);
    QTest::qWait(50);
    f.window->grabFramebuffer();
    f.window->close();
  }
  std::string const out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

TEST(WellTrajectory3DWindowLife, SurveyCutOrReplacedWhileOpen)
{
  CX_REQUIRE_GL_CORE();
  SettingsSingleton::Instance()->SetMetricDepth(true);
  WindowFixture f(VerticalSurvey(0, 3000), {Component(WellComponentType::Sleeve, 1800)});
  f.Show();
  std::size_t const vertices = f.window->GetTube()->GetVertexBufferSize();
  Vector3 const translation = f.window->GetViewTranslation();

  // The survey is replaced in place: the labels follow, the tube stays.
  f.survey = VerticalSurvey(0, 5000);
  // grabFramebuffer repaints, so the window sees the replaced 5000 m survey, which now has a 4000
  // label.
  f.window->grabFramebuffer();
  std::vector<QString> texts;
  for (WellLabel const& label : f.window->GetLabels())
    texts.push_back(label.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("4000")), texts.end());
  // The tube is not rebuilt: the vertex count stays that of the 3000 m survey.
  EXPECT_EQ(f.window->GetTube()->GetVertexBufferSize(), vertices);

  // Cut below two stations: R leaves the camera, no labels, the same tube.
  f.survey = MakeSurvey({{Depth(0), 0, 0}});
  QTest::keyClick(f.window.get(), Qt::Key_A);
  QTest::keyClick(f.window.get(), Qt::Key_R);
  f.window->grabFramebuffer();
  // Only A's +20 on x remains, so R leaves the camera alone for a survey with one station.
  ExpectVector(f.window->GetViewTranslation() - translation, 20, 0, 0, 1e-3f);
  EXPECT_TRUE(f.window->GetLabels().empty());
  EXPECT_EQ(f.window->GetTube()->GetVertexBufferSize(), vertices);
}
