/*
 * Builds and draws the reference frame around the well trajectory. SetScales sizes a box from the
 * trajectory's extent, picks the box corner away from the camera, then fills fresh GL objects with
 * the walls, their grid lines and the path's projections onto them; Draw and DrawProjection render
 * those objects and do nothing until SetScales has run. Grid positions are chosen as round numbers
 * in the user's depth unit and converted back to metres, the unit of the world coordinates. The
 * survey is held by reference, so it must outlive this object.
 */
#include "survey/OpenGl3DScale.h"

#include "gl/OpenGlBuffers.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"
#include "survey/DirectionalSurveyData.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
const Vector3 kGridColor(0.75f, 0.75f, 0.75f);
const Vector3 kWallColor(0.8f, 0.8f, 0.8f);
const Vector3 kProjectionColor(1.0f, 0.0f, 0.0f);

// A grid line value in the user's depth unit and its place in metres.
struct GridValue
{
  // value is the round number in the settings unit that decides major versus minor lines; metres
  // is where that line is drawn.
  long long value;
  float metres;
};

// Multiples of the step between two bounds given in metres, in the user's unit.
std::vector<GridValue> GridValues(float minMetres, float maxMetres, long long step)
{
  // Bounds go into the user's unit so lines fall on round values there; e.g. with feet as the
  // settings unit, step 200 and bounds -50 m to 100 m (about -164 to 328 ft), the values are 0 and
  // 200 ft, drawn at 0 and about 61 m.
  double const lo = Corevantis::MetricsDepthToSettingsDepth(minMetres);
  double const hi = Corevantis::MetricsDepthToSettingsDepth(maxMetres);
  std::vector<GridValue> values;
  // Non-finite bounds give no values, so the loop below never starts from an infinite or NaN
  // bound.
  if (!std::isfinite(lo) || !std::isfinite(hi))
    return values;
  // Starts at the first multiple of step at or above lo, so values stay multiples of step even for
  // negative bounds (ceil turns -0.82 into 0).
  for (long long v = static_cast<long long>(std::ceil(lo / double(step))) * step; double(v) <= hi; v += step)
    values.push_back({v, static_cast<float>(Corevantis::SettingsDepthToMetricDepth(double(v)))});
  return values;
}
} // namespace

OpenGl3DScale::OpenGl3DScale(DirectionalSurveyData const& survey) : survey_(survey) {}

OpenGl3DScale::~OpenGl3DScale() = default;

void OpenGl3DScale::ReleaseGlObjects()
{
  // After these resets Draw and DrawProjection return early until SetScales is called again.
  majorGrid_.reset();
  minorGrid_.reset();
  walls_.reset();
  planProjection_.reset();
  northSouthProjection_.reset();
  eastWestProjection_.reset();
}

OpenGl3DScale::Bounds OpenGl3DScale::CalculateScaleMinMax() const
{
  // Starts from an empty box, min at +infinity and max at -infinity, which each trajectory point
  // widens.
  float const inf = std::numeric_limits<float>::infinity();
  Bounds b = {inf, -inf, inf, -inf, inf, -inf};
  for (WellTrajectoryItem const& item : survey_.GetWellTrajectoryData())
  {
    // World axes: x is east, y is minus TVD so depth points down, z is minus north.
    float const p[3] = {static_cast<float>(item.east.GetValue_metric()), static_cast<float>(-item.tvd.GetValue_metric()),
                        static_cast<float>(-item.north.GetValue_metric())};
    for (int axis = 0; axis < 3; ++axis)
    {
      b[2 * axis] = std::min(b[2 * axis], p[axis]);
      b[2 * axis + 1] = std::max(b[2 * axis + 1], p[axis]);
    }
  }
  // With no trajectory the box comes back untouched, its minimums above its maximums.
  if (survey_.GetWellTrajectoryData().empty())
    return b;
  for (int axis = 0; axis < 3; ++axis)
  {
    // Rounds outward to whole hundreds of metres and adds a hundred-metre margin; e.g. a max of
    // 250 becomes 100 * (3 + 1) = 400 and a min of -30 becomes 100 * (-1 - 1) = -200.
    b[2 * axis] = 100.0f * (std::floor(b[2 * axis] / 100.0f) - 1.0f);
    b[2 * axis + 1] = 100.0f * (std::ceil(b[2 * axis + 1] / 100.0f) + 1.0f);
  }
  return b;
}

Vector3 OpenGl3DScale::CalculatePlaneCoord(Vector3 const& t, float minX, float maxX, float minY, float /*maxY*/,
                                           float minZ, float maxZ)
{
  // The camera stands at -t; each wall goes to the side of the box centre
  // away from it (halves in double: map coordinates are large).
  double const cameraX = -double(t.x());
  double const cameraZ = -double(t.z());
  double const centreX = (double(minX) + double(maxX)) / 2.0;
  double const centreZ = (double(minZ) + double(maxZ)) / 2.0;
  // For x and z takes the bound on the far side of the centre from the camera, e.g. a camera at x
  // = -500 with a box from -200 to 400 (centre 100) puts the wall at x = 400; y is always minY, so
  // the floor lies at the box bottom.
  return {cameraX < centreX ? maxX : minX, minY, cameraZ < centreZ ? maxZ : minZ};
}

