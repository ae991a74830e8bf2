/*
 * Checks that a new overlap between two colliders is reported as one begin event at the next step
 * and stays silent while it lasts. The fixture puts one box at the origin and parks another out of
 * reach; tests then teleport, disable, re-layer, reshape or destroy, and compare the pairs a step
 * collects with the expected ones. A change made between steps shows up at the following step, so
 * the position of each StepAndCollect call in a test matters. Tests that loop over variants reset
 * the world at the top of the loop, so that no overlap carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_world.h"

namespace dash::testing {
namespace {

using Pairs = std::vector<std::pair<ColliderId, ColliderId>>;

// The switch has no default label, so a compiler can warn when a new body type lacks a word here;
// the final return covers values outside the enumerators.
const char* Name(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return "static";
    case BodyType::Kinematic:
      return "kinematic";
    case BodyType::Dynamic:
      return "dynamic";
  }
  return "?";
}

class ContactTest : public PhysicsTest {
 protected:
  // Without gravity a dynamic box stays where a test puts it unless a contact pushes it. This runs
  // on a world that already exists, as the base SetUp is not called from here.
  void SetUp() override { ASSERT_TRUE(world_->SetGravity(0.0f, 0.0f)); }

  // Two unit boxes: `a` at the origin, `b` parked far away until a test moves it in.
  void MakePair(BodyType typeA, bool triggerA, BodyType typeB, bool triggerB) {
    bodyA_ = MakeBody(typeA, 0.0f, 0.0f);
    a_ = MakeBox(bodyA_, 0.5f, 0.5f, triggerA);
    bodyB_ = MakeBody(typeB, kParkedX, 0.0f);
    b_ = MakeBox(bodyB_, 0.5f, 0.5f, triggerB);
  }
  // At x = 0.6 the box spans 0.1 to 1.1 and overlaps `a`, which ends at 0.5, by 0.4.
  void MoveBIn() { ASSERT_TRUE(world_->SetTransform(bodyB_, 0.6f, 0.0f, 0.0f)); }
  void MoveBOut() { ASSERT_TRUE(world_->SetTransform(bodyB_, kParkedX, 0.0f, 0.0f)); }
  // Reads the current ids, so call it after MakePair. Comparing with this one-element list also
  // rules out extra or repeated pairs.
  Pairs JustAB() const { return {Ordered(a_, b_)}; }

  static constexpr float kParkedX = 100.0f;
  BodyId bodyA_, bodyB_;
  ColliderId a_, b_;
};

// Every body-type pair, with a trigger on either side, on both, or on neither.
struct PairCase {
  BodyType typeA;
  bool triggerA;
  BodyType typeB;
  bool triggerB;
};

// Builds 3 x 3 x 4 = 36 cases. The two low bits of the counter choose the triggers: 0 is neither,
// 1 is A, 2 is B and 3 is both. Mirrored type pairs are kept, so each role is tried on either
// side.
std::vector<PairCase> AllPairCases() {
  const BodyType types[] = {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic};
  std::vector<PairCase> cases;
  for (BodyType typeA : types) {
    for (BodyType typeB : types) {
      for (int triggers = 0; triggers < 4; ++triggers) {
        cases.push_back({typeA, (triggers & 1) != 0, typeB, (triggers & 2) != 0});
      }
    }
  }
  return cases;
}

std::string Describe(const PairCase& c) {
  // Converting the first word to std::string makes the rest of the chain concatenate instead of
  // adding pointers.
  return std::string(Name(c.typeA)) + (c.triggerA ? " trigger" : " solid") + " vs " +
         Name(c.typeB) + (c.triggerB ? " trigger" : " solid");
}

class BodyTypePairTest : public ContactTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(BodyTypePairTest, OneBeginPerNewOverlap) {
  const PairCase& c = GetParam();
  MakePair(c.typeA, c.triggerA, c.typeB, c.triggerB);
  const bool isTrigger = c.triggerA || c.triggerB;
  // Box2D collides solid pairs only when a dynamic body takes part; triggers always overlap.
  const bool expectBegin =
      isTrigger || c.typeA == BodyType::Dynamic || c.typeB == BodyType::Dynamic;

  // A step with `b` still parked must report nothing, which ties the event checked below to the
  // move.
  EXPECT_TRUE(StepAndCollect().empty());
  MoveBIn();
  // Steps directly rather than through StepAndCollect, because the full events are examined here:
  // owners and the trigger flag as well as the ids.
  ASSERT_TRUE(world_->Step(kStep));
  if (expectBegin) {
    // Stops the test on a wrong count, since the next line indexes the first event.
    ASSERT_EQ(world_->BeginEvents().size(), 1u);
    const ContactEvent& e = world_->BeginEvents()[0];
    EXPECT_EQ(std::pair(e.colliderA, e.colliderB), Ordered(a_, b_));
    EXPECT_EQ(e.ownerA, world_->ColliderOwner(e.colliderA));
    EXPECT_EQ(e.ownerB, world_->ColliderOwner(e.colliderB));
    EXPECT_NE(e.ownerA, e.ownerB);
    EXPECT_EQ(e.isTrigger, isTrigger);
  } else {
    EXPECT_TRUE(BeganPairs().empty());
  }
  // The boxes are not moved again by the test, so a begin in these steps would be a repeat, or a
  // late report for a pair that should not collide.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(StepAndCollect().empty()) << "repeated at step " << i;
}

INSTANTIATE_TEST_SUITE_P(AllPairs, BodyTypePairTest, ::testing::ValuesIn(AllPairCases()),
                         [](const ::testing::TestParamInfo<PairCase>& p) {
                           std::string name = Describe(p.param);
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

// Triggers see bodies that are asleep, and bodies moved only by transform writes.
TEST_F(ContactTest, SleepingBodyTeleportedIntoStaticColliderBegins) {
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "static trigger" : "static solid");
    ResetWorld(/*gravity=*/true);  // the sleeper must come to rest on the ground
    ColliderId zone = MakeBox(MakeBody(BodyType::Static, 0.0f, 0.0f), 0.5f, 0.5f, trigger);
    // The ground's top is at -1.0 + 0.5 = -0.5, exactly where the sleeper's underside starts, so
    // the box has no distance to fall before it settles.
    MakeBox(MakeBody(BodyType::Static, 20.0f, -1.0f), 5.0f, 0.5f);  // ground far away
    BodyId sleeper = MakeBody(BodyType::Dynamic, 20.0f, 0.0f);
    ColliderId box = MakeBox(sleeper, 0.5f, 0.5f);
    // The cap of 200 steps keeps a body that never falls asleep from hanging the test; the
    // assertion below then fails instead.
    for (int i = 0; i < 200 && world_->IsBodyAwake(sleeper).value(); ++i) world_->Step(kStep);
    ASSERT_FALSE(world_->IsBodyAwake(sleeper).value());

    // Nothing wakes the body explicitly. Its box now spans x 0 to 1 and overlaps the zone, and the
    // step must report that pair alone, not the old ground contact.
    ASSERT_TRUE(world_->SetTransform(sleeper, 0.5f, 0.2f, 0.0f));
    EXPECT_EQ(StepAndCollect(), (Pairs{Ordered(zone, box)}));
  }
}

