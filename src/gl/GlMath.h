#pragma once

#include <array>

// Single-precision vectors and a column-major 4x4 matrix for the OpenGL views.
// Plain values: no allocation, no OpenGL call. Angles of the rotation builders
// are radians; the field of view of Perspective is degrees.

class Vector2
{
public:
  Vector2() = default;
  Vector2(float x, float y);

  float const* GetPtr() const { return v_.data(); }
  float& x() { return v_[0]; }
  float& y() { return v_[1]; }
  float x() const { return v_[0]; }
  float y() const { return v_[1]; }

private:
  std::array<float, 2> v_{};
};

class Vector3
{
public:
  Vector3() = default;
  Vector3(float x, float y, float z);

  float const* GetPtr() const { return v_.data(); }
  float& x() { return v_[0]; }
  float& y() { return v_[1]; }
  float& z() { return v_[2]; }
  float x() const { return v_[0]; }
  float y() const { return v_[1]; }
  float z() const { return v_[2]; }

  Vector3 operator+(Vector3 const& other) const;
  Vector3 operator-(Vector3 const& other) const;
  Vector3 operator*(float scalar) const;
  Vector3 operator/(float scalar) const;
  // Divides every component by the length; the zero vector becomes NaN.
  Vector3& Normalize();

private:
  std::array<float, 3> v_{};
};

Vector3 Normalize(Vector3 const& v);
Vector3 cross(Vector3 const& a, Vector3 const& b);

class Vector4
{
public:
  Vector4() = default;
  Vector4(float x, float y, float z, float w);
  // (x, y, z, 0): a direction; a caller transforming a point sets w to 1.
  explicit Vector4(Vector3 const& v);
  // Copies x, y and z; w stays.
  Vector4& operator=(Vector3 const& v);

  float const* GetPtr() const { return v_.data(); }
  float& x() { return v_[0]; }
  float& y() { return v_[1]; }
  float& z() { return v_[2]; }
  float& w() { return v_[3]; }
  float x() const { return v_[0]; }
  float y() const { return v_[1]; }
  float z() const { return v_[2]; }
  float w() const { return v_[3]; }

private:
  std::array<float, 4> v_{};
};

class Matrix4
{
public:
  // All zeros, not the identity.
  Matrix4() = default;
  // The sixteen elements row by row.
  Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
          float m21, float m22, float m23, float m30, float m31, float m32, float m33);
  // Column-major storage as given.
  explicit Matrix4(std::array<float, 16> const& columnMajor);

  // The column-major array, as the matrix uniform setter takes it untransposed.
  float const* GetPtr() const { return m_.data(); }
  float& operator()(int row, int column) { return m_[4 * column + row]; }
  float operator()(int row, int column) const { return m_[4 * column + row]; }

  Matrix4 operator*(Matrix4 const& other) const;
  Vector4 operator*(Vector4 const& v) const;
  Matrix4 operator/(float scalar) const;

  static Matrix4 Identity();
  static Matrix4 RotX(float radians);
  static Matrix4 RotY(float radians);
  static Matrix4 RotZ(float radians);
  static Matrix4 Translate(Vector3 const& t);
  // Right-handed OpenGL projection looking along -z; fovY in degrees.
  static Matrix4 Perspective(float nearPlane, float farPlane, float aspect, float fovY);

private:
  std::array<float, 16> m_{};
};