void OpenGl3DScale::SetScales(QOpenGLFunctions_4_5_Core* functions, Vector3 const& viewTranslation)
{
  // Each call makes new GL objects in place of the old ones, so calling it again rebuilds the
  // frame, e.g. for a new view translation.
  minorGrid_ = std::make_shared<OpenGlLines>(functions, 1, kGridColor);
  majorGrid_ = std::make_shared<OpenGlLines>(functions, 3, kGridColor);
  walls_ = std::make_shared<OpenGlRects>(functions, kWallColor);
  eastWestProjection_ = std::make_shared<OpenGlLineStrip>(functions, 3, kProjectionColor);
  planProjection_ = std::make_shared<OpenGlLineStrip>(functions, 3, kProjectionColor);
  northSouthProjection_ = std::make_shared<OpenGlLineStrip>(functions, 3, kProjectionColor);

  Bounds const b = CalculateScaleMinMax();
  // The corner reflects viewTranslation at this call only; the walls stay where they are until
  // SetScales runs again.
  Vector3 const corner = CalculatePlaneCoord(viewTranslation, b[0], b[1], b[2], b[3], b[4], b[5]);
  AddRects(corner, b[0], b[1], b[2], b[3], b[4], b[5]);
  AddAxesLines(corner, b[0], b[1], b[2], b[3], b[4], b[5]);
  AddProjections(corner);
}

void OpenGl3DScale::AddRects(Vector3 const& c, float minX, float maxX, float minY, float maxY, float minZ,
                             float maxZ)
{
  // North-south wall, east-west wall, floor.
  walls_->AddRect({c.x(), maxY, minZ}, {c.x(), maxY, maxZ}, {c.x(), minY, maxZ}, {c.x(), minY, minZ});
  walls_->AddRect({minX, maxY, c.z()}, {maxX, maxY, c.z()}, {maxX, minY, c.z()}, {minX, minY, c.z()});
  walls_->AddRect({maxX, c.y(), minZ}, {minX, c.y(), minZ}, {minX, c.y(), maxZ}, {maxX, c.y(), maxZ});
  walls_->SubmitArrayBuffer();
}

void OpenGl3DScale::AddAxesLines(Vector3 const& c, float minX, float maxX, float minY, float maxY, float minZ,
                                 float maxZ)
{
  // Step is 100 for a metric depth setting and 200 otherwise; lines whose value is a multiple of
  // 1000 in that unit go to the major grid, e.g. 1000 and 2000, while 200 to 800 are minor.
  long long const step = SettingsSingleton::Instance()->IsMetricDepth() ? 100 : 200;
  std::vector<GridValue> const xs = GridValues(minX, maxX, step);
  std::vector<GridValue> const ys = GridValues(minY, maxY, step);
  std::vector<GridValue> const zs = GridValues(minZ, maxZ, step);
  auto add = [this](GridValue const& v, Vector3 const& a, Vector3 const& b) {
    (v.value % 1000 == 0 ? majorGrid_ : minorGrid_)->AddLine(a, b);
  };
  // North-south wall.
  for (GridValue const& z : zs)
    add(z, {c.x(), minY, z.metres}, {c.x(), maxY, z.metres});
  for (GridValue const& y : ys)
    add(y, {c.x(), y.metres, minZ}, {c.x(), y.metres, maxZ});
  // Floor.
  for (GridValue const& x : xs)
    add(x, {x.metres, c.y(), minZ}, {x.metres, c.y(), maxZ});
  for (GridValue const& z : zs)
    add(z, {minX, c.y(), z.metres}, {maxX, c.y(), z.metres});
  // East-west wall.
  for (GridValue const& x : xs)
    add(x, {x.metres, minY, c.z()}, {x.metres, maxY, c.z()});
  for (GridValue const& y : ys)
    add(y, {minX, y.metres, c.z()}, {maxX, y.metres, c.z()});
  // Both grids are submitted once, after every wall's lines have been added.
  majorGrid_->SubmitArrayBuffer();
  minorGrid_->SubmitArrayBuffer();
}

void OpenGl3DScale::AddProjections(Vector3 const& c)
{
  std::vector<float> eastWest;
  std::vector<float> plan;
  std::vector<float> northSouth;
  // Each trajectory point adds one vertex to each projection, flattened onto the corner's plane:
  // the corner's z for the east-west wall, its y for the floor and its x for the north-south wall.
  for (WellTrajectoryItem const& item : survey_.GetWellTrajectoryData())
  {
    float const east = static_cast<float>(item.east.GetValue_metric());
    float const up = static_cast<float>(-item.tvd.GetValue_metric());
    float const south = static_cast<float>(-item.north.GetValue_metric());
    eastWest.insert(eastWest.end(), {east, up, c.z()});
    plan.insert(plan.end(), {east, c.y(), south});
    northSouth.insert(northSouth.end(), {c.x(), up, south});
  }
  // With an empty trajectory all three vertex lists are empty.
  eastWestProjection_->AddVertexBuffer(eastWest);
  planProjection_->AddVertexBuffer(plan);
  northSouthProjection_->AddVertexBuffer(northSouth);
  eastWestProjection_->SubmitArrayBuffer();
  planProjection_->SubmitArrayBuffer();
  northSouthProjection_->SubmitArrayBuffer();
}

void OpenGl3DScale::Draw(Matrix4 const& transform, Vector2 const& viewportSize)
{
  // SetScales creates all six objects together and ReleaseGlObjects clears them together, so
  // checking walls_ alone covers the rest.
  if (!walls_)
    return;
  majorGrid_->Draw(transform, viewportSize);
  minorGrid_->Draw(transform, viewportSize);
  walls_->Draw(transform);
}

void OpenGl3DScale::DrawProjection(Matrix4 const& transform, Vector2 const& viewportSize)
{
  if (!walls_)
    return;
  eastWestProjection_->Draw(transform, viewportSize);
  planProjection_->Draw(transform, viewportSize);
  northSouthProjection_->Draw(transform, viewportSize);
}
