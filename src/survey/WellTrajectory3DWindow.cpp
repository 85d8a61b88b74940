/*
 * Draws the well path in an OpenGL window as a blue tube of eight-vertex rings, one every DELTA_MD
 * of measured depth, together with a scale, screen labels and a help overlay. initializeGL creates
 * the shader, the tube and the scale objects. CompileModelList fills the tube's vertices, normals,
 * triangle indices and colours. paintGL draws with the transform projection * viewRotation *
 * translation * modelRotation. Mouse, wheel and keys change the camera angles, the translation and
 * the model rotation, each setter rebuilding the matrix it owns. GL objects are released with the
 * context made current, both when the context is about to be destroyed and in the destructor.
 */
#include "survey/WellTrajectory3DWindow.h"

#include "gl/OpenGlBuffers.h"
#include "gl/ShaderProgram.h"
#include "gl/SurfaceFormat.h"
#include "model/core/Corevantis.h"
#include "model/core/CorevantisWidgets.h"
#include "survey/DirectionalSurveyData.h"
#include "well/WellComponent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_4_5_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
QString const kNoOpenGl = QStringLiteral("Unable to get OpenGL functions. Are OpenGL drivers installed on system?");

// Spacing of the tube's rings along measured depth.
const Depth DELTA_MD(0.5);
// The angle step pi / 4 in CalculateVerticeCoordinates and the factor 8 in FillElementBuffer both
// match this count.
constexpr int kVerticesPerRing = 8;
constexpr float kTubeRadius = 5.0f;
// Inclinations in degrees at or below this value count as near-vertical, and their own azimuth
// does not orient the ring.
constexpr double kAzimuthThreshold = 3.0;
constexpr double kPi = 3.141592653589793;

float Radians(float degrees)
{
  return static_cast<float>(double(degrees) * kPi / 180.0);
}

QString LabelNumber(double value)
{
  return Corevantis::UngroupedNumberText(value, 'f', 0);
}

QString ComponentTypeName(WellComponentType type)
{
  auto const found = ComponentTypesMap.find(type);
  if (found != ComponentTypesMap.end())
    return found->second;
  // A type without a name (a damaged project file) shows its number.
  return QString::number(static_cast<int>(type));
}
} // namespace

WellTrajectory3DWindow::WellTrajectory3DWindow(DirectionalSurveyData const& survey,
                                               QList<WellComponent> const& components)
    : QOpenGLWidget(nullptr), survey_(survey), components_(components), scale_(survey),
      modelRotation_(Matrix4::Identity()), viewRotation_(Matrix4::Identity()), pitchMatrix_(Matrix4::Identity()),
      yawMatrix_(Matrix4::Identity()), rollMatrix_(Matrix4::Identity()), translationMatrix_(Matrix4::Identity())
{
  auto const& trajectory = survey_.GetWellTrajectoryData();
  if (trajectory.size() >= 2)
  {
    // The number of rings is the measured-depth span divided by DELTA_MD, rounded down. A span of
    // 1000.2 with a step of 0.5 gives 2000 rings. A last depth below the first gives 0.
    double const span = (trajectory.back().station.md - trajectory.front().station.md).GetValue_metric();
    ringCount_ = std::max(0, static_cast<int>(std::floor(span / DELTA_MD.GetValue_metric())));
  }
  setWindowTitle(QStringLiteral("3D Well Trajectory"));
  Corevantis::SetWindowSize(this, 0.8f, 0.8f);
  InitializeCameraPos();
  // The window deletes itself when closed; setVisible checks this attribute.
  setAttribute(Qt::WA_DeleteOnClose);
}

WellTrajectory3DWindow::~WellTrajectory3DWindow()
{
  // The base class deletes the context after this body has run.
  disconnect(contextGone_);
  // Nothing to release when no context was ever set up.
  if (!functions_)
    return;
  // Deleting GL objects needs their context current.
  makeCurrent();
  ReleaseGlObjects();
  doneCurrent();
}

void WellTrajectory3DWindow::OnContextAboutToBeDestroyed()
{
  if (functions_)
  {
    makeCurrent();
    ReleaseGlObjects();
    doneCurrent();
  }
  // With functions_ null, the destructor skips GL work. With glReady_ false, paintGL only clears
  // the window.
  functions_ = nullptr;
  glReady_ = false;
}

