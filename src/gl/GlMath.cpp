/*
 * Implements the vector and matrix arithmetic declared in GlMath.h. Matrix4 stores its elements
 * column-major, so element (row, column) sits at index 4 * column + row. In a product A * B, B
 * acts on a vector first, and the builders return matrices meant to be combined that way before
 * their array goes to a shader.
 */
#include "gl/GlMath.h"

#include <cmath>

Vector2::Vector2(float x, float y) : v_{x, y} {}

Vector3::Vector3(float x, float y, float z) : v_{x, y, z} {}

Vector3 Vector3::operator+(Vector3 const& o) const { return {v_[0] + o.v_[0], v_[1] + o.v_[1], v_[2] + o.v_[2]}; }

Vector3 Vector3::operator-(Vector3 const& o) const { return {v_[0] - o.v_[0], v_[1] - o.v_[1], v_[2] - o.v_[2]}; }

Vector3 Vector3::operator*(float s) const { return {v_[0] * s, v_[1] * s, v_[2] * s}; }

Vector3 Vector3::operator/(float s) const { return {v_[0] / s, v_[1] / s, v_[2] / s}; }

Vector3& Vector3::Normalize()
{
  // (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0).
  float const length = std::sqrt(v_[0] * v_[0] + v_[1] * v_[1] + v_[2] * v_[2]);
  v_[0] /= length;
  v_[1] /= length;
  v_[2] /= length;
  return *this;
}

Vector3 Normalize(Vector3 const& v)
{
  Vector3 copy = v;
  return copy.Normalize();
}

Vector3 cross(Vector3 const& a, Vector3 const& b)
{
  // Right-handed: cross((1,0,0), (0,1,0)) = (0*0 - 0*1, 0*0 - 1*0, 1*1 - 0*0) = (0, 0, 1).
  return {a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(), a.x() * b.y() - a.y() * b.x()};
}

Vector4::Vector4(float x, float y, float z, float w) : v_{x, y, z, w} {}

Vector4::Vector4(Vector3 const& v) : v_{v.x(), v.y(), v.z(), 0.0f} {}

Vector4& Vector4::operator=(Vector3 const& v)
{
  v_[0] = v.x();
  v_[1] = v.y();
  v_[2] = v.z();
  return *this;
}

// Arguments arrive row by row and are stored column by column, so m01, the second argument, lands
// at index 4.
Matrix4::Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
                 float m21, float m22, float m23, float m30, float m31, float m32, float m33)
    : m_{m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33}
{
}

Matrix4::Matrix4(std::array<float, 16> const& columnMajor) : m_(columnMajor) {}

Matrix4 Matrix4::operator*(Matrix4 const& other) const
{
  Matrix4 result;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
    {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k)
        sum += (*this)(r, k) * other(k, c);
      result(r, c) = sum;
    }
  return result;
}

Vector4 Matrix4::operator*(Vector4 const& v) const
{
  float out[4];
  for (int r = 0; r < 4; ++r)
    out[r] = (*this)(r, 0) * v.x() + (*this)(r, 1) * v.y() + (*this)(r, 2) * v.z() + (*this)(r, 3) * v.w();
  return {out[0], out[1], out[2], out[3]};
}

Matrix4 Matrix4::operator/(float s) const
{
  Matrix4 result;
  for (int i = 0; i < 16; ++i)
    result.m_[i] = m_[i] / s;
  return result;
}

Matrix4 Matrix4::Identity()
{
  return Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

Matrix4 Matrix4::RotX(float a)
{
  float const s = std::sin(a);
  float const c = std::cos(a);
  return Matrix4(1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1);
}

Matrix4 Matrix4::RotY(float a)
{
  float const s = std::sin(a);
  float const c = std::cos(a);
  return Matrix4(c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1);
}

Matrix4 Matrix4::RotZ(float a)
{
  float const s = std::sin(a);
  float const c = std::cos(a);
  // RotZ(pi/2) has c = 0 and s = 1, so it maps (1, 0, 0) to (0, 1, 0).
  return Matrix4(c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

Matrix4 Matrix4::Translate(Vector3 const& t)
{
  return Matrix4(1, 0, 0, t.x(), 0, 1, 0, t.y(), 0, 0, 1, t.z(), 0, 0, 0, 1);
}

Matrix4 Matrix4::Perspective(float nearPlane, float farPlane, float aspect, float fovY)
{
  // Degrees become radians in two steps: fovY 90 gives 0.5, then 0.5 * pi / 2 = pi/4 as the half
  // angle, so f = 1 / tan(pi/4) = 1.
  float const degrees = fovY / 180.0f;
  float const half = static_cast<float>(double(degrees) * 3.141592653589793) * 0.5f;
  float const f = 1.0f / std::tan(half);
  Matrix4 m;
  m(0, 0) = f / aspect;
  m(1, 1) = f;
  // With near 1 and far 3, m(2,2) = 4 / -2 = -2 and m(2,3) = 6 / -2 = -3. After the divide by w, z
  // = -1 maps to depth -1 and z = -3 maps to +1.
  m(2, 2) = (nearPlane + farPlane) / (nearPlane - farPlane);
  m(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
  // Puts -z into w, which is what produces the perspective divide.
  m(3, 2) = -1.0f;
  return m;
}
