/*
 * Checks how turning the fighter aims his strike, how far that strike reaches, and how he wraps
 * round the ends of the street. A turn rotates the figure about y and, for the player, flips the
 * ray direction that DetectorCollision keeps in static fields; the strike then looks for enemies
 * along that ray. The statics outlive a test, so each test builds a fresh FighterWorld and relies
 * on it to set them again. Blows are read straight after Attack(), with no step in between.
 */
#include <gtest/gtest.h>

#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

float TurnY(const GameObject& o) { return o.transform().eulerAngles().y; }

TEST(FighterFacing, TurningTwiceRestoresTheSpriteAndTheRay) {
  FighterWorld w;
  ASSERT_EQ(DetectorCollision::rayDirection, (Vec2{1, 0}));
  w.direction->changeDirection("left");
  EXPECT_EQ(w.direction->currentDirection, "left");
  EXPECT_FLOAT_EQ(TurnY(*w.fighter), 180);
  EXPECT_EQ(DetectorCollision::rayDirection, (Vec2{-1, 0}));
  // The marker child turns with the fighter: a mirror image, no scale change.
  EXPECT_FLOAT_EQ(w.missMarker->transform().eulerAngles().y, 180);
  EXPECT_EQ(w.fighter->transform().lossyScale(), (Vec3{1, 1, 1}));

  // Turning back has to give 0 and not 360, since the angle is compared without wrapping.
  w.direction->changeDirection("right");
  EXPECT_EQ(w.direction->currentDirection, "right");
  EXPECT_FLOAT_EQ(TurnY(*w.fighter), 0);
  EXPECT_EQ(DetectorCollision::rayDirection, (Vec2{1, 0}));
}

// A turn that added 180 degrees on every call would show 180 here.
TEST(FighterFacing, TurningToTheFacedSideChangesNothing) {
  FighterWorld w;
  w.direction->changeDirection("right");
  EXPECT_FLOAT_EQ(TurnY(*w.fighter), 0);
  EXPECT_EQ(DetectorCollision::rayDirection, (Vec2{1, 0}));
}

TEST(FighterFacing, AnUnknownWordTurnsOnlyTheRay) {
  FighterWorld w;
  w.direction->changeDirection("up");
  EXPECT_EQ(w.direction->currentDirection, "right");
  EXPECT_FLOAT_EQ(TurnY(*w.fighter), 0);
  // Facing and ray are set separately: "up" leaves the fighter facing right while the ray still
  // goes to minus x.
  EXPECT_EQ(DetectorCollision::rayDirection, (Vec2{-1, 0}));
}

TEST(FighterFacing, OnlyThePlayerTurnsTheSharedRay) {
  FighterWorld w;
  // The ray is static, so an enemy turning left would aim the fighter's strike backwards if its
  // control wrote there too.
  GameObject& other = w.rt().CreateObject("enemy");
  auto& control = other.AddComponent<DirectionControl>();
  control.changeDirection("left");
  EXPECT_FLOAT_EQ(TurnY(other), 180);
  EXPECT_EQ(DetectorCollision::rayDirection, (Vec2{1, 0}));
}

TEST(DetectionRay, StartingLeftCastsTowardMinusXUntilTurned) {
  FighterWorld w({.facing = "left"});
  EXPECT_EQ(DetectorCollision::rayDirection, (Vec2{-1, 0}));
  // An enemy at -0.9 is out of a rightward ray's way, so the blow proves that the starting side
  // reached the ray.
  StandInEnemy& behind = w.AddEnemy(-0.9f);
  w.attack->Attack();
  EXPECT_EQ(behind.blows, 1);

  w.direction->changeDirection("right");
  EXPECT_EQ(DetectorCollision::rayDirection, (Vec2{1, 0}));
  StandInEnemy& ahead = w.AddEnemy(0.9f);
  w.attack->Attack();
  EXPECT_EQ(ahead.blows, 1);
}

