#pragma once

#include "gl/GlMath.h"

#include <array>
#include <memory>

class DirectionalSurveyData;
class OpenGlLines;
class OpenGlLineStrip;
class OpenGlRects;
class QOpenGLFunctions_4_5_Core;

// The frame of reference round the 3D trajectory: two walls and a floor with a
// grid every 100 m (200 ft), thick at multiples of 1000 units, and the path's
// red projections onto them. World coordinates in metres: x east, y -TVD,
// z -north. GL objects exist only after SetScales and need the context current.
class OpenGl3DScale
{
public:
  // Bounds in the order min x, max x, min y, max y, min z, max z.
  using Bounds = std::array<float, 6>;

  explicit OpenGl3DScale(DirectionalSurveyData const& survey);
  ~OpenGl3DScale();
  OpenGl3DScale(OpenGl3DScale const&) = delete;
  OpenGl3DScale& operator=(OpenGl3DScale const&) = delete;

  // Creates and fills the GL objects; throws std::invalid_argument when a
  // shader cannot be read.
  void SetScales(QOpenGLFunctions_4_5_Core* functions, Vector3 const& viewTranslation);
  void Draw(Matrix4 const& transform, Vector2 const& viewportSize);
  void DrawProjection(Matrix4 const& transform, Vector2 const& viewportSize);
  // Deletes the GL objects; the owner makes the context current first.
  void ReleaseGlObjects();

  // The stations' extent rounded outwards to hundreds of metres plus one hundred.
  Bounds CalculateScaleMinMax() const;
  // The corner where the walls and the floor meet: on the far side of the box
  // from the camera at -viewTranslation, wherever the box lies.
  static Vector3 CalculatePlaneCoord(Vector3 const& viewTranslation, float minX, float maxX, float minY, float maxY,
                                     float minZ, float maxZ);
  void AddRects(Vector3 const& corner, float minX, float maxX, float minY, float maxY, float minZ, float maxZ);
  void AddAxesLines(Vector3 const& corner, float minX, float maxX, float minY, float maxY, float minZ, float maxZ);
  void AddProjections(Vector3 const& corner);

  // The filled objects, for inspection; null before SetScales.
  OpenGlLines const* MajorGrid() const { return majorGrid_.get(); }
  OpenGlLines const* MinorGrid() const { return minorGrid_.get(); }
  OpenGlRects const* Walls() const { return walls_.get(); }
  OpenGlLineStrip const* PlanProjection() const { return planProjection_.get(); }
  OpenGlLineStrip const* NorthSouthProjection() const { return northSouthProjection_.get(); }
  OpenGlLineStrip const* EastWestProjection() const { return eastWestProjection_.get(); }

private:
  std::shared_ptr<OpenGlLines> majorGrid_;
  std::shared_ptr<OpenGlLines> minorGrid_;
  std::shared_ptr<OpenGlRects> walls_;
  std::shared_ptr<OpenGlLineStrip> planProjection_;
  std::shared_ptr<OpenGlLineStrip> northSouthProjection_;
  std::shared_ptr<OpenGlLineStrip> eastWestProjection_;
  DirectionalSurveyData const& survey_;
};
