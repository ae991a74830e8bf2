// What counts toward a wave in the real fighter scene: its enemies, however they go, and nothing
// else.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/health.h"
#include "game/scenes/bird_templates.h"
#include "game/scenes/component_templates.h"
#include "game/scenes/walker_templates.h"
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
  // At the screen's right edge, past the wrap-around point, flying away from the fighter.
  GameObject& dart = street.world.rt().Instantiate(DartShot(), {street.FighterX() + 5.7f, 1, 0},
                                                   Rotation::Euler(0, 180, 0));
  Ref<GameObject> shot(&dart);
  ASSERT_TRUE(street.StepUntil([&] { return !shot; }, 6)) << "the dart never left the screen";
  EXPECT_EQ(Spawner::instance->numberEnemyKilled, killed);
  ASSERT_EQ(street.Count("enemy_died"), 1);
  EXPECT_NE(street.trace.back().find("offscreen"), std::string::npos) << street.trace.back();
}

// An enemy that passed the fighter meets the wrap-around point before the screen's edge and comes
// back in from the other side, as many times as it passes; it is never removed as off screen.
TEST(WaveCount, AnEnemyThatPassedTheFighterWrapsAroundInsideTheStreet) {
  QuietStreet street;
  Health::Instance->canGetHit = false;
  Health::Instance->invisibleTime = 1000;
  const float fighterX = street.FighterX();
  // Already past the fighter, walking on to the right.
  GameObject& walker = street.world.rt().Instantiate(PlainWalker(1), {fighterX + 1.5f, -0.1f, 0},
                                                     Rotation::Euler(0, 180, 0));
  Ref<GameObject> enemy(&walker);
  bool cameBackFromTheLeft = false;
  street.StepUntil(
      [&] {
        if (enemy && enemy->transform().position().x < fighterX - 3) cameBackFromTheLeft = true;
        return !enemy || cameBackFromTheLeft;
      },
      8);
  ASSERT_TRUE(enemy) << "removed as off screen";
  EXPECT_TRUE(cameBackFromTheLeft);
  EXPECT_TRUE(enemy->CompareTag("Enemy"));
  EXPECT_EQ(street.Count("enemy_died"), 0);
}

// A Dovik stunned while it vanishes (a technique's stun, a kunai) never finishes its clip: it must
// still come back within reach, so that a strike kills it and the wave goes on.
TEST(WaveCount, ADovikCutShortInItsVanishingComesBackWithinReach) {
  QuietStreet street;
  Health::Instance->canGetHit = false;
  Health::Instance->invisibleTime = 1000;
  GameObject& dovik = street.world.rt().Instantiate(Dovik(), {street.FighterX() + 2.5f, -0.1f, 0});
  Ref<GameObject> enemy(&dovik);
  street.world.Step(2);
  dovik.GetComponent<AbstractEnemy>()->Dying();  // the first blow: it vanishes
  ASSERT_TRUE(street.StepUntil([&] { return dovik.CompareTag("Dissapear"); }, 1));
  dovik.GetComponent<AbstractEnemy>()->Stun();
  street.world.Seconds(1.5f);
  ASSERT_TRUE(enemy);
  EXPECT_TRUE(dovik.CompareTag("Enemy"));
  // The fighter's strike reaches it where it stands.
  const bool right = dovik.transform().position().x > street.FighterX();
  const int killed = Spawner::instance->numberEnemyKilled;
  for (int i = 0; i < 6 && Spawner::instance->numberEnemyKilled == killed; ++i) {
    street.world.TapAt(right ? 0.75f : 0.25f, 0.6f);
    street.world.Seconds(0.7f);
  }
  EXPECT_EQ(Spawner::instance->numberEnemyKilled, killed + 1);
}

}  // namespace
}  // namespace dash::game
