/*
 * Checks the small matrix and vector library: how a zero default matrix multiplies, how row-order
 * constructor arguments land in column-major storage, and what rotations, translation, products,
 * division and Perspective produce. It also covers cross products, scaling, normalising (including
 * the zero vector) and how a Vector3 turns into a Vector4. ExpectVector and ExpectMatrix compare
 * element by element to within 1e-6.
 */
#include "gl/GlMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// π/2, a quarter turn.
constexpr float kHalfPi = 1.5707963267948966f;

void ExpectVector(Vector4 const& v, float x, float y, float z, float w)
{
  EXPECT_NEAR(v.x(), x, 1e-6);
  EXPECT_NEAR(v.y(), y, 1e-6);
  EXPECT_NEAR(v.z(), z, 1e-6);
  EXPECT_NEAR(v.w(), w, 1e-6);
}

void ExpectMatrix(Matrix4 const& m, Matrix4 const& expected)
{
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(m(r, c), expected(r, c), 1e-6) << "row " << r << " column " << c;
}
} // namespace

TEST(GlMath, DefaultMatrixIsZero)
{
  // A default-constructed matrix is all zeros, so it wipes out anything it multiplies on either
  // side.
  Matrix4 const zero;
  ExpectVector(zero * Vector4(1, 2, 3, 4), 0, 0, 0, 0);
  ExpectMatrix(zero * Matrix4::Identity(), Matrix4());
  ExpectMatrix(Matrix4::RotX(0.3f) * zero, Matrix4());
}

TEST(GlMath, RowWiseConstructorStoresColumnMajor)
{
  // The arguments are read row by row but stored column by column: element (0, 1) = 2 sits at
  // index 4 of GetPtr.
  Matrix4 const m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  float const expected[16] = {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16};
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(m.GetPtr()[i], expected[i]) << i;
  EXPECT_EQ(m(0, 3), 4.0f);
  EXPECT_EQ(m(3, 0), 13.0f);
  std::array<float, 16> raw{};
  for (int i = 0; i < 16; ++i)
    raw[i] = float(i);
  // The array constructor takes column-major order as it stands, so raw[1] lands at row 1 column 0
  // and raw[4] at row 0 column 1.
  Matrix4 const fromArray(raw);
  EXPECT_EQ(fromArray(1, 0), 1.0f);
  EXPECT_EQ(fromArray(0, 1), 4.0f);
}