void WellTrajectory3DWindow::ReleaseGlObjects()
{
  tube_.reset();
  modelShader_.reset();
  scale_.ReleaseGlObjects();
  glReady_ = false;
}

Vector3 WellTrajectory3DWindow::ConvertWellTrajectoryItemTo3dCoords(WellTrajectoryItem const& item) const
{
  // East becomes x, depth becomes -y (up is +y), and north becomes -z.
  return {static_cast<float>(item.east.GetValue_metric()), static_cast<float>(-item.tvd.GetValue_metric()),
          static_cast<float>(-item.north.GetValue_metric())};
}

// Geometry

std::vector<WellTrajectoryItem> WellTrajectory3DWindow::GenerateInterpolatedWellTrajectory(Depth const& start,
                                                                                          int count) const
{
  // Depths the survey cannot interpolate are skipped, so the result may be shorter than count.
  std::vector<WellTrajectoryItem> items;
  items.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
  {
    // Each depth is computed from i rather than summed step by step, so rounding does not build up
    // over thousands of rings.
    auto item = survey_.InterpolateWellTrajectory(Depth(start.GetValue_metric() + i * DELTA_MD.GetValue_metric()));
    if (item)
      items.push_back(*item);
  }
  return items;
}

std::optional<std::size_t> WellTrajectory3DWindow::FindNextValidAzimuth(std::vector<WellTrajectoryItem> const& items,
                                                                        std::size_t from)
{
  // Returns the first index at or after from whose inclination is above the threshold.
  for (std::size_t i = from; i < items.size(); ++i)
    if (items[i].station.inclination > kAzimuthThreshold)
      return i;
  return std::nullopt;
}

Vector3 WellTrajectory3DWindow::SphericalToCartesian(float r, float azimuth, float inclination)
{
  double const az = Radians(azimuth);
  double const inc = Radians(inclination);
  // An inclination of 0 points straight down. An azimuth of 90 with an inclination of 90 gives (1,
  // 0, 0), east; an azimuth of 0 gives (0, 0, -1), north.
  return {static_cast<float>(r * std::sin(az) * std::sin(inc)), static_cast<float>(-r * std::cos(inc)),
          static_cast<float>(-r * std::cos(az) * std::sin(inc))};
}

std::pair<Vector3, Vector3> WellTrajectory3DWindow::GenerateOrthogonalVectors(float inclination, float azimuth)
{
  Vector3 const d = SphericalToCartesian(1.0f, azimuth, inclination);
  // v lies in the same vertical plane as d, 90 degrees less inclined, wrapped into 0..360.
  // Inclination 30 uses 300, and cos(300 - 30) = 0 shows the two are square. u = d x v completes
  // the ring plane.
  float const square = inclination < 90.0f ? inclination + 270.0f : inclination - 90.0f;
  Vector3 const v = SphericalToCartesian(1.0f, azimuth, square);
  Vector3 const u = Normalize(cross(d, v));
  return {u, v};
}

Vector3 WellTrajectory3DWindow::CalculateNormalVector(Vector3 const& a, Vector3 const& b, Vector3 const& c)
{
  // The sign of the normal follows the order of the three points.
  return cross(b - c, a - b);
}

Vector3 WellTrajectory3DWindow::GetVectorFromFloatArray(float const* array, int i, int j, int n)
{
  // Each ring holds n vertices of 3 floats. Ring 2, vertex 3, n = 8 starts at 3 * (3 + 16) = 57.
  std::size_t const index = 3 * static_cast<std::size_t>(j + i * n);
  return {array[index], array[index + 1], array[index + 2]};
}

void WellTrajectory3DWindow::WriteVectorToFloatArray(float* array, int i, int j, int n, Vector3 const& v)
{
  std::size_t const index = 3 * static_cast<std::size_t>(j + i * n);
  array[index] = v.x();
  array[index + 1] = v.y();
  array[index + 2] = v.z();
}

Vector2 WellTrajectory3DWindow::ViewSpaceToScreenSpace(Vector4 const& c) const
{
  float const w = viewportSize_.x();
  float const h = viewportSize_.y();
  // Divides by w and maps -1..1 onto 0..width and 0..height. Here y grows upwards; LabelPoint
  // flips it for the painter.
  return {c.x() * w / (2 * c.w()) + w / 2, c.y() * h / (2 * c.w()) + h / 2};
}

