/*
 * Wraps OpenGL vertex arrays, buffers and draw calls around CPU-side arrays. The order of calls
 * is: size the arrays with Add or Generate, write through the pointers the getters return, Submit
 * to upload the data and record the attribute layout in the VAO, then Draw, which binds the VAO
 * and issues one draw call. Index buffers are bound while their VAO is bound and released only
 * after it is unbound, so each VAO keeps its own. OpenGlLines, OpenGlLineStrip and OpenGlRects
 * each own an OpenGlPrimitivesBuffer and set its shader uniforms before drawing.
 */
#include "gl/OpenGlBuffers.h"

#include "gl/ShaderProgram.h"

#include <QOpenGLFunctions_4_5_Core>

#include <iostream>
#include <stdexcept>

namespace
{
void DeclareVec3Attribute(QOpenGLFunctions_4_5_Core* f, GLuint location)
{
  // The null offset means the start of whatever buffer is bound to GL_ARRAY_BUFFER, so callers
  // must bind the buffer first. The 12-byte stride is one x, y, z triple per vertex.
  f->glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  f->glEnableVertexAttribArray(location);
}

template <typename T>
void UploadArray(QOpenGLFunctions_4_5_Core* f, GLenum target, std::vector<T> const& data)
{
  // The size is in bytes, so 30 floats upload 120 bytes. An empty vector passes a null pointer
  // with size 0.
  f->glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.empty() ? nullptr : data.data(),
                  GL_STATIC_DRAW);
}

void CheckIndex(std::size_t n, std::size_t size, char const* what)
{
  // With no arrays, every n fails.
  if (n >= size)
    throw std::out_of_range(std::string(what) + ": no array buffer " + std::to_string(n));
}
} // namespace

// IndexedVertexVAO

IndexedVertexVAO::IndexedVertexVAO(QOpenGLFunctions_4_5_Core* functions, unsigned int mode)
    : f_(functions), mode_(mode)
{
  // Only the VAO name is made here; buffers come later from AddArrayBuffer and AddElementBuffer.
  f_->glGenVertexArrays(1, &vao_);
}

IndexedVertexVAO::~IndexedVertexVAO()
{
  f_->glDeleteVertexArrays(1, &vao_);
  DeleteAllBuffers();
}

void IndexedVertexVAO::AddArrayBuffer(std::size_t count)
{
  BindVAO();
  GLuint buffer = 0;
  f_->glGenBuffers(1, &buffer);
  // The new array's position in arrays_ becomes its attribute location when it is submitted, so
  // arrays must be added in the order the shader numbers its inputs.
  arrayBuffers_.push_back(buffer);
  // count is in floats and the array starts zero-filled, so 10 vertices need 30.
  arrays_.emplace_back(count, 0.0f);
  UnbindVAO();
}

float* IndexedVertexVAO::GetArrayBuffer(std::size_t n)
{
  CheckIndex(n, arrays_.size(), "IndexedVertexVAO::GetArrayBuffer");
  // This points into CPU memory; writes reach the GPU only through SubmitArrayBuffer.
  return arrays_[n].data();
}

unsigned int IndexedVertexVAO::GetVBO(std::size_t n) const
{
  CheckIndex(n, arrayBuffers_.size(), "IndexedVertexVAO::GetVBO");
  return arrayBuffers_[n];
}

void IndexedVertexVAO::SubmitArrayBuffer(std::size_t n)
{
  CheckIndex(n, arrays_.size(), "IndexedVertexVAO::SubmitArrayBuffer");
  BindVAO();
  f_->glBindBuffer(GL_ARRAY_BUFFER, arrayBuffers_[n]);
  UploadArray(f_, GL_ARRAY_BUFFER, arrays_[n]);
  // The buffer is still bound here, so the VAO records array n as the source of attribute n.
  DeclareVec3Attribute(f_, static_cast<GLuint>(n));
  f_->glBindBuffer(GL_ARRAY_BUFFER, 0);
  UnbindVAO();
}

void IndexedVertexVAO::AddElementBuffer(std::size_t count)
{
  BindVAO();
  if (elementBuffer_ != 0)
    f_->glDeleteBuffers(1, &elementBuffer_);
  f_->glGenBuffers(1, &elementBuffer_);
  // resize keeps existing entries, zero-fills new ones and drops the tail when count shrinks. The
  // new buffer object stays empty until SubmitElementBuffer.
  indices_.resize(count, 0u);
  UnbindVAO();
}

