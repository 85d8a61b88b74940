/*
 * An OpenGL widget that draws caliper data as a 3D pipe. Each finger's radius at each depth row
 * becomes a vertex on a ring, rows are stacked along z by depth, and the surface is coloured on a
 * blue-green-red scale. Update3DModel stores the data, but the GL mesh and wireframe are built
 * only once a context exists and the widget is visible, so initializeGL, showEvent and key presses
 * rebuild them. Mouse and key input change the orbit, pan, roll and scale state combined in
 * GetTransform, and OnUpdate3DMouseCursor highlights a band of three rows.
 */
#include "caliper/MFC_3DView.h"

#include "display/views/BlueGreenRedGradientScale.h"
#include "gl/OpenGlBuffers.h"
#include "gl/ShaderProgram.h"
#include "gl/SurfaceFormat.h"
#include "model/DepthChannel.h"

#include <QDebug>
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
#include <climits>
#include <cmath>
#include <stdexcept>

namespace
{
constexpr float DEGREES_TO_RADIANS = 3.1415f / 180.0f;

// Rounds to the nearest whole pixel, halves away from zero, saturated to int.
int RoundPixel(double value)
{
  // NaN is the only value unequal to itself, so NaN maps to 0.
  if (!(value == value))
    return 0;
  // Out-of-range results saturate instead of overflowing the conversion; for example, 3e9 gives
  // INT_MAX.
  double const r = std::round(value);
  if (r >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (r <= static_cast<double>(INT_MIN))
    return INT_MIN;
  return static_cast<int>(r);
}

// Truncates towards zero into int, saturated; NaN gives 0.
int TruncatePixel(double value)
{
  if (!(value == value))
    return 0;
  // Truncation toward zero means -2.7 gives -2, where RoundPixel would give -3.
  double const t = std::trunc(value);
  if (t >= static_cast<double>(INT_MAX))
    return INT_MAX;
  if (t <= static_cast<double>(INT_MIN))
    return INT_MIN;
  return static_cast<int>(t);
}

float WrapDegrees(float angle)
{
  // Infinity and NaN reset to 0 so the loops below always end.
  if (!std::isfinite(angle))
    return 0.0f;
  // Brings the angle into [0, 360] with 360 itself kept; for example, -30 gives 330 and 725 gives
  // 5.
  while (angle < 0.0f)
    angle += 360.0f;
  while (angle > 360.0f)
    angle -= 360.0f;
  return angle;
}

Vector3 FaceNormal(Vector3 const& a, Vector3 const& b, Vector3 const& c)
{
  // The result is not normalised, so larger faces weigh more when CalculateVertexNormals adds the
  // normals together.
  return cross(b - c, a - b);
}
} // namespace

MFC_3DView::MFC_3DView(std::shared_ptr<std::vector<float>> valuesAtCursor)
    : QOpenGLWidget(nullptr), valuesAtCursor_(std::move(valuesAtCursor))
{
  // The finger count is fixed here from the cursor-value vector, and the fingers are spaced evenly
  // round the ring; 4 fingers sit at 0, 90, 180 and 270 degrees.
  fingers_ = valuesAtCursor_ ? valuesAtCursor_->size() : 0;
  sinTable_.resize(fingers_);
  cosTable_.resize(fingers_);
  for (std::size_t i = 0; i < fingers_; ++i)
  {
    float const theta = (static_cast<float>(i) / static_cast<float>(fingers_)) * 2.0f * 3.1415927f;
    sinTable_[i] = std::sin(theta);
    cosTable_[i] = std::cos(theta);
  }
  ResetView();
  lengthFactor_ = 1.0;
  colorCenter_ = 2.0f;
  colorVariation_ = 0.5f;
  cursorShown_ = false;
}

MFC_3DView::~MFC_3DView()
{
  // The base class deletes the context after this body has run.
  disconnect(contextGone_);
  // Nothing to release when no context was ever set up.
  if (!functions_)
    return;
  // The context is made current so the GL objects are released in the context that created them.
  makeCurrent();
  ReleaseGlObjects();
  doneCurrent();
}

void MFC_3DView::ReleaseGlObjects()
{
  bearingLine_.reset();
  wireframe_.reset();
  cursorBand_.reset();
  mesh_.reset();
  lineShader_.reset();
  basicShader_.reset();
  modelShader_.reset();
  // With the flag cleared, every compile and cursor update returns early until initializeGL runs
  // again.
  glInitialised_ = false;
}

void MFC_3DView::OnContextAboutToBeDestroyed()
{
  if (functions_)
  {
    makeCurrent();
    ReleaseGlObjects();
    doneCurrent();
  }
  // Clearing functions_ keeps the destructor from making a gone context current, and makes later
  // builds return early.
  functions_ = nullptr;
  glInitialised_ = false;
}

// View state

void MFC_3DView::ResetView()
{
  viewAngles_ = Vector3(0.0f, 0.0f, 0.0f);
  // Default camera: orbit 270 degrees about y, no roll, an offset of (-80, 0, 50) and a model
  // length of 100. lengthFactor_ is not touched here; the R key recomputes it.
  viewAngles_.y() = 270.0f;
  rollAngle_ = 0.0f;
  cameraTranslation_ = Vector3(-80.0f, 0.0f, 50.0f);
  radiusScale_ = 0.5f;
  modelLength_ = Depth(100.0);
  translationMatrix_ = Matrix4::Translate(cameraTranslation_);
  rollMatrix_ = Matrix4::RotZ(0.0f);
  orbitMatrix_ = Matrix4::RotY(viewAngles_.y() * DEGREES_TO_RADIANS);
  wireframeShown_ = false;
}

void MFC_3DView::MoveView(int dx, int dy)
{
  // Pans in the camera's plane, turned by the orbit angle and divided by 10: dy moves along the
  // view and dx across it. At angle 0, dy = 10 moves z by -1 and dx = 10 moves x by -1.
  float const a = viewAngles_.y() * 3.1415927f / 180.0f;
  float const fx = static_cast<float>(dx);
  float const fy = static_cast<float>(dy);
  cameraTranslation_.x() += fy * std::sin(a) / 10.0f;
  cameraTranslation_.z() += -fy * std::cos(a) / 10.0f;
  cameraTranslation_.x() += -fx * std::cos(a) / 10.0f;
  cameraTranslation_.z() += -fx * std::sin(a) / 10.0f;
  translationMatrix_ = Matrix4::Translate(cameraTranslation_);
}

Matrix4 MFC_3DView::GetTransform() const
{
  return projection_ * orbitMatrix_ * translationMatrix_ * rollMatrix_;
}

double MFC_3DView::DepthSpan() const
{
  // A missing or empty depth list gives a span of 0, which HasDrawableModel rejects.
  if (!depths_ || depths_->empty())
    return 0.0;
  return (depths_->back() - depths_->front()).GetValue_metric();
}

bool MFC_3DView::HasDrawableModel() const
{
  // These checks are what every builder relies on: at least two rows, one curve per finger plus
  // one bearing curve when present, and each curve at least rows_ long so VertexAt stays in range.
  if (!radii_ || !depths_ || rows_ < 2 || fingers_ == 0)
    return false;
  double const span = DepthSpan();
  if (!std::isfinite(span) || span == 0.0)
    return false;
  // Also rejects spans so small that modelLength_ divided by them is not finite.
  if (!std::isfinite(static_cast<double>(modelLength_.GetValue_metric()) / span))
    return false;
  std::size_t const curves = fingers_ + (hasBearing_ ? 1 : 0);
  if (radii_->size() != curves)
    return false;
  for (auto const& curve : *radii_)
    if (curve.size() < rows_)
      return false;
  return true;
}

// Model

void MFC_3DView::Update3DModel(std::shared_ptr<std::vector<std::vector<float>>> radii,
                               std::shared_ptr<std::vector<Depth>> depths, bool hasBearing)
{
  // A null or empty depth list is ignored, and the previous model stays.
  if (!depths || depths->empty())
    return;
  radii_ = std::move(radii);
  depths_ = std::move(depths);
  hasBearing_ = hasBearing;
  rows_ = depths_->size();
  // The factor stretches the depth span to modelLength_; for example, a span of 20 with length 100
  // gives a factor of 5.
  if (HasDrawableModel())
    lengthFactor_ = modelLength_ / (depths_->back() - depths_->front());
  // A hidden view only keeps the model; showing it builds the geometry.
  if (isVisible())
  {
    CompileModelList();
    CompileWireframeList();
  }
  update();
}

Vector3 MFC_3DView::VertexAt(std::size_t f, std::size_t d) const
{
  // at() is bounds-checked against the curve sizes that HasDrawableModel verified.
  float const r = radii_->at(f).at(d);
  float const x = sinTable_[f] * r * radiusScale_;
  float const y = cosTable_[f] * r * radiusScale_;
  // z is 0 at the first row and goes negative with depth; a row 2 below the first, with factor 5,
  // sits at z = -10.
  double const z = -(depths_->at(d) - depths_->front()).GetValue_metric() * lengthFactor_;
  return {x, y, static_cast<float>(z)};
}

void MFC_3DView::CompileModelList()
{
  if (!functions_ || !glInitialised_ || !HasDrawableModel())
    return;
  makeCurrent();
  ++meshBuilds_;
  std::size_t const P = fingers_;
  std::size_t const R = rows_;
  // Buffers are sized for R rows of P fingers first. Vertices must be filled before normals,
  // because the normals are computed from the vertex buffer.
  mesh_->GenerateBuffers(static_cast<int>(R), static_cast<int>(P));
  CalculateVerticeCoordinates();
  CalculateVertexNormals();
  FillElementBuffer();

  // Colours span centre ± variation; the defaults of 2 and 0.5 cover 1.5 to 2.5.
  float const low = colorCenter_ - colorVariation_;
  float const high = colorCenter_ + colorVariation_;
  BlueGreenRedGradientScale const scale(Interval(static_cast<double>(low), static_cast<double>(high)));
  float* colors = mesh_->GetColorBuffer();
  for (std::size_t d = 0; d < R; ++d)
    for (std::size_t f = 0; f < P; ++f)
    {
      QColor const c = scale((*radii_)[f][d]);
      // Colours, vertices and normals share one layout: (row * P + finger) * 3, three floats per
      // vertex.
      std::size_t const at = (d * P + f) * 3;
      colors[at] = static_cast<float>(c.redF());
      colors[at + 1] = static_cast<float>(c.greenF());
      colors[at + 2] = static_cast<float>(c.blueF());
    }
  mesh_->SubmitBuffers();
}

void MFC_3DView::CalculateVerticeCoordinates()
{
  float* vertices = mesh_->GetVertexBuffer();
  for (std::size_t d = 0; d < rows_; ++d)
    for (std::size_t f = 0; f < fingers_; ++f)
    {
      Vector3 const v = VertexAt(f, d);
      std::size_t const at = (d * fingers_ + f) * 3;
      vertices[at] = v.x();
      vertices[at + 1] = v.y();
      vertices[at + 2] = v.z();
    }
}

void MFC_3DView::CalculateVertexNormals()
{
  std::size_t const P = fingers_;
  std::size_t const R = rows_;
  float const* vertices = mesh_->GetVertexBuffer();
  float* normals = mesh_->GetNormalBuffer();
  auto vertex = [&](std::size_t f, std::size_t d) {
    std::size_t const at = (d * P + f) * 3;
    return Vector3(vertices[at], vertices[at + 1], vertices[at + 2]);
  };
  // Wraps the last finger round to the first so the ring closes.
  auto next = [P](std::size_t f) { return f + 1 == P ? 0 : f + 1; };
  // The two face normals of every quad (finger f, row step k), at f * (R - 1) + k.
  std::vector<Vector3> t1((R - 1) * P);
  std::vector<Vector3> t2((R - 1) * P);
  for (std::size_t f = 0; f < P; ++f)
    for (std::size_t k = 0; k + 1 < R; ++k)
    {
      std::size_t const n = next(f);
      // Each quad between rows k and k+1 splits into two triangles with the same corners that
      // FillElementBuffer indexes.
      t1[f * (R - 1) + k] = FaceNormal(vertex(f, k), vertex(f, k + 1), vertex(n, k));
      t2[f * (R - 1) + k] = FaceNormal(vertex(f, k + 1), vertex(n, k + 1), vertex(n, k));
    }
  // First and last rows keep the zeroed normals.
  for (std::size_t j = 1; j + 1 < R; ++j)
    for (std::size_t g = 0; g < P; ++g)
    {
      // p is the finger before g, wrapping to the last. The six terms are the six triangles that
      // share vertex (g, j), taken from the quads of fingers p and g across row steps j-1 and j.
      std::size_t const p = g == 0 ? P - 1 : g - 1;
      Vector3 sum = t2[p * (R - 1) + j - 1] + t1[g * (R - 1) + j - 1] + t2[g * (R - 1) + j - 1] +
                    t1[p * (R - 1) + j] + t2[p * (R - 1) + j] + t1[g * (R - 1) + j];
      float const length = std::sqrt(sum.x() * sum.x() + sum.y() * sum.y() + sum.z() * sum.z());
      // Faces that cancel out (all fingers on the axis) light nothing.
      Vector3 const normal = length > 0.0f && std::isfinite(length) ? sum / length : Vector3(0.0f, 0.0f, 0.0f);
      std::size_t const at = (j * P + g) * 3;
      normals[at] = normal.x();
      normals[at + 1] = normal.y();
      normals[at + 2] = normal.z();
    }
}

void MFC_3DView::FillElementBuffer()
{
  std::size_t const P = fingers_;
  std::size_t const R = rows_;
  // Fewer than two rows have no quads to index.
  if (R < 2)
    return;
  unsigned int* indices = mesh_->GetElementBuffer();
  std::size_t at = 0;
  for (std::size_t f = 0; f < P; ++f)
  {
    std::size_t const n = f + 1 == P ? 0 : f + 1;
    for (std::size_t k = 0; k + 1 < R; ++k)
    {
      std::size_t const b = k * P;
      // Two triangles per quad, six indices. With P = 4, f = 3 and k = 0, the wrap gives n = 0 and
      // the indices 3, 0, 7, 0, 4, 7.
      std::size_t const quad[6] = {b + f, b + n, b + P + f, b + n, b + P + n, b + P + f};
      for (std::size_t q : quad)
        indices[at++] = static_cast<unsigned int>(q);
    }
  }
}

// Maps a bearing in degrees to a finger counted back from the last one. With 9 fingers (last = 8),
// 90 degrees gives trunc(2 + 0.5) = 2, so finger 6; 0 gives finger 8 and 360 gives finger 0.
std::size_t MFC_3DView::BearingFinger(float bearing, std::size_t fingers)
{
  if (fingers == 0 || !(bearing >= 0.0f && bearing <= 360.0f))
    return 0;
  float const last = static_cast<float>(fingers - 1);
  float const k = last - std::trunc(bearing / 360.0f * last + 0.5f);
  // Checked before converting to size_t, since a negative or NaN float must not reach the cast.
  if (!(k >= 0.0f) || k > last)
    return 0;
  return static_cast<std::size_t>(k);
}

// Builds the bearing line as vertex indices, one point per row at d * N plus the bearing finger.
// When the finger jumps, points on the same row fill in the fingers between, going the shorter way
// round the ring.
std::vector<unsigned int> MFC_3DView::BearingPolyline(std::vector<float> const& bearing, std::size_t fingers,
                                                      std::size_t rows)
{
  std::vector<unsigned int> points;
  if (fingers == 0)
    return points;
  std::size_t const N = fingers;
  // Rows beyond the bearing curve's length are left out.
  rows = std::min(rows, bearing.size());
  // previous starts at the first row's finger, so row 0 adds no fill-in points.
  std::size_t previous = rows > 0 ? BearingFinger(bearing[0], N) : 0;
  for (std::size_t d = 0; d < rows; ++d)
  {
    std::size_t const k = BearingFinger(bearing[d], N);
    std::size_t const base = d * N;
    auto add = [&](std::size_t finger) { points.push_back(static_cast<unsigned int>(base + finger)); };
    std::size_t const gap = previous > k ? previous - k : k - previous;
    // Neighbouring fingers need no fill-in, and that includes the last and the first, whose gap is
    // N - 1. For example, with N = 8, going from 1 to 6 is a gap of 5, so the path wraps and adds
    // 0, then 7, before 6.
    if (gap > 1 && gap + 1 < N)
    {
      if (previous < k)
      {
        // Below half the ring the path goes straight up; otherwise it runs down through 0 and
        // wraps to N - 1.
        if (k - previous < N / 2)
          for (std::size_t i = previous + 1; i < k; ++i)
            add(i);
        else
        {
          for (std::size_t i = previous; i-- > 0;)
            add(i);
          for (std::size_t i = N - 1; i > k; --i)
            add(i);
        }
      }
      else
      {
        // The mirror case: at most half the ring goes straight down; otherwise it runs up through
        // N - 1 and wraps to 0.
        if (previous - k <= N / 2)
          for (std::size_t i = previous - 1; i > k; --i)
            add(i);
        else
        {
          for (std::size_t i = previous + 1; i < N; ++i)
            add(i);
          for (std::size_t i = 0; i < k; ++i)
            add(i);
        }
      }
    }
    add(k);
    previous = k;
  }
  return points;
}

void MFC_3DView::CompileWireframeList()
{
  if (!functions_ || !glInitialised_ || !HasDrawableModel())
    return;
  makeCurrent();
  std::size_t const N = fingers_;
  std::size_t const M = rows_;
  // The bearing line is built on the wireframe's vertex buffer, so it is dropped with it and
  // rebuilt below only when a bearing curve gives at least two points.
  bearingLine_.reset();
  wireframe_ = std::make_shared<IndexedVertexVAO>(functions_, GL_LINES);
  wireframe_->AddArrayBuffer(N * M * 3);
  float* vertices = wireframe_->GetArrayBuffer(0);
  for (std::size_t d = 0; d < M; ++d)
    for (std::size_t f = 0; f < N; ++f)
    {
      Vector3 const v = VertexAt(f, d);
      std::size_t const at = (d * N + f) * 3;
      vertices[at] = v.x();
      vertices[at + 1] = v.y();
      vertices[at + 2] = v.z();
    }
  // Four indices per vertex on every row but the last: a segment down to the next row and one
  // along to the next finger. For example, N = 4 and M = 3 need 32.
  wireframe_->AddElementBuffer(4 * N * (M - 1));
  unsigned int* indices = wireframe_->GetElementBuffer();
  for (std::size_t k = 0; k + 1 < M; ++k)
    for (std::size_t u = 0; u < N; ++u)
    {
      std::size_t const at = (k * N + u) * 4;
      std::size_t const n = u + 1 == N ? 0 : u + 1;
      indices[at] = static_cast<unsigned int>(k * N + u);
      indices[at + 1] = static_cast<unsigned int>((k + 1) * N + u);
      indices[at + 2] = static_cast<unsigned int>(k * N + u);
      indices[at + 3] = static_cast<unsigned int>(k * N + n);
    }
  if (hasBearing_)
  {
    // The bearing curve is the extra curve after the N finger curves, the one HasDrawableModel
    // counted.
    std::vector<unsigned int> const polyline = BearingPolyline((*radii_)[N], N, M);
    // A single point makes no segment, so the line is skipped.
    if (polyline.size() >= 2)
    {
      bearingLine_ = std::make_shared<IndexedVertexVaoSharedVBO>(functions_, GL_LINES, wireframe_->GetVBO(0));
      // Each consecutive pair of points becomes one GL_LINES segment, so k points need 2(k - 1)
      // indices.
      bearingLine_->AddElementBuffer(2 * (polyline.size() - 1));
      unsigned int* pairs = bearingLine_->GetElementBuffer();
      for (std::size_t i = 0; i + 1 < polyline.size(); ++i)
      {
        pairs[2 * i] = polyline[i];
        pairs[2 * i + 1] = polyline[i + 1];
      }
      bearingLine_->SubmitElementBuffer();
    }
  }
  wireframe_->SubmitArrayBuffer(0);
  wireframe_->SubmitElementBuffer();
}

// Cursor band

void MFC_3DView::OnUpdate3DMouseCursor(Depth const& depth)
{
  if (!functions_ || !glInitialised_ || !HasDrawableModel())
    return;
  // The depth's place among the rows by their own depths (rows without a sample
  // are left out, so they need not be evenly spaced); on evenly spaced rows this
  // is the depth's fraction of the span.
  double const position = DepthChannel::SamplePosition(*depths_, depth.GetValue_metric(),
                                                       [](Depth const& row) { return row.GetValue_metric(); });
  // The fraction is taken over rows_ - 1 steps but scaled below by rows_ and truncated. With 11
  // rows, position 5 gives fraction 0.5 and row trunc(5.5) = 5.
  double const fraction = position / static_cast<double>(rows_ - 1);
  // NaN or negative fractions return, leaving the band as it was.
  if (!(fraction >= 0.0))
    return;
  double const row = std::trunc(static_cast<double>(rows_) * fraction);
  // The band needs a row on each side, so rows nearer the ends than that leave the band unchanged,
  // and cursorShown_ keeps its value.
  if (!(row >= 1.0) || row >= static_cast<double>(rows_ - 1))
    return;
  std::size_t const i = static_cast<std::size_t>(row);
  makeCurrent();
  std::size_t const N = fingers_;
  // initializeGL sized these buffers for three rings of fingers_ vertices: 9 floats and 12 indices
  // per finger.
  float* vertices = cursorBand_->GetArrayBuffer(0);
  for (std::size_t ring = 0; ring < 3; ++ring)
    for (std::size_t f = 0; f < N; ++f)
    {
      Vector3 const v = VertexAt(f, i - 1 + ring);
      std::size_t const at = (ring * N + f) * 3;
      vertices[at] = v.x();
      vertices[at + 1] = v.y();
      vertices[at + 2] = v.z();
    }
  unsigned int* indices = cursorBand_->GetElementBuffer();
  for (std::size_t f = 0; f < N; ++f)
  {
    std::size_t const n = f + 1 == N ? 0 : f + 1;
    // Two quads per finger, one from ring 0 to 1 and one from ring 1 to 2, in the mesh's triangle
    // order.
    std::size_t const band[12] = {f,     n,         N + f,     n,         N + n,     N + f,
                                  N + f, N + n,     2 * N + f, N + n,     2 * N + n, 2 * N + f};
    for (std::size_t j = 0; j < 12; ++j)
      indices[12 * f + j] = static_cast<unsigned int>(band[j]);
  }
  cursorBand_->SubmitArrayBuffer(0);
  cursorBand_->SubmitElementBuffer();
  cursorShown_ = true;
  update();
}

void MFC_3DView::OnMouseLeave()
{
  cursorShown_ = false;
  update();
}

// Colour scale

void MFC_3DView::SetCenterScale(double center)
{
  colorCenter_ = static_cast<float>(center);
  // Colours are rebuilt only while visible; showEvent rebuilds them on the next show.
  if (isVisible())
    CompileModelList();
  update();
}

void MFC_3DView::SetVariation(double variation)
{
  colorVariation_ = static_cast<float>(variation);
  if (isVisible())
    CompileModelList();
  update();
}

// Controls

void MFC_3DView::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::OtherFocusReason);
  // Stored rounded to whole pixels; mouseMoveEvent measures its deltas from this rounded point.
  lastMousePosition_ = QPoint(RoundPixel(event->position().x()), RoundPixel(event->position().y()));
}

