#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"

namespace dash::testing {

inline constexpr float kStep = 1.0f / 50.0f;

// A world plus terse helpers to build scenes; contact tests switch gravity off so that
// nothing moves unless the test moves it.
class PhysicsTest : public ::testing::Test {
 protected:
  BodyId MakeBody(BodyType type, float x, float y, float angle = 0.0f, float mass = 1.0f) {
    BodyDef def;
    def.type = type;
    def.x = x;
    def.y = y;
    def.angle = angle;
    def.mass = mass;
    def.owner = nextOwner_++;
    BodyId id = world_->CreateBody(def);
    EXPECT_TRUE(id.IsValid()) << world_->LastError();
    return id;
  }

  ColliderId MakeBox(BodyId body, float halfWidth, float halfHeight, bool trigger = false,
                     std::uint32_t layer = 0) {
    BoxDef box;
    box.halfWidth = halfWidth;
    box.halfHeight = halfHeight;
    box.isTrigger = trigger;
    box.layer = layer;
    box.owner = nextOwner_++;
    ColliderId id = world_->AddBox(body, box);
    EXPECT_TRUE(id.IsValid()) << world_->LastError();
    return id;
  }

  static std::pair<ColliderId, ColliderId> Ordered(ColliderId a, ColliderId b) {
    return a < b ? std::pair(a, b) : std::pair(b, a);
  }

  // The pairs that began at the last step, in the order reported.
  std::vector<std::pair<ColliderId, ColliderId>> BeganPairs() const {
    std::vector<std::pair<ColliderId, ColliderId>> pairs;
    for (const ContactEvent& e : world_->BeginEvents())
      pairs.emplace_back(e.colliderA, e.colliderB);
    return pairs;
  }

  // Steps and returns the pairs that began.
  std::vector<std::pair<ColliderId, ColliderId>> StepAndCollect() {
    EXPECT_TRUE(world_->Step(kStep)) << world_->LastError();
    return BeganPairs();
  }

  // A new, empty world for the next case of a table.
  void ResetWorld(bool gravity) {
    world_ = std::make_unique<PhysicsWorld>();
    if (!gravity) {
      ASSERT_TRUE(world_->SetGravity(0.0f, 0.0f));
    }
  }

  std::unique_ptr<PhysicsWorld> world_ = std::make_unique<PhysicsWorld>();
  std::uint64_t nextOwner_ = 1000;
};

}  // namespace dash::testing
