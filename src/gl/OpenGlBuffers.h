#pragma once

#include "gl/GlMath.h"

#include <memory>
#include <string>
#include <vector>

class QOpenGLFunctions_4_5_Core;
class ShaderProgram;

// Vertex-array objects and the buffers behind them. Attribute locations:
// 0 position, 1 colour, 2 normal, three tightly packed floats each. Indices
// are unsigned 32-bit; uploads use the static-draw hint. Every call needs the
// owning widget's GL context current, on the GUI thread, destruction included.
// None of the classes checks the function table.

// Float array buffers (the attribute location of each is its index) and one
// index buffer, drawn with indexed drawing in one primitive mode.
class IndexedVertexVAO
{
public:
  IndexedVertexVAO(QOpenGLFunctions_4_5_Core* functions, unsigned int mode);
  ~IndexedVertexVAO();
  IndexedVertexVAO(IndexedVertexVAO const&) = delete;
  IndexedVertexVAO& operator=(IndexedVertexVAO const&) = delete;

  void AddArrayBuffer(std::size_t count);
  // These three throw std::out_of_range for a missing array.
  float* GetArrayBuffer(std::size_t n);
  unsigned int GetVBO(std::size_t n) const;
  void SubmitArrayBuffer(std::size_t n);
  // Replaces the index buffer object; keeps the first entries of the array.
  void AddElementBuffer(std::size_t count);
  unsigned int* GetElementBuffer() { return indices_.data(); }
  std::size_t GetElementBufferSize() const { return indices_.size(); }
  void SubmitElementBuffer();
  void Draw();
  void DeleteAllBuffers();
  void BindVAO();
  void UnbindVAO();

private:
  QOpenGLFunctions_4_5_Core* f_;
  unsigned int mode_;
  std::vector<unsigned int> arrayBuffers_;
  unsigned int vao_ = 0;
  unsigned int elementBuffer_ = 0;
  std::vector<std::vector<float>> arrays_;
  std::vector<unsigned int> indices_;
};

// An index buffer of its own over a vertex buffer that another object owns and
// keeps alive while this one draws.
class IndexedVertexVaoSharedVBO
{
public:
  IndexedVertexVaoSharedVBO(QOpenGLFunctions_4_5_Core* functions, unsigned int mode, unsigned int sharedVbo);
  ~IndexedVertexVaoSharedVBO();
  IndexedVertexVaoSharedVBO(IndexedVertexVaoSharedVBO const&) = delete;
  IndexedVertexVaoSharedVBO& operator=(IndexedVertexVaoSharedVBO const&) = delete;

  void AddElementBuffer(std::size_t count);
  unsigned int* GetElementBuffer() { return indices_.data(); }
  std::size_t GetElementBufferSize() const { return indices_.size(); }
  void SubmitElementBuffer();
  void Draw();
  void DeleteAllBuffers();
  void BindVAO();
  void UnbindVAO();

private:
  QOpenGLFunctions_4_5_Core* f_;
  unsigned int mode_;
  unsigned int sharedVbo_;
  unsigned int vao_ = 0;
  unsigned int elementBuffer_ = 0;
  std::vector<unsigned int> indices_;
};

// The mesh of a tube: vertex, colour and normal arrays and triangle indices.
// Vertex k of ring r is vertex number r * perRing + k.
class OpenGlPipe
{
public:
  OpenGlPipe(QOpenGLFunctions_4_5_Core* functions, unsigned int mode);
  ~OpenGlPipe();
  OpenGlPipe(OpenGlPipe const&) = delete;
  OpenGlPipe& operator=(OpenGlPipe const&) = delete;

  // Starts over with new GL objects and zeroed arrays; below two rings there are no indices.
  void GenerateBuffers(int rings, int perRing);
  float* GetVertexBuffer() { return vertices_->data(); }
  float* GetColorBuffer() { return colors_->data(); }
  float* GetNormalBuffer() { return normals_->data(); }
  unsigned int* GetElementBuffer() { return indices_->data(); }
  std::size_t GetElementBufferSize() const { return indices_->size(); }
  std::size_t GetVertexBufferSize() const { return vertices_->size(); }
  float const* GetVertexBuffer() const { return vertices_->data(); }
  float const* GetColorBuffer() const { return colors_->data(); }
  float const* GetNormalBuffer() const { return normals_->data(); }
  unsigned int const* GetElementBuffer() const { return indices_->data(); }
  void SubmitBuffers();
  void DrawBuffer();
  void DeleteBuffers();
  void BindVAO();
  void UnBindVAO();

private:
  std::shared_ptr<std::vector<float>> vertices_;
  std::shared_ptr<std::vector<float>> colors_;
  std::shared_ptr<std::vector<float>> normals_;
  std::shared_ptr<std::vector<unsigned int>> indices_;
  QOpenGLFunctions_4_5_Core* f_;
  unsigned int vertexBuffer_ = 0;
  unsigned int colorBuffer_ = 0;
  unsigned int normalBuffer_ = 0;
  unsigned int vao_ = 0;
  unsigned int elementBuffer_ = 0;
  unsigned int mode_;
};