void MFC_3DView::mouseMoveEvent(QMouseEvent* event)
{
  double const dx = event->position().x() - lastMousePosition_.x();
  double const dy = event->position().y() - lastMousePosition_.y();
  if (event->buttons() & Qt::LeftButton)
  {
    // Horizontal drag orbits half a degree per pixel, so 40 pixels turns the view 20 degrees.
    viewAngles_.y() = WrapDegrees(viewAngles_.y() + static_cast<float>(dx * 0.5));
    orbitMatrix_ = Matrix4::RotY(viewAngles_.y() * DEGREES_TO_RADIANS);
    update();
  }
  else if (event->buttons() & Qt::RightButton)
  {
    // Right drag pans by the delta truncated toward zero to whole pixels.
    MoveView(TruncatePixel(dx), TruncatePixel(dy));
    update();
  }
  // Updated on every move, even with no button held, so the next drag starts from the latest
  // point.
  lastMousePosition_ = QPoint(RoundPixel(event->position().x()), RoundPixel(event->position().y()));
}

void MFC_3DView::wheelEvent(QWheelEvent* event)
{
  // angleDelta is in eighths of a degree, so one standard wheel step of 120 rolls 15 degrees.
  rollAngle_ = WrapDegrees(rollAngle_ + static_cast<float>(std::lround(event->angleDelta().y() * 0.125)));
  rollMatrix_ = Matrix4::RotZ(rollAngle_ * DEGREES_TO_RADIANS);
  update();
}