TEST_F(ContactTest, FreshBeginAfterDisableAndEnable) {
  enum class Toggle { Collider, Body };
  for (Toggle toggle : {Toggle::Collider, Toggle::Body}) {
    for (bool trigger : {true, false}) {
      for (bool stepWhileDisabled : {true, false}) {
        SCOPED_TRACE(std::string(toggle == Toggle::Collider ? "collider" : "body") +
                     (trigger ? " trigger" : " solid") +
                     (stepWhileDisabled ? ", stepped while disabled" : ", same step"));
        ResetWorld(/*gravity=*/false);
        MakePair(BodyType::Static, trigger, BodyType::Dynamic, false);
        MoveBIn();
        ASSERT_EQ(StepAndCollect(), JustAB());
        auto setEnabled = [&](bool enabled) {
          ASSERT_TRUE(toggle == Toggle::Collider ? world_->SetColliderEnabled(b_, enabled)
                                                 : world_->SetBodyEnabled(bodyB_, enabled));
        };

        setEnabled(false);
        // Both paths must give a new begin. Disabling and enabling before the same step counts as
        // a change, unlike moving out and back between two steps, which the next test shows to be
        // silent.
        if (stepWhileDisabled) {
          EXPECT_TRUE(StepAndCollect().empty());
        }
        setEnabled(true);
        EXPECT_EQ(StepAndCollect(), JustAB());
        EXPECT_TRUE(StepAndCollect().empty());
      }
    }
  }
}

