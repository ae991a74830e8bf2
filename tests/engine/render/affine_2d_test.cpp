/*
 * Checks a 2D affine transform against points worked out by hand, then against its own algebra.
 * Transforms come from the static factories, are chained with operator* and are judged by where
 * points or vectors land, so no test depends on how the matrix is stored. Results that went
 * through a sine or cosine are compared with a tolerance.
 */
#include "engine/render/affine_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dash {
namespace {

struct MappingCase {
  std::string name;
  Affine2D transform;
  Point input;
  Point expected;
};

TEST(Affine2DTest, MapsPointsAsComposed) {
  // The three-factor case step by step: {1, 1} scales to {2, 1}, a quarter turn makes that {-1,
  // 2}, and the shift by {5, 5} ends at {4, 7}.
  const std::vector<MappingCase> cases = {
      {"identity", Affine2D::Identity(), {3, -4}, {3, -4}},
      {"translate", Affine2D::Translation(10, -2), {1, 1}, {11, -1}},
      {"scale", Affine2D::Scaling(2, -3), {1, 1}, {2, -3}},
      {"rotate 90 turns +x to +y", Affine2D::Rotation(90), {1, 0}, {0, 1}},
      {"rotate -90", Affine2D::Rotation(-90), {1, 0}, {0, -1}},
      {"rotate 180", Affine2D::Rotation(180), {2, 1}, {-2, -1}},
      {"rotate 270", Affine2D::Rotation(270), {1, 0}, {0, -1}},
      {"rotate 450 wraps", Affine2D::Rotation(450), {1, 0}, {0, 1}},
      {"rotate 45", Affine2D::Rotation(45), {1, 0}, {0.70710678f, 0.70710678f}},
      // The right-hand factor acts first.
      {"translate after rotate",
       Affine2D::Translation(10, 0) * Affine2D::Rotation(90),
       {1, 0},
       {10, 1}},
      {"rotate after translate",
       Affine2D::Rotation(90) * Affine2D::Translation(10, 0),
       {1, 0},
       {0, 11}},
      {"scale after translate",
       Affine2D::Scaling(2, 2) * Affine2D::Translation(1, 1),
       {1, 0},
       {4, 2}},
      {"three factors",
       Affine2D::Translation(5, 5) * Affine2D::Rotation(90) * Affine2D::Scaling(2, 1),
       {1, 1},
       {4, 7}},
  };
  for (const MappingCase& c : cases) {
    const Point got = c.transform.Apply(c.input);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.name;
  }
}

// Odd angles and unequal scales of mixed sign keep the factors from commuting, so a product
// multiplied in the wrong order gives a different point.
TEST(Affine2DTest, ComposeMatchesApplyingInTurn) {
  const Affine2D outer = Affine2D::Translation(3, -7) * Affine2D::Rotation(33);
  const Affine2D inner = Affine2D::Scaling(1.5f, -0.5f) * Affine2D::Rotation(-71);
  const Point p{2.5f, -1.25f};
  const Point composed = (outer * inner).Apply(p);
  const Point stepwise = outer.Apply(inner.Apply(p));
  EXPECT_NEAR(composed.x, stepwise.x, 1e-5f);
  EXPECT_NEAR(composed.y, stepwise.y, 1e-5f);
}

TEST(Affine2DTest, ApplyVectorIgnoresTranslation) {
  const Affine2D t = Affine2D::Translation(100, 100) * Affine2D::Scaling(2, 3);
  // Apply would give {102, 103} here; a direction keeps the scale and drops the shift.
  const Point v = t.ApplyVector({1, 1});
  EXPECT_FLOAT_EQ(v.x, 2);
  EXPECT_FLOAT_EQ(v.y, 3);
}

TEST(Affine2DTest, InverseUndoesAndSingularHasNone) {
  const Affine2D t =
      Affine2D::Translation(4, -9) * Affine2D::Rotation(30) * Affine2D::Scaling(2, -0.5f);
  const std::optional<Affine2D> inverse = t.Inverse();
  // Must stop the test on failure, since the next line dereferences the optional.
  ASSERT_TRUE(inverse.has_value());
  const Point back = inverse->Apply(t.Apply({7, 3}));
  // Wider than the 1e-5 used above, because rounding adds up over the forward map and the inverse.
  EXPECT_NEAR(back.x, 7, 1e-4f);
  EXPECT_NEAR(back.y, 3, 1e-4f);
  // A zero x scale flattens the plane onto a line, so no transform can bring the points back.
  EXPECT_FALSE(Affine2D::Scaling(0, 1).Inverse().has_value());
}

}  // namespace
}  // namespace dash