void WellTrajectory3DWindow::CalculateVerticeCoordinates()
{
  auto const& trajectory = survey_.GetWellTrajectoryData();
  std::vector<WellTrajectoryItem> items;
  if (!trajectory.empty())
    items = GenerateInterpolatedWellTrajectory(trajectory.front().station.md, ringCount_);
  // Only rings that exist are written: the path decides the ring count.
  int const rings = static_cast<int>(items.size());
  // The buffers are sized by the rings actually produced, not by ringCount_.
  tube_->GenerateBuffers(rings, kVerticesPerRing);
  float* vertices = tube_->GetVertexBuffer();

  std::optional<std::size_t> target;
  double azimuth = 0.0;
  double step = 0.0;
  for (std::size_t i = 0; i < items.size(); ++i)
  {
    float const inclination = items[i].station.inclination;
    float ringAzimuth = items[i].station.azimuth;
    // Through near-vertical stretches the frame turns evenly towards the
    // azimuth of the next steeper item (a plain difference of degrees).
    if ((!target || *target < i) && inclination < kAzimuthThreshold)
    {
      target = FindNextValidAzimuth(items, i);
      if (target)
      {
        azimuth = items[i].station.azimuth;
        step = (double(items[*target].station.azimuth) - azimuth) / double(*target - i);
      }
    }
    if (target && *target > i)
    {
      azimuth += step;
      ringAzimuth = static_cast<float>(azimuth);
    }
    auto const [u, v] = GenerateOrthogonalVectors(inclination, ringAzimuth);
    Vector3 const centre = ConvertWellTrajectoryItemTo3dCoords(items[i]);
    for (int k = 0; k < kVerticesPerRing; ++k)
    {
      // Eight equal angles; cos goes along v and sin along u.
      double const angle = k * kPi / 4.0;
      Vector3 const vertex = centre + v * (kTubeRadius * static_cast<float>(std::cos(angle))) +
                             u * (kTubeRadius * static_cast<float>(std::sin(angle)));
      WriteVectorToFloatArray(vertices, static_cast<int>(i), k, kVerticesPerRing, vertex);
    }
  }
}

void WellTrajectory3DWindow::FillElementBuffer()
{
  // The vertex buffer size counts floats: 3 per vertex, 24 per ring.
  int const rings = static_cast<int>(tube_->GetVertexBufferSize() / (3 * kVerticesPerRing));
  // Fewer than two rings make no quads, and the element buffer is left as it is.
  if (rings < 2)
    return;
  unsigned int* indices = tube_->GetElementBuffer();
  for (int j = 0; j < kVerticesPerRing; ++j)
  {
    int const j1 = (j + 1) % kVerticesPerRing;
    for (int k = 0; k <= rings - 2; ++k)
    {
      std::size_t const at = 6 * static_cast<std::size_t>(j * (rings - 1) + k);
      unsigned int const values[6] = {unsigned(8 * k + j),       unsigned(8 * k + j1),
                                      unsigned(8 * (k + 1) + j), unsigned(8 * k + j1),
                                      unsigned(8 * (k + 1) + j1), unsigned(8 * (k + 1) + j)};
      std::copy(values, values + 6, indices + at);
    }
  }
}

void WellTrajectory3DWindow::CalculateVertexNormals()
{
  int const rings = static_cast<int>(tube_->GetVertexBufferSize() / (3 * kVerticesPerRing));
  float const* vertices = tube_->GetVertexBuffer();
  float* normals = tube_->GetNormalBuffer();
  int const n = kVerticesPerRing;
  auto vertex = [&](int ring, int line) { return GetVectorFromFloatArray(vertices, ring, (line + n) % n, n); };
  // The two triangles of the quad between rings k, k + 1 and lines j, j + 1.
  auto first = [&](int k, int j) { return CalculateNormalVector(vertex(k, j), vertex(k + 1, j), vertex(k, j + 1)); };
  auto second = [&](int k, int j) {
    return CalculateNormalVector(vertex(k + 1, j), vertex(k + 1, j + 1), vertex(k, j + 1));
  };
  // End rings keep the zero normals the buffers start with.
  for (int k = 1; k <= rings - 2; ++k)
    for (int j = 0; j < n; ++j)
    {
      int const jm = (j + n - 1) % n;
      // These are the six triangles of FillElementBuffer's split that touch vertex (k, j). The
      // cross products are not normalized, so larger triangles weigh more in the sum.
      Vector3 const sum = first(k, j) + first(k - 1, j) + second(k - 1, j) + first(k, jm) + second(k, jm) +
                          second(k - 1, jm);
      WriteVectorToFloatArray(normals, k, j, n, Normalize(sum));
    }
}