TEST_F(ContactTest, TeleportOutAndBackBeginsAgainOnlyIfAStepSawItOut) {
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger" : "solid");
    ResetWorld(/*gravity=*/false);
    MakePair(BodyType::Static, trigger, BodyType::Dynamic, false);
    MoveBIn();
    ASSERT_EQ(StepAndCollect(), JustAB());

    MoveBOut();
    // The world compares overlaps at steps, so a position held only between two of them leaves no
    // trace.
    MoveBIn();
    EXPECT_TRUE(StepAndCollect().empty()) << "out and back between two steps is no change";

    MoveBOut();
    // This step sees the boxes apart and ends the overlap, which is what lets the next move in
    // begin again.
    EXPECT_TRUE(StepAndCollect().empty());
    MoveBIn();
    EXPECT_EQ(StepAndCollect(), JustAB());
  }
}

TEST_F(ContactTest, RemovedAndReaddedColliderBeginsWithItsNewId) {
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger" : "solid");
    ResetWorld(/*gravity=*/false);
    MakePair(BodyType::Static, trigger, BodyType::Dynamic, false);
    MoveBIn();
    ASSERT_EQ(StepAndCollect(), JustAB());

    ASSERT_TRUE(world_->RemoveCollider(b_));
    ColliderId readded = MakeBox(bodyB_, 0.5f, 0.5f);
    // The replacement has the same body, place and size, so the id is what tells the new overlap
    // from the old one.
    EXPECT_NE(readded, b_);
    EXPECT_EQ(StepAndCollect(), (Pairs{Ordered(a_, readded)}));
    EXPECT_TRUE(StepAndCollect().empty());
  }
}

TEST_F(ContactTest, BeginsAreSortedByColliderIdsAndSkipTheirOwnBody) {
  // The mover carries a trigger and a solid box; the zones are created in a mixed order.
  BodyId mover = MakeBody(BodyType::Kinematic, kParkedX, 0.0f);
  ColliderId moverTrigger = MakeBox(mover, 0.5f, 0.5f, true);
  ColliderId zone3 = MakeBox(MakeBody(BodyType::Static, 0.3f, 0.0f), 0.5f, 0.5f, true);
  ColliderId moverSolid = MakeBox(mover, 0.4f, 0.4f);
  ColliderId zone1 = MakeBox(MakeBody(BodyType::Static, -0.3f, 0.0f), 0.5f, 0.5f, true);
  ColliderId wall = MakeBox(MakeBody(BodyType::Static, 0.0f, 0.3f), 0.5f, 0.5f);
  // Created last, so its solid pair with the wall sorts after the trigger pairs.
  ColliderId resting = MakeBox(MakeBody(BodyType::Dynamic, 0.0f, 1.1f), 0.35f, 0.35f);

  // The mover arrives before the first step, so the nine pairs begin together and their order can
  // be checked. Six of the fifteen possible pairs are absent: the mover's own two boxes, its solid
  // box with the wall (kinematic against static), and the resting box with the mover's two boxes
  // and both zones, whose tops at y = 0.5 lie below its underside at 0.75.
  ASSERT_TRUE(world_->SetTransform(mover, 0.0f, 0.0f, 0.0f));
  Pairs expected = {
      Ordered(moverTrigger, zone3), Ordered(moverTrigger, zone1), Ordered(moverTrigger, wall),
      Ordered(zone3, moverSolid),   Ordered(moverSolid, zone1),   Ordered(zone3, zone1),
      Ordered(zone3, wall),         Ordered(zone1, wall),         Ordered(wall, resting)};
  // The list above is grouped for reading; vector equality depends on order, so it is sorted by
  // ids before comparing.
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(StepAndCollect(), expected);
  for (const ContactEvent& e : world_->BeginEvents()) {
    // The resting box has the highest id and so appears as colliderB. Its pair with the wall is
    // the one expected pair without a trigger.
    EXPECT_EQ(e.isTrigger, e.colliderB != resting);
  }
}