void MFC_3DView::keyPressEvent(QKeyEvent* event)
{
  bool const model = HasDrawableModel();
  switch (event->key())
  {
    case Qt::Key_A:
    case Qt::Key_D:
      if (model)
      {
        // A halves and D doubles the factor. modelLength_ follows it, so a later Update3DModel
        // keeps the same drawn length for a new span.
        lengthFactor_ *= event->key() == Qt::Key_A ? 0.5 : 2.0;
        modelLength_ = Depth(DepthSpan() * lengthFactor_);
      }
      break;
    // Radius scaling needs no model, so S and W act even without data.
    case Qt::Key_S: radiusScale_ *= 0.5f; break;
    case Qt::Key_W: radiusScale_ *= 2.0f; break;
    case Qt::Key_F: wireframeShown_ = !wireframeShown_; break;
    case Qt::Key_R:
      ResetView();
      // ResetView sets the model length back to 100, and the factor is recomputed from it for the
      // current span.
      if (model)
        lengthFactor_ = modelLength_.GetValue_metric() / DepthSpan();
      break;
    case Qt::Key_Left: MoveView(-2, 0); break;
    case Qt::Key_Up: MoveView(0, -2); break;
    case Qt::Key_Right: MoveView(2, 0); break;
    case Qt::Key_Down: MoveView(0, 2); break;
    default: QOpenGLWidget::keyPressEvent(event); break;
  }
  // Every key, including those passed to the base class, rebuilds both GL models; each build
  // returns early without a context or a drawable model.
  CompileModelList();
  CompileWireframeList();
  update();
}