void WellTrajectory3DWindow::CompileModelList()
{
  // Vertices come first, because the normals and the ring count are read back from the vertex
  // buffer.
  CalculateVerticeCoordinates();
  CalculateVertexNormals();
  FillElementBuffer();
  float* colors = tube_->GetColorBuffer();
  // Every vertex is blue; the colour buffer is walked with the vertex buffer's size.
  for (std::size_t i = 0; i + 2 < tube_->GetVertexBufferSize(); i += 3)
  {
    colors[i] = 0.0f;
    colors[i + 1] = 0.0f;
    colors[i + 2] = 1.0f;
  }
  tube_->SubmitBuffers();
}

// Camera

float WellTrajectory3DWindow::GetYRotation(Vector3 const& direction)
{
  double const a = direction.x();
  double const b = direction.z();
  double degrees = 0.0;
  if (a >= 0 && b < 0)
    degrees = std::atan(-a / b) * 180.0 / kPi;
  else if (a >= 0 && b >= 0)
    degrees = std::atan(b / a) * 180.0 / kPi + 90.0;
  else if (a < 0 && b >= 0)
    degrees = std::atan(-a / b) * 180.0 / kPi + 180.0;
  else
    degrees = std::atan(b / a) * 180.0 / kPi + 270.0;
  return static_cast<float>(degrees);
}

float WellTrajectory3DWindow::WrapAngle(float degrees)
{
  // Wraps into 0..360 with 360 kept: -30 becomes 330 and 725 becomes 5.
  while (degrees < 0.0f)
    degrees += 360.0f;
  while (degrees > 360.0f)
    degrees -= 360.0f;
  return degrees;
}

std::pair<Vector3, Vector3> WellTrajectory3DWindow::InitializeCameraPosition() const
{
  auto const& trajectory = survey_.GetWellTrajectoryData();
  if (trajectory.size() < 2)
    return {cameraAngles_, viewTranslation_};
  WellTrajectoryItem const& first = trajectory.front();
  WellTrajectoryItem const& last = trajectory.back();
  // The camera looks horizontally, square to the line from the first to the
  // last station; a vertical path has no such line: look north from the south.
  double const he = (last.east - first.east).GetValue_metric();
  double const hs = (first.north - last.north).GetValue_metric();
  double const horizontal = std::hypot(he, hs);
  // n points from the path towards the camera, r to the right of the picture.
  double const nx = horizontal < 0.001 ? 0.0 : -hs / horizontal;
  double const nz = horizontal < 0.001 ? 1.0 : he / horizontal;
  double const rx = nz;
  double const rz = -nx;

  // The stations' extent across the picture (a), up it (b) and along the view (c).
  double const inf = std::numeric_limits<double>::infinity();
  double lo[3] = {inf, inf, inf};
  double hi[3] = {-inf, -inf, -inf};
  for (WellTrajectoryItem const& item : trajectory)
  {
    double const x = item.east.GetValue_metric();
    double const y = -item.tvd.GetValue_metric();
    double const z = -item.north.GetValue_metric();
    // The three components are the projections onto r and n, plus the height.
    double const v[3] = {x * rx + z * rz, y, x * nx + z * nz};
    for (int k = 0; k < 3; ++k)
    {
      lo[k] = std::min(lo[k], v[k]);
      hi[k] = std::max(hi[k], v[k]);
    }
  }
  double const a = (lo[0] + hi[0]) / 2.0;
  double const b = (lo[1] + hi[1]) / 2.0;
  double const c = (lo[2] + hi[2]) / 2.0;
  // 1.1 times the extent fills the 45 degree field of view, up and across (a
  // window narrower than high has the narrower field across); the part of the
  // path nearest to the camera counts.
  double const tanHalfField = 0.41421356237309503;
  double const aspect = width() > 0 && height() > 0 ? std::min(1.0, double(width()) / double(height())) : 1.0;
  double const fit = 1.1 * std::max((hi[1] - lo[1]) / 2.0 / tanHalfField,
                                    (hi[0] - lo[0]) / 2.0 / (tanHalfField * aspect));
  // hi[2] is the part of the path nearest the camera, so the camera sits fit beyond it. An extent
  // of 200 up and 100 across with aspect 1 gives fit = 1.1 * max(241.4, 120.7), about 265.6.
  double const distance = (hi[2] - c) + fit;
  // The camera: the centre of the extent moved the distance towards the camera.
  double const cx = a * rx + (c + distance) * nx;
  double const cz = a * rz + (c + distance) * nz;
  // The translation is the negated camera position, because it moves the world.
  Vector3 const translation(static_cast<float>(-cx), static_cast<float>(-b), static_cast<float>(-cz));
  // The view direction is -n (as a difference, so that a zero stays +0).
  float const yaw = GetYRotation(Vector3() - Vector3(static_cast<float>(nx), 0.0f, static_cast<float>(nz)));
  return {Vector3(0, yaw, 0), translation};
}

