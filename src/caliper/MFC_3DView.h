#pragma once

#include "gl/GlMath.h"
#include "model/core/Depth.h"

#include <QOpenGLWidget>
#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class IndexedVertexVAO;
class IndexedVertexVaoSharedVBO;
class OpenGlPipe;
class QOpenGLFunctions_4_5_Core;
class QPainter;
class ShaderProgram;

// The caliper track's rows as a shaded tube: one ring of vertices per row, one
// vertex per finger at its radius, coloured on a blue-green-red scale round a
// centre radius. Optional green wireframe with the tool's bearing as a thick
// yellow line, and a cyan band at the track's cursor depth. GUI thread only;
// GL objects are made and deleted with this widget's context current.
class MFC_3DView : public QOpenGLWidget
{
  Q_OBJECT

public:
  explicit MFC_3DView(std::shared_ptr<std::vector<float>> valuesAtCursor);
  ~MFC_3DView() override;

  QSize sizeHint() const override { return {400, 400}; }
  QSize minimumSizeHint() const override { return {50, 50}; }
  // Where OpenGL widgets cannot be shown, showing leaves the view hidden.
  void setVisible(bool visible) override;
  // Tells the user, once, that there is no OpenGL 4.5 core.
  void ShowOpenGlMissing();

  void ResetView();
  // Pans the camera in the plane of the orbit.
  void MoveView(int dx, int dy);
  void CompileModelList();
  void CompileWireframeList();
  void DrawTextOverlay(QPainter& painter);

  // The finger that a relative bearing (degrees) marks on an N-finger tool:
  // 0 degrees on finger N - 1, 360 on finger 0, anything else outside 0...360
  // (or not a number) on finger 0.
  static std::size_t BearingFinger(float bearing, std::size_t fingers);
  // The vertex numbers of the bearing polyline over rows of N vertices: one
  // per row, with the fingers between two rows' fingers filled in the shorter
  // way round.
  static std::vector<unsigned int> BearingPolyline(std::vector<float> const& bearing, std::size_t fingers,
                                                   std::size_t rows);

  // State, as the controls and tests see it.
  float GetRollAngle() const { return rollAngle_; }
  Vector3 const& GetViewAngles() const { return viewAngles_; }
  Vector3 const& GetCameraTranslation() const { return cameraTranslation_; }
  float GetRadiusScale() const { return radiusScale_; }
  double GetLengthFactor() const { return lengthFactor_; }
  Depth GetModelLength() const { return modelLength_; }
  float GetCenterScale() const { return colorCenter_; }
  float GetVariation() const { return colorVariation_; }
  bool IsWireframeShown() const { return wireframeShown_; }
  bool IsCursorShown() const { return cursorShown_; }
  bool HasGlFunctions() const { return functions_ != nullptr; }
  std::size_t GetFingerCount() const { return fingers_; }
  std::size_t GetRowCount() const { return rows_; }
  // Geometry built for the current model; empty before a build. Read with
  // the context current when it comes to GL state.
  OpenGlPipe const* GetMesh() const { return mesh_.get(); }
  IndexedVertexVAO* GetWireframe() const { return wireframe_.get(); }
  IndexedVertexVaoSharedVBO* GetBearingLine() const { return bearingLine_.get(); }
  IndexedVertexVAO* GetCursorBand() const { return cursorBand_.get(); }
  // How often the tube mesh has been built.
  int GetMeshBuildCount() const { return meshBuilds_; }
  // True when the held model can be drawn: at least two rows over a depth span
  // that is finite and not zero, with a value for every finger on every row.
  bool HasDrawableModel() const;

public slots:
  void Update3DModel(std::shared_ptr<std::vector<std::vector<float>>> radii,
                     std::shared_ptr<std::vector<Depth>> depths, bool hasBearing);
  void OnUpdate3DMouseCursor(Depth const& depth);
  void OnMouseLeave();
  void SetCenterScale(double center);
  void SetVariation(double variation);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;

private:
  void CalculateVerticeCoordinates();
  void CalculateVertexNormals();
  void FillElementBuffer();
  // Model coordinates of finger f on row d.
  Vector3 VertexAt(std::size_t f, std::size_t d) const;
  Matrix4 GetTransform() const;
  double DepthSpan() const;
  void ReleaseGlObjects();
  // The context is going: its objects are released and its function table dropped.
  void OnContextAboutToBeDestroyed();
  void ShowGlProblemLater(QString const& title, QString const& text);

  float rollAngle_ = 0.0f;
  Vector3 viewAngles_{0.0f, 270.0f, 0.0f};
  Vector3 cameraTranslation_{-80.0f, 0.0f, 50.0f};
  float radiusScale_ = 0.5f;
  double lengthFactor_ = 1.0;
  Depth modelLength_ = Depth(100.0);
  float colorCenter_ = 2.0f;
  float colorVariation_ = 0.5f;
  QPoint lastMousePosition_;
  bool hasBearing_ = false;
  bool wireframeShown_ = false;
  bool cursorShown_ = false;
  std::shared_ptr<std::vector<std::vector<float>>> radii_;
  std::shared_ptr<std::vector<Depth>> depths_;
  std::shared_ptr<std::vector<float>> valuesAtCursor_;
  std::size_t fingers_ = 0;
  std::size_t rows_ = 0;
  QOpenGLFunctions_4_5_Core* functions_ = nullptr;
  QMetaObject::Connection contextGone_;
  bool glInitialised_ = false;
  bool problemShown_ = false;
  std::shared_ptr<ShaderProgram> modelShader_;
  std::shared_ptr<ShaderProgram> basicShader_;
  std::shared_ptr<ShaderProgram> lineShader_;
  std::shared_ptr<OpenGlPipe> mesh_;
  std::shared_ptr<IndexedVertexVAO> cursorBand_;
  std::shared_ptr<IndexedVertexVAO> wireframe_;
  std::shared_ptr<IndexedVertexVaoSharedVBO> bearingLine_;
  std::vector<float> sinTable_;
  std::vector<float> cosTable_;
  Matrix4 projection_;
  Matrix4 rollMatrix_;
  Matrix4 orbitMatrix_;
  Matrix4 translationMatrix_;
  int meshBuilds_ = 0;
};