// Before a strike the ray is only half the box's width long, and it starts at the box centre.
TEST(DetectionRay, FirstFrameMeasuresTheFightersBox) {
  FighterWorld w;
  EXPECT_FLOAT_EQ(DetectorCollision::widthBound, 0.5f);
  EXPECT_FLOAT_EQ(DetectorCollision::rayLength, 0.5f);
  EXPECT_EQ(DetectorCollision::rayOrigion, (Vec2{0, 1}));
  EXPECT_EQ(DetectorCollision::Instance.get(), w.fighter->GetComponent<DetectorCollision>());
}

TEST(DetectionRay, TheExplicitLengthFormLeavesTheSharedLength) {
  FighterWorld w;
  w.AddEnemy(3);
  DetectorCollision::rayLength = 0.7f;
  // The enemy at 3 lies within the given length of 4 but beyond the shared 0.7, so the short form
  // below finds the fighter's own box alone.
  auto far = DetectorCollision::DetectedCollision({0, 1}, {1, 0}, 4);
  EXPECT_EQ(far.size(), 2u);  // the fighter's own box and the enemy
  EXPECT_FLOAT_EQ(DetectorCollision::rayLength, 0.7f);
  EXPECT_EQ(DetectorCollision::DetectedCollision({0, 1}, {1, 0}).size(), 1u);
}

// The strike reaches widthBound + attackLength from the box centre: an enemy counts only when
// its box reaches into that length.
struct ReachCase {
  float attackLength;
  float enemyLeftEdge;
  bool struck;
};

class StrikeReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(StrikeReach, EndsAtHalfWidthPlusAttackLength) {
  const ReachCase c = GetParam();
  FighterWorld w({.attackLength = c.attackLength});
  // AddEnemy takes a centre, so half the enemy's width, 0.3, is added to its left edge. With
  // attackLength 0.2 the ray ends at 0.5 + 0.2 = 0.7: an edge at 0.65 is struck, one at 0.75 is
  // not.
  StandInEnemy& enemy = w.AddEnemy(c.enemyLeftEdge + 0.3f);
  w.attack->Attack();
  EXPECT_EQ(enemy.blows, c.struck ? 1 : 0);
  EXPECT_EQ(w.attack->isHit, c.struck);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrikeReach,
                         ::testing::Values(ReachCase{0, 0.45f, true}, ReachCase{0, 0.55f, false},
                                           ReachCase{0.2f, 0.65f, true},
                                           ReachCase{0.2f, 0.75f, false}));

// The end points stand at y 2 and the fighter starts at y 1 and z 7, so his final position tells
// what a wrap copies: x and y come from the other point, z stays his own.
class WrapAround : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [tag, x] : {std::pair{"BoxPointLeft", -5.0f}, std::pair{"BoxPointRight", 5.0f}}) {
      GameObject& point = w.rt().CreateObject(tag);
      point.set_tag(tag);
      point.transform().SetPosition({x, 2, 0});
      point.AddComponent<BoxCollider2D>(Vec2{0.5f, 4}, Vec2{}, true);
      if (x < 0) {
        point.AddComponent<BoxPointLeft>();
      } else {
        point.AddComponent<BoxPointRight>();
      }
    }
    w.fighter->transform().SetPosition({0, 1, 7});
  }

  void WalkInto(float x) {
    w.fighter->transform().SetPosition({x, 1, 7});
    w.world.Step(3);
  }

  FighterWorld w;
};

TEST_F(WrapAround, FacingRightTheLeftPointSendsTheFighterToTheRightPoint) {
  WalkInto(-5);
  EXPECT_EQ(w.fighter->transform().position(), (Vec3{5, 2, 7}));
}

// This keeps a wrap from bouncing: a fighter sent here from the left end still faces right, so the
// right point leaves him where he is.
TEST_F(WrapAround, FacingRightTheRightPointDoesNotMoveTheFighter) {
  WalkInto(5);
  EXPECT_EQ(w.fighter->transform().position(), (Vec3{5, 1, 7}));
}

TEST_F(WrapAround, FacingLeftTheRightPointSendsTheFighterToTheLeftPoint) {
  w.direction->changeDirection("left");
  WalkInto(5);
  EXPECT_EQ(w.fighter->transform().position(), (Vec3{-5, 2, 7}));
}

}  // namespace
}  // namespace dash::game::test
