/*
 * Checks in which game states an enemy's AbstractEnemy and Animator, and a Spawner in the same
 * scene, get switched off. Both tests set the state on the GameManager singleton, step a SimWorld
 * and read the enabled flags. That state is not part of the world, so each test sets it back to
 * Game before it returns.
 */
#include "game/flow/game_over_script.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "game/enemies/abstract_enemy.h"
#include "game/flow/game_manager.h"
#include "game/waves/spawner.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::SimWorld;

struct FrozenEnemy {
  AbstractEnemy* enemy;
  Animator* animator;
};

// GameOverScript sits on the enemy's own object, next to the two components that must freeze; the
// spawner in the first test gets no such script.
FrozenEnemy MakeEnemy(SimWorld& world) {
  GameObject& object = world.rt().CreateObject("Enemy");
  Animator& animator = object.AddComponent<Animator>();
  AbstractEnemy& enemy = object.AddComponent<AbstractEnemy>();
  object.AddComponent<GameOverScript>();
  return {&enemy, &animator};
}

TEST(GameOverScriptTest, EnemiesAndTheSpawnerFreezeOnlyOnceTheRunIsOver) {
  struct Case {
    GameState state;
    bool frozen;
  };
  const Case cases[] = {{GameState::Game, false},
                        {GameState::Paused, false},
                        {GameState::Boss, false},
                        {GameState::GameOver, true},
                        {GameState::Continue, true}};
  for (const Case& c : cases) {
    SimWorld world;
    GameManager::Instance()->SetGameState(c.state);
    Spawner& spawner = world.rt().CreateObject("Spawner").AddComponent<Spawner>();
    FrozenEnemy made = MakeEnemy(world);
    // The state was set before these objects existed, so the freeze cannot depend on hearing the
    // change.
    world.Step();
    SCOPED_TRACE(GameStateName(c.state));
    EXPECT_EQ(made.enemy->enabled(), !c.frozen);
    EXPECT_EQ(made.animator->enabled(), !c.frozen);
    EXPECT_EQ(spawner.enabled(), !c.frozen);
  }
  GameManager::Instance()->SetGameState(GameState::Game);
}

TEST(GameOverScriptTest, AnEnemyMadeAfterTheGameOverFreezesOnItsFirstFrame) {
  SimWorld world;
  GameManager::Instance()->SetGameState(GameState::Game);
  world.Step();
  GameManager::Instance()->SetGameState(GameState::GameOver);
  FrozenEnemy made = MakeEnemy(world);
  world.Step();
  EXPECT_FALSE(made.enemy->enabled());
  EXPECT_FALSE(made.animator->enabled());
  GameManager::Instance()->SetGameState(GameState::Game);
}

}  // namespace
}  // namespace dash::game
