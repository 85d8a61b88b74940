#pragma once

#include <string>

class QOpenGLFunctions_4_5_Core;
class Matrix4;
class Vector2;
class Vector3;

// A GLSL program built from shader texts in the application's resources.
// Compile and link failures are written to standard output and do not throw;
// an unreadable file throws std::invalid_argument. GUI thread only, with the
// owning widget's context current; the program object is deleted with it.
class ShaderProgram
{
public:
  // An empty geometry path builds a two-stage program.
  ShaderProgram(QOpenGLFunctions_4_5_Core* functions, std::string const& vertexPath,
                std::string const& fragmentPath, std::string const& geometryPath);
  ~ShaderProgram();
  ShaderProgram(ShaderProgram const&) = delete;
  ShaderProgram& operator=(ShaderProgram const&) = delete;

  void UseShaderProgram();
  int GetUniformLocation(std::string const& name);
  void SetFloat(std::string const& name, float value);
  void SetVector2(std::string const& name, Vector2 const& value);
  void SetVector3(std::string const& name, Vector3 const& value);
  void SetMatrix4(std::string const& name, Matrix4 const& value);

  unsigned int GetProgram() const { return program_; }

private:
  void LoadShaders(std::string const& vertexPath, std::string const& fragmentPath, std::string const& geometryPath);
  void InitializeShaders();

  QOpenGLFunctions_4_5_Core* f_;
  std::string vertexSource_;
  std::string fragmentSource_;
  std::string geometrySource_;
  unsigned int program_ = 0;
};