TEST_F(ContactTest, LayerMatrixGovernsSolidsAndTriggers) {
  struct Case {
    std::uint32_t layerA, layerB;
    bool disable;  // switch the pair off before they meet
  };
  // Covers equal layers, both argument orders and the highest layer, 31. The enabled cases show
  // that pairs collide by default.
  const Case cases[] = {{0, 0, false}, {0, 0, true},  {2, 7, false}, {2, 7, true},
                        {7, 2, true},  {31, 0, true}, {5, 5, true}};
  for (bool trigger : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.layerA) + "/" + std::to_string(c.layerB) +
                   (c.disable ? " off" : " on") + (trigger ? " trigger" : " solid"));
      ResetWorld(/*gravity=*/false);
      bodyA_ = MakeBody(BodyType::Static, 0.0f, 0.0f);
      a_ = MakeBox(bodyA_, 0.5f, 0.5f, trigger, c.layerA);
      bodyB_ = MakeBody(BodyType::Dynamic, kParkedX, 0.0f);
      b_ = MakeBox(bodyB_, 0.5f, 0.5f, false, c.layerB);
      if (c.disable) {
        ASSERT_TRUE(world_->SetLayersCollide(c.layerA, c.layerB, false));
      }
      // Asks with the layers swapped relative to the call above, so a matrix that stored one
      // direction would fail.
      EXPECT_EQ(world_->LayersCollide(c.layerB, c.layerA), !c.disable) << "symmetric";

      MoveBIn();
      EXPECT_EQ(StepAndCollect(), c.disable ? Pairs{} : JustAB());
      if (!c.disable) continue;
      // Solid pairs that do not collide pass through each other.
      EXPECT_NEAR(world_->GetTransform(bodyB_)->x, 0.6f, 1e-6f);
      // The body is not moved again, so the begin below has to come from the matrix change alone.
      ASSERT_TRUE(world_->SetLayersCollide(c.layerA, c.layerB, true));
      EXPECT_EQ(StepAndCollect(), JustAB()) << "switching the pair back on finds the overlap";
    }
  }
}

TEST_F(ContactTest, LayersOfOtherPairsAreUntouched) {
  ASSERT_TRUE(world_->SetLayersCollide(1, 2, false));
  EXPECT_FALSE(world_->LayersCollide(2, 1));
  EXPECT_TRUE(world_->LayersCollide(1, 1));
  EXPECT_TRUE(world_->LayersCollide(2, 2));
  EXPECT_TRUE(world_->LayersCollide(1, 3));
  EXPECT_TRUE(world_->LayersCollide(0, 2));
  // Layers run from 0 to 31, so 32 is refused and the reason is left in LastError.
  EXPECT_FALSE(world_->SetLayersCollide(1, 32, false));
  EXPECT_FALSE(world_->LastError().empty());
}