void WellTrajectory3DWindow::InitializeCameraPos()
{
  // Below two trajectory items (a survey cut while the window is open) the camera stays.
  if (survey_.GetWellTrajectoryData().size() < 2)
    return;
  auto const [angles, translation] = InitializeCameraPosition();
  // The reset also clears the pipe rotation, the pitch and the roll.
  setPipeRotation(0.0f);
  setXRotation(angles.x());
  setYRotation(angles.y());
  setZRotation(angles.z());
  viewTranslation_ = translation;
  translationMatrix_ = Matrix4::Translate(viewTranslation_);
  modelRotation_ = Matrix4::Identity();
  viewRotation_ = pitchMatrix_ * yawMatrix_;
}

Vector3 WellTrajectory3DWindow::GenerateViewDirectionVector() const
{
  double const yaw = Radians(cameraAngles_.y());
  double const pitch = Radians(cameraAngles_.x());
  // Yaw 0 and pitch 0 look north, (0, 0, -1). A positive pitch looks down, and pitch 90 looks
  // straight down.
  return {static_cast<float>(std::sin(yaw) * std::cos(pitch)), static_cast<float>(-std::sin(pitch)),
          static_cast<float>(-std::cos(yaw) * std::cos(pitch))};
}

void WellTrajectory3DWindow::MoveView(int side, int back, int down)
{
  float const yaw = Radians(cameraAngles_.y());
  // Subtracting from the negated position moves the camera side units to its right. At yaw 90
  // (facing east) that is towards +z, south.
  viewTranslation_.x() -= float(side) * std::cos(yaw);
  viewTranslation_.z() -= float(side) * std::sin(yaw);
  // Adding to y lowers the camera, so Q (-50) raises it and E lowers it.
  viewTranslation_.y() += float(down);
  // The camera moves back units backwards: the Up key (-5) moves it forward, and a right-button
  // drag downwards moves it back.
  viewTranslation_ = viewTranslation_ + GenerateViewDirectionVector() * float(back);
  translationMatrix_ = Matrix4::Translate(viewTranslation_);
}

void WellTrajectory3DWindow::MoveView_ConstantElevation(float distance)
{
  Vector3 level = GenerateViewDirectionVector();
  level.y() = 0.0f;
  // Only the horizontal part of the view direction is used, so W and S keep the height while
  // pitched.
  viewTranslation_ = viewTranslation_ - Normalize(level) * distance;
  translationMatrix_ = Matrix4::Translate(viewTranslation_);
}

void WellTrajectory3DWindow::setXRotation(float degrees)
{
  cameraAngles_.x() = WrapAngle(degrees);
  pitchMatrix_ = Matrix4::RotX(Radians(cameraAngles_.x()));
  // The pitch matrix is on the left, so the world is yawed first and then pitched.
  viewRotation_ = pitchMatrix_ * yawMatrix_;
}

void WellTrajectory3DWindow::setYRotation(float degrees)
{
  cameraAngles_.y() = WrapAngle(degrees);
  yawMatrix_ = Matrix4::RotY(Radians(cameraAngles_.y()));
  viewRotation_ = pitchMatrix_ * yawMatrix_;
}

void WellTrajectory3DWindow::setZRotation(float degrees)
{
  cameraAngles_.z() = WrapAngle(degrees);
  // Roll has its own matrix; viewRotation_ is built from pitch and yaw only.
  rollMatrix_ = Matrix4::RotZ(Radians(cameraAngles_.z()));
}