void MFC_3DView::showEvent(QShowEvent* event)
{
  QOpenGLWidget::showEvent(event);
  // Catches up on a model that arrived while hidden, since Update3DModel skips building then.
  CompileModelList();
  CompileWireframeList();
}

// OpenGL

void MFC_3DView::ShowGlProblemLater(QString const& title, QString const& text)
{
  // problemShown_ is never cleared here, so only the first problem is ever shown.
  if (problemShown_)
    return;
  problemShown_ = true;
  // Opened once initializeGL has returned, never from inside it.
  QTimer::singleShot(0, this, [this, title, text] {
    auto* box = new QMessageBox(this);
    // open() shows the box window-modal without blocking, and WA_DeleteOnClose frees it when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setText(text);
    box->open();
  });
}

void MFC_3DView::ShowOpenGlMissing()
{
  ShowGlProblemLater(QStringLiteral("Unable to get OpenGL functions. Are OpenGL drivers installed on system?"),
                     QStringLiteral("f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_5_Core>"
                                    "(current_context) did not return any functions. 3D rendering disabled."));
}

void MFC_3DView::setVisible(bool visible)
{
  // Where OpenGL widgets cannot be shown the view stays hidden and says so once.
  if (visible && !CanShowOpenGlWidgets())
  {
    ShowOpenGlMissing();
    return;
  }
  QOpenGLWidget::setVisible(visible);
}

