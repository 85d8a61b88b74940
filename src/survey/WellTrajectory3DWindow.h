#pragma once

#include "gl/GlMath.h"
#include "survey/OpenGl3DScale.h"
#include "survey/WellLabel.h"

#include <QList>
#include <QOpenGLWidget>
#include <QPoint>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Depth;
class DirectionalSurveyData;
class OpenGlPipe;
class QOpenGLFunctions_4_5_Core;
class QPainter;
class ShaderProgram;
class WellComponent;
class WellTrajectoryItem;

// The well path as a shaded blue tube inside a box of walls, floor and grid,
// with depth and component labels, seen through a camera that the user flies
// with the keyboard and the mouse. A parentless window that deletes itself
// when closed. It keeps references to the data container's survey and
// components, which outlive it; the tube and the box are built from the survey
// as it is when OpenGL is first initialised, the labels follow it.
// World coordinates in metres: x east, y -TVD, z -north.
class WellTrajectory3DWindow : public QOpenGLWidget
{
public:
  WellTrajectory3DWindow(DirectionalSurveyData const& survey, QList<WellComponent> const& components);
  ~WellTrajectory3DWindow() override;

  QSize sizeHint() const override { return {400, 400}; }
  QSize minimumSizeHint() const override { return {50, 50}; }
  // Where OpenGL widgets cannot be shown, showing tells the user once and
  // leaves the window hidden.
  void setVisible(bool visible) override;

  // World point of a trajectory item: (east, -TVD, -north).
  Vector3 ConvertWellTrajectoryItemTo3dCoords(WellTrajectoryItem const& item) const;

  // The tube's path: items every 0.5 m of measured depth from `start`.
  std::vector<WellTrajectoryItem> GenerateInterpolatedWellTrajectory(Depth const& start, int count) const;
  static std::optional<std::size_t> FindNextValidAzimuth(std::vector<WellTrajectoryItem> const& items,
                                                         std::size_t from);
  // The ring basis (u, v) square to the path direction.
  static std::pair<Vector3, Vector3> GenerateOrthogonalVectors(float inclination, float azimuth);
  static Vector3 SphericalToCartesian(float r, float azimuth, float inclination);
  static Vector3 CalculateNormalVector(Vector3 const& a, Vector3 const& b, Vector3 const& c);
  static Vector3 GetVectorFromFloatArray(float const* array, int i, int j, int n);
  static void WriteVectorToFloatArray(float* array, int i, int j, int n, Vector3 const& v);
  Vector2 ViewSpaceToScreenSpace(Vector4 const& clip) const;

  // Camera: angles in degrees (pitch, yaw, roll), translation in metres.
  std::pair<Vector3, Vector3> InitializeCameraPosition() const;
  void InitializeCameraPos();
  static float GetYRotation(Vector3 const& direction);
  static float WrapAngle(float degrees);
  Vector3 GenerateViewDirectionVector() const;
  void MoveView(int side, int back, int down);
  void MoveView_ConstantElevation(float distance);
  void setXRotation(float degrees);
  void setYRotation(float degrees);
  void setZRotation(float degrees);
  void setPipeRotation(float degrees);

  // State, for inspection.
  int GetRingCount() const { return ringCount_; }
  float GetModelAngle() const { return modelAngle_; }
  Vector3 const& GetCameraAngles() const { return cameraAngles_; }
  Vector3 const& GetViewTranslation() const { return viewTranslation_; }
  bool LabelsShown() const { return labelsShown_; }
  std::vector<WellLabel> const& GetLabels() const { return labels_; }
  OpenGlPipe const* GetTube() const { return tube_.get(); }
  OpenGl3DScale const& GetScale() const { return scale_; }
  // The camera angles and the view translation as last drawn.
  QStringList const& GetCameraReadout() const { return cameraReadout_; }
  // True once the tube and the box exist.
  bool IsGlReady() const { return glReady_; }
  Matrix4 GetTransform() const;

  // The settings' number format has changed: the numbers are drawn anew.
  void OnNumberFormatChanged();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;

private:
  void CalculateVerticeCoordinates();
  void CalculateVertexNormals();
  void FillElementBuffer();
  void CompileModelList();
  void ReleaseGlObjects();
  // The context is going: its objects are released and its function table dropped.
  void OnContextAboutToBeDestroyed();
  void ShowGlProblemLater(QString const& text);

  void DrawLabels(QPainter& painter, Matrix4 const& transform);
  void DrawMdLabels(Matrix4 const& transform);
  void GenerateWellComponentLabels(Matrix4 const& transform);
  std::optional<Vector2> LabelPoint(WellTrajectoryItem const& item, Matrix4 const& transform) const;

  DirectionalSurveyData const& survey_;
  QList<WellComponent> const& components_;
  std::vector<WellLabel> labels_;
  QStringList cameraReadout_;
  int ringCount_ = 0;
  float modelAngle_ = 0.0f;
  Vector3 cameraAngles_;
  Vector3 viewTranslation_;
  QPoint lastMousePosition_;
  bool labelsShown_ = true;
  OpenGl3DScale scale_;
  QOpenGLFunctions_4_5_Core* functions_ = nullptr;
  QMetaObject::Connection contextGone_;
  std::shared_ptr<ShaderProgram> modelShader_;
  std::shared_ptr<OpenGlPipe> tube_;
  Matrix4 projection_;
  Vector2 viewportSize_;
  Matrix4 modelRotation_;
  Matrix4 viewRotation_;
  Matrix4 pitchMatrix_;
  Matrix4 yawMatrix_;
  Matrix4 rollMatrix_;
  Matrix4 translationMatrix_;
  bool glReady_ = false;
  bool problemShown_ = false;
};