void WellTrajectory3DWindow::setPipeRotation(float degrees)
{
  modelAngle_ = WrapAngle(degrees);
  // Turns the model about the vertical axis through the origin; the wheel changes this.
  modelRotation_ = Matrix4::RotY(Radians(modelAngle_));
}

Matrix4 WellTrajectory3DWindow::GetTransform() const
{
  // Applied to a point from the right: model rotation, then camera translation, view rotation and
  // projection.
  return projection_ * viewRotation_ * translationMatrix_ * modelRotation_;
}

// Input

void WellTrajectory3DWindow::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::OtherFocusReason);
  // Stored so that the first move is measured from the press point.
  lastMousePosition_ = event->position().toPoint();
}

void WellTrajectory3DWindow::mouseMoveEvent(QMouseEvent* event)
{
  QPoint const position = event->position().toPoint();
  int const dx = position.x() - lastMousePosition_.x();
  int const dy = position.y() - lastMousePosition_.y();
  if (event->buttons() & Qt::LeftButton)
  {
    // Half a degree per pixel: a drag of 40 pixels to the right turns the yaw by 20 degrees.
    setYRotation(cameraAngles_.y() + 0.5f * float(dx));
    float const pitch = cameraAngles_.x() + 0.5f * float(dy);
    // Looking past straight down (or up) is refused.
    if (pitch < 90.0f || pitch > 270.0f)
      setXRotation(pitch);
    viewRotation_ = pitchMatrix_ * yawMatrix_;
    update();
  }
  else if (event->buttons() & Qt::RightButton)
  {
    MoveView(dx, 5 * dy, 0);
    update();
  }
  lastMousePosition_ = position;
}

void WellTrajectory3DWindow::wheelEvent(QWheelEvent* event)
{
  // One wheel notch of 120 eighths of a degree turns the scene 15 degrees. A touchpad delta of 3
  // gives 0.375, which rounds to no turn.
  setPipeRotation(modelAngle_ + static_cast<float>(std::round(event->angleDelta().y() * 0.125)));
  update();
}

void WellTrajectory3DWindow::keyPressEvent(QKeyEvent* event)
{
  switch (event->key())
  {
    case Qt::Key_A: MoveView(-20, 0, 0); break;
    case Qt::Key_D: MoveView(20, 0, 0); break;
    case Qt::Key_Q: MoveView(0, 0, -50); break;
    case Qt::Key_E: MoveView(0, 0, 50); break;
    case Qt::Key_W: MoveView_ConstantElevation(50); break;
    case Qt::Key_S: MoveView_ConstantElevation(-50); break;
    case Qt::Key_R: InitializeCameraPos(); break;
    case Qt::Key_L: labelsShown_ = !labelsShown_; break;
    case Qt::Key_Left: MoveView(-5, 0, 0); break;
    case Qt::Key_Right: MoveView(5, 0, 0); break;
    case Qt::Key_Up: MoveView(0, -5, 0); break;
    case Qt::Key_Down: MoveView(0, 5, 0); break;
    // Other keys go to the base class; the repaint below still runs.
    default: QOpenGLWidget::keyPressEvent(event); break;
  }
  update();
}

// OpenGL

void WellTrajectory3DWindow::ShowGlProblemLater(QString const& text)
{
  if (problemShown_)
    return;
  // The flag stays set for the window's life, so only the first problem is shown.
  problemShown_ = true;
  // Shown once initializeGL has returned, never from inside it; the box
  // does not depend on this window, which may be gone by then.
  QTimer::singleShot(0, qApp, [text] {
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("3D Well Trajectory"), text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
  });
}

void WellTrajectory3DWindow::setVisible(bool visible)
{
  if (visible && !CanShowOpenGlWidgets())
  {
    // Without OpenGL the window cannot be shown at all: it says so and, when
    // it goes with its closing, goes now.
    ShowGlProblemLater(kNoOpenGl);
    if (testAttribute(Qt::WA_DeleteOnClose))
      deleteLater();
    return;
  }
  QOpenGLWidget::setVisible(visible);
}