void IndexedVertexVAO::SubmitElementBuffer()
{
  BindVAO();
  f_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer_);
  UploadArray(f_, GL_ELEMENT_ARRAY_BUFFER, indices_);
  UnbindVAO();
  // The index buffer is unbound only after the VAO, because unbinding it while the VAO is bound
  // would clear the VAO's index buffer.
  f_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void IndexedVertexVAO::Draw()
{
  BindVAO();
  // The count comes from the CPU index array as it is now, so it matches the GPU only if nothing
  // was resized since the last submit.
  f_->glDrawElements(mode_, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  // glGetError returns one pending error, which is only printed; Draw carries on.
  GLenum const error = f_->glGetError();
  if (error != GL_NO_ERROR)
    std::cout << "IndexedVertexVAO::Draw DRAWELEMENTS ERROR Code: " << error << std::endl;
  UnbindVAO();
}

void IndexedVertexVAO::DeleteAllBuffers()
{
  if (!arrayBuffers_.empty())
    f_->glDeleteBuffers(static_cast<GLsizei>(arrayBuffers_.size()), arrayBuffers_.data());
  arrayBuffers_.clear();
  if (elementBuffer_ != 0)
    f_->glDeleteBuffers(1, &elementBuffer_);
  elementBuffer_ = 0;
  // The VAO itself survives, so arrays can be added and submitted again afterwards.
  arrays_.clear();
  indices_.clear();
}

void IndexedVertexVAO::BindVAO()
{
  f_->glBindVertexArray(vao_);
}

void IndexedVertexVAO::UnbindVAO()
{
  f_->glBindVertexArray(0);
}

// IndexedVertexVaoSharedVBO

IndexedVertexVaoSharedVBO::IndexedVertexVaoSharedVBO(QOpenGLFunctions_4_5_Core* functions, unsigned int mode,
                                                     unsigned int sharedVbo)
    : f_(functions), mode_(mode), sharedVbo_(sharedVbo)
{
  f_->glGenVertexArrays(1, &vao_);
  BindVAO();
  f_->glBindBuffer(GL_ARRAY_BUFFER, sharedVbo_);
  // Attribute 0 is tied to the shared buffer once, here, so that buffer must exist by now. Later
  // uploads into it by its owner show here without declaring the attribute again.
  DeclareVec3Attribute(f_, 0);
  f_->glBindBuffer(GL_ARRAY_BUFFER, 0);
  UnbindVAO();
}

IndexedVertexVaoSharedVBO::~IndexedVertexVaoSharedVBO()
{
  f_->glDeleteVertexArrays(1, &vao_);
  // Only the index buffer is deleted; the shared vertex buffer is left to its owner.
  if (elementBuffer_ != 0)
    f_->glDeleteBuffers(1, &elementBuffer_);
}

void IndexedVertexVaoSharedVBO::AddElementBuffer(std::size_t count)
{
  BindVAO();
  if (elementBuffer_ != 0)
    f_->glDeleteBuffers(1, &elementBuffer_);
  f_->glGenBuffers(1, &elementBuffer_);
  indices_.resize(count, 0u);
  UnbindVAO();
}

void IndexedVertexVaoSharedVBO::SubmitElementBuffer()
{
  BindVAO();
  f_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer_);
  UploadArray(f_, GL_ELEMENT_ARRAY_BUFFER, indices_);
  UnbindVAO();
  f_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void IndexedVertexVaoSharedVBO::Draw()
{
  BindVAO();
  f_->glDrawElements(mode_, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  GLenum const error = f_->glGetError();
  if (error != GL_NO_ERROR)
    std::cout << "IndexedVertexVaoSharedVBO::Draw() DRAWELEMENTS ERROR Code: " << error << std::endl;
  UnbindVAO();
}

void IndexedVertexVaoSharedVBO::DeleteAllBuffers()
{
  if (elementBuffer_ != 0)
    f_->glDeleteBuffers(1, &elementBuffer_);
  elementBuffer_ = 0;
  indices_.clear();
}

void IndexedVertexVaoSharedVBO::BindVAO()
{
  f_->glBindVertexArray(vao_);
}

void IndexedVertexVaoSharedVBO::UnbindVAO()
{
  f_->glBindVertexArray(0);
}

// OpenGlPipe

OpenGlPipe::OpenGlPipe(QOpenGLFunctions_4_5_Core* functions, unsigned int mode)
    : vertices_(std::make_shared<std::vector<float>>()), colors_(std::make_shared<std::vector<float>>()),
      normals_(std::make_shared<std::vector<float>>()), indices_(std::make_shared<std::vector<unsigned int>>()),
      f_(functions), mode_(mode)
{
}

OpenGlPipe::~OpenGlPipe()
{
  DeleteBuffers();
}

void OpenGlPipe::GenerateBuffers(int rings, int perRing)
{
  // Earlier GL objects are dropped first, so calling this again resizes the mesh without leaking
  // names.
  DeleteBuffers();
  // Negative counts become 0.
  std::size_t const ringCount = rings > 0 ? static_cast<std::size_t>(rings) : 0;
  std::size_t const per = perRing > 0 ? static_cast<std::size_t>(perRing) : 0;
  std::size_t const floats = ringCount * per * 3;
  vertices_->assign(floats, 0.0f);
  colors_->assign(floats, 0.0f);
  normals_->assign(floats, 0.0f);
  // Each quad between neighbouring rings takes six indices (two triangles), with perRing quads per
  // gap. For rings 3 and perRing 8 that is 72 floats per array and (3 - 1) * 8 * 6 = 96 indices.
  indices_->assign(ringCount >= 2 ? (ringCount - 1) * per * 6 : 0, 0u);
  f_->glGenVertexArrays(1, &vao_);
  f_->glGenBuffers(1, &vertexBuffer_);
  f_->glGenBuffers(1, &colorBuffer_);
  f_->glGenBuffers(1, &normalBuffer_);
  f_->glGenBuffers(1, &elementBuffer_);
}

void OpenGlPipe::SubmitBuffers()
{
  BindVAO();
  GLuint const buffers[3] = {vertexBuffer_, colorBuffer_, normalBuffer_};
  std::vector<float> const* arrays[3] = {vertices_.get(), colors_.get(), normals_.get()};
  // Locations 0, 1 and 2 take vertices, colours and normals, in that order.
  for (GLuint location = 0; location < 3; ++location)
  {
    f_->glBindBuffer(GL_ARRAY_BUFFER, buffers[location]);
    UploadArray(f_, GL_ARRAY_BUFFER, *arrays[location]);
    DeclareVec3Attribute(f_, location);
  }
  // The index buffer is bound while the VAO is, so the VAO records it. GL_ARRAY_BUFFER can be
  // released before the unbind because the attribute pointers already hold their buffers.
  f_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer_);
  UploadArray(f_, GL_ELEMENT_ARRAY_BUFFER, *indices_);
  f_->glBindBuffer(GL_ARRAY_BUFFER, 0);
  UnBindVAO();
}

void OpenGlPipe::DrawBuffer()
{
  BindVAO();
  f_->glDrawElements(mode_, static_cast<GLsizei>(indices_->size()), GL_UNSIGNED_INT, nullptr);
  UnBindVAO();
}

void OpenGlPipe::DeleteBuffers()
{
  // Names are zeroed afterwards, so repeated calls delete nothing twice; the CPU arrays are kept.
  if (vao_ != 0)
    f_->glDeleteVertexArrays(1, &vao_);
  for (GLuint* buffer : {&vertexBuffer_, &colorBuffer_, &normalBuffer_, &elementBuffer_})
  {
    if (*buffer != 0)
      f_->glDeleteBuffers(1, buffer);
    *buffer = 0;
  }
  vao_ = 0;
}

void OpenGlPipe::BindVAO()
{
  f_->glBindVertexArray(vao_);
}

void OpenGlPipe::UnBindVAO()
{
  f_->glBindVertexArray(0);
}

// OpenGlPrimitivesBuffer

OpenGlPrimitivesBuffer::OpenGlPrimitivesBuffer(QOpenGLFunctions_4_5_Core* functions, unsigned int mode,
                                               std::string const& vertexPath, std::string const& fragmentPath,
                                               std::string const& geometryPath)
    : f_(functions), mode_(mode)
{
  // The program first: an unreadable shader throws before any GL object exists.
  program_ = std::make_shared<ShaderProgram>(functions, vertexPath, fragmentPath, geometryPath);
  f_->glGenVertexArrays(1, &vao_);
}

OpenGlPrimitivesBuffer::~OpenGlPrimitivesBuffer()
{
  // The shader program goes when the last shared_ptr holding it is released.
  f_->glDeleteVertexArrays(1, &vao_);
  DeleteAllBuffers();
}

void OpenGlPrimitivesBuffer::AppendToFloatArray(Vector3 const& p)
{
  // Three floats per point, which is why Draw counts vertices as size / 3.
  points_.push_back(p.x());
  points_.push_back(p.y());
  points_.push_back(p.z());
}

void OpenGlPrimitivesBuffer::CopyToFloatArray(std::vector<float> const& points)
{
  points_ = points;
}

void OpenGlPrimitivesBuffer::SubmitArrayBuffer()
{
  BindVAO();
  // A buffer object is made on the first submit and again after DeleteAllBuffers.
  if (buffer_ == 0)
    f_->glGenBuffers(1, &buffer_);
  f_->glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  UploadArray(f_, GL_ARRAY_BUFFER, points_);
  DeclareVec3Attribute(f_, 0);
  f_->glBindBuffer(GL_ARRAY_BUFFER, 0);
  UnbindVAO();
}

void OpenGlPrimitivesBuffer::Draw()
{
  BindVAO();
  // Two AddLine calls give 12 floats, which is 4 vertices and two GL_LINES segments.
  f_->glDrawArrays(mode_, 0, static_cast<GLsizei>(points_.size() / 3));
  GLenum const error = f_->glGetError();
  if (error != GL_NO_ERROR)
    std::cout << "Draw" << " DRAWARRAYS ERROR Code: " << error << std::endl;
  UnbindVAO();
}

void OpenGlPrimitivesBuffer::UseShader()
{
  program_->UseShaderProgram();
}

void OpenGlPrimitivesBuffer::SetFloat(std::string const& name, float value)
{
  program_->SetFloat(name, value);
}

void OpenGlPrimitivesBuffer::SetVector2(std::string const& name, Vector2 const& value)
{
  program_->SetVector2(name, value);
}

void OpenGlPrimitivesBuffer::SetVector3(std::string const& name, Vector3 const& value)
{
  program_->SetVector3(name, value);
}

void OpenGlPrimitivesBuffer::SetMatrix4(std::string const& name, Matrix4 const& value)
{
  program_->SetMatrix4(name, value);
}

void OpenGlPrimitivesBuffer::DeleteAllBuffers()
{
  if (buffer_ != 0)
    f_->glDeleteBuffers(1, &buffer_);
  // Zeroing the name makes the next SubmitArrayBuffer create a fresh buffer; the points stay.
  buffer_ = 0;
}

void OpenGlPrimitivesBuffer::BindVAO()
{
  f_->glBindVertexArray(vao_);
}

void OpenGlPrimitivesBuffer::UnbindVAO()
{
  f_->glBindVertexArray(0);
}

// Drawing classes

OpenGlLines::OpenGlLines(QOpenGLFunctions_4_5_Core* functions, int thickness, Vector3 const& color)
    : buffer_(functions, GL_LINES, GlShaders::BasicVertex, GlShaders::BasicFragment, GlShaders::LineGeometry),
      thickness_(thickness), color_(color)
{
  // The program is made current before its uniforms are set. Thickness and colour are set only
  // here, never in Draw.
  buffer_.UseShader();
  buffer_.SetFloat("u_thickness", static_cast<float>(thickness_));
  buffer_.SetVector3("color", color_);
}

void OpenGlLines::AddLine(Vector3 const& a, Vector3 const& b)
{
  // GL_LINES pairs consecutive points, so each segment adds two. Nothing reaches the GPU until
  // SubmitArrayBuffer.
  buffer_.AppendToFloatArray(a);
  buffer_.AppendToFloatArray(b);
}

void OpenGlLines::Draw(Matrix4 const& transform, Vector2 const& viewportSize)
{
  buffer_.UseShader();
  // Viewport size and transform are set on every draw; thickness and colour keep their values from
  // construction.
  buffer_.SetVector2("u_viewportSize", viewportSize);
  buffer_.SetMatrix4("transform", transform);
  buffer_.Draw();
}

OpenGlLineStrip::OpenGlLineStrip(QOpenGLFunctions_4_5_Core* functions, int thickness, Vector3 const& color)
    : buffer_(functions, GL_LINE_STRIP, GlShaders::BasicVertex, GlShaders::BasicFragment,
              GlShaders::LineStripGeometry),
      thickness_(thickness), color_(color)
{
  buffer_.UseShader();
  buffer_.SetFloat("u_thickness", static_cast<float>(thickness_));
  buffer_.SetVector3("color", color_);
}

void OpenGlLineStrip::AddVertexBuffer(std::vector<float> const& points)
{
  // The triples are drawn in order as one connected strip.
  buffer_.CopyToFloatArray(points);
}

void OpenGlLineStrip::Draw(Matrix4 const& transform, Vector2 const& viewportSize)
{
  buffer_.UseShader();
  buffer_.SetVector2("u_viewportSize", viewportSize);
  buffer_.SetMatrix4("transform", transform);
  buffer_.Draw();
}

OpenGlRects::OpenGlRects(QOpenGLFunctions_4_5_Core* functions, Vector3 const& color)
    : buffer_(functions, GL_TRIANGLES, GlShaders::BasicVertex, GlShaders::BasicFragment, std::string())
{
  buffer_.UseShader();
  buffer_.SetVector3("color", color);
}

void OpenGlRects::AddRect(Vector3 const& a, Vector3 const& b, Vector3 const& c, Vector3 const& d)
{
  // Six vertices per rectangle. Corners (0,0), (1,0), (1,1), (0,1) give triangles
  // (0,0)-(1,0)-(1,1) and (0,0)-(1,1)-(0,1), which share the diagonal from a to c.
  for (Vector3 const* p : {&a, &b, &c, &a, &c, &d})
    buffer_.AppendToFloatArray(*p);
}

void OpenGlRects::Draw(Matrix4 const& transform)
{
  buffer_.UseShader();
  // Only the transform is set per draw; the colour stays as set at construction.
  buffer_.SetMatrix4("transform", transform);
  buffer_.Draw();
}
