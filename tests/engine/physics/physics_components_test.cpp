/*
 * Tests colliders, rigid bodies and raycasts through game objects in a Runtime. World builds each
 * scene, giving every box a ContactProbe whose counters record what the contact hooks reported.
 * Tests move objects through their Transform or by forces, advance with Step or Frame, then read
 * the probes, the positions or the ray hits. Rays and bounds follow transform, layer and active
 * changes at once, while the contact hooks need a step to run.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace dash::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts trigger and collision begins; may destroy itself or copy an object from the hook.
class ContactProbe : public Behaviour {
 public:
  int triggers = 0;
  int collisions = 0;
  std::string lastOtherTag;
  bool destroyOtherOnTrigger = false;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++triggers;
    lastOtherTag = other.tag();
    // Runs inside the hook, so the runtime has to cope with an object being destroyed while
    // contacts are handed out.
    if (destroyOtherOnTrigger) runtime().Destroy(other.gameObject());
  }
  void OnCollisionEnter2D(Collision2D& c) override {
    ++collisions;
    // The collision names the other party: the ground's probe ends up holding "Gate".
    lastOtherTag = c.gameObject->tag();
  }
};

struct World {
  Runtime rt;
  // Equal to the kDt that tests pass to Frame, so that a frame carries one physics step.
  World() { rt.time().fixedDeltaTime = kDt; }

  // The name doubles as the tag, which is how probes and ray checks tell objects apart. Without
  // body the object has a collider and no Rigidbody2D; with it, gravity is off, so it stays put
  // unless a test moves it.
  GameObject& Box(const std::string& name, Vec3 at, Vec2 size, bool trigger, bool body,
                  Vec2 offset = {}) {
    GameObject& o = rt.CreateObject(name);
    o.set_tag(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>(size, offset, trigger);
    if (body) o.AddComponent<Rigidbody2D>().gravityScale = 0;
    o.AddComponent<ContactProbe>();
    return o;
  }
  std::vector<RaycastHit2D> Ray(Vec2 from, Vec2 dir, float len = 20) {
    return rt.System<PhysicsSystem>().RaycastAll(from, dir, len, Physics2D::DefaultRaycastLayers);
  }
};

TEST(PhysicsComponents, RaysStartInsideTheCastersBoxHitTriggersInOrderAndSeeThisFramesMoves) {
  World w;
  w.Box("Player", {0, 0, 0}, {1, 2}, false, true);
  w.Box("Enemy", {5, 0, 0}, {1, 2}, true, true);
  GameObject& far = w.Box("Far", {3, 0, 0}, {1, 2}, true, false);
  auto hits = w.Ray({0, 0}, {1, 0});
  // The ray starts inside the Player's box, hence a distance of 0. Far's near side is at 2.5 and
  // Enemy's at 4.5, so hits come by distance and not by creation, where Far was last.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject().tag(), "Player");
  EXPECT_FLOAT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].gameObject().tag(), "Far");
  EXPECT_EQ(hits[2].gameObject().tag(), "Enemy");
  far.transform().SetPosition({9, 0, 0});  // written now, no physics step in between
  hits = w.Ray({0, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[1].gameObject().tag(), "Enemy");
}

TEST(PhysicsComponents, IgnoreRaycastLayerAndHiddenObjectsAreNotHitAndLayersChangeAtRunTime) {
  World w;
  GameObject& a = w.Box("A", {2, 0, 0}, {1, 1}, true, false);
  GameObject& b = w.Box("B", {4, 0, 0}, {1, 1}, true, false);
  a.set_layer(layers::kIgnoreRaycast);
  b.SetActive(false);
  // Two separate reasons for a miss: A by its layer, B because it is inactive.
  EXPECT_TRUE(w.Ray({0, 0}, {1, 0}).empty());
  a.set_layer(layers::kDefault);
  b.SetActive(true);
  EXPECT_EQ(w.Ray({0, 0}, {1, 0}).size(), 2u);
}

TEST(PhysicsComponents, FacingTheOtherWayMirrorsColliderOffsets) {
  World w;
  GameObject& f = w.Box("Fighter", {0, 0, 0}, {1, 1}, true, false, {2, 0});
  // Centre 2 minus half width 0.5. The at() call throws if the ray missed, where an index would
  // read past the end.
  EXPECT_EQ(w.Ray({-10, 0}, {1, 0}).at(0).point.x, 1.5f);
  f.transform().Rotate({0, 180, 0});
  auto hits = w.Ray({-10, 0}, {1, 0});
  // A single hit shows that no shape was left behind at the old offset.
  ASSERT_EQ(hits.size(), 1u);
  // The centre is now at -2, so the ray from the left meets the side at -2 - 0.5. The size below
  // stays a positive 1, as mirroring moves the box without turning its width negative.
  EXPECT_FLOAT_EQ(hits[0].point.x, -2.5f);
  EXPECT_FLOAT_EQ(f.GetComponent<BoxCollider2D>()->bounds().center.x, -2);
  EXPECT_FLOAT_EQ(f.GetComponent<BoxCollider2D>()->bounds().size().x, 1);
}

// Reads its collider's bounds in its create step.
class BoundsReader : public Behaviour {
 public:
  float widthBound = 0;
  void Awake() override { widthBound = GetComponent<BoxCollider2D>()->bounds().extents.x; }
};

TEST(PhysicsComponents, BoundsAreValidInTheCreateStepAndFollowScale) {
  World w;
  // The collider is added ahead of BoundsReader, whose Awake uses it without a null check.
  GameObject& o = w.rt.Instantiate({"enemy", [](GameObject& g) {
    g.AddComponent<BoxCollider2D>(Vec2{0.8f, 2});
    g.AddComponent<BoundsReader>();
  }}, {3, 0, 0});
  EXPECT_FLOAT_EQ(o.GetComponent<BoundsReader>()->widthBound, 0.4f);
  o.transform().SetLocalScale({3, 1, 1});
  // Half of 0.8 is 0.4, times the scale of 3 gives 1.2. With the object at x 3, the ray below
  // meets the box at 3 - 1.2 = 1.8.
  EXPECT_FLOAT_EQ(o.GetComponent<BoxCollider2D>()->bounds().extents.x, 1.2f);
  auto hits = w.Ray({0, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].point.x, 1.8f, 1e-4);
}

TEST(PhysicsComponents, ATransformMovedTriggerBeginsOnceAndAgainAfterLeavingAndComingBack) {
  World w;
  GameObject& kunai = w.Box("Kunai", {-3, 0, 0}, {0.5f, 0.2f}, true, false);
  GameObject& enemy = w.Box("Enemy", {0, 0, 0}, {1, 2}, true, true);
  w.rt.Step(2);
  // The boxes overlap while the centres are less than 0.25 + 0.5 = 0.75 apart. Coming from -3 in
  // steps of 0.5, the kunai is inside at -0.5, 0 and 0.5 and ends outside at 2: three overlapping
  // frames, one begin.
  for (int i = 0; i < 10; ++i) {
    kunai.transform().Translate({0.5f, 0, 0});
    w.rt.Frame(kDt);
  }
  auto* probe = enemy.GetComponent<ContactProbe>();
  EXPECT_EQ(probe->triggers, 1);
  EXPECT_EQ(probe->lastOtherTag, "Kunai");
  EXPECT_EQ(kunai.GetComponent<ContactProbe>()->triggers, 1);
  kunai.transform().SetPosition({-10, 0, 0});
  w.rt.Frame(kDt);
  kunai.transform().SetPosition({0, 0, 0});
  w.rt.Frame(kDt);
  EXPECT_EQ(probe->triggers, 2);
}

TEST(PhysicsComponents, ContactHooksRunAfterTheStepAndMayDestroyWhatTheyTouched) {
  World w;
  GameObject& kunai = w.Box("Kunai", {0, 0, 0}, {0.5f, 0.2f}, true, false);
  GameObject& enemy = w.Box("Enemy", {0, 0, 0}, {1, 2}, true, true);
  kunai.GetComponent<ContactProbe>()->destroyOtherOnTrigger = true;
  // The Ref turns false once its object is destroyed, whereas the plain reference must not be used
  // after the step.
  Ref<GameObject> e(enemy);
  w.rt.Step(3);
  EXPECT_FALSE(e);
  EXPECT_TRUE(w.Ray({-5, 0}, {1, 0}).size() == 1);  // only the kunai is left
}

TEST(PhysicsComponents, SolidBodiesLandOnTheGroundAndReportTheCollision) {
  World w;
  GameObject& ground = w.Box("Ground", {0, -1, 0}, {20, 1}, false, false);
  GameObject& gate = w.Box("Gate", {0, 2, 0}, {1, 1}, false, true);
  // Box switched gravity off, and the gate needs it to fall.
  gate.GetComponent<Rigidbody2D>()->gravityScale = 1;
  w.rt.Step(120);
  // The ground's top is at -0.5 and the gate is 1 high, so its centre rests at 0. The 120 steps
  // are two seconds, and resting for the remainder must not add collisions.
  EXPECT_NEAR(gate.transform().position().y, 0.0f, 0.05f);
  EXPECT_EQ(gate.GetComponent<ContactProbe>()->collisions, 1);
  EXPECT_EQ(ground.GetComponent<ContactProbe>()->lastOtherTag, "Gate");
}

TEST(PhysicsComponents, ForcesLastOneStepAndKinematicBodiesHangUntilReleased) {
  World w;
  GameObject& o = w.Box("Enemy", {0, 0, 0}, {1, 1}, true, true);
  auto* rb = o.GetComponent<Rigidbody2D>();
  rb->mass = 1;
  w.rt.Frame(kDt);
  // With mass 1 and one step of 1/60 s this gives about -3.67 across and 5 up.
  rb->AddForce({-220, 300});
  w.rt.Frame(kDt);
  Vec2 v = rb->velocity();
  EXPECT_NEAR(v.x, -220 * kDt, 1e-3);
  EXPECT_NEAR(v.y, 300 * kDt, 1e-3);
  w.rt.Frame(kDt);
  EXPECT_NEAR(rb->velocity().x, v.x, 1e-3);  // no second push
  rb->set_isKinematic(true);
  Vec3 at = o.transform().position();
  w.rt.Step(30);
  // Becoming kinematic drops the velocity the force left, so the body does not drift on.
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
  EXPECT_EQ(o.transform().position(), at);
  rb->gravityScale = 1;
  rb->set_gravityScale(1);
  rb->set_isKinematic(false);
  w.rt.Step(30);
  // Half a second of free fall at 9.81 covers about 1.2 units, well past the 0.5 asked for.
  EXPECT_LT(o.transform().position().y, at.y - 0.5f);
}

}  // namespace
}  // namespace dash::test