void WellTrajectory3DWindow::initializeGL()
{
  // A window moved to another screen may get a new context; the objects of
  // the old one must not outlive it.
  disconnect(contextGone_);
  // The old connection is dropped first, so exactly one connection to the current context exists.
  contextGone_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                         [this] { OnContextAboutToBeDestroyed(); });
  // Null when the current context offers no OpenGL 4.5 core functions.
  functions_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_5_Core>(QOpenGLContext::currentContext());
  if (!functions_)
  {
    ShowGlProblemLater(kNoOpenGl);
    return;
  }
  try
  {
    modelShader_ =
        std::make_shared<ShaderProgram>(functions_, GlShaders::ModelVertex, GlShaders::ModelFragment, std::string());
    tube_ = std::make_shared<OpenGlPipe>(functions_, GL_TRIANGLES);
    scale_.SetScales(functions_, viewTranslation_);
    CompileModelList();
    // Set only after every object has been built; paintGL draws the scene only when it is true.
    glReady_ = true;
  }
  catch (std::invalid_argument const& e)
  {
    // Objects already built are released. Only std::invalid_argument is caught here.
    ReleaseGlObjects();
    QString const text = QString::fromStdString(e.what());
    qCritical().noquote() << text;
    ShowGlProblemLater(text);
  }
}

void WellTrajectory3DWindow::resizeGL(int w, int h)
{
  if (functions_)
    functions_->glViewport(0, 0, w, h);
  viewportSize_ = Vector2(float(w), float(h));
  // Near plane 1, far plane 100000, the window's aspect ratio and a 45 degree field;
  // InitializeCameraPosition assumes the same field.
  projection_ = Matrix4::Perspective(1.0f, 100000.0f, static_cast<float>(double(w) / double(h)), 45.0f);
}

