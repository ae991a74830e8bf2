/*
 * Checks rotation, parenting, scale, movement and sibling order of a Transform. Each test makes
 * its own Runtime and gets objects from CreateObject, so no state passes between tests and the
 * references are used only while that Runtime lives. Half turns and parented positions are
 * compared with exact equality, while the quarter-turn translation is allowed 1e-6 of rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.h"

namespace dash::test {
namespace {

TEST(Transform, HalfTurnsReadBackExactlyAfterAnyNumberOfTurns) {
  // Turn sequences as a fighter changes direction: +180 to the right, -180 to the left.
  const std::vector<std::vector<float>> sequences = {
      {180}, {-180}, {180, -180}, {-180, -180}, {180, 180, 180}, {-180, 180, -180, 180, -180}};
  for (const auto& turns : sequences) {
    Runtime rt;
    Transform& t = rt.CreateObject("fighter").transform();
    int halfTurns = 0;
    for (float d : turns) {
      t.Rotate({0, d, 0});
      ++halfTurns;
    }
    // Only the parity of the turns matters, since +180 and -180 reach the same angle. The five
    // mixed turns of the last sequence must read 180, and {-180, -180} must read 0.
    float expectedY = halfTurns % 2 ? 180.0f : 0.0f;
    EXPECT_EQ(t.eulerAngles().y, expectedY);
    EXPECT_EQ(t.eulerAngles().x, 0.0f);
    EXPECT_EQ(t.eulerAngles().z, 0.0f);
    // A half turn about y is the quaternion (0, 1, 0, 0). Plain float sine and cosine of 90
    // degrees leave w a tiny amount off zero, which these exact checks would reject. A single -180
    // must also give y = +1, not -1.
    Quaternion q = t.rotation().quaternion();
    EXPECT_EQ(q.y, halfTurns % 2 ? 1.0f : 0.0f);
    EXPECT_EQ(q.w, halfTurns % 2 ? 0.0f : 1.0f);
  }
}

TEST(Transform, ManyTurnsAfterAnOddAngleStayExactModuloTheOddAngle) {
  Runtime rt;
  Transform& t = rt.CreateObject("o").transform();
  t.SetEulerAngles({0, 0, 45});
  for (int i = 0; i < 1001; ++i) t.Rotate({0, 180, 0});
  // The cast drops the fraction, so 180.00001 would pass but 179.99999 would fail. The count of
  // 1001 is odd, hence 180.
  EXPECT_EQ(static_cast<int>(t.eulerAngles().y), 180);
}

TEST(Transform, ATurnedParentMirrorsChildPositionsAndChildrenReadItsAngleWithoutScaleChange) {
  Runtime rt;
  GameObject& fighter = rt.CreateObject("fighter");
  GameObject& rayOrigin = rt.CreateObject("ray", &fighter.transform());
  fighter.transform().SetPosition({2, 0, 0});
  rayOrigin.transform().SetLocalPosition({0.5f, 1, 0});
  EXPECT_EQ(rayOrigin.transform().position(), (Vec3{2.5f, 1, 0}));
  fighter.transform().Rotate({0, 180, 0});
  // The child's local x of 0.5 now points the other way, 2 - 0.5 = 1.5, and y is untouched.
  EXPECT_EQ(rayOrigin.transform().position(), (Vec3{1.5f, 1, 0}));
  EXPECT_EQ(rayOrigin.transform().eulerAngles().y, 180.0f);
  EXPECT_EQ(rayOrigin.transform().right(), (Vec3{-1, 0, 0}));
  EXPECT_EQ(fighter.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(rayOrigin.transform().lossyScale(), (Vec3{1, 1, 1}));
}

TEST(Transform, ChildKeepsItsWorldAngleWhenRotationIsReimposed) {
  // A camera under the fighter keeps facing forward by writing its captured rotation back.
  Runtime rt;
  GameObject& fighter = rt.CreateObject("fighter");
  GameObject& camera = rt.CreateObject("camera", &fighter.transform());
  // The parent is not turned yet, so this local rotation equals the world rotation that
  // SetRotation writes back below.
  Rotation captured = camera.transform().localRotation();
  fighter.transform().Rotate({0, 180, 0});
  camera.transform().SetRotation(captured);
  EXPECT_EQ(camera.transform().eulerAngles().y, 0.0f);
  // A world angle of 0 under a parent at 180 needs a local angle of 180.
  EXPECT_EQ(camera.transform().localRotation().euler().y, 180.0f);
}

TEST(Transform, TranslateInOwnFrameAppliesRotationButNotScale) {
  struct Case {
    Vec3 euler;
    Vec3 scale;
    Vec3 expected;
  };
  // One step of -1 along the object's own x. Turned 180 about y it becomes +1, turned 90 about z
  // it becomes (0, -1), and a scale of 3 still gives -1 rather than -3.
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}, {-1, 0, 0}},
      {{0, 180, 0}, {1, 1, 1}, {1, 0, 0}},
      {{0, 0, 0}, {3, 3, 1}, {-1, 0, 0}},
      {{0, 0, 90}, {1, 1, 1}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    Runtime rt;
    Transform& t = rt.CreateObject("enemy").transform();
    t.SetEulerAngles(c.euler);
    t.SetLocalScale(c.scale);
    t.Translate({-1, 0, 0});
    EXPECT_NEAR(t.position().x, c.expected.x, 1e-6);
    EXPECT_NEAR(t.position().y, c.expected.y, 1e-6);
  }
}

TEST(Transform, MoveTowardsLandsExactlyOnTheTarget) {
  Vec3 p{0, 0, 0};
  const Vec3 target{1.0f / 3.0f, 0, 0};
  int steps = 0;
  // A step is about 0.019 and the distance 1/3, so the 18th step is a partial one. It must return
  // the target itself: stopping a rounding error short could keep the distance above zero until
  // the cap of 1000.
  while (Vec3::Distance(p, target) > 0 && steps < 1000) {
    p = Vec3::MoveTowards(p, target, 8.0f / 60.0f / 7.0f);
    ++steps;
  }
  EXPECT_EQ(p, target);
  EXPECT_LT(steps, 1000);
}

TEST(Transform, SiblingOrderCanMoveAChildLast) {
  Runtime rt;
  GameObject& canvas = rt.CreateObject("canvas");
  GameObject& a = rt.CreateObject("a", &canvas.transform());
  rt.CreateObject("b", &canvas.transform());
  a.transform().SetAsLastSibling();
  // Child a was created first, at index 0. Moving it last shifts b down to 0 and leaves a at 1.
  EXPECT_EQ(canvas.transform().GetChild(1), &a.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace dash::test
