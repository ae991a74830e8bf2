/*
 * Exercises PhysicsWorld directly, through the ids it hands out for bodies and colliders. The
 * fixture supplies the world and helpers to fill it, and tests whose cases step the simulation
 * call ResetWorld for each case, so nothing carries over. Most motion checks run one step of 0.02
 * s and compare the velocity with a formula worked out by hand. Refused calls return false, an
 * empty optional or an invalid id, and must leave the world as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_world.h"

namespace dash::testing {
namespace {

// The gravity a new world is expected to start with. The formulas below rely on it wherever no
// other gravity is set.
constexpr float kGravity = -9.81f;
// NaN compares false with everything, so a range check such as mass <= 0 lets it through. The
// cases using it need a check of their own in the world.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, DefaultsAndGetters) {
  EXPECT_EQ(world_->Gravity(), (PhysicsVec2{0.0f, kGravity}));
  BodyDef def;
  def.type = BodyType::Kinematic;
  def.x = 1.5f;
  def.y = -2.0f;
  def.angle = 0.25f;
  def.owner = 77;
  BodyId body = world_->CreateBody(def);
  ASSERT_TRUE(body.IsValid());
  EXPECT_EQ(world_->GetBodyType(body), BodyType::Kinematic);
  // The owner is a number the world stores and hands back. Body and collider each keep their own,
  // 77 and 78 here.
  EXPECT_EQ(world_->BodyOwner(body), 77u);
  EXPECT_EQ(world_->IsBodyEnabled(body), true);
  std::optional<BodyPose> pose = world_->GetTransform(body);
  ASSERT_TRUE(pose.has_value());
  EXPECT_EQ(pose->x, 1.5f);
  EXPECT_EQ(pose->y, -2.0f);
  EXPECT_FLOAT_EQ(pose->angle, 0.25f);

  BoxDef box;
  box.owner = 78;
  ColliderId collider = world_->AddBox(body, box);
  EXPECT_EQ(world_->ColliderBody(collider), body);
  EXPECT_EQ(world_->ColliderOwner(collider), 78u);
  EXPECT_EQ(world_->BodyCount(), 1u);
  EXPECT_EQ(world_->ColliderCount(), 1u);
}

// A force lasts one step and acts on the mass given, whatever the size or number of boxes.
TEST_F(BodyTest, ForceActsForOneStepOnTheGivenMass) {
  struct Case {
    float mass;
    float halfWidth, halfHeight;
    int boxes;
    float fx, fy;
  };
  // The rows vary mass, box size and box count separately. A force of 10 on mass 2.5 for one step
  // gives 10 * 0.02 / 2.5 = 0.08, whatever the boxes look like.
  const Case cases[] = {
      {1.0f, 0.5f, 0.5f, 1, 10.0f, 0.0f},
      {2.5f, 0.5f, 0.5f, 1, 10.0f, 0.0f},
      {2.5f, 3.0f, 0.2f, 1, -4.0f, 30.0f},
      {0.2f, 0.1f, 0.1f, 3, 1.0f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mass " + std::to_string(c.mass) + ", boxes " + std::to_string(c.boxes));
    ResetWorld(/*gravity=*/true);
    BodyId body = MakeBody(BodyType::Dynamic, 0.0f, 50.0f, 0.0f, c.mass);
    for (int i = 0; i < c.boxes; ++i) MakeBox(body, c.halfWidth, c.halfHeight);

    ASSERT_TRUE(world_->AddForce(body, c.fx, c.fy));
    ASSERT_TRUE(world_->Step(kStep));
    PhysicsVec2 v = *world_->GetLinearVelocity(body);
    EXPECT_NEAR(v.x, c.fx * kStep / c.mass, 1e-5f);
    // Gravity speeds up every mass alike, while the force is divided by it. In the third row 30 /
    // 2.5 = 12 outweighs gravity: (-9.81 + 12) * 0.02 = 0.0438, upwards.
    EXPECT_NEAR(v.y, (kGravity + c.fy / c.mass) * kStep, 1e-5f);

    // No force is added before this step, so only gravity may still change the velocity, by
    // -0.1962.
    ASSERT_TRUE(world_->Step(kStep));
    PhysicsVec2 after = *world_->GetLinearVelocity(body);
    EXPECT_NEAR(after.x, v.x, 1e-5f) << "the force is gone after one step";
    EXPECT_NEAR(after.y, v.y + kGravity * kStep, 1e-5f);
  }
}