// One array of points drawn without indices, with its own shader program.
class OpenGlPrimitivesBuffer
{
public:
  // Throws std::invalid_argument when a shader file cannot be read.
  OpenGlPrimitivesBuffer(QOpenGLFunctions_4_5_Core* functions, unsigned int mode, std::string const& vertexPath,
                         std::string const& fragmentPath, std::string const& geometryPath);
  ~OpenGlPrimitivesBuffer();
  OpenGlPrimitivesBuffer(OpenGlPrimitivesBuffer const&) = delete;
  OpenGlPrimitivesBuffer& operator=(OpenGlPrimitivesBuffer const&) = delete;

  void AppendToFloatArray(Vector3 const& point);
  void CopyToFloatArray(std::vector<float> const& points);
  std::vector<float> const& GetFloatArray() const { return points_; }
  // A second call reuses the buffer object.
  void SubmitArrayBuffer();
  void Draw();
  void UseShader();
  void SetFloat(std::string const& name, float value);
  void SetVector2(std::string const& name, Vector2 const& value);
  void SetVector3(std::string const& name, Vector3 const& value);
  void SetMatrix4(std::string const& name, Matrix4 const& value);
  void DeleteAllBuffers();
  void BindVAO();
  void UnbindVAO();

private:
  QOpenGLFunctions_4_5_Core* f_;
  unsigned int mode_;
  unsigned int buffer_ = 0;
  unsigned int vao_ = 0;
  std::vector<float> points_;
  std::shared_ptr<ShaderProgram> program_;
};

// Thick lines in one colour, widened on screen by the line geometry shader.
class OpenGlLines
{
public:
  OpenGlLines(QOpenGLFunctions_4_5_Core* functions, int thickness, Vector3 const& color);
  void AddLine(Vector3 const& a, Vector3 const& b);
  void SubmitArrayBuffer() { buffer_.SubmitArrayBuffer(); }
  void Draw(Matrix4 const& transform, Vector2 const& viewportSize);
  OpenGlPrimitivesBuffer& Buffer() { return buffer_; }
  OpenGlPrimitivesBuffer const& Buffer() const { return buffer_; }

private:
  OpenGlPrimitivesBuffer buffer_;
  int thickness_;
  Vector3 color_;
};

// A thick line strip in one colour.
class OpenGlLineStrip
{
public:
  OpenGlLineStrip(QOpenGLFunctions_4_5_Core* functions, int thickness, Vector3 const& color);
  // Replaces the points (x, y, z each).
  void AddVertexBuffer(std::vector<float> const& points);
  void SubmitArrayBuffer() { buffer_.SubmitArrayBuffer(); }
  void Draw(Matrix4 const& transform, Vector2 const& viewportSize);
  OpenGlPrimitivesBuffer& Buffer() { return buffer_; }
  OpenGlPrimitivesBuffer const& Buffer() const { return buffer_; }

private:
  OpenGlPrimitivesBuffer buffer_;
  int thickness_;
  Vector3 color_;
};

// Filled rectangles in one colour, two triangles each.
class OpenGlRects
{
public:
  OpenGlRects(QOpenGLFunctions_4_5_Core* functions, Vector3 const& color);
  // Corners in order round the rectangle: triangles (a, b, c) and (a, c, d).
  void AddRect(Vector3 const& a, Vector3 const& b, Vector3 const& c, Vector3 const& d);
  void SubmitArrayBuffer() { buffer_.SubmitArrayBuffer(); }
  void Draw(Matrix4 const& transform);
  OpenGlPrimitivesBuffer& Buffer() { return buffer_; }
  OpenGlPrimitivesBuffer const& Buffer() const { return buffer_; }

private:
  OpenGlPrimitivesBuffer buffer_;
};

// Resource paths of the program's shaders.
namespace GlShaders
{
inline constexpr char const* ModelVertex = ":/Misc/OpenGL/Shaders/ModelVertexShader.txt";
inline constexpr char const* ModelFragment = ":/Misc/OpenGL/Shaders/ModelFragmentShader.txt";
inline constexpr char const* BasicVertex = ":/Misc/OpenGL/Shaders/BasicVertexShader.txt";
inline constexpr char const* BasicFragment = ":/Misc/OpenGL/Shaders/BasicFragmentShader.txt";
inline constexpr char const* LineGeometry = ":/Misc/OpenGL/Shaders/LineGeometryShader.txt";
inline constexpr char const* LineStripGeometry = ":/Misc/OpenGL/Shaders/LineStripGeometryShader.txt";
} // namespace GlShaders