TEST_F(ContactTest, ColliderLayerChangeRefiltersAtOnce) {
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger" : "solid");
    ResetWorld(/*gravity=*/false);
    ASSERT_TRUE(world_->SetLayersCollide(0, 4, false));
    MakePair(BodyType::Static, trigger, BodyType::Dynamic, false);
    MoveBIn();
    ASSERT_EQ(StepAndCollect(), JustAB());

    ASSERT_TRUE(world_->SetColliderLayer(b_, 4));
    // A lost overlap produces no begin, and this step is also what records the pair as gone before
    // the layer is restored.
    EXPECT_TRUE(StepAndCollect().empty());
    ASSERT_TRUE(world_->SetColliderLayer(b_, 0));
    EXPECT_EQ(StepAndCollect(), JustAB()) << "a pair filtered out for a step begins afresh";
    EXPECT_FALSE(world_->SetColliderLayer(b_, 32));
  }
}

TEST_F(ContactTest, ReshapingKeepsAnOverlapWithoutRepeatingIt) {
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger" : "solid");
    ResetWorld(/*gravity=*/false);
    MakePair(BodyType::Static, trigger, BodyType::Dynamic, false);
    // `b` now spans x 1.0 to 2.0, leaving a gap of 0.5 to the edge of `a`.
    ASSERT_TRUE(world_->SetTransform(bodyB_, 1.5f, 0.0f, 0.0f));
    EXPECT_TRUE(StepAndCollect().empty());

    ASSERT_TRUE(world_->SetBoxShape(a_, 1.0f, 0.5f, 0.1f, 0.0f));  // now reaches x = 1.1
    EXPECT_EQ(StepAndCollect(), JustAB());
    // The reach grows from 1.1 to 1.2 + 0.1 = 1.3, so the pair never separates even though the
    // shape is replaced.
    ASSERT_TRUE(world_->SetBoxShape(a_, 1.2f, 0.6f, 0.1f, 0.0f));
    EXPECT_TRUE(StepAndCollect().empty()) << "still the same overlap";
    // The box now spans -1.0 to 0.0, clear of `b`; the step after it ends the overlap.
    ASSERT_TRUE(world_->SetBoxShape(a_, 0.5f, 0.5f, -0.5f, 0.0f));  // mirrored away
    EXPECT_TRUE(StepAndCollect().empty());
    // Centred at 1.5, the box lands where `b` was placed.
    ASSERT_TRUE(world_->SetBoxShape(a_, 0.5f, 0.5f, 1.5f, 0.0f));
    EXPECT_EQ(StepAndCollect(), JustAB());
  }
}

TEST_F(ContactTest, TypeChangeFindsTheNewContactAtTheNextStep) {
  MakePair(BodyType::Static, false, BodyType::Kinematic, false);
  MoveBIn();
  ASSERT_TRUE(StepAndCollect().empty()) << "static and kinematic solids do not collide";

  // The boxes already overlap, so changing the type must be enough to make the pair eligible
  // without another move.
  ASSERT_TRUE(world_->SetBodyType(bodyB_, BodyType::Dynamic));
  EXPECT_EQ(StepAndCollect(), JustAB());
}

TEST_F(ContactTest, DestroyedBodyLeavesNoOverlapBehind) {
  MakePair(BodyType::Static, true, BodyType::Kinematic, false);
  MoveBIn();
  ASSERT_EQ(StepAndCollect(), JustAB());

  ASSERT_TRUE(world_->DestroyBody(bodyB_));
  // Destroying a body takes its colliders with it, so the old id no longer has an owner.
  EXPECT_FALSE(world_->ColliderOwner(b_).has_value());
  EXPECT_TRUE(StepAndCollect().empty());

  // A new body in the same spot must begin afresh; an overlap left over from the destroyed one
  // could hide it.
  BodyId again = MakeBody(BodyType::Kinematic, 0.6f, 0.0f);
  ColliderId box = MakeBox(again, 0.5f, 0.5f);
  EXPECT_EQ(StepAndCollect(), (Pairs{Ordered(a_, box)}));
}

}  // namespace
}  // namespace dash::testing