void WellTrajectory3DWindow::paintGL()
{
  if (!glReady_)
  {
    // The context's own functions are used, since functions_ may be null here.
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
    {
      context->functions()->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      context->functions()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    return;
  }
  QOpenGLFunctions_4_5_Core* f = functions_;
  QPainter painter(this);
  // Raw GL calls are fenced with begin and end native painting, so they do not clash with the
  // painter's state.
  painter.beginNativePainting();
  f->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  f->glEnable(GL_DEPTH_TEST);

  Matrix4 const transform = GetTransform();
  modelShader_->UseShaderProgram();
  modelShader_->SetMatrix4("transform", transform);

  f->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // Larger offsets push fragments farther from the viewer. The tube (6) lies behind the scale (3),
  // and the scale lies behind its projection (0), so lines that coincide with the tube still show.
  f->glPolygonOffset(1.0f, 6.0f);
  f->glEnable(GL_POLYGON_OFFSET_FILL);
  tube_->DrawBuffer();

  f->glPolygonOffset(1.0f, 3.0f);
  scale_.Draw(transform, viewportSize_);
  f->glPolygonOffset(0.0f, 0.0f);
  scale_.DrawProjection(transform, viewportSize_);

  f->glDisable(GL_POLYGON_OFFSET_FILL);
  f->glDisable(GL_DEPTH_TEST);
  painter.endNativePainting();

  // Labels and text are painted by QPainter after the GL pass, over the scene.
  if (labelsShown_)
    DrawLabels(painter, transform);

  QPen pen = painter.pen();
  pen.setColor(Qt::white);
  painter.setPen(pen);
  static char const* const help[] = {"[A] and [D]: Move Left/Right",   "[W] and [S]: Move Forward/Backward",
                                     "[Q] and [E]: Move Up/Down",      "[R]: Reset Camera Position",
                                     "[L]: Toggle Draw Labels",        "Left Mouse Button Press: View",
                                     "Right Mouse Button Press: Move", "Scroll Wheel: Rotate Scene"};
  // Eight help lines sit on baselines 15 to 120, and the readout follows at 135 and 150.
  int baseline = 15;
  for (char const* line : help)
  {
    painter.drawText(10, baseline, QString::fromLatin1(line));
    baseline += 15;
  }
  auto numbers = [](Vector3 const& v) {
    return Corevantis::UngroupedNumberText(v.x(), 'g', 6) + ' ' + Corevantis::UngroupedNumberText(v.y(), 'g', 6) +
           ' ' + Corevantis::UngroupedNumberText(v.z(), 'g', 6);
  };
  // Camera angles first, then translation, each with six significant digits.
  cameraReadout_ = {numbers(cameraAngles_), numbers(viewTranslation_)};
  painter.drawText(10, 135, cameraReadout_[0]);
  painter.drawText(10, 150, cameraReadout_[1]);
}

void WellTrajectory3DWindow::OnNumberFormatChanged()
{
  // Labels and readout are built anew on every paint, so a repaint is all that is needed.
  update();
}

// Labels

std::optional<Vector2> WellTrajectory3DWindow::LabelPoint(WellTrajectoryItem const& item,
                                                          Matrix4 const& transform) const
{
  Vector4 point(ConvertWellTrajectoryItemTo3dCoords(item));
  point.w() = 1.0f;
  Vector4 const c = transform * point;
  // A clip-space z that is not positive, or NaN, gives no label.
  if (!(c.z() > 0.0f))
    return std::nullopt;
  float const w = viewportSize_.x();
  float const h = viewportSize_.y();
  // y is flipped for the painter: with h = 600, a normalized y of 0.5 lands at 600 - 450 = 150.
  return Vector2(c.x() * w / (2 * c.w()) + w / 2, h - (c.y() * h / (2 * c.w()) + h / 2));
}

void WellTrajectory3DWindow::DrawMdLabels(Matrix4 const& transform)
{
  auto const& trajectory = survey_.GetWellTrajectoryData();
  if (trajectory.empty())
    return;
  double const last = trajectory.back().station.md.GetValue_settings_unit();
  // Labels fall every 1000 settings units, strictly below the last depth: a last depth of 3500
  // gives 1000, 2000 and 3000.
  if (last <= 1000.0)
    return;
  for (float d = 1000.0f; d < last; d += 1000.0f)
  {
    Depth const md(Length::FROM_SETTINGS_UNIT(d));
    auto const item = survey_.InterpolateWellTrajectory(md);
    if (!item)
      continue;
    if (auto const point = LabelPoint(*item, transform))
      labels_.emplace_back(*point, LabelNumber(d));
  }
}

void WellTrajectory3DWindow::GenerateWellComponentLabels(Matrix4 const& transform)
{
  for (WellComponent const& component : components_)
  {
    // The label goes at the component's top depth. A depth the survey cannot interpolate is
    // skipped.
    auto const item = survey_.InterpolateWellTrajectory(component.depth.top);
    if (!item)
      continue;
    if (auto const point = LabelPoint(*item, transform))
      labels_.emplace_back(*point, ComponentTypeName(component.type) + '@' +
                                       LabelNumber(item->station.md.GetValue_settings_unit()));
  }
}

void WellTrajectory3DWindow::DrawLabels(QPainter& painter, Matrix4 const& transform)
{
  QBrush const oldBrush = painter.brush();
  QPen const oldPen = painter.pen();
  painter.setBrush(Qt::white);
  painter.setPen(Qt::black);

  // Labels are rebuilt from the current transform on each paint.
  labels_.clear();
  QFontMetrics const metrics = painter.fontMetrics();
  DrawMdLabels(transform);
  GenerateWellComponentLabels(transform);
  // Sorted top to bottom, so each label only has to avoid the higher ones placed before it.
  std::sort(labels_.begin(), labels_.end());

  for (std::size_t i = 0; i < labels_.size(); ++i)
  {
    WellLabel& label = labels_[i];
    QRect const bounds = metrics.boundingRect(label.text);
    int const left = static_cast<int>(label.position.x());
    int const top = static_cast<int>(label.position.y());
    // The label point is the top-left corner. QRect corners are inclusive, so the size follows the
    // bounding rectangle.
    QRect text(QPoint(left, top), QPoint(left + bounds.right() - bounds.left(), top + bounds.bottom() - bounds.top()));
    QRect box = text.adjusted(-4, -4, 4, 4);
    // Move down below every earlier label it meets, rescanning after each move.
    for (std::size_t j = i; j-- > 0;)
    {
      if (box.intersects(labels_[j].rect))
      {
        // The shift puts the box's top one pixel below the earlier label's text rectangle.
        int const shift = std::abs(labels_[j].rect.bottom() - box.top()) + 1;
        text.translate(0, shift);
        box.translate(0, shift);
        j = i;
      }
    }
    // The text rectangle, not the padded box, is kept; later labels test their boxes against it.
    label.rect = text;
    // QRect right and bottom are inclusive, hence the + 1 in width and height.
    painter.drawRoundedRect(QRectF(box.left(), box.top(), box.right() - box.left() + 1, box.bottom() - box.top() + 1),
                            8, 8, Qt::AbsoluteSize);
    painter.drawText(text, Qt::TextDontClip, label.text);
  }

  painter.setBrush(oldBrush);
  painter.setPen(oldPen);
}
