// What counts toward a wave in the real fighter scene: its enemies, however they go, and nothing
// else.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "game/fighter/attack_script.h"
#include "game/scenes/bird_templates.h"
#include "game/waves/spawner.h"
#include "tests/support/fighter_run.h"

namespace dash::game {
namespace {

using test::FighterRun;

// A quiet street: only what a test places.
struct QuietStreet : FighterRun {
  QuietStreet() {
    world.Step(2);
    Spawner::instance->set_enabled(false);
    for (GameObject* e : world.rt().FindGameObjectsWithTag("Enemy")) world.rt().Destroy(*e);
    world.Step(1);
  }
  float FighterX() { return AttackScript::Instance->transform().position().x; }
};

// A sand ninja's dart that misses and flies off screen is no kill of the wave.
TEST(WaveCount, AShotThatFliesOffScreenIsNotCountedTowardTheWave) {
  QuietStreet street;
  const int killed = Spawner::instance->numberEnemyKilled;
  // Flying away from the fighter, to the right.
  GameObject& dart = street.world.rt().Instantiate(DartShot(), {street.FighterX() + 3, 1, 0},
                                                   Rotation::Euler(0, 180, 0));
  Ref<GameObject> shot(&dart);
  ASSERT_TRUE(street.StepUntil([&] { return !shot; }, 6)) << "the dart never left the screen";
  EXPECT_EQ(Spawner::instance->numberEnemyKilled, killed);
  EXPECT_EQ(street.Count("enemy_died"), 1);
}

}  // namespace
}  // namespace dash::game