TEST(GlMath, RotationsAndTranslation)
{
  struct Case
  {
    char const* name;
    Matrix4 m;
    Vector4 in;
    Vector4 out;
  };
  // Quarter turns follow the right-hand rule: Z turns x to y, X turns y to z, and Y turns z to x.
  // Translation moves a point with w = 1 but leaves a direction with w = 0 unchanged.
  Case const cases[] = {
      {"RotZ", Matrix4::RotZ(kHalfPi), {1, 0, 0, 1}, {0, 1, 0, 1}},
      {"RotX", Matrix4::RotX(kHalfPi), {0, 1, 0, 1}, {0, 0, 1, 1}},
      {"RotY", Matrix4::RotY(kHalfPi), {0, 0, 1, 1}, {1, 0, 0, 1}},
      {"Translate point", Matrix4::Translate({1, 2, 3}), {4, 5, 6, 1}, {5, 7, 9, 1}},
      {"Translate direction", Matrix4::Translate({1, 2, 3}), Vector4(Vector3(4, 5, 6)), {4, 5, 6, 0}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectVector(c.m * c.in, c.out.x(), c.out.y(), c.out.z(), c.out.w());
  }
  for (Matrix4 const& identity :
       {Matrix4::RotX(0), Matrix4::RotY(0), Matrix4::RotZ(0), Matrix4::Translate(Vector3(0, 0, 0))})
    ExpectMatrix(identity, Matrix4::Identity());
}

TEST(GlMath, ProductsAndDivision)
{
  Matrix4 const a = Matrix4::Translate({1, 2, 3});
  Matrix4 const b = Matrix4::Translate({10, 20, 30});
  // Two translations multiply into one translation by the sum of their offsets.
  ExpectMatrix(a * b, Matrix4::Translate({11, 22, 33}));
  // Rotation then translation applies the rotation first.
  ExpectVector((Matrix4::Translate({5, 0, 0}) * Matrix4::RotZ(kHalfPi)) * Vector4(1, 0, 0, 1), 5, 1, 0, 1);
  // Division by a scalar divides every element, so the zeros stay zero.
  Matrix4 const half = Matrix4::Identity() / 2.0f;
  EXPECT_EQ(half(0, 0), 0.5f);
  EXPECT_EQ(half(0, 1), 0.0f);
}

TEST(GlMath, Perspective)
{
  Matrix4 const p = Matrix4::Perspective(1, 100000, 1, 45);
  // (0,0) and (1,1) are 1/tan(22.5°) for 45; (2,2) is −(1 + 100000)/(100000 − 1) and (2,3) is
  // −2·1·100000/(100000 − 1), both about −1.00002 and −2.00002.
  EXPECT_NEAR(p(0, 0), 2.4142134f, 1e-6);
  EXPECT_NEAR(p(1, 1), 2.4142134f, 1e-6);
  EXPECT_NEAR(p(2, 2), -1.00002f, 1e-6);
  EXPECT_NEAR(p(2, 3), -2.00002f, 1e-6);
  EXPECT_EQ(p(3, 2), -1.0f);
  EXPECT_EQ(p(3, 3), 0.0f);
  EXPECT_EQ(p(0, 1), 0.0f);
  // The third argument divides only the x scale, so 2 halves (0,0).
  EXPECT_NEAR(Matrix4::Perspective(1, 100, 2, 45)(0, 0), 2.4142134f / 2, 1e-6);
}

TEST(GlMath, VectorArithmetic)
{
  Vector3 const z = cross(Vector3(1, 0, 0), Vector3(0, 1, 0));
  EXPECT_EQ(z.x(), 0.0f);
  EXPECT_EQ(z.y(), 0.0f);
  EXPECT_EQ(z.z(), 1.0f);
  // (1,2,3) + (1,1,1) − (0,1,0) = (2,2,4), times 2 gives (4,4,8), divided by 4 gives (1,1,2).
  Vector3 const s = (Vector3(1, 2, 3) + Vector3(1, 1, 1) - Vector3(0, 1, 0)) * 2.0f / 4.0f;
  EXPECT_FLOAT_EQ(s.x(), 1.0f);
  EXPECT_FLOAT_EQ(s.y(), 1.0f);
  EXPECT_FLOAT_EQ(s.z(), 2.0f);

  Vector3 v(3, 0, 4);
  Vector3 const n = Normalize(v);
  EXPECT_FLOAT_EQ(n.x(), 0.6f);
  EXPECT_EQ(v.x(), 3.0f) << "the free function leaves its argument alone";
  v.Normalize();
  EXPECT_FLOAT_EQ(v.z(), 0.8f);

  // A zero vector is divided by its zero length, giving NaN in all three components with no guard.
  Vector3 const nan = Normalize(Vector3());
  EXPECT_TRUE(std::isnan(nan.x()) && std::isnan(nan.y()) && std::isnan(nan.z()));

  Vector4 w(1, 2, 3, 7);
  // Assigning a Vector3 replaces x, y and z but keeps w at 7, whereas constructing a Vector4 from
  // one sets w to 0.
  w = Vector3(4, 5, 6);
  ExpectVector(w, 4, 5, 6, 7);
  ExpectVector(Vector4(Vector3(4, 5, 6)), 4, 5, 6, 0);
  Vector2 const v2(1, 2);
  EXPECT_EQ(v2.GetPtr()[1], 2.0f);
}