// Box2D recomputes mass from the fixtures after several of these changes; ours must stay.
TEST_F(BodyTest, MassSurvivesColliderAndTypeChanges) {
  constexpr float kMass = 4.0f;
  constexpr float kForce = 8.0f;
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas fit only because they capture nothing. They get
    // the world and ids as arguments instead.
    void (*change)(PhysicsWorld& world, BodyId body, ColliderId box);
  };
  const Case cases[] = {
      {"add a box", [](PhysicsWorld& w, BodyId b, ColliderId) { w.AddBox(b, BoxDef{}); }},
      {"remove a box", [](PhysicsWorld& w, BodyId, ColliderId c) { w.RemoveCollider(c); }},
      {"disable a box",
       [](PhysicsWorld& w, BodyId, ColliderId c) { w.SetColliderEnabled(c, false); }},
      {"reshape a box",
       [](PhysicsWorld& w, BodyId, ColliderId c) { w.SetBoxShape(c, 2.0f, 3.0f, 1.0f, 0.0f); }},
      {"kinematic and back",
       [](PhysicsWorld& w, BodyId b, ColliderId) {
         w.SetBodyType(b, BodyType::Kinematic);
         w.SetBodyType(b, BodyType::Dynamic);
       }},
      {"static and back",
       [](PhysicsWorld& w, BodyId b, ColliderId) {
         w.SetBodyType(b, BodyType::Static);
         w.SetBodyType(b, BodyType::Dynamic);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld(/*gravity=*/false);
    BodyId body = MakeBody(BodyType::Dynamic, 0.0f, 0.0f, 0.0f, kMass);
    MakeBox(body, 0.5f, 0.5f);
    // The changes aim at this second box, so the body keeps its first one even when the second is
    // removed or disabled.
    ColliderId second = MakeBox(body, 0.25f, 0.25f);
    c.change(*world_, body, second);
    ASSERT_TRUE(world_->AddForce(body, kForce, 0.0f));
    ASSERT_TRUE(world_->Step(kStep));
    // 8 * 0.02 / 4 = 0.04. A mass that had fallen back to 1 would give 0.16.
    EXPECT_NEAR(world_->GetLinearVelocity(body)->x, kForce * kStep / kMass, 1e-5f);
  }
}

TEST_F(BodyTest, ForceOnNonDynamicBodiesDoesNothing) {
  for (BodyType type : {BodyType::Static, BodyType::Kinematic}) {
    BodyId body = MakeBody(type, 0.0f, 0.0f);
    // The call is accepted rather than refused: pushing a body that cannot be pushed is no error.
    EXPECT_TRUE(world_->AddForce(body, 100.0f, 0.0f));
    ASSERT_TRUE(world_->Step(kStep));
    // Gravity is on in this world too, and it must not move these bodies either.
    EXPECT_EQ(world_->GetLinearVelocity(body), (PhysicsVec2{0.0f, 0.0f}));
    EXPECT_EQ(world_->GetTransform(body)->x, 0.0f);
  }
}

TEST_F(BodyTest, GravityScaleAndDampingShapeTheVelocity) {
  struct Case {
    float gravityY, scale, damping, startVx;
  };
  // The rows cover normal and stronger gravity, none with a sideways start, a negative scale that
  // makes the body rise, and damping together with a doubled scale.
  const Case cases[] = {
      {kGravity, 1.0f, 0.0f, 0.0f},  {-20.0f, 1.0f, 0.0f, 0.0f},   {kGravity, 0.0f, 0.0f, 3.0f},
      {kGravity, -0.5f, 0.0f, 0.0f}, {kGravity, 2.0f, 5.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("g " + std::to_string(c.gravityY) + " scale " + std::to_string(c.scale) +
                 " damping " + std::to_string(c.damping));
    ResetWorld(/*gravity=*/true);
    ASSERT_TRUE(world_->SetGravity(0.0f, c.gravityY));
    EXPECT_EQ(world_->Gravity().y, c.gravityY);
    BodyId body = MakeBody(BodyType::Dynamic, 0.0f, 50.0f);
    MakeBox(body, 0.5f, 0.5f);
    ASSERT_TRUE(world_->SetGravityScale(body, c.scale));
    ASSERT_TRUE(world_->SetLinearDamping(body, c.damping));
    ASSERT_TRUE(world_->SetLinearVelocity(body, c.startVx, 0.0f));
    ASSERT_TRUE(world_->Step(kStep));
    // Box2D integrates gravity, then damps: v = (v0 + dt g s) / (1 + dt c).
    const float damping = 1.0f / (1.0f + kStep * c.damping);
    PhysicsVec2 v = *world_->GetLinearVelocity(body);
    // For the last row the factor is 1 / (1 + 0.02 * 5) = 0.909, so vx goes from 3 to about 2.727
    // and vy is -0.3924 * 0.909, about -0.357.
    EXPECT_NEAR(v.x, c.startVx * damping, 1e-5f);
    EXPECT_NEAR(v.y, kStep * c.gravityY * c.scale * damping, 1e-5f);
  }
}

TEST_F(BodyTest, KinematicHangsStillThenFallsWhenDynamicAgain) {
  BodyId body = MakeBody(BodyType::Dynamic, 0.0f, 10.0f);
  MakeBox(body, 0.5f, 0.5f);
  ASSERT_TRUE(world_->SetLinearVelocity(body, 2.0f, 0.0f));
  for (int i = 0; i < 10; ++i) world_->Step(kStep);
  // Ten steps of gravity make about -1.96, so there is real speed to lose when the type changes.
  ASSERT_LT(world_->GetLinearVelocity(body)->y, -1.0f);

  ASSERT_TRUE(world_->SetBodyType(body, BodyType::Kinematic));
  // The velocity is cleared by the type change itself, before any step.
  EXPECT_EQ(world_->GetLinearVelocity(body), (PhysicsVec2{0.0f, 0.0f}));
  const BodyPose held = *world_->GetTransform(body);
  for (int i = 0; i < 20; ++i) world_->Step(kStep);
  // Compared exactly, since a kinematic body without velocity must not drift at all.
  EXPECT_EQ(world_->GetTransform(body)->x, held.x);
  EXPECT_EQ(world_->GetTransform(body)->y, held.y);

  ASSERT_TRUE(world_->SetBodyType(body, BodyType::Dynamic));
  ASSERT_TRUE(world_->Step(kStep));
  // Neither the old sideways 2 nor the old fall speed comes back. One step from rest gives -9.81 *
  // 0.02 = -0.1962.
  EXPECT_NEAR(world_->GetLinearVelocity(body)->x, 0.0f, 1e-6f);
  EXPECT_NEAR(world_->GetLinearVelocity(body)->y, kGravity * kStep, 1e-5f);
  EXPECT_LT(world_->GetTransform(body)->y, held.y);
}

TEST_F(BodyTest, TeleportWakesASleepingBody) {
  // The ground's top is at -0.5, just where the box's underside starts, so the box rests from the
  // outset and can fall asleep.
  MakeBox(MakeBody(BodyType::Static, 0.0f, -1.0f), 5.0f, 0.5f);
  BodyId body = MakeBody(BodyType::Dynamic, 0.0f, 0.0f);
  MakeBox(body, 0.5f, 0.5f);
  // Stops as soon as the body sleeps, with 200 steps or four seconds as the limit. The assertion
  // after it keeps the rest from passing on a body that never slept.
  for (int i = 0; i < 200 && world_->IsBodyAwake(body).value(); ++i) world_->Step(kStep);
  ASSERT_FALSE(world_->IsBodyAwake(body).value());

  ASSERT_TRUE(world_->SetTransform(body, 0.0f, 3.0f, 0.0f));
  // Box2D does not integrate sleeping bodies, so without waking the box would hang in the air at y
  // 3.
  EXPECT_TRUE(world_->IsBodyAwake(body).value());
  ASSERT_TRUE(world_->Step(kStep));
  EXPECT_LT(world_->GetTransform(body)->y, 3.0f) << "it falls from where it was put";
}

// A box landing on a corner tips over only if the body may rotate: this needs a real inertia,
// which Box2D would not compute for our zero-density fixtures.
TEST_F(BodyTest, TiltedBoxTipsOverUnlessRotationIsFixed) {
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed rotation" : "free rotation");
    ResetWorld(/*gravity=*/true);
    MakeBox(MakeBody(BodyType::Static, 0.0f, -0.5f), 10.0f, 0.5f);
    // Filled in by hand because MakeBody has no parameter for fixedRotation.
    BodyDef def;
    def.y = 1.0f;
    // About 23 degrees, less than half of a quarter turn, so a free box tips back to the face it
    // started from and settles near 0 rather than near 90 degrees.
    def.angle = 0.4f;
    def.fixedRotation = fixed;
    BodyId body = world_->CreateBody(def);
    MakeBox(body, 0.5f, 0.5f);
    for (int i = 0; i < 150; ++i) world_->Step(kStep);
    const float angle = world_->GetTransform(body)->angle;
    if (fixed) {
      // Landing on a corner pushes the box round, so keeping the angle through 150 steps shows the
      // rotation is really locked.
      EXPECT_FLOAT_EQ(angle, 0.4f);
    } else {
      EXPECT_NEAR(angle, 0.0f, 0.05f) << "it settles flat on a face";
    }
  }
}

TEST_F(BodyTest, BoundsFollowBoxAndPoseWithoutAStep) {
  struct Case {
    float angle;
    WorldAabb expected;
  };
  // Body at (10, 5); box half extents (1, 0.5) offset (2, 0) in the body frame.
  const float r = std::sqrt(0.5f);
  // The offset turns with the body, and the extents are those of the upright box around the turned
  // one. At 90 degrees the offset points up and the extents swap; at 45 degrees each extent is r *
  // 1 + r * 0.5 = 1.5r, about 1.06.
  const Case cases[] = {
      {0.0f, {{12.0f, 5.0f}, {1.0f, 0.5f}}},
      {1.5707964f, {{10.0f, 7.0f}, {0.5f, 1.0f}}},
      {3.1415927f, {{8.0f, 5.0f}, {1.0f, 0.5f}}},
      {0.7853982f, {{10.0f + 2.0f * r, 5.0f + 2.0f * r}, {1.5f * r, 1.5f * r}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ResetWorld(/*gravity=*/true);
    BodyId body = MakeBody(BodyType::Dynamic, 10.0f, 5.0f, c.angle);
    BoxDef box;
    box.halfWidth = 1.0f;
    box.halfHeight = 0.5f;
    box.offsetX = 2.0f;
    ColliderId collider = world_->AddBox(body, box);
    // Takes the shift from the starting pose. The ASSERT inside leaves only the lambda, so the
    // case carries on after it fails.
    auto expectBounds = [&](float dx, float dy) {
      std::optional<WorldAabb> bounds = world_->ColliderBounds(collider);
      ASSERT_TRUE(bounds.has_value());
      EXPECT_NEAR(bounds->center.x, c.expected.center.x + dx, 1e-4f);
      EXPECT_NEAR(bounds->center.y, c.expected.center.y + dy, 1e-4f);
      EXPECT_NEAR(bounds->extents.x, c.expected.extents.x, 1e-4f);
      EXPECT_NEAR(bounds->extents.y, c.expected.extents.y, 1e-4f);
    };
    expectBounds(0.0f, 0.0f);
    ASSERT_TRUE(world_->SetTransform(body, 3.0f, -1.0f, c.angle));
    // From (10, 5) to (3, -1) is a shift of (-7, -6). No Step runs in between, so bounds that were
    // refreshed only by stepping would fail here.
    expectBounds(-7.0f, -6.0f);
    ASSERT_TRUE(world_->SetColliderEnabled(collider, false));
    expectBounds(-7.0f, -6.0f);  // a disabled box still knows where it would be
  }
}

TEST_F(BodyTest, BoundsFollowReshapeAndMirroredOffset) {
  BodyId body = MakeBody(BodyType::Kinematic, 1.0f, 1.0f);
  ColliderId collider = MakeBox(body, 0.5f, 0.5f);
  // SetBoxShape replaces size and offset together. The centre is 1 - 0.75 = 0.25 across and 1 +
  // 0.5 = 1.5 up; flipping the offset's sign below gives 1.75. These values are exact in binary,
  // so equality is fair.
  ASSERT_TRUE(world_->SetBoxShape(collider, 0.25f, 1.0f, -0.75f, 0.5f));
  WorldAabb bounds = *world_->ColliderBounds(collider);
  EXPECT_EQ(bounds.center, (PhysicsVec2{0.25f, 1.5f}));
  EXPECT_EQ(bounds.extents, (PhysicsVec2{0.25f, 1.0f}));
  ASSERT_TRUE(world_->SetBoxShape(collider, 0.25f, 1.0f, 0.75f, 0.5f));
  EXPECT_EQ(world_->ColliderBounds(collider)->center, (PhysicsVec2{1.75f, 1.5f}));
}

TEST_F(BodyTest, BadBodyDefsAreRefusedAndCreateNothing) {
  struct Case {
    const char* name;
    // Spoils one field of a default definition, so a refusal can only come from that field.
    void (*spoil)(BodyDef&);
  };
  const Case cases[] = {
      {"zero mass", [](BodyDef& d) { d.mass = 0.0f; }},
      {"negative mass", [](BodyDef& d) { d.mass = -1.0f; }},
      {"nan mass", [](BodyDef& d) { d.mass = kNan; }},
      {"nan x", [](BodyDef& d) { d.x = kNan; }},
      {"infinite y", [](BodyDef& d) { d.y = kInf; }},
      {"nan angle", [](BodyDef& d) { d.angle = kNan; }},
      {"negative damping", [](BodyDef& d) { d.linearDamping = -0.1f; }},
      {"nan gravity scale", [](BodyDef& d) { d.gravityScale = kNan; }},
      {"unknown type", [](BodyDef& d) { d.type = static_cast<BodyType>(9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BodyDef def;
    c.spoil(def);
    EXPECT_FALSE(world_->CreateBody(def).IsValid());
    EXPECT_FALSE(world_->LastError().empty());
    // All cases share one world, so a body let in by an earlier row would show up here as well.
    EXPECT_EQ(world_->BodyCount(), 0u);
  }
}

TEST_F(BodyTest, BadBoxDefsAreRefusedAndAddNothing) {
  BodyId body = MakeBody(BodyType::Dynamic, 0.0f, 0.0f);
  struct Case {
    const char* name;
    void (*spoil)(BoxDef&);
  };
  const Case cases[] = {
      {"zero width", [](BoxDef& b) { b.halfWidth = 0.0f; }},
      {"negative height", [](BoxDef& b) { b.halfHeight = -1.0f; }},
      {"nan width", [](BoxDef& b) { b.halfWidth = kNan; }},
      {"infinite offset", [](BoxDef& b) { b.offsetY = kInf; }},
      {"layer 32", [](BoxDef& b) { b.layer = 32; }},
      {"negative friction", [](BoxDef& b) { b.friction = -1.0f; }},
      {"nan restitution", [](BoxDef& b) { b.restitution = kNan; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxDef box;
    c.spoil(box);
    EXPECT_FALSE(world_->AddBox(body, box).IsValid());
    EXPECT_FALSE(world_->LastError().empty());
    // The body stays in the world throughout; only the collider count has to remain at zero.
    EXPECT_EQ(world_->ColliderCount(), 0u);
  }
  // Here the box is fine and the body id is the default one, which names no body.
  EXPECT_FALSE(world_->AddBox(BodyId{}, BoxDef{}).IsValid());
}

TEST_F(BodyTest, BadValuesLeaveTheBodyAsItWas) {
  BodyId body = MakeBody(BodyType::Dynamic, 1.0f, 2.0f);
  ColliderId box = MakeBox(body, 0.5f, 0.5f);
  // A velocity other than zero, so that a refused call which cleared it would be noticed.
  ASSERT_TRUE(world_->SetLinearVelocity(body, 3.0f, 0.0f));

  EXPECT_FALSE(world_->SetTransform(body, kNan, 0.0f, 0.0f));
  // Position is valid and only the angle is bad. The call must not apply half of it, so x and y
  // are expected to stay at 1 and 2 below.
  EXPECT_FALSE(world_->SetTransform(body, 0.0f, 0.0f, kInf));
  EXPECT_FALSE(world_->SetLinearVelocity(body, kNan, 0.0f));
  EXPECT_FALSE(world_->AddForce(body, 0.0f, kInf));
  EXPECT_FALSE(world_->SetLinearDamping(body, -1.0f));
  EXPECT_FALSE(world_->SetGravityScale(body, kNan));
  EXPECT_FALSE(world_->SetBodyType(body, static_cast<BodyType>(7)));
  EXPECT_FALSE(world_->SetBoxShape(box, -1.0f, 1.0f, 0.0f, 0.0f));
  EXPECT_FALSE(world_->SetColliderLayer(box, 40));
  EXPECT_FALSE(world_->SetGravity(kNan, 0.0f));
  // A step with a negative or NaN time must not advance anything, or the pose and velocity below
  // would differ.
  EXPECT_FALSE(world_->Step(-kStep));
  EXPECT_FALSE(world_->Step(kNan));

  EXPECT_EQ(world_->GetTransform(body)->x, 1.0f);
  EXPECT_EQ(world_->GetTransform(body)->y, 2.0f);
  EXPECT_EQ(world_->GetLinearVelocity(body), (PhysicsVec2{3.0f, 0.0f}));
  EXPECT_EQ(world_->GetBodyType(body), BodyType::Dynamic);
  EXPECT_EQ(world_->ColliderBounds(box)->extents, (PhysicsVec2{0.5f, 0.5f}));
  EXPECT_EQ(world_->Gravity(), (PhysicsVec2{0.0f, kGravity}));
  // Gravity scale, damping and pending force are not read back directly, so one good step exposes
  // them: anything but -0.1962 would mean that a refused value had got in.
  ASSERT_TRUE(world_->Step(kStep));
  EXPECT_NEAR(world_->GetLinearVelocity(body)->y, kGravity * kStep, 1e-5f)
      << "damping and gravity scale were left alone";
}

TEST_F(BodyTest, StaleIdsAreRejectedEvenWhenTheirSlotIsReused) {
  BodyId old = MakeBody(BodyType::Dynamic, 0.0f, 0.0f);
  ColliderId oldBox = MakeBox(old, 0.5f, 0.5f);
  ASSERT_TRUE(world_->DestroyBody(old));
  EXPECT_EQ(world_->BodyCount(), 0u);
  // Destroying a body takes its colliders with it, so their ids go stale at the same moment.
  EXPECT_EQ(world_->ColliderCount(), 0u);

  BodyId fresh = MakeBody(BodyType::Dynamic, 5.0f, 0.0f);
  ColliderId freshBox = MakeBox(fresh, 0.5f, 0.5f);
  // The new body may take over the freed slot, so an id has to hold more than the slot number.
  // Otherwise the old id would now name the fresh body, and the calls below would change it.
  EXPECT_NE(fresh, old);
  EXPECT_NE(freshBox, oldBox);

  EXPECT_FALSE(world_->DestroyBody(old));
  EXPECT_FALSE(world_->SetTransform(old, 1.0f, 1.0f, 0.0f));
  // Getters answer a stale id with an empty optional, setters with false and AddBox with an
  // invalid id.
  EXPECT_FALSE(world_->GetTransform(old).has_value());
  EXPECT_FALSE(world_->AddBox(old, BoxDef{}).IsValid());
  EXPECT_FALSE(world_->RemoveCollider(oldBox));
  EXPECT_FALSE(world_->SetColliderEnabled(oldBox, false));
  EXPECT_FALSE(world_->ColliderBounds(oldBox).has_value());
  // A default id, which was never handed out, is refused just like a stale one.
  EXPECT_FALSE(world_->SetBodyEnabled(BodyId{}, false));
  EXPECT_FALSE(world_->LastError().empty());

  // Had SetTransform with the old id reached the reused slot, x would be 1 instead of 5. The fresh
  // box must likewise have survived RemoveCollider on the old one.
  EXPECT_EQ(world_->GetTransform(fresh)->x, 5.0f);
  EXPECT_TRUE(world_->ColliderBounds(freshBox).has_value());
}

}  // namespace
}  // namespace dash::testing
