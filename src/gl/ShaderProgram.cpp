/*
 * Builds one OpenGL program object and sets its uniforms, calling GL through the Qt 4.5 core
 * function table held in f_. The constructor reads every stage's text into the source fields
 * before compiling anything, so an unreadable file throws before any GL object exists.
 * InitializeShaders compiles and attaches each stage, links, then deletes the stage objects, which
 * leaves program_ as the only GL name the object owns until the destructor. The setters look the
 * name up on every call and write to whichever program is current, so UseShaderProgram must come
 * first.
 */
#include "gl/ShaderProgram.h"

#include "gl/GlMath.h"

#include <QFile>
#include <QOpenGLFunctions_4_5_Core>
#include <QTextStream>

#include <iostream>
#include <stdexcept>

namespace
{
// Reads the whole file as text. The argument what only names the stage in the message, so a
// missing fragment file throws "Failed to open fragment shader file: " followed by the path.
std::string ReadShaderFile(std::string const& path, char const* what)
{
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw std::invalid_argument(std::string("Failed to open ") + what + " shader file: " + path);
  QTextStream stream(&file);
  return stream.readAll().toStdString();
}

// Compiles one stage and attaches it to the program, compiled or not.
GLuint CompileStage(QOpenGLFunctions_4_5_Core* f, GLuint program, GLenum type, std::string const& source,
                    char const* failureText)
{
  GLuint const shader = f->glCreateShader(type);
  char const* text = source.c_str();
  f->glShaderSource(shader, 1, &text, nullptr);
  f->glCompileShader(shader);
  GLint success = 0;
  f->glGetShaderiv(shader, GL_COMPILE_STATUS, &success);
  if (!success)
  {
    // The buffer starts zeroed and holds at most 511 log characters plus the terminator, so a
    // longer log is cut short.
    char log[512] = {};
    f->glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::cout << "InitializeShaders" << failureText << log << std::endl;
  }
  // The stage is attached even when compilation failed, so the link step below also sees it.
  f->glAttachShader(program, shader);
  // The caller owns the returned name and deletes it once it is no longer needed for linking.
  return shader;
}
} // namespace

ShaderProgram::ShaderProgram(QOpenGLFunctions_4_5_Core* functions, std::string const& vertexPath,
                             std::string const& fragmentPath, std::string const& geometryPath)
    : f_(functions)
{
  // Order matters here: InitializeShaders compiles the texts that these reads store.
  LoadShaders(vertexPath, fragmentPath, geometryPath);
  InitializeShaders();
}

ShaderProgram::~ShaderProgram()
{
  // program_ stays zero until InitializeShaders sets it, and glCreateProgram also returns zero
  // when it fails.
  if (program_ != 0)
    f_->glDeleteProgram(program_);
}

void ShaderProgram::LoadShaders(std::string const& vertexPath, std::string const& fragmentPath,
                                std::string const& geometryPath)
{
  vertexSource_ = ReadShaderFile(vertexPath, "vertex");
  fragmentSource_ = ReadShaderFile(fragmentPath, "fragment");
  // An empty path leaves geometrySource_ empty, and InitializeShaders tests that emptiness to skip
  // the geometry stage.
  if (!geometryPath.empty())
    geometrySource_ = ReadShaderFile(geometryPath, "geometry");
}

void ShaderProgram::InitializeShaders()
{
  program_ = f_->glCreateProgram();
  GLuint const vertex =
      CompileStage(f_, program_, GL_VERTEX_SHADER, vertexSource_, "ERROR::SHADER::VERTEX::COMPILATION_FAILED\n");
  GLuint const fragment = CompileStage(f_, program_, GL_FRAGMENT_SHADER, fragmentSource_,
                                       "ERROR::SHADER::FRAGMENT::COMPILATION_FAILED\n");
  if (!geometrySource_.empty())
  {
    GLuint const geometry = CompileStage(f_, program_, GL_GEOMETRY_SHADER, geometrySource_,
                                         "ERROR::SHADER::GEOMETRY::COMPILATION_FAILED\n");
    // Deleting an attached shader only flags it, and GL frees it once it is detached or the
    // program is deleted, so the link still uses it.
    f_->glDeleteShader(geometry);
  }
  f_->glLinkProgram(program_);
  GLint success = 0;
  f_->glGetProgramiv(program_, GL_LINK_STATUS, &success);
  // A failed link is only logged, and program_ is kept, used and deleted as normal.
  if (!success)
  {
    char log[512] = {};
    f_->glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    std::cout << "InitializeShaders" << "ERROR::SHADER::PROGRAM::LINKING_FAILED\n" << log << std::endl;
  }
  f_->glDeleteShader(vertex);
  f_->glDeleteShader(fragment);
}

void ShaderProgram::UseShaderProgram()
{
  f_->glUseProgram(program_);
  // glGetError reports the oldest pending flag, which may come from an earlier GL call rather than
  // glUseProgram.
  GLenum const error = f_->glGetError();
  if (error != GL_NO_ERROR)
    std::cout << "UseShaderProgram" << " ERROR Code: " << error << std::endl;
}

int ShaderProgram::GetUniformLocation(std::string const& name)
{
  GLint const location = f_->glGetUniformLocation(program_, name.c_str());
  // GL also returns -1 for a uniform the compiler removed as unused. The setters pass -1 on, and
  // GL ignores uniform writes to that location.
  if (location == -1)
    std::cout << "GetUniformLocation" << " Unknown uniform name: " << name << std::endl;
  return location;
}

void ShaderProgram::SetFloat(std::string const& name, float value)
{
  f_->glUniform1f(GetUniformLocation(name), value);
}

void ShaderProgram::SetVector2(std::string const& name, Vector2 const& value)
{
  f_->glUniform2fv(GetUniformLocation(name), 1, value.GetPtr());
}

void ShaderProgram::SetVector3(std::string const& name, Vector3 const& value)
{
  f_->glUniform3fv(GetUniformLocation(name), 1, value.GetPtr());
}

void ShaderProgram::SetMatrix4(std::string const& name, Matrix4 const& value)
{
  // GL_FALSE means no transpose, so GL reads the sixteen floats from GetPtr in column-major order.
  f_->glUniformMatrix4fv(GetUniformLocation(name), 1, GL_FALSE, value.GetPtr());
}