void MFC_3DView::initializeGL()
{
  // A widget moved to another window gets a new context; the objects of the
  // old one must not outlive it.
  disconnect(contextGone_);
  // Keeping the connection in contextGone_ lets both initializeGL and the destructor disconnect
  // it.
  contextGone_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                         &MFC_3DView::OnContextAboutToBeDestroyed);
  // Needs a 4.5 core context; a null result keeps functions_ null, so every build and draw below
  // returns early.
  functions_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_5_Core>(QOpenGLContext::currentContext());
  if (!functions_)
  {
    ShowOpenGlMissing();
    return;
  }
  try
  {
    modelShader_ =
        std::make_shared<ShaderProgram>(functions_, GlShaders::ModelVertex, GlShaders::ModelFragment, std::string());
    basicShader_ =
        std::make_shared<ShaderProgram>(functions_, GlShaders::BasicVertex, GlShaders::BasicFragment, std::string());
    // The bearing line is widened on screen: core contexts draw lines one pixel wide.
    lineShader_ = std::make_shared<ShaderProgram>(functions_, GlShaders::BasicVertex, GlShaders::BasicFragment,
                                                  GlShaders::LineGeometry);
    mesh_ = std::make_shared<OpenGlPipe>(functions_, GL_TRIANGLES);
    cursorBand_ = std::make_shared<IndexedVertexVAO>(functions_, GL_TRIANGLES);
    // Sized for the cursor band: three rings of fingers_ vertices at three floats each, and 12
    // indices per finger.
    cursorBand_->AddArrayBuffer(9 * fingers_);
    cursorBand_->AddElementBuffer(12 * fingers_);
    // Set before the compiles below, which return early without it.
    glInitialised_ = true;
    // A model that arrived before the context existed is built now.
    CompileModelList();
    CompileWireframeList();
  }
  catch (std::exception const& e)
  {
    // A throw partway through drops whatever was created and leaves glInitialised_ false.
    ReleaseGlObjects();
    QString const text = QString::fromStdString(e.what());
    qCritical().noquote() << text;
    ShowGlProblemLater(QStringLiteral("Caliper 3D View"), text);
  }
}

void MFC_3DView::resizeGL(int w, int h)
{
  if (functions_)
    functions_->glViewport(0, 0, w, h);
  // A zero height would divide by zero, so the aspect falls back to 1.
  double const aspect = h > 0 ? static_cast<double>(w) / static_cast<double>(h) : 1.0;
  projection_ = Matrix4::Perspective(1.0f, 1000.0f, static_cast<float>(aspect), 45.0f);
}

void MFC_3DView::paintGL()
{
  // wireframe_ is checked too, because only CompileWireframeList creates it and the draw below
  // uses it.
  if (!functions_ || !glInitialised_ || !radii_ || !wireframe_ || !HasDrawableModel())
  {
    // Nothing to show: a black view.
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
    {
      context->functions()->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      context->functions()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    return;
  }
  QOpenGLFunctions_4_5_Core* f = functions_;
  // QPainter brackets the native GL calls so the text overlay can be painted once they end.
  QPainter painter(this);
  painter.beginNativePainting();
  f->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  f->glEnable(GL_DEPTH_TEST);

  Matrix4 const transform = GetTransform();
  modelShader_->UseShaderProgram();
  modelShader_->SetMatrix4("transform", transform);
  f->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // Pushes the filled surface slightly back in depth so the wireframe, drawn on the same vertices,
  // shows on top.
  f->glPolygonOffset(1.0f, 1.0f);
  f->glEnable(GL_POLYGON_OFFSET_FILL);
  mesh_->DrawBuffer();
  f->glDisable(GL_POLYGON_OFFSET_FILL);

  if (wireframeShown_)
  {
    f->glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    basicShader_->UseShaderProgram();
    basicShader_->SetMatrix4("transform", transform);
    basicShader_->SetVector3("color", Vector3(0.0f, 0.5f, 0.0f));
    f->glLineWidth(1.0f);
    wireframe_->Draw();
    // Fill mode is restored so the bearing band and the cursor band draw as filled triangles.
    f->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (bearingLine_)
    {
      // The geometry stage turns each segment into a filled band three pixels wide.
      qreal const ratio = devicePixelRatioF();
      lineShader_->UseShaderProgram();
      lineShader_->SetMatrix4("transform", transform);
      lineShader_->SetFloat("u_thickness", 3.0f);
      lineShader_->SetVector2("u_viewportSize", Vector2(static_cast<float>(width() * ratio),
                                                        static_cast<float>(height() * ratio)));
      lineShader_->SetVector3("color", Vector3(1.0f, 1.0f, 0.0f));
      // Drawn over the wireframe segments it runs along, which lie at the same depth.
      f->glPolygonOffset(-1.0f, -1.0f);
      f->glEnable(GL_POLYGON_OFFSET_FILL);
      bearingLine_->Draw();
      f->glDisable(GL_POLYGON_OFFSET_FILL);
    }
  }

  if (cursorShown_)
  {
    basicShader_->UseShaderProgram();
    basicShader_->SetMatrix4("transform", transform);
    basicShader_->SetVector3("color", Vector3(0.0f, 1.0f, 1.0f));
    cursorBand_->Draw();
  }

  // Depth testing is turned off before QPainter draws the text overlay.
  f->glDisable(GL_DEPTH_TEST);
  painter.endNativePainting();
  DrawTextOverlay(painter);
  painter.end();
}

void MFC_3DView::DrawTextOverlay(QPainter& painter)
{
  QPen pen = painter.pen();
  pen.setColor(Qt::white);
  painter.setPen(pen);
  static char const* const help[] = {"[A] and [D]: Scale Length",        "[W] and [S]: Scale Width",
                                     "[F] Toggle Wireframe",             "[R] Reset View",
                                     "Left Mouse Button Press: View",    "Right Mouse Button Press: Move",
                                     "Scroll Wheel: Rotate Pipe"};
  // Seven help lines, 15 pixels apart starting at y = 15, drawn at x = 10.
  int baseline = 15;
  for (char const* line : help)
  {
    painter.drawText(10, baseline, QString::fromLatin1(line));
    baseline += 15;
  }
}
